/*
 * Checks how a step that throws is run again or given up, depending on the answer to a message
 * box. FlakyStep throws an LnsError until its set number of failures is used up, and
 * ScriptedMessageBoxes supplies the answers and records what was shown. Answers have to be queued
 * before runStep is called.
 */
#include "framework/engine/StepRunner.h"
#include "platform/root/LnsError.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace fw;
using lns::Answer;

namespace {

// A step that fails a given number of times before it succeeds.
struct FlakyStep {
    int failures;
    int runs = 0;
    void operator()()
    {
        // Counted before the throw, so failed runs count too.
        ++runs;
        if (runs <= failures)
            throw lns::LnsError(4021, QStringLiteral("Device not responding"));
    }
};

} // namespace

TEST(StepRunner, RetryRunsTheStepAgainUntilItSucceeds)
{
    lnstest::ScriptedMessageBoxes boxes;
    boxes.answer(Answer::Retry).answer(Answer::Retry);
    // Runs 1 and 2 throw and are each answered with Retry; run 3 succeeds, which makes three runs
    // and two boxes. std::ref keeps the count in this object instead of a copy.
    FlakyStep step{2};
    EXPECT_EQ(runStep(StepBox::titled(procedureTitle("ReadInitValues")), std::ref(step)), StepResult::Done);
    EXPECT_EQ(step.runs, 3);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].title, "fMain ReadInitValues");
    EXPECT_EQ(boxes.shown[0].text, "Device not responding");
    EXPECT_EQ(boxes.shown[0].buttons, lns::Buttons::AbortRetryIgnore);
    EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Critical);
}

TEST(StepRunner, IgnoreAndAbortEndTheStepWithTheirResult)
{
    for (Answer a : {Answer::Ignore, Answer::Abort}) {
        lnstest::ScriptedMessageBoxes boxes;
        boxes.answer(a);
        FlakyStep step{5};
        QString ignored;
        int before = 0;
        StepBox box;
        box.icon = lns::Icon::Information;
        // The stated return type makes a real QString of the sum, which could otherwise be a Qt
        // string builder expression referring to temporaries.
        box.text = [](const QString& d, long n) -> QString { return d + QLatin1Char(' ') + QString::number(n); };
        box.beforeBox = [&] { ++before; };
        box.onIgnore = [&](const QString& d) { ignored = d; };
        const StepResult r = runStep(box, std::ref(step));
        EXPECT_EQ(r, a == Answer::Ignore ? StepResult::Ignored : StepResult::Aborted);
        EXPECT_EQ(step.runs, 1);
        EXPECT_EQ(before, 1);
        EXPECT_EQ(boxes.shown[0].text, "Device not responding 4021");
        // onIgnore gets the error text on Ignore and is not called on Abort.
        EXPECT_EQ(ignored, a == Answer::Ignore ? "Device not responding" : "");
    }
}

TEST(StepRunner, AStepThatSucceedsShowsNothing)
{
    lnstest::ScriptedMessageBoxes boxes;
    FlakyStep step{0};
    EXPECT_EQ(runStep(StepBox(), std::ref(step)), StepResult::Done);
    EXPECT_TRUE(boxes.shown.isEmpty());
}
