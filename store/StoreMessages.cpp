#include "store/StoreMessages.h"

#include "store/ControlMembers.h"

#include <QStringList>

namespace pelmark::text {

namespace {
QString lines(const QStringList& parts) { return parts.join(QStringLiteral("\r\n")); }
QString underscores(int n) { return QString(n, u'_'); }
} // namespace

QString deviceMismatch(const QString& fileDevice, const QString& device)
{
    return u"Device-Kennung: " + fileDevice + u" < > " + device + u" unterschiedlich - Abbruch!";
}

QString loadInfo(const QString& path, const QString& device, int entries)
{
    const int rule = entries > 0 ? 33 : 34;
    const QString count = entries > 0 ? QString::number(entries) : QStringLiteral("KEINE GEFUNDEN! - Abbruch");
    return lines({QStringLiteral("Info: "), underscores(rule), u"File   :" + path, u"Device :" + device,
                  u"UCTP's : " + count, underscores(rule)});
}

QString mismatch(const MismatchDump& d)
{
    return lines({QStringLiteral("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander - Abbruch!"),
                  underscores(63), u"Object-Name   : " + d.entryName, u"Object-Format : " + d.entryFormat,
                  u"Object-Wert   : " + d.entryValue, u"Control-Name  : " + d.controlName,
                  u"Control-Format: " + d.controlFormat, u"Control-Text  : " + d.controlText});
}

QString traceMember(const char* name, const QString& value)
{
    const QStringView m = QLatin1StringView(name) == QLatin1StringView(member::Name) ? u"Name: "
        : QLatin1StringView(name) == QLatin1StringView(member::Format)               ? u"Format: "
        : QLatin1StringView(name) == QLatin1StringView(member::Descriptor)           ? u"Descriptor: \r\n"
                                                                                      : u"Wert.";
    return m + value;
}

QString traceRegister(bool byFormat, bool ok, qsizetype count)
{
    QStringView head;
    if (byFormat)
        head = ok ? u"Register by FORMAT's = True - Anzahl " : u"Register by FORMAT's=False - Anzahl ";
    else
        head = ok ? u"Register by NAME's =True - Anzahl " : u"Register by NAME's=False - Anzahl ";
    return head + QString::number(count);
}

QString traceDeregister(bool ok, qsizetype count)
{
    return (ok ? u"Deregister True - Anzahl " : u"Deregister False - Anzahl ") + QString::number(count);
}

} // namespace pelmark::text
