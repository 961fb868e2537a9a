// The text procedures under the object paths of director commands.
#include "framework/ProcessState.h"
#include "framework/dispatch/ObjectPaths.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    QString text;
    QChar separator;
    QString head;
    QString rest;
};

TEST(SplitAtFirst, GivesTheHeadUnchangedAndTheRestTrimmed)
{
    // In "a / b " the head keeps its blank as "a ", while the rest " b " is trimmed at both ends
    // to "b". Later separators stay in the rest.
    const QList<SplitCase> cases = {
        {"no separator", '/', "no separator", ""},
        {"a / b ", '/', "a ", "b"},
        {"a/b/c", '/', "a", "b/c"},
        {"/lead", '/', "", "lead"},
        {"end/", '/', "end", ""},
        {"F:0/C:0:49", ':', "F", "0/C:0:49"},
        {"Tab\t/ x\t", '/', "Tab\t", "x\t"},   // only blanks are trimmed
        {"", '/', "", ""},
    };
    for (const SplitCase& c : cases) {
        // The old text shows that rest is overwritten even when there is no separator.
        QString rest = QStringLiteral("stale");
        EXPECT_EQ(fw::SplitAtFirst(c.text, c.separator, rest), c.head) << c.text.toStdString();
        EXPECT_EQ(rest, c.rest) << c.text.toStdString();
    }
}

TEST(SplitObjectPath, StopsAtTheFirstEmptyPart)
{
    // "Net//Sub/Dev" gives "Net" and the rest "/Sub/Dev"; the next head is empty, so the split
    // ends with one part and "Sub" and "Dev" are lost.
    const QList<std::pair<QString, QStringList>> cases = {
        {"Net/Sys/Sub/Dev", {"Net", "Sys", "Sub", "Dev"}},
        {"/Net/Sys", {}},
        {"Net//Sub/Dev", {"Net"}},
        {"Net / Sys", {"Net ", "Sys"}},
        {"Single", {"Single"}},
        {"", {}},
        {"Net/Sys/", {"Net", "Sys"}},
    };
    for (const auto& [path, parts] : cases) {
        // The old entry must be gone afterwards, also for an empty path: the parts are replaced,
        // not added to.
        fw::processState().ObjectPathParts = {QStringLiteral("old")};
        EXPECT_EQ(fw::SplitObjectPath(path), parts.size()) << path.toStdString();
        EXPECT_EQ(fw::processState().ObjectPathParts, parts) << path.toStdString();
    }
}

TEST(ObjectPathElement, TakesTheTextAfterTheFirstColonWhenStripping)
{
    fw::SplitObjectPath(QStringLiteral("Net/Sys:Main/Sub:/Dev:A:B"));
    // Parts count from 1, and a number outside 1 to 4 gives an empty text here instead of an
    // error. "Dev:A:B" is cut at its first colon only, which leaves "A:B".
    const QList<std::tuple<int, bool, QString>> cases = {
        {1, true, "Net"},
        {2, true, "Main"},
        {2, false, "Sys:Main"},
        {3, true, "Sub:"},       // nothing after its only ":": the whole part
        {4, true, "A:B"},
        {0, true, ""},
        {5, true, ""},
        {-1, false, ""},
    };
    for (const auto& [n, strip, expected] : cases)
        EXPECT_EQ(fw::ObjectPathElement(n, strip), expected) << n << strip;
}

} // namespace
