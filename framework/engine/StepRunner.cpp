/*
 * Runs a step until it succeeds or the user answers Ignore or Abort. Retry runs the whole step
 * again, so a step must tolerate being repeated after a partial run.
 */
#include "framework/engine/StepRunner.h"

#include "platform/root/LnsError.h"

namespace fw {

StepResult runStep(const StepBox& box, const std::function<void()>& step)
{
    for (;;) {
        try {
            step();
            return StepResult::Done;
        } catch (const lns::LnsError& e) {
            // Runs again before the box of each failed attempt, not just the first.
            if (box.beforeBox)
                box.beforeBox();
            const QString text = box.text ? box.text(e.description(), e.number()) : e.description();
            switch (lns::showMessage(text, lns::Buttons::AbortRetryIgnore, box.icon, box.title)) {
            case lns::Answer::Retry:
                continue;
            case lns::Answer::Ignore:
                if (box.onIgnore)
                    box.onIgnore(e.description());
                return StepResult::Ignored;
            // Any answer other than Retry or Ignore counts as Abort.
            default:
                return StepResult::Aborted;
            }
        }
    }
}

} // namespace fw
