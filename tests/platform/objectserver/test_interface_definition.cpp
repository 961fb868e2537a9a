// The JSON form of a device interface, as .XFB files and device descriptions
// carry it: numbers that no int holds and program IDs beyond ASCII.
#include "platform/objectserver/InterfaceDefinition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using lns::InterfaceDefinition;

namespace {

QJsonObject interfaceWithNvIndex(const QJsonValue& index)
{
    return QJsonObject{{"programId", "9C4B7205140A0400"},
                       {"networkVariables", QJsonArray{QJsonObject{{"index", index}, {"name", "nviRequest"}}}}};
}

// Two kinds of bad number share one message: 2147483648 and -2147483649 lie one step outside int,
// while 0.5 and -0.25 have a fraction. Cut to an int, 0.5 would pass as index 0.
TEST(InterfaceDefinitionJson, NumbersOutsideIntRangeOrNotWholeAreRefused)
{
    // Each is read from JSON text, as a file gives it.
    const char* numbers[] = {"2147483648", "-2147483649", "1e10", "-1e300", "1.7976931348623157e308", "0.5", "-0.25"};
    for (const char* n : numbers) {
        const QByteArray text = QByteArray("{\"programId\":\"9C4B7205140A0400\",\"networkVariables\":[{\"index\":") + n
                              + ",\"name\":\"nviRequest\"}]}";
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        // Text that does not parse would give an empty object, and the refusal below would then
        // come for the wrong reason.
        ASSERT_TRUE(doc.isObject()) << n;
        InterfaceDefinition def;
        QString error;
        EXPECT_FALSE(InterfaceDefinition::fromJson(doc.object(), &def, &error)) << n;
        EXPECT_TRUE(error.contains(QStringLiteral("\"index\" must be a whole number"))) << n << ": " << error.toStdString();
    }
}

TEST(InterfaceDefinitionJson, WholeNumbersAtIntsEdgesReachTheRangeCheck)
{
    // Both values fit an int, so they pass the whole-number check and are refused for their size,
    // with another message.
    for (const double n : {2147483647.0, -2147483648.0}) {
        InterfaceDefinition def;
        QString error;
        EXPECT_FALSE(InterfaceDefinition::fromJson(interfaceWithNvIndex(n), &def, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("invalid index"))) << error.toStdString();
    }
    InterfaceDefinition def;
    QString error;
    // 65535 is within the accepted range and must arrive unchanged.
    ASSERT_TRUE(InterfaceDefinition::fromJson(interfaceWithNvIndex(65535), &def, &error)) << error.toStdString();
    EXPECT_EQ(def.networkVariables.value(0).index, 65535);
}

TEST(InterfaceDefinitionJson, ProgramIdsAreUpperCasedInAsciiOnly)
{
    // The literals are split after \x9f and \xa4 because a hex escape runs on over any hex digits
    // that follow, and the next letters, e and b, are such digits. QString::toUpper would turn "ß"
    // into "SS" and make the ID one letter longer.
    const struct {
        const char* id;   // UTF-8
        const char* stored;
    } cases[] = {
        {"9c4b7205140a0400", "9C4B7205140A0400"},
        {"stra\xc3\x9f" "e          ", "STRA\xc3\x9f" "E          "},   // "ß" stays one letter
        {"\xc3\xa4" "bc             ", "\xc3\xa4" "BC             "},    // so does "ä"
    };
    for (const auto& c : cases) {
        InterfaceDefinition def;
        QString error;
        const QJsonObject json{{"programId", QString::fromUtf8(c.id)}};
        ASSERT_TRUE(InterfaceDefinition::fromJson(json, &def, &error)) << c.id << ": " << error.toStdString();
        EXPECT_EQ(def.programId, QString::fromUtf8(c.stored));
        // Parser and free function must agree, or an ID upper-cased by one would not match the
        // same ID from the other.
        EXPECT_EQ(lns::programIdUpper(QString::fromUtf8(c.id)), QString::fromUtf8(c.stored));
    }
}

} // namespace
