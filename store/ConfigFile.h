#pragma once
// A configuration file on disk: the configuration text as one quoted item
// (double quote, text, double quote, CR LF), one byte per character in
// Windows-1252. Nothing inside the item is escaped.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace pelmark {

// Files above this size are refused when loading, and so never written: a
// configuration of a whole device is a few kilobytes.
inline constexpr qint64 MaxConfigFileSize = 1024 * 1024;

// The bytes of a file holding `text`; nothing when a character of the text has
// no Windows-1252 byte (or the platform offers no Windows-1252 encoder).
std::optional<QByteArray> encodeConfigFile(QStringView text);

// Writes the bytes so that the file is either replaced whole or left as it
// was (SaveFile.h), clearing what killed saves left beside it.
bool writeConfigFile(const QString& path, const QByteArray& bytes);

// The file's items joined with nothing between them. An item starting with a
// double quote runs to the next double quote, line breaks and commas included,
// and the comma or line break after it is consumed; any other item runs to the
// next comma or line break. Blanks before an item are skipped.
QString joinFileItems(QString content);

// The configuration text of a file's bytes; nothing when they are more than
// MaxConfigFileSize or not Windows-1252 (a byte it leaves undefined included).
std::optional<QString> decodeConfigFile(const QByteArray& bytes);

// Reads a file written by writeConfigFile back into its configuration text;
// nothing when the file cannot be read or decodeConfigFile refuses its bytes.
std::optional<QString> readConfigFile(const QString& path);

} // namespace pelmark
