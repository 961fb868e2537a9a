/*
 * Turns a configuration text into the bytes of its file and back. Saving runs encodeConfigFile and
 * then writeConfigFile, so a text that cannot be encoded is known before the disk is touched.
 * Loading runs readConfigFile, decodeConfigFile and joinFileItems, and a refusal in the first two
 * yields nothing rather than a partial text.
 */
#include "store/ConfigFile.h"

#include "store/SaveFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

// Example: "ab",cd followed by CR LF gives abcd; the quotes, the comma and the line break are
// dropped.
QString joinFileItems(QStringView content)
{
    QString joined;
    joined.reserve(content.size());
    const qsizetype n = content.size();
    // Takes CR LF, a lone CR or a lone LF as one break, and nothing at the end of the content.
    auto consumeLineBreak = [&](qsizetype pos) {
        if (pos < n && content[pos] == u'\r')
            ++pos;
        if (pos < n && content[pos] == u'\n')
            ++pos;
        return pos;
    };
    qsizetype pos = 0;
    while (pos < n) {
        while (pos < n && content[pos] == u' ')
            ++pos;
        if (pos >= n)
            break;
        if (content[pos] == u'"') {
            const qsizetype start = pos + 1;
            qsizetype close = content.indexOf(u'"', start);
            // An item without a closing quote runs to the end; pos then becomes n + 1, which the
            // bounds checks and the loop condition tolerate.
            if (close < 0)
                close = n;
            joined += content.sliced(start, close - start);
            pos = close + 1;
            if (pos < n && content[pos] == u',')
                ++pos;
            else
                pos = consumeLineBreak(pos);
        } else {
            qsizetype end = pos;
            while (end < n && content[end] != u',' && content[end] != u'\r' && content[end] != u'\n')
                ++end;
            joined += content.sliced(pos, end - pos);
            // Even an empty item moves on, since its end is a comma or a line break and either is
            // consumed; otherwise the loop would not finish.
            pos = (end < n && content[end] == u',') ? end + 1 : consumeLineBreak(end);
        }
    }
    return joined;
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
    const QString content = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return joinFileItems(content);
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
