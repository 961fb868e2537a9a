#pragma once
// A device interface file (.XIF): text, read line by line.
//
//   lines 1 to 3   free header text (file name, tool, date)
//   line 4         the program ID as eight two-digit hexadecimal fields, each
//                  followed by one separator ("9C:4B:72:05:14:0A:04:00"); when
//                  line 4 is blank the program ID is on line 5
//   then           the interface, one declaration a line; blank lines and lines
//                  beginning with "#" are skipped:
//     NV  <index> <name> input|output [<type name>] ["<value>"]
//     CP  [F:<block>/|N:<nv index>/]C:<scope>:<type index> <name> ["<value>"]
//     OBJ <index> <name> <type index>
//
// A value is written in double quotes, a quote inside it doubled. A CP of
// "F:n" belongs to the LonMark object with index n, of "N:n" to the NV with
// index n, without either to the device.
#include <QList>
#include <QString>
#include <optional>

namespace lns {

struct XifNetworkVariable {
    int index = 0;
    QString name;
    bool output = false;
    QString typeName;
    QString value;
};

struct XifConfigProperty {
    QChar ownerKind;      // 'F', 'N', or null for the device
    int ownerIndex = 0;
    int scope = 0;
    int typeIndex = 0;
    QString name;
    QString value;
};

struct XifLonMarkObject {
    int index = 0;
    QString name;
    int typeIndex = 0;
};

struct XifInterface {
    QString programId;    // 16 characters, as the program-ID line reads
    QList<XifNetworkVariable> networkVariables;
    QList<XifConfigProperty> configProperties;
    QList<XifLonMarkObject> lonMarkObjects;
};

// The program ID of a program-ID line: the eight fields joined in upper case
// (standard form), or, when the line begins with a character below "8", the
// text form: each field taken as a character code ("00" a blank) followed by
// eight blanks. Nothing, with the reason, when a field is not two hexadecimal
// digits, the line holds more than the eight fields, or a text-form field is
// not an ASCII character (00 to 7F).
std::optional<QString> xifProgramId(const QString& line, QString* error);

// The largest interface file read: far above any real device's (a few
// hundred kilobytes at most), so a garbled or hostile file is refused before
// it is read whole.
constexpr qint64 maxXifFileSize = 16 * 1024 * 1024;

// Reads and checks a whole interface file. On failure the error names the file,
// the line and what is wrong with it. A file larger than maxXifFileSize is
// refused unread, as are interfaces the Object Server could not hold: two NVs
// whose names differ only in letter case or not at all (collections look names
// up without regard to case), or a name holding a control character.
std::optional<XifInterface> readXifFile(const QString& path, QString* error);

} // namespace lns
