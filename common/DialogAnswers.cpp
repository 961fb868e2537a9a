/*
 * Answers message boxes and file dialogs from a script file, so that a program can run with nobody
 * at the screen. When the answers variable is set, answerWhenShown hangs an event filter on the
 * dialog; once the dialog is shown, the filter's action takes the next line off the answers file,
 * appends what was shown to a second file if one is named, and then acts on the dialog. The call
 * must come before the dialog is shown, or the Show event is missed.
 */
#include "common/DialogAnswers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <functional>

namespace lns {

namespace {

const char answersVariable[] = "LNS_DIALOG_ANSWERS";
const char shownVariable[] = "LNS_DIALOGS_SHOWN";

// The first line of the answers file, taken out of it; empty when none is left.
QString takeAnswer()
{
    QFile file(qEnvironmentVariable(answersVariable));
    if (!file.open(QIODevice::ReadWrite))
        return QString();
    const QByteArray all = file.readAll();
    const qsizetype end = all.indexOf('\n');
    const QByteArray first = end < 0 ? all : all.left(end);
    const QByteArray rest = end < 0 ? QByteArray() : all.mid(end + 1);
    // Reading left the position at the end, so the file is cut and rewound before the remainder
    // goes back. With the lines Ok and cancel in it, Ok is returned and cancel stays for the next
    // dialog.
    file.resize(0);
    file.seek(0);
    file.write(rest);
    return QString::fromUtf8(first).trimmed();
}

void recordShown(QStringList fields)
{
    const QString path = qEnvironmentVariable(shownVariable);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    for (QString& f : fields) {
        // The pair goes first, else its carriage return would remain; with no line feed left in a
        // field, each dialog takes one line of the record.
        f.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        f.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }
    file.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

// Runs its action once, from the dialog's own event loop, after the dialog
// has been shown.
class WhenShown final : public QObject {
public:
    WhenShown(QDialog& dialog, std::function<void()> action) : QObject(&dialog), m_action(std::move(action))
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A dialog hidden and shown again must not use up a second answer. The action is queued so
        // that it runs after the Show event has been handled.
        if (event->type() == QEvent::Show && !m_started) {
            m_started = true;
            QMetaObject::invokeMethod(this, m_action, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
    bool m_started = false;
};

bool answersAsked()
{
    return !qEnvironmentVariableIsEmpty(answersVariable);
}

const struct {
    const char* name;
    QMessageBox::StandardButton button;
} buttonNames[] = {
    {"Ok", QMessageBox::Ok},         {"Cancel", QMessageBox::Cancel}, {"Abort", QMessageBox::Abort},
    {"Retry", QMessageBox::Retry},   {"Ignore", QMessageBox::Ignore}, {"Yes", QMessageBox::Yes},
    {"No", QMessageBox::No},
};

// Null for an unknown name and also for a button the box does not have; the caller then closes the
// box.
QAbstractButton* buttonNamed(const QMessageBox& box, const QString& answer)
{
    for (const auto& b : buttonNames)
        if (answer == QLatin1String(b.name))
            return box.button(b.button);
    return nullptr;
}

} // namespace

void answerWhenShown(QMessageBox& box)
{
    if (!answersAsked())
        return;
    new WhenShown(box, [&box] {
        const QString answer = takeAnswer();
        recordShown({QStringLiteral("box"), box.windowTitle(), box.text(), answer});
        if (answer == QLatin1String("keep"))
            return;
        if (QAbstractButton* button = buttonNamed(box, answer))
            button->click();
        else
            box.close();
    });
}

void answerWhenShown(QFileDialog& dialog)
{
    if (!answersAsked())
        return;
    new WhenShown(dialog, [&dialog] {
        const QString answer = takeAnswer();
        recordShown({QStringLiteral("file"), dialog.windowTitle(), answer});
        if (answer == QLatin1String("keep"))
            return;
        // For example, "choose /tmp/a.cfg" gives the path /tmp/a.cfg; an answer without this
        // prefix leaves the path empty.
        const QString choose = QStringLiteral("choose ");
        const QString path = answer.startsWith(choose) ? answer.mid(choose.size()) : QString();
        // A file that is not there would make the dialog warn in a box of its own.
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            dialog.selectFile(path);
            // The dialog's own accept, through the public slot of its base.
            static_cast<QDialog&>(dialog).accept();
        } else if (answer == QLatin1String("cancel")) {
            dialog.reject();
        } else {
            dialog.close();
        }
    });
}

} // namespace lns
