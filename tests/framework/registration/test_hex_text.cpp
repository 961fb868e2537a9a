/*
 * Pins down how hexadecimal text and 16-digit program IDs are read, written and compared. Tables
 * of inputs drive the conversions, and another table checks whether a file's ID belongs to the
 * family of a wanted one. Conversion errors carry the plug-in's name as their source, so that test
 * installs a profile first.
 */
#include "framework/ActiveProfile.h"
#include "framework/registration/HexText.h"
#include "framework/registration/ProgramIds.h"
#include "platform/root/LnsError.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(HexText, HexToLongReadsPrefixesCaseAndLeadingZeros)
{
    // A bare prefix and an empty text both read as 0 rather than as an error, and 7FFFFFFF is the
    // largest value that still fits the signed 32-bit result.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"&HFF", 255}, {"0xff", 255}, {"00FF", 255}, {"ff", 255}, {"0A", 10}, {"&H", 0}, {"", 0},
        {"7FFFFFFF", 0x7FFFFFFF}, {"000000000001", 1}, {"8A", 0x8A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToLong(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(HexText, HexToLongRefusesWhatIsNoNumberAsThePlugInsOwnError)
{
    // The profile is handed over by address and lives in this test, so it is cleared again at the
    // end.
    const fw::ProfileConstants constants = lnstest::testProfileConstants();
    setProfileConstants(&constants);
    const struct {
        const char* text;
        long error;
    } cases[] = {{"1G", 5}, {"0x1 2", 5}, {"-1", 5}, {"+A", 5}, {"80000000", 6}, {"FFFFFFFFF", 6}};
    // Error 5 is for text that is no number, signs and inner blanks included; error 6 is for a
    // number too large, starting at 80000000.
    for (const auto& c : cases) {
        try {
            HexToLong(QString::fromLatin1(c.text));
            ADD_FAILURE() << c.text << " was read";
        } catch (const lns::LnsError& e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
            EXPECT_EQ(e.source(), QStringLiteral("KT-Test PlugIn")) << c.text;
        }
    }
    setProfileConstants(nullptr);
}

TEST(HexText, LongToHexPadsAndCuts)
{
    EXPECT_EQ(LongToHex(10, 2), "0A");
    // Digits are cut from the left: 255 is FF, and a width of 1 keeps the last F.
    EXPECT_EQ(LongToHex(255, 1), "F");
    EXPECT_EQ(LongToHex(0x8A, 2), "8A");
    EXPECT_EQ(LongToHex(0, 0), "");
    EXPECT_EQ(LongToHex(-1, 8), "FFFFFFFF");
    EXPECT_EQ(LongToHex(1, 4), "0001");
}

TEST(ProgramIds, FamilyMatchTakesTheWantedModelOrTheRange)
{
    const ModelRange framework{0x00, 0x0A};
    const ModelRange meter{0x80, 0x8A};
    const struct {
        const char* file;
        const char* wanted;
        ModelRange range;
        bool match;
    } cases[] = {
        {"9C4B7205140A0407", "9C4B7205140A040A", framework, true},   // in range
        {"9C4B7205140A040B", "9C4B7205140A040A", framework, false},  // above it
        {"9C4B7205140A040B", "9C4B7205140A040B", framework, true},   // the wanted model itself
        {"9C4B7205140A0400", "9c4b7205140a040a", framework, true},   // the wanted ID is upper-cased
        {"9C4B7205150A0400", "9C4B7205140A0400", framework, false},  // another family
        {"9C4B72053D0A0485", "9C4B72053D0A048A", meter, true},
        {"9C4B72053D0A0405", "9C4B72053D0A048A", meter, false},
        {"9C4B72053D0A0405", "9C4B72053D0A0405", meter, true},
        {"9c4b72053d0a0481", "9C4B72053D0A048A", meter, false},     // a file's ID is compared as written
        {"9C4B7205140A04", "9C4B7205140A0400", framework, false},     // short
        {"9C4B7205140A04ZZ", "9C4B7205140A0400", framework, false},   // no model
    };
    for (const auto& c : cases)
        EXPECT_EQ(belongsToFamily(c.file, c.wanted, c.range), c.match) << c.file << " / " << c.wanted;
    EXPECT_EQ(familyProgramId("9C4B72053D0A04", 0x80), "9C4B72053D0A0480");
    // The model is appended as two digits, so 5 becomes 05 and the ID keeps its 16 characters.
    EXPECT_EQ(familyProgramId("9C4B7205140A04", 5), "9C4B7205140A0405");
}
