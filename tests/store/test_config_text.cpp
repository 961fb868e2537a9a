/*
 * Checks the two readers of the marker format: ReadDeviceId, which takes the identification from
 * between %0% markers, and ParseEntries, which fills a UcptEntries with the %2% name, %3% format
 * and %4% value triples. The two are called independently here, as neither needs the result of the
 * other. The tables tell apart a parse that ends early, which keeps the entries completed so far,
 * from one that fails and returns nothing.
 */
#include "store/ConfigText.h"

#include <gtest/gtest.h>

using namespace pelmark;

namespace {

struct DeviceIdCase {
    const char* what;
    QString text;
    QString expected;
};

TEST(ReadDeviceId, FindsTheTextBetweenTheFirstTwoMarkers)
{
    // No identification, an unclosed one and one of blanks only give the same empty string, so a
    // caller cannot tell these cases apart by the result.
    const DeviceIdCase cases[] = {
        {"empty text", "", ""},
        {"no marker", "KT-Test\r\n%2%a%2%", ""},
        {"one marker only", "%0%KT-Test\r\n", ""},
        {"written form", "%0%KT-Test%0%\r\n%1%d%1%\r\n", "KT-Test"},
        {"blanks after the first marker are lost, before the second kept", "%0%   KT-Test  %0%\r\n", "KT-Test  "},
        {"empty identification", "%0%%0%\r\n%2%a%2%", ""},
        {"only blanks", "%0%   %0%", ""},
        {"text before the marker is ignored", "junk %0%KT-Test%0%", "KT-Test"},
        {"a later pair is not read", "%0%KT-Test%0%%0%KT-Other%0%", "KT-Test"},
        {"letter case kept", "%0%kt-TEST%0%", "kt-TEST"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDeviceId(c.text), c.expected) << c.what;
}

struct ParseCase {
    const char* what;
    QString text;
    std::optional<QList<QStringList>> expected;  // name, format, value per entry; nothing: the parse fails
};

TEST(ParseEntries, ReadsNameFormatAndValueTriplesInFileOrder)
{
    // The head closes its descriptor section, so the text a case adds starts outside any %1% pair
    // and its first %2% can open an entry.
    const QString head = "%0%KT-Test%0%\r\n%1%Descriptor line\r\n%1%\r\n";
    // A field may contain its own marker: %3%%3%3% gives the format %3, while stopping at the
    // first possible closing marker would give an empty one. Broken structure still returns a
    // count, 0 or the entries before the break; the two cases with a repeated name are the ones
    // that return nothing.
    const ParseCase cases[] = {
        {"two entries, CR LF", head + "%2%a%2%\r\n%3%fa%3%\r\n%4%1%4%\r\n%1%d%1%\r\n%2%b%2%\r\n%3%fb%3%\r\n%4%2%4%\r\n",
         QList<QStringList>{{"a", "fa", "1"}, {"b", "fb", "2"}}},
        {"LF-only line ends", "%0%KT-Test%0%\n%1%d%1%\n%2%a%2%\n%3%fa%3%\n%4%1%4%\n%1%d%1%\n%2%b%2%\n%3%fb%3%\n%4%2%4%\n",
         QList<QStringList>{{"a", "fa", "1"}, {"b", "fb", "2"}}},
        {"no entry", head, QList<QStringList>{}},
        {"last entry without its closing value marker is dropped",
         head + "%2%a%2%\r\n%3%fa%3%\r\n%4%1%4%\r\n%2%b%2%\r\n%3%fb%3%\r\n%4%2\r\n",
         QList<QStringList>{{"a", "fa", "1"}}},
        {"missing closing name marker ends the parse", head + "%2%a\r\n%3%fa%3%\r\n%4%1%4%\r\n",
         QList<QStringList>{}},
        {"missing format ends the parse", head + "%2%a%2%\r\n%4%1%4%\r\n", QList<QStringList>{}},
        {"empty value counts, later entries read",
         head + "%2%a%2%%3%fa%3%%4%%4%\r\n%2%b%2%%3%fb%3%%4%2%4%\r\n",
         QList<QStringList>{{"a", "fa", ""}, {"b", "fb", "2"}}},
        {"leading and trailing blanks kept", head + "%2%  a %2%%3% fa  %3%%4%   v  %4%\r\n",
         QList<QStringList>{{"  a ", " fa  ", "   v  "}}},
        {"a value of blanks only", head + "%2%a%2%\r\n%3%f%3%\r\n%4%     %4%\r\n", QList<QStringList>{{"a", "f", "     "}}},
        {"a field holding part of its marker", head + "%2%x%2%\r\n%3%%3%3%\r\n%4%12%4%4%\r\n",
         QList<QStringList>{{"x", "%3", "12%4"}}},
        {"a field holding its whole marker", head + "%2%a%2%b%2%\r\n%3%f%3%\r\n%4%%4%%4%\r\n",
         QList<QStringList>{{"a%2%b", "f", "%4%"}}},
        {"a marker inside a descriptor starts no entry",
         "%0%KT-Test%0%\r\n%1%2%1%\r\n%2%a%2%\r\n%3%f%3%\r\n%4%1%4%\r\n%1%x%2%y%1%\r\n%2%b%2%\r\n%3%f%3%\r\n%4%2%4%\r\n",
         QList<QStringList>{{"a", "f", "1"}, {"b", "f", "2"}}},
        {"text between entries skipped", head + "%2%a%2%x%3%fa%3%y%4%1%4%\r\nnoise %1%d%1%\r\n%2%b%2%%3%fb%3%%4%2%4%",
         QList<QStringList>{{"a", "fa", "1"}, {"b", "fb", "2"}}},
        {"value with inner line break", head + "%2%a%2%%3%fa%3%%4%x\r\ny%4%", QList<QStringList>{{"a", "fa", "x\r\ny"}}},
        {"names differing only in case fail the parse",
         head + "%2%Node:a%2%%3%f%3%%4%1%4%\r\n%2%NODE:A%2%%3%f%3%%4%2%4%\r\n", std::nullopt},
        {"the same name twice fails the parse", head + "%2%a%2%%3%f%3%%4%1%4%%2%a%2%%3%g%3%%4%2%4%", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new container per case keeps names such as "a", which many cases use, from counting as
        // duplicates of an earlier case.
        UcptEntries entries;
        const auto n = ParseEntries(c.text, entries);
        if (!c.expected) {
            // After a failed parse just the missing count is checked; what the container then
            // holds is left open.
            EXPECT_FALSE(n.has_value()) << c.what;
            continue;
        }
        // Must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(n.has_value()) << c.what;
        EXPECT_EQ(*n, c.expected->size()) << c.what;
        QList<QStringList> got;
        for (const auto& item : entries.items())
            got << QStringList{item.value.Caption, item.value.Format, item.value.Wert};
        // Comparing lists also checks the order, so items() has to give the entries as they stand
        // in the file.
        EXPECT_EQ(got, *c.expected) << c.what;
    }
}

TEST(ParseEntries, EntriesAreKeyedByNameWithoutRegardToCase)
{
    UcptEntries entries;
    // The text has neither an identification nor a descriptor, which shows that ParseEntries
    // requires neither of them.
    ASSERT_EQ(ParseEntries(u"%2%Node:Delay%2%%3%f%3%%4%1%4%", entries), 1);
    ASSERT_NE(entries.find("node:DELAY"), nullptr);
    EXPECT_EQ(entries.find("node:DELAY")->Wert, "1");
}

} // namespace
