/*
 * Builds the German and English texts that the store shows or traces: load and save reports,
 * mismatch dumps and registration traces. The functions only format what they are given and keep
 * no state. Reports of several lines go through lines(), with underscores() drawing the rules
 * between their parts.
 */
#include "store/StoreMessages.h"

#include "store/ControlMembers.h"

#include <QStringList>

namespace pelmark::text {

namespace {
// The break stands between the parts only, so a report does not end with one.
QString lines(const QStringList& parts) { return parts.join(QStringLiteral("\r\n")); }
QString underscores(int n) { return QString(n, u'_'); }
} // namespace

// For "A" and "B" the text reads: Device-Kennung: A < > B unterschiedlich - Abbruch!
QString deviceMismatch(const QString& fileDevice, const QString& device)
{
    return QStringLiteral("Device-Kennung: ") + fileDevice + QStringLiteral(" < > ") + device
        + QStringLiteral(" unterschiedlich - Abbruch!");
}

QString loadInfo(const QString& path, const QString& device, int entries)
{
    // A count of zero or less selects the abort text and the longer rule: 12 entries give "12"
    // between rules of 33, 0 entries give "KEINE GEFUNDEN! - Abbruch" between rules of 34.
    const int rule = entries > 0 ? 33 : 34;
    const QString count = entries > 0 ? QString::number(entries) : QStringLiteral("KEINE GEFUNDEN! - Abbruch");
    return lines({QStringLiteral("Info: "), underscores(rule), QStringLiteral("File   :") + path,
                  QStringLiteral("Device :") + device, QStringLiteral("UCTP's : ") + count, underscores(rule)});
}

// Lists the entry's three fields before the control's three, in the same order, so the two sides
// can be compared.
QString mismatch(const MismatchDump& d)
{
    return lines({QStringLiteral("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander - Abbruch!"),
                  underscores(63), QStringLiteral("Object-Name   : ") + d.entryName,
                  QStringLiteral("Object-Format : ") + d.entryFormat, QStringLiteral("Object-Wert   : ") + d.entryValue,
                  QStringLiteral("Control-Name  : ") + d.controlName,
                  QStringLiteral("Control-Format: ") + d.controlFormat,
                  QStringLiteral("Control-Text  : ") + d.controlText});
}

QString saveRefused(const QList<Refusal>& refusals)
{
    // One line per refusal follows these two, so two refusals make a report of four lines; an
    // empty list leaves just the heading and the rule.
    QStringList parts{QStringLiteral("Datei nicht gespeichert - Abbruch!"), underscores(63)};
    for (const Refusal& r : refusals)
        parts << QStringLiteral("Control-Name  : ") + r.control + QStringLiteral(" - ") + r.reason.toString();
    return lines(parts);
}

QString traceMember(const char* name, const QString& value)
{
    // The view makes the comparisons below go by characters; comparing the bare pointers would
    // compare addresses.
    const QLatin1StringView m(name);
    if (m == QLatin1StringView(member::Name))
        return QStringLiteral("Name: ") + value;
    if (m == QLatin1StringView(member::Format))
        return QStringLiteral("Format: ") + value;
    if (m == QLatin1StringView(member::Descriptor))
        return QStringLiteral("Descriptor: \r\n") + value;
    // Text ends up here, and so does a name that matches none of the three above.
    return QStringLiteral("Wert.") + value;
}

QString traceRegister(bool byFormat, bool ok, qsizetype count)
{
    // The spacing around the equals sign differs between the four heads, so each is a whole
    // literal. By format, successful and with a count of 3, the result is "Register by FORMAT's =
    // True - Anzahl 3".
    QString head;
    if (byFormat)
        head = ok ? QStringLiteral("Register by FORMAT's = True - Anzahl ") : QStringLiteral("Register by FORMAT's=False - Anzahl ");
    else
        head = ok ? QStringLiteral("Register by NAME's =True - Anzahl ") : QStringLiteral("Register by NAME's=False - Anzahl ");
    return head + QString::number(count);
}

QString traceDeregister(bool ok, qsizetype count)
{
    // The count is printed as passed in, whether or not the removal succeeded.
    return (ok ? QStringLiteral("Deregister True - Anzahl ") : QStringLiteral("Deregister False - Anzahl "))
        + QString::number(count);
}

} // namespace pelmark::text
