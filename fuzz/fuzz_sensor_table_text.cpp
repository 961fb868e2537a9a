// The sensor table text codec: a text that reads as a table writes back to a
// text that reads as the same table.
#include "FuzzSupport.h"
#include "controls/core/SensorTableText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the locale's marks, the sensor-type width and
    // whether the text comes from a file.
    orvalis::SensorTableShape shape;
    shape.locale = (data[0] & 1) ? orvalis::NumberLocale::comma() : orvalis::NumberLocale::point();
    shape.sensorTypeWidth = (data[0] & 2) ? orvalis::SensorTable::SensorTypeWidth : 8;
    const bool fromFile = data[0] & 4;
    shape.measurements = {QStringLiteral("ST_OFF"), QStringLiteral("ST_LOW"), QStringLiteral("ST_MED"),
                          QStringLiteral("ST_HIGH"), QStringLiteral("ST_ON"), QStringLiteral("ST_NUL")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    orvalis::SensorTableShape readingShape = shape;
    readingShape.fromFile = fromFile;
    const auto table = orvalis::readSensorTableText(text, readingShape);
    if (!table)
        return 0;
    // A file's table comes back in the locale's form: the same table as a
    // file of the other decimal mark gives, and one the cells take.
    LNS_FUZZ_EXPECT(table->temperatures.size() == orvalis::SensorTable::Points);
    LNS_FUZZ_EXPECT(table->resistances.size() == orvalis::SensorTable::Points);
    const auto again = orvalis::readSensorTableText(orvalis::sensorTableText(*table), shape);
    LNS_FUZZ_EXPECT(again);
    LNS_FUZZ_EXPECT(*again == *table);
    if (fromFile) {
        const auto asFile = orvalis::readSensorTableText(orvalis::sensorTableText(*table), readingShape);
        LNS_FUZZ_EXPECT(asFile && *asFile == *table);
    }
    return 0;
}
