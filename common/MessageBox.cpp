/*
 * Shows message boxes and reports which button ended them. Both showMessage forms end in the seam
 * that is current at that moment: the installed one, or the shared QMessageBox implementation.
 * That one translates the button set into an ordered list of Qt buttons with their answers, runs
 * the box and looks the clicked button up in the same list. An installed seam is borrowed and must
 * stay alive until it is replaced.
 */
#include "common/MessageBox.h"

#include "common/AppTitle.h"
#include "common/DialogAnswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lns {

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton qt;
    Answer answer;
};

// The order counts: defaultButton indexes this list, and escapeAnswer may fall back to its last
// entry. The return after the switch covers a number outside the enumeration.
QList<ButtonSpec> buttonsOf(Buttons set)
{
    switch (set) {
    case Buttons::Ok: return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
        return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// What happens when the box is closed without a button: the last button that
// stands for giving up, as the Windows box answers its close button.
Answer escapeAnswer(const QList<ButtonSpec>& specs)
{
    // Cancel wins wherever it stands; a set without it gives its last entry, so YesNo gives No,
    // and a lone Ok gives Ok.
    for (const auto& s : specs)
        if (s.answer == Answer::Cancel)
            return Answer::Cancel;
    return specs.size() == 1 ? specs.front().answer : specs.back().answer;
}

class QtMessageBoxes final : public MessageBoxSeam {
public:
    Answer ask(const MessageBoxRequest& request) override
    {
        QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Qt's default format guesses from the text, and a message containing tags would be
        // rendered as rich text.
        box.setTextFormat(Qt::PlainText);
        const auto specs = buttonsOf(request.buttons);
        for (int i = 0; i < specs.size(); ++i) {
            QPushButton* b = box.addButton(specs[i].qt);
            if (i == request.defaultButton)
                box.setDefaultButton(b);
        }
        answerWhenShown(box);
        box.exec();
        // With no clicked button this is NoButton, which matches no entry, and escapeAnswer
        // decides. If Qt reports one of the buttons for a closed box, that button's answer is
        // returned.
        const auto clicked = box.standardButton(box.clickedButton());
        for (const auto& s : specs)
            if (s.qt == clicked)
                return s.answer;
        return escapeAnswer(specs);
    }
    void beep() override { QApplication::beep(); }
};

QtMessageBoxes& realBoxes()
{
    static QtMessageBoxes boxes;
    return boxes;
}

MessageBoxSeam*& current()
{
    static MessageBoxSeam* seam = nullptr;
    return seam;
}

MessageBoxSeam& seam() { return current() ? *current() : realBoxes(); }

} // namespace

MessageBoxSeam* setMessageBoxSeam(MessageBoxSeam* next)
{
    MessageBoxSeam* previous = current();
    current() = next;
    return previous;
}

Answer showMessage(const MessageBoxRequest& request)
{
    // The title is filled in on a copy before the seam is asked, so a scripted seam sees the
    // application title too.
    MessageBoxRequest r = request;
    if (r.title.isEmpty())
        r.title = applicationTitle();
    return seam().ask(r);
}

Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return showMessage(MessageBoxRequest{text, title, buttons, icon, 0});
}

void beep() { seam().beep(); }

} // namespace lns
