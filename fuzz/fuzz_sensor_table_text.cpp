// The sensor table text codec: a text that reads as a table writes back to a
// text that reads as the same table.
#include "FuzzSupport.h"
#include "controls/core/SensorTableText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the locale's marks and the sensor-type width.
    orvalis::SensorTableShape shape;
    shape.locale = (data[0] & 1) ? orvalis::NumberLocale::comma() : orvalis::NumberLocale::point();
    shape.sensorTypeWidth = (data[0] & 2) ? orvalis::SensorTable::SensorTypeWidth : 8;
    shape.measurements = {QStringLiteral("ST_OFF"), QStringLiteral("ST_LOW"), QStringLiteral("ST_MED"),
                          QStringLiteral("ST_HIGH"), QStringLiteral("ST_ON"), QStringLiteral("ST_NUL")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const auto table = orvalis::readSensorTableText(text, shape);
    if (!table)
        return 0;
    LNS_FUZZ_EXPECT(table->temperatures.size() == orvalis::SensorTable::Points);
    LNS_FUZZ_EXPECT(table->resistances.size() == orvalis::SensorTable::Points);
    const auto again = orvalis::readSensorTableText(orvalis::sensorTableText(*table), shape);
    LNS_FUZZ_EXPECT(again);
    LNS_FUZZ_EXPECT(*again == *table);
    return 0;
}
