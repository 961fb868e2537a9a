#pragma once
// The configuration text: the device line, then per registered control its
// descriptor, name, format and value line, each field between its marker and
// each line ending with CR LF. This file knows the text; ConfigFile.h knows how
// it is stored as bytes.
#include "store/KeyedList.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace pelmark {

namespace marker {
inline constexpr QStringView Device = u"%0%";
inline constexpr QStringView Descriptor = u"%1%";
inline constexpr QStringView Name = u"%2%";
inline constexpr QStringView Format = u"%3%";
inline constexpr QStringView Value = u"%4%";
} // namespace marker

inline constexpr QStringView LineBreak = u"\r\n";

// One entry read from a configuration file: the name, format and value that a
// registered control wrote.
struct cUCPT {
    QString Caption;  // the control's UCPT_Name
    QString Format;   // the control's UCPT_Format
    QString Wert;     // the control's Text
};

// The entries of one file in file order, keyed by Caption without regard to case.
using UcptEntries = KeyedList<cUCPT>;

// Appends one line: the marker, the field, the marker, CR LF.
void appendLine(QString& text, QStringView marker, QStringView field);

// The device identification between the first two "%0%" markers (blanks after
// the first marker dropped); empty when there is none.
QString ReadDeviceId(QStringView text);

// Fills `entries` with the name, format and value triples of the text in file
// order and returns their number. Each field is read exactly as written
// between its markers, blanks included; a field's closing marker is the one
// that ends its line. The device line and the descriptors are stepped over.
// An entry whose closing marker is missing ends the parse and is dropped.
// Nothing (and a partly filled collection) when a name occurs twice in any
// letter case. The parse takes time linear in the text, whatever markers it
// holds.
std::optional<int> ParseEntries(QStringView text, UcptEntries& entries);

} // namespace pelmark
