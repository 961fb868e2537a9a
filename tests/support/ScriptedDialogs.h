#pragma once
// Scripted answers for the message-box and file-dialog seams. Installing one
// replaces the real dialogs for its lifetime; every request is recorded, and a
// request with no answer left fails the test rather than blocking it.
#include "common/FileDialog.h"
#include "common/MessageBox.h"

#include <QList>
#include <optional>

namespace lnstest {

class ScriptedMessageBoxes final : public lns::MessageBoxSeam {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    ScriptedMessageBoxes& answer(lns::Answer a) { m_answers << a; return *this; }
    lns::Answer ask(const lns::MessageBoxRequest& request) override;
    void beep() override { ++m_beeps; }

    QList<lns::MessageBoxRequest> shown;   // every box, in order
    int beeps() const { return m_beeps; }
    int unanswered() const { return m_unanswered; }
    QStringList texts() const;

private:
    QList<lns::Answer> m_answers;
    int m_beeps = 0;
    int m_unanswered = 0;
    lns::MessageBoxSeam* m_previous;
};

class ScriptedFileDialogs final : public lns::FileDialogSeam {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    ScriptedFileDialogs& choose(const QString& path) { m_answers << path; return *this; }
    ScriptedFileDialogs& cancel() { m_answers << std::nullopt; return *this; }
    std::optional<QString> ask(const lns::FileDialogRequest& request) override;

    QList<lns::FileDialogRequest> asked;

private:
    QList<std::optional<QString>> m_answers;
    lns::FileDialogSeam* m_previous;
};

} // namespace lnstest
