/*
 * Answers message boxes and file dialogs from queues that a test fills beforehand. Each
 * constructor installs its object as the seam and keeps the one it replaced, which the destructor
 * puts back, so nested objects must be destroyed in reverse order.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace lnstest {

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(lns::setMessageBoxSeam(this)) {}
ScriptedMessageBoxes::~ScriptedMessageBoxes() { lns::setMessageBoxSeam(m_previous); }

lns::Answer ScriptedMessageBoxes::ask(const lns::MessageBoxRequest& request)
{
    shown << request;
    // Queued answers go to whichever box comes next, a plain OK box included, so the queue must
    // allow for those too.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    // No scripted answer: a plain OK box is answered OK; anything else is a
    // question the test did not expect.
    if (request.buttons != lns::Buttons::Ok) {
        ++m_unanswered;
        ADD_FAILURE() << "unexpected question: " << request.text.toStdString();
        // An Abort/Retry/Ignore box has no Cancel button to answer with.
        return request.buttons == lns::Buttons::AbortRetryIgnore ? lns::Answer::Abort : lns::Answer::Cancel;
    }
    return lns::Answer::Ok;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList t;
    for (const auto& r : shown)
        t << r.text;
    return t;
}

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(lns::setFileDialogSeam(this)) {}
ScriptedFileDialogs::~ScriptedFileDialogs() { lns::setFileDialogSeam(m_previous); }

std::optional<QString> ScriptedFileDialogs::ask(const lns::FileDialogRequest& request)
{
    asked << request;
    // An empty queue is a failure, whereas a queued nullopt is a cancel the test asked for.
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    return m_answers.takeFirst();
}

} // namespace lnstest
