#pragma once
// Value texts of network variables and configuration properties. The network
// database keeps one canonical form (a decimal point); the Object Server hands
// values out and takes them in the user's form, as the real platform formats
// them under the regional settings. A number is a blank-separated token such
// as "+75.0", "-50.0" or "+1.0830E+03": only its decimal mark changes; every
// other token (a level name, the flags of a state "0,1,0", a sensor type)
// is left as it is.
#include <QChar>
#include <QString>

namespace lns {

// The stored text in the form of a locale whose decimal mark is `mark`.
QString localValueText(const QString& stored, QChar mark);
// A text in the form of a locale whose decimal mark is `mark` (or already in
// the stored form) as the database stores it.
QString storedValueText(const QString& local, QChar mark);

// The same under the user's locale (common/Locale.h), read at each call.
QString localValueText(const QString& stored);
QString storedValueText(const QString& local);

// Whether the value of a network variable of this type is a number text at
// all: character strings are handed out as they are.
bool typeCarriesNumbers(const QString& typeName);

} // namespace lns
