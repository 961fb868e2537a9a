/*
 * Tests the conversions between a state text and its sixteen bits without any widget. Flags stand
 * at every second character, beginning with bit 0, and reading a value needs all sixteen, while a
 * mask may stop early.
 */
#include "controls/core/StateText.h"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(StateText, FlagsAtOddPositionsAreTheBits)
{
    // nullopt means that the text as a whole is refused; no bits are kept from its valid part.
    struct Case { QString text; std::optional<quint16> bits; };
    const Case cases[] = {
        {QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), 0},
        {QStringLiteral("0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), 2},
        {QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"), 65535},
        {QStringLiteral("1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1"), 0x8001}, // separators are not read
        {QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), std::nullopt},   // 29 characters: bit 15 missing
        {QStringLiteral("2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), std::nullopt},
        {QStringLiteral("x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), std::nullopt},
        {QStringLiteral(" ,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readStateFlags(c.text), c.bits) << c.text.toStdString();
}

TEST(StateText, TrimmedAndCutTo32)
{
    EXPECT_EQ(trimmedStateText(QStringLiteral("  1,0 ")), QStringLiteral("1,0"));
    // Two characters and 38 zeros make 40, so eight are cut off.
    const QString forty = QStringLiteral("1,") + QString(38, QLatin1Char('0'));
    EXPECT_EQ(trimmedStateText(forty), forty.left(32));
}

TEST(StateText, RebuiltTextHasACommaAfterEveryFlag)
{
    EXPECT_EQ(stateTextOf(0x0005), QStringLiteral("1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,"));
    EXPECT_EQ(emptyStateText(), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    // Rebuilt texts must read back to the same bits, closing comma included.
    for (quint16 bits : {quint16(0), quint16(1), quint16(0xA5A5), quint16(0xFFFF)})
        EXPECT_EQ(readStateFlags(stateTextOf(bits)), bits);
}

TEST(StateText, MaskStopsAtTheFirstFlagThatIsNoDigit)
{
    EXPECT_EQ(readStateMask(QStringLiteral("1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0")),
              (QList<bool>{true, true, true, true, false, false, false, false, false, false, false, false, false,
                           false, false, false}));
    EXPECT_EQ(readStateMask(QStringLiteral("1,1")), (QList<bool>{true, true}));
    // The 2 is a digit other than 1 and counts as locked; the x ends the reading, so the last 1 is
    // not reached.
    EXPECT_EQ(readStateMask(QStringLiteral("1,2,x,1")), (QList<bool>{true, false}));
    EXPECT_TRUE(readStateMask(QString()).isEmpty());
}
