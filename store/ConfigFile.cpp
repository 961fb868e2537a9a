#include "store/ConfigFile.h"

#include "store/SaveFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace pelmark {

namespace {
constexpr char Codepage[] = "windows-1252";
}

std::optional<QByteArray> encodeConfigFile(QStringView text)
{
    QStringEncoder encoder(Codepage);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes;
    // The 4 extra bytes are the two quotes, CR and LF.
    bytes.reserve(text.size() + 4);
    bytes += '"';
    bytes += encoder.encode(text);
    bytes += "\"\r\n";
    // The encoder does its work while its result is appended, so the error state means something
    // only from here on.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

bool writeConfigFile(const QString& path, const QByteArray& bytes) { return replaceFileWhole(path, bytes); }

QString joinFileItems(QString content)
{
    // The items are moved to the front of the text they were read from:
    // what the rule drops (quotes, separators, blanks) only ever shortens it,
    // so no second text of the file's size is needed.
    const qsizetype n = content.size();
    QChar* const chars = content.data();
    qsizetype joined = 0;
    const auto keep = [&](qsizetype from, qsizetype to) {
        if (from != joined)
            std::copy(chars + from, chars + to, chars + joined);
        joined += to - from;
    };
    auto consumeLineBreak = [&](qsizetype pos) {
        if (pos < n && chars[pos] == u'\r')
            ++pos;
        if (pos < n && chars[pos] == u'\n')
            ++pos;
        return pos;
    };
    const QStringView text(content);
    qsizetype pos = 0;
    while (pos < n) {
        while (pos < n && chars[pos] == u' ')
            ++pos;
        if (pos >= n)
            break;
        if (chars[pos] == u'"') {
            const qsizetype start = pos + 1;
            qsizetype close = text.indexOf(u'"', start);
            if (close < 0)
                close = n;
            keep(start, close);
            pos = close + 1;
            if (pos < n && chars[pos] == u',')
                ++pos;
            else
                pos = consumeLineBreak(pos);
        } else {
            qsizetype end = pos;
            while (end < n && chars[end] != u',' && chars[end] != u'\r' && chars[end] != u'\n')
                ++end;
            keep(pos, end);
            pos = (end < n && chars[end] == u',') ? end + 1 : consumeLineBreak(end);
        }
    }
    content.truncate(joined);
    return content;
}

std::optional<QString> decodeConfigFile(const QByteArray& bytes)
{
    if (bytes.size() > MaxConfigFileSize)
        return std::nullopt;
    // Bytes Windows-1252 leaves undefined; a decoder may pass them on as
    // control characters, which no configuration holds.
    for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        if (bytes.contains(undefined))
            return std::nullopt;
    QStringDecoder decoder(Codepage);
    if (!decoder.isValid())
        return std::nullopt;
    QString content = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return joinFileItems(std::move(content));
}

std::optional<QString> readConfigFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte beyond the limit, so a file that grew after its size was
    // looked at is refused as well.
    const QByteArray bytes = file.read(MaxConfigFileSize + 1);
    // A failed read may return few or no bytes, which would otherwise pass for a short file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeConfigFile(bytes);
}

} // namespace pelmark
