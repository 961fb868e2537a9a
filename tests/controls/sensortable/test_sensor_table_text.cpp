#include "controls/core/SensorTableText.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <random>

using namespace orvalis;

namespace {

const QStringList levels{QStringLiteral("ST_OFF"), QStringLiteral("ST_LOW"), QStringLiteral("ST_MED"),
                         QStringLiteral("ST_HIGH"), QStringLiteral("ST_ON"), QStringLiteral("ST_NUL")};

SensorTableShape shape(NumberLocale locale = NumberLocale::comma()) { return {SensorTable::SensorTypeWidth, levels, locale}; }

SensorTable table(const QString& sensorType, const QString& measurement = QStringLiteral("ST_ON"))
{
    SensorTable t;
    for (int i = 0; i < SensorTable::Points; ++i) {
        t.temperatures << QStringLiteral("%1%2,5").arg(i < 2 ? "-" : "+").arg(std::abs(i * 10 - 20));
        t.resistances << QStringLiteral("+1,%1E+02").arg(i);
    }
    t.sensorType = sensorType.leftJustified(SensorTable::SensorTypeWidth);
    t.measurement = measurement;
    return t;
}

QString numbers(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << (i < 10 ? QStringLiteral("+0,0") : QStringLiteral("+0,0E+00"));
    return parts.join(QLatin1Char(' '));
}

const QString pt100 = QStringLiteral("PT100").leftJustified(31);

} // namespace

TEST(SensorTableText, ProducedTextHasOneBlankAfterEachOfTheFirst21Tokens)
{
    const QString text = sensorTableText(table(QStringLiteral("PT100")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("-20,5 -10,5 +0,5 +10,5 ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("+1,9E+02 ") + pt100 + QStringLiteral(" ST_ON")));
    EXPECT_EQ(text.count(QLatin1Char(' ')), 21 + 31 - 5);
}

TEST(SensorTableText, ProducedTablesReadBackEqual)
{
    const SensorTable cases[] = {
        table(QStringLiteral("PT100")),
        table(QStringLiteral("  Ni 1000 (DIN 43760)")),           // leading and inner blanks
        table(QString()),                                         // 31 blanks
        table(QString(31, QLatin1Char('x'))),                     // no padding at all
        table(QStringLiteral("PT100"), QStringLiteral("ST_OFF")),
        table(QStringLiteral("PT100"), QStringLiteral("ST_MED")),
        table(QStringLiteral("ST_ON")),                           // a sensor type that looks like a level
    };
    for (const SensorTable& t : cases) {
        const QString text = sensorTableText(t);
        SCOPED_TRACE(text.toStdString());
        const std::optional<SensorTable> back = readSensorTableText(text, shape());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, t);
        EXPECT_EQ(sensorTableText(*back), text);
    }
}

TEST(SensorTableText, TextsOfAnyOtherShapeAreRefusedWhole)
{
    const QString good = numbers(20) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON");
    ASSERT_TRUE(readSensorTableText(good, shape()).has_value());
    const QString cases[] = {
        numbers(21) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"),
        numbers(23) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"),
        numbers(19) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"),
        numbers(20) + QLatin1Char(' ') + pt100,                               // no measurement token
        numbers(20) + QLatin1Char(' ') + pt100 + QStringLiteral(" "),         // empty measurement token
        numbers(20) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_MAYBE"), // no level name
        numbers(20) + QLatin1Char(' ') + pt100.left(30) + QStringLiteral(" ST_ON"), // sensor type too short
        numbers(20) + pt100 + QStringLiteral(" ST_ON"),                       // no blank before the sensor type
        QStringLiteral("abc ") + numbers(19) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"),
        QStringLiteral("+1,0E+02 ") + numbers(19) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"), // a temperature with an exponent
        QString(),
        QStringLiteral("ST_ON"),
        // The stored default text: 21 tokens, each followed by a blank, and no measurement token.
        numbers(20) + QStringLiteral(" SensorType "),
    };
    for (const QString& text : cases)
        EXPECT_FALSE(readSensorTableText(text, shape()).has_value()) << text.toStdString();
}

TEST(SensorTableText, LenientWhereTheTableStaysTheSame)
{
    const QString body = numbers(20) + QLatin1Char(' ') + pt100 + QStringLiteral(" st_on");
    // Blanks before the first number are skipped.
    const std::optional<SensorTable> led = readSensorTableText(QStringLiteral("   ") + body, shape());
    ASSERT_TRUE(led.has_value());
    EXPECT_EQ(led->temperatures.first(), QStringLiteral("+0,0"));
    // The measurement token in any letter case; the selector writes it in its own.
    EXPECT_EQ(led->measurement, QStringLiteral("st_on"));
    // Runs of blanks between the numbers act as one.
    QString spaced = numbers(20);
    spaced.replace(QLatin1Char(' '), QStringLiteral("   "));
    EXPECT_TRUE(readSensorTableText(spaced + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON"), shape()).has_value());
}

TEST(SensorTableText, ATableOfTheOtherDecimalMarkIsRefusedWhole)
{
    // Under each locale the other locale's decimal mark is its grouping mark:
    // read as one, every number would come out ten or more times too large.
    const QString comma = numbers(20) + QLatin1Char(' ') + pt100 + QStringLiteral(" ST_ON");
    QString point = comma;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_TRUE(readSensorTableText(comma, shape(NumberLocale::comma())).has_value());
    EXPECT_TRUE(readSensorTableText(point, shape(NumberLocale::point())).has_value());
    EXPECT_FALSE(readSensorTableText(comma, shape(NumberLocale::point())).has_value());
    EXPECT_FALSE(readSensorTableText(point, shape(NumberLocale::comma())).has_value());
    // One grouped number is enough to refuse the table.
    const QString grouped = QStringLiteral("+1,000.0") + point.mid(4);
    EXPECT_FALSE(readSensorTableText(grouped, shape(NumberLocale::point())).has_value());
}

// A table from a file: its numbers carry either decimal mark, the same one
// in all of them, and come back in the reading locale's form; the sensor
// type is text and keeps its marks.
TEST(SensorTableText, AFilesTableTakesEitherMarkTheSameThroughout)
{
    const QString type = QStringLiteral("Ni 1.000, Kl.B").leftJustified(31);
    const QString comma = numbers(20) + QLatin1Char(' ') + type + QStringLiteral(" ST_ON");
    QString point = numbers(20);
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    point += QLatin1Char(' ') + type + QStringLiteral(" ST_ON");
    for (const NumberLocale& locale : {NumberLocale::point(), NumberLocale::comma()}) {
        SensorTableShape fromFile = shape(locale);
        fromFile.fromFile = true;
        const QString local = locale.decimalMark == u',' ? comma : point;
        for (const QString& text : {comma, point}) {
            const std::optional<SensorTable> t = readSensorTableText(text, fromFile);
            ASSERT_TRUE(t.has_value()) << text.toStdString();
            EXPECT_EQ(sensorTableText(*t), local) << text.toStdString();
            EXPECT_EQ(t->sensorType, type);
        }
        // Numbers without a mark count with either table.
        const QString whole = QStringLiteral("+20 ") + comma.mid(5);
        EXPECT_TRUE(readSensorTableText(whole, fromFile).has_value());
        // A table of mixed marks, or a number with two, is no table.
        const QString refused[] = {
            QStringLiteral("+0.0 ") + comma.mid(5),
            comma.left(50) + point.mid(50),  // "," temperatures, "." resistances
            QStringLiteral("+1.000,0 ") + comma.mid(5),
            QStringLiteral("+1,000,0 ") + comma.mid(5),
            QStringLiteral("+,5 ") + comma.mid(5),
        };
        for (const QString& text : refused)
            EXPECT_FALSE(readSensorTableText(text, fromFile).has_value()) << text.toStdString();
    }
}

TEST(SensorTableText, TheSensorTypeWidthComesFromTheShape)
{
    SensorTableShape narrow = shape();
    narrow.sensorTypeWidth = 5;
    const QString text = numbers(20) + QStringLiteral(" PT 10 ST_OFF");
    const std::optional<SensorTable> t = readSensorTableText(text, narrow);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->sensorType, QStringLiteral("PT 10"));
    EXPECT_FALSE(readSensorTableText(text, shape()).has_value());
}

namespace {

// Random tables as the cells write them under a locale (a fixed seed).
class TableDraw {
public:
    explicit TableDraw(QChar mark) : m_mark(mark) {}
    SensorTable next()
    {
        SensorTable t;
        for (int i = 0; i < SensorTable::Points; ++i) {
            t.temperatures << sign() + QString::number(pick(0, 300)) + m_mark + QString::number(pick(0, 9));
            t.resistances << sign() + QString::number(pick(1, 9)) + m_mark + QString::number(pick(0, 9999)).rightJustified(4, u'0')
                    + QStringLiteral("E") + sign() + QString::number(pick(0, 9)).rightJustified(2, u'0');
        }
        static const QString letters = QStringLiteral("ABCNPTabcnpt0123456789 .,()-_/");
        QString type;
        for (int n = pick(0, SensorTable::SensorTypeWidth); n > 0; --n)
            type += letters[pick(0, int(letters.size()) - 1)];
        t.sensorType = type.leftJustified(SensorTable::SensorTypeWidth);
        t.measurement = levels[pick(0, int(levels.size()) - 1)];
        return t;
    }

private:
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    QString sign() { return pick(0, 1) ? QStringLiteral("+") : QStringLiteral("-"); }
    QChar m_mark;
    std::mt19937 m_random{1705};
};

} // namespace

TEST(SensorTableText, RandomTablesReadBackEqualUnderEitherLocale)
{
    for (const NumberLocale& locale : {NumberLocale::point(), NumberLocale::comma()}) {
        TableDraw draw(locale.decimalMark);
        for (int round = 0; round < 500; ++round) {
            const SensorTable t = draw.next();
            const QString text = sensorTableText(t);
            const std::optional<SensorTable> back = readSensorTableText(text, shape(locale));
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            EXPECT_EQ(*back, t) << text.toStdString();
        }
    }
}
