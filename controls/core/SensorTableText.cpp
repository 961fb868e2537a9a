#include "controls/core/SensorTableText.h"

#include "controls/core/NumberText.h"

namespace orvalis {

QString sensorTableText(const SensorTable& table)
{
    // Sized once: the store reads every table's text at each registration.
    qsizetype size = table.sensorType.size() + 1 + table.measurement.size();
    for (const QStringList* tokens : {&table.temperatures, &table.resistances})
        for (const QString& t : *tokens)
            size += t.size() + 1;
    QString text;
    text.reserve(size);
    for (const QStringList* tokens : {&table.temperatures, &table.resistances})
        for (const QString& t : *tokens)
            text.append(t).append(QLatin1Char(' '));
    return text.append(table.sensorType).append(QLatin1Char(' ')).append(table.measurement);
}

namespace {

// A token is a number exactly as the cells write it: the locale's decimal
// mark and no grouping mark. A table text from a machine with the other
// decimal mark ("+75.0" under a "," locale, where "." groups) is no table,
// rather than a table of values ten times too large.
bool isNumber(const QString& token, const NumberLocale& locale, Exponent exponent)
{
    const NumberLocale ungrouped{locale.decimalMark, QString()};
    return readNumber(token, ungrouped, exponent).has_value();
}

// The numbers of a file's table in the locale's form: every number that
// carries a decimal mark carries one between digits, and the same one in all.
bool toLocaleMarks(QStringList& numbers, const NumberLocale& locale)
{
    QChar tableMark;
    for (QString& n : numbers) {
        if (!n.contains(QLatin1Char(',')) && !n.contains(QLatin1Char('.')))
            continue;
        const auto mark = fileDecimalMark(n);
        if (!mark || (!tableMark.isNull() && n.at(*mark) != tableMark))
            return false;
        tableMark = n.at(*mark);
        n[*mark] = locale.decimalMark;
    }
    return true;
}

} // namespace

std::optional<SensorTable> readSensorTableText(const QString& text, const SensorTableShape& shape)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const QString line = text.mid(start);

    const qsizetype lastBlank = line.lastIndexOf(QLatin1Char(' '));
    if (lastBlank < 0)
        return std::nullopt;
    SensorTable table;
    table.measurement = line.mid(lastBlank + 1);
    if (!shape.measurements.contains(table.measurement, Qt::CaseInsensitive))
        return std::nullopt;

    // The sensor type ends at the last blank and has one blank before it.
    const qsizetype typeStart = lastBlank - shape.sensorTypeWidth;
    if (shape.sensorTypeWidth < 0 || typeStart < 1 || line.at(typeStart - 1) != QLatin1Char(' '))
        return std::nullopt;
    table.sensorType = line.mid(typeStart, shape.sensorTypeWidth);

    QStringList numbers = line.left(typeStart - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() != 2 * SensorTable::Points)
        return std::nullopt;
    if (shape.fromFile && !toLocaleMarks(numbers, shape.locale))
        return std::nullopt;
    table.temperatures = numbers.mid(0, SensorTable::Points);
    table.resistances = numbers.mid(SensorTable::Points);
    for (const QString& t : table.temperatures)
        if (!isNumber(t, shape.locale, Exponent::No))
            return std::nullopt;
    for (const QString& r : table.resistances)
        if (!isNumber(r, shape.locale, Exponent::Allowed))
            return std::nullopt;
    return table;
}

} // namespace orvalis
