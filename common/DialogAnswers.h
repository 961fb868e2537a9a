#pragma once
// Answers for the real dialogs, for tests that drive a whole program from
// outside (the program runs in a process of its own, so no scripted seam can
// be installed in it). Nothing happens unless the environment asks for it:
//
//   LNS_DIALOG_ANSWERS   a file of answers, one a line. Every real message box
//                        and file dialog, once it is shown, takes the file's
//                        first line out of the file and is closed through Qt
//                        with it: a message box by the button it names ("Ok",
//                        "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"),
//                        a file dialog by "choose PATH" (an existing file) or
//                        by its Cancel button, "cancel". "close" closes
//                        either as its close box does; so does no answer left
//                        or one that does not fit the dialog. "keep" leaves
//                        the dialog open.
//   LNS_DIALOGS_SHOWN    a file to which one line is added for every dialog
//                        shown: "box", its title and its text, or "file" and
//                        its title, tab-separated, line breaks as "\n", then
//                        the answer it took.
class QFileDialog;
class QMessageBox;

namespace lns {

// Called by the real seams just before they run their dialog.
void answerWhenShown(QMessageBox& box);
void answerWhenShown(QFileDialog& dialog);

} // namespace lns
