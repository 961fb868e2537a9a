#include "platform/objectserver/CpPath.h"

#include <charconv>
#include <limits>

namespace lns {

QString splitAtFirst(const QString& text, QChar separator, QString* rest)
{
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        rest->clear();
        return text;
    }
    *rest = text.mid(p + 1).trimmed();
    return text.left(p);
}

namespace {

// A whole number as the path's owner part writes it; surrounding blanks allowed.
long long wholeNumber(QStringView text, long long low, long long high)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw objectServerError(ErrorCode::TypeMismatch);
    if (n < low || n > high)
        throw objectServerError(ErrorCode::Overflow);
    return n;
}

// splitAtFirst on views of the path, without copies: the part before the
// separator as it is, and in *rest the part after it trimmed.
QStringView headOf(QStringView text, QChar separator, QStringView* rest)
{
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        *rest = QStringView();
        return text;
    }
    *rest = text.sliced(p + 1).trimmed();
    return text.first(p);
}

} // namespace

ConfigPropertyFinder::ConfigPropertyFinder(Interface deviceInterface) : m_interface(std::move(deviceInterface)) {}

ConfigPropertyFinder::ConfigPropertyFinder(Interface deviceInterface, NetworkVariableCollection nvs)
    : m_interface(std::move(deviceInterface)), m_nvs(std::move(nvs))
{
}

ConfigPropertyCollection& ConfigPropertyFinder::ownerProperties(QChar head, long long number)
{
    // The owner's head letter and number in one key.
    const qint64 key = (qint64(head.unicode()) << 32) | quint32(number);
    auto it = m_properties.find(key);
    if (it != m_properties.end())
        return *it;
    ConfigPropertyCollection properties;
    if (head == u'C') {
        properties = m_interface.ConfigProperties();
    } else if (head == u'F') {
        if (!m_objects)
            m_objects = m_interface.LonMarkObjects();
        properties = m_objects->Item(static_cast<int>(number + 1)).ConfigProperties();
    } else {
        if (!m_nvs)
            m_nvs = m_interface.NetworkVariables();
        properties = m_nvs->Item(static_cast<int>(number)).ConfigProperties();
    }
    return *m_properties.insert(key, properties);
}

std::optional<ConfigProperty> ConfigPropertyFinder::find(const QString& cpPath)
{
    QStringView rest;
    const QStringView head = headOf(cpPath, QLatin1Char(':'), &rest);
    long long number = 0;
    if (head == u"F" || head == u"N") {
        QStringView cpPart;
        const QStringView text = headOf(rest, QLatin1Char('/'), &cpPart);
        number = head == u"F"
            ? wholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
            : wholeNumber(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        headOf(cpPart, QLatin1Char(':'), &rest);
    } else if (head != u"C") {
        throw objectServerError(ErrorCode::NoObject);
    }
    ConfigPropertyCollection& properties = ownerProperties(head.front(), number);
    const int count = properties.Count();
    for (int i = 1; i <= count; ++i) {
        const ConfigProperty cp = properties.Item(i);
        // "scope:index" in plain decimals (at most six characters each), compared as text.
        char key[14];
        char* const colon = std::to_chars(key, key + 6, static_cast<qint16>(cp.TypeScope())).ptr;
        *colon = ':';
        char* const end = std::to_chars(colon + 1, colon + 7, static_cast<qint16>(cp.TypeIndex())).ptr;
        if (rest == QLatin1StringView(key, end - key))
            return cp;
    }
    return std::nullopt;
}

std::optional<ConfigProperty> findConfigProperty(const Interface& deviceInterface, const QString& cpPath)
{
    return ConfigPropertyFinder(deviceInterface).find(cpPath);
}

} // namespace lns
