#pragma once
#include "common/MessageBox.h"

#include <QString>
#include <functional>

namespace fw {

// How a step of a window procedure ended.
enum class StepResult { Done, Ignored, Aborted };

// The window procedures' error convention: a step that raises an LnsError
// shows its description in an Abort/Retry/Ignore box; Retry runs the step
// again, Ignore goes on after it, Abort gives up. Other exceptions pass.
struct StepBox {
    QString title;                       // empty: the application title
    lns::Icon icon = lns::Icon::Critical;
    // Text of the box from the error's description and number; by default the description.
    std::function<QString(const QString& description, long number)> text;
    // Runs before the box is shown (for example closing the progress window).
    std::function<void()> beforeBox;
    // Runs when the box is answered Ignore, with the error's description.
    std::function<void(const QString& description)> onIgnore;

    static StepBox titled(const QString& title, lns::Icon icon = lns::Icon::Critical)
    {
        StepBox box;
        box.title = title;
        box.icon = icon;
        return box;
    }
};

StepResult runStep(const StepBox& box, const std::function<void()>& step);

// "fMain " followed by the procedure's name: the title of a window procedure's box.
inline QString procedureTitle(const char* procedure)
{
    return QStringLiteral("fMain ") + QString::fromLatin1(procedure);
}

} // namespace fw
