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
long long wholeNumber(const QString& text, long long low, long long high)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw objectServerError(ErrorCode::TypeMismatch);
    if (n < low || n > high)
        throw objectServerError(ErrorCode::Overflow);
    return n;
}

} // namespace

std::optional<ConfigProperty> findConfigProperty(const Interface& deviceInterface, const QString& cpPath)
{
    QString rest;
    const QString head = splitAtFirst(cpPath, QLatin1Char(':'), &rest);
    ConfigPropertyCollection properties;
    if (head == QLatin1String("C")) {
        properties = deviceInterface.ConfigProperties();
    } else if (head == QLatin1String("F") || head == QLatin1String("N")) {
        QString cpPart;
        const QString number = splitAtFirst(rest, QLatin1Char('/'), &cpPart);
        if (head == QLatin1String("F")) {
            const long long block = wholeNumber(number, std::numeric_limits<qint32>::min(),
                                                std::numeric_limits<qint32>::max());
            properties = deviceInterface.LonMarkObjects().Item(static_cast<int>(block + 1)).ConfigProperties();
        } else {
            const long long nv = wholeNumber(number, std::numeric_limits<qint16>::min(),
                                             std::numeric_limits<qint16>::max());
            properties = deviceInterface.NetworkVariables().Item(static_cast<int>(nv)).ConfigProperties();
        }
        splitAtFirst(cpPart, QLatin1Char(':'), &rest);
    } else {
        throw objectServerError(ErrorCode::NoObject);
    }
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

} // namespace lns
