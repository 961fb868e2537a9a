/*
 * Holds Fixed, a value kept as a qint64 count of ten-thousandths, to its exact results where
 * rounding, snapping and text are easiest to get wrong. Conversion from double, roundedTo and
 * toWhole settle exact halves to even, while snappedTo rounds a quotient taken in double. The text
 * is checked through toString, writeTo and appendTo, up to both ends of the raw range.
 */
#include "controls/core/Fixed.h"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(Fixed, FromDoubleRoundsToTheNearestTenThousandthTiesToEven)
{
    struct Case { double in; qint64 raw; };
    // 0.00005 is half a ten-thousandth and goes to the even 0; 0.00025 is 2.5 of them and goes to
    // 2, with the same result mirrored below zero.
    for (const Case& c : {Case{0.1, 1000}, Case{-274.0, -2740000}, Case{0.00005, 0}, Case{0.00025, 2},
                          Case{-0.00025, -2}, Case{6553.5000000000009, 65535000}}) {
        SCOPED_TRACE(c.in);
        // Stops the test before the next line dereferences an empty result.
        ASSERT_TRUE(Fixed::fromDouble(c.in));
        EXPECT_EQ(Fixed::fromDouble(c.in)->raw(), c.raw);
    }
    // 1e15 would need a raw value of 1e19, above the qint64 limit of about 9.22e18.
    EXPECT_FALSE(Fixed::fromDouble(1e15));
    EXPECT_FALSE(Fixed::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Fixed::fromDouble(std::numeric_limits<double>::infinity()));
}

TEST(Fixed, RoundingToDecimalsIsHalfToEven)
{
    EXPECT_EQ((12.345_fx).roundedTo(2), 12.34_fx);
    EXPECT_EQ((12.355_fx).roundedTo(2), 12.36_fx);
    EXPECT_EQ((-12.345_fx).roundedTo(2), -12.34_fx);
    // Just past the half, so it rounds away from zero, unlike the exact tie on the line before.
    EXPECT_EQ((-12.3451_fx).roundedTo(2), -12.35_fx);
    EXPECT_EQ((2.5_fx).toWhole(), 2);
    EXPECT_EQ((3.5_fx).toWhole(), 4);
    EXPECT_EQ((-2.5_fx).toWhole(), -2);
    EXPECT_EQ((68.005_fx).roundedTo(2), 68.0_fx);
}

TEST(Fixed, SnappingDividesInDoublePrecision)
{
    struct Case { Fixed in, resolution, out; };
    // Exact arithmetic would make 0.15 by 0.1 a tie, 1.5, and give 0.2. The double quotient falls
    // just short, so it rounds to 1 and gives 0.1.
    for (const Case& c : {
             Case{0.25_fx, 0.1_fx, 0.2_fx},     // 2.5 exactly: a tie, to even
             Case{0.15_fx, 0.1_fx, 0.1_fx},     // 1.4999999999999998
             Case{12.35_fx, 0.1_fx, 12.3_fx},   // 123.49999999999999
             Case{6553.46_fx, 0.1_fx, 6553.5_fx},
             Case{12.3456_fx, 0.005_fx, 12.345_fx},
             Case{50.0025_fx, 0.005_fx, 50.0_fx},
             Case{0.0075_fx, 0.005_fx, 0.01_fx},
             Case{163.8349_fx, 0.005_fx, 163.835_fx},
             Case{-50.0025_fx, 0.005_fx, -50.0_fx},
         }) {
        SCOPED_TRACE(c.in.toString().toStdString());
        EXPECT_EQ(c.in.snappedTo(c.resolution), c.out);
    }
    EXPECT_FALSE((1_fx).snappedTo(0_fx));
}

TEST(Fixed, TextIsTheShortestForm)
{
    EXPECT_EQ((-274_fx).toString(), QStringLiteral("-274"));
    EXPECT_EQ((6279.5_fx).toString(), QStringLiteral("6279.5"));
    EXPECT_EQ((0.005_fx).toString(QLatin1Char(',')), QStringLiteral("0,005"));
    // The whole part is 0 and carries no sign, so the minus has to come from the raw value.
    EXPECT_EQ((-0.0001_fx).toString(), QStringLiteral("-0.0001"));
    EXPECT_EQ(Fixed().toString(), QStringLiteral("0"));
    // The magnitude of this raw value does not fit a qint64, so negating it to get at the digits
    // would overflow.
    EXPECT_EQ(Fixed::fromRaw(std::numeric_limits<qint64>::min()).toString(), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Fixed::fromRaw(std::numeric_limits<qint64>::max()).toString(), QStringLiteral("922337203685477.5807"));
    EXPECT_EQ((12.05_fx).toString(QLatin1Char(',')), QStringLiteral("12,05"));
    EXPECT_EQ((-100.1_fx).toString(), QStringLiteral("-100.1"));
    EXPECT_EQ((0.1234_fx).toString(), QStringLiteral("0.1234"));
}

TEST(Fixed, TextWrittenIntoABufferOrAppended)
{
    // The tooltips are put together from these: the same text each way, the
    // longest ones filling the buffer's MaxChars at most.
    struct Case { Fixed value; QChar mark; const char* text; };
    for (const Case& c : {Case{-274_fx, u'.', "-274"}, Case{6279.5_fx, u',', "6279,5"}, Case{0_fx, u'.', "0"},
                          Case{-0.0001_fx, u',', "-0,0001"}, Case{327.67_fx, u'.', "327.67"},
                          Case{Fixed::fromRaw(std::numeric_limits<qint64>::min()), u',', "-922337203685477,5808"},
                          Case{Fixed::fromRaw(std::numeric_limits<qint64>::max()), u'.', "922337203685477.5807"}}) {
        SCOPED_TRACE(c.text);
        char16_t buffer[Fixed::MaxChars];
        const char16_t* end = c.value.writeTo(buffer, c.mark);
        ASSERT_LE(end - buffer, Fixed::MaxChars);
        // The view is bounded by the returned end, so the text needs no terminating zero.
        EXPECT_EQ(QStringView(buffer, end).toString(), QLatin1String(c.text));
        QString appended = QStringLiteral("Range:");
        c.value.appendTo(appended, c.mark);
        EXPECT_EQ(appended, QLatin1String("Range:") + QLatin1String(c.text));
    }
}
