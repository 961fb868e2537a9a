// The store's keys compare without regard to letter case, as Unicode case
// folding compares them, ASCII or not.
#include "store/KeyedList.h"

#include <gtest/gtest.h>

namespace {

struct KeyPair {
    const char16_t* first;
    const char16_t* second;
    bool same;
};

const KeyPair Pairs[] = {
    {u"SORVIK:UCPTTempMax|0/1/2", u"sorvik:ucpttempmax|0/1/2", true},
    {u"UCPTSensor_tab_1", u"ucptsensor_TAB_1", true},
    {u"already lower", u"ALREADY LOWER", true},
    {u"Key_1", u"Key_2", false},
    {u"[AZ]", u"{az}", false},        // the signs next to the letters are no letters
    {u"@Z", u"`z", false},
    {u"", u"", true},
    {u"ÄRGER", u"ärger", true},      // beyond ASCII: Unicode folding
    {u"Wert ÖL", u"wert öl", true},
    {u"STRASSE", u"straße", false},   // simple folding: ß stays ß
    {u"ΣΟΦΟΣ", u"σοφος", true},
    {u"Kelvin", u"\u212Aelvin", true}, // the Kelvin sign folds to k
};

} // namespace

TEST(KeyedList, KeysCompareByTheirCaseFoldedForms)
{
    for (const KeyPair& pair : Pairs) {
        const QString first = QString::fromUtf16(pair.first);
        const QString second = QString::fromUtf16(pair.second);
        SCOPED_TRACE(first.toStdString() + " / " + second.toStdString());
        pelmark::KeyedList<int> list;
        ASSERT_TRUE(list.add(first, 1));
        EXPECT_EQ(list.add(second, 2), !pair.same);
        EXPECT_EQ(list.contains(second), true);
        ASSERT_NE(list.find(second), nullptr);
        EXPECT_EQ(*list.find(second), pair.same ? 1 : 2);
        EXPECT_EQ(list.items().first().key, first);   // kept as given
        EXPECT_EQ(first.toCaseFolded() == second.toCaseFolded(), pair.same);
        EXPECT_TRUE(list.remove(second));
        EXPECT_EQ(list.size(), pair.same ? 0 : 1);
    }
}
