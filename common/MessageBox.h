#pragma once
#include <QString>

namespace lns {

// Button sets, icons and answers keep the numbers of the Windows message box
// so that tables of cases read the same as the behaviour they describe.
enum class Buttons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
    QString text;            // shown as plain text, never as rich text
    QString title;           // empty: the application title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0;   // 0-based index into the button set
};

// Every message box of the system goes through this seam: the product shows a
// QMessageBox, tests install a scripted seam that answers and records.
class MessageBoxSeam {
public:
    virtual ~MessageBoxSeam() = default;
    virtual Answer ask(const MessageBoxRequest& request) = 0;
    virtual void beep() = 0;
};

// Installs a seam (nullptr restores the real dialogs); returns the previous one.
MessageBoxSeam* setMessageBoxSeam(MessageBoxSeam* seam);

Answer showMessage(const MessageBoxRequest& request);
Answer showMessage(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString& title = {});
void beep();

} // namespace lns
