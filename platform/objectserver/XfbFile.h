#pragma once
// The compiled interface file (.XFB) that the interface-file converter writes
// beside an .XIF and that device-template import reads.
//
// Format: UTF-8 JSON, one object:
//   { "format": "lns-xfb", "version": 1, "source": "<xif file name>",
//     "programId": "9C4B7205140A0400",
//     "networkVariables": [ {"index": 0, "name": "nviRequest",
//                            "type": "SNVT_obj_request", "direction": "input"}, ... ],
//     "configProperties": [ {"owner": "F:0", "scope": 0, "index": 49,
//                            "name": "SCPTmaxSendTime", "value": "+60.0"}, ... ],
//     "lonMarkObjects":   [ {"index": 0, "name": "NodeObject", "typeIndex": 0}, ... ] }
// "direction" is "input" or "output"; a CP "owner" is "" (the device), "F:n"
// (LonMark object with index n) or "N:n" (network variable with index n); "value"
// is optional (a default value as text).
#include "platform/objectserver/InterfaceDefinition.h"

#include <QString>

namespace lns {

class XfbFile {
public:
    // Writes the file atomically (a complete new file or the old one untouched).
    // The definition must pass InterfaceDefinition::problem().
    static bool write(const QString& path, const InterfaceDefinition& definition, QString* error,
                      const QString& sourceName = QString());

    // Reads and checks a file; false with a one-line reason when it is missing,
    // not an .XFB of this format, or its interface is not sound.
    static bool read(const QString& path, InterfaceDefinition* definition, QString* error);

    // The .XFB that lies beside an .XIF: the path with its last three characters
    // replaced by "XFB"; when that file does not exist, a file of that name in
    // another letter case in the same folder. Empty when there is none.
    static QString besideXif(const QString& xifPath);

    static constexpr int Version = 1;
};

} // namespace lns
