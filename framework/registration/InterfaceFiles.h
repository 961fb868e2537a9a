#pragma once
// Finding a device's interface file (.XIF) when registration has to create a
// device template: a search of the system's folder tree, else the user's
// choice in a file dialog; then the converter makes its compiled form (.XFB).
#include "framework/registration/ProgramIds.h"

#include <QString>

namespace fw {

// The program ID of an interface file: line 4, or line 5 when line 4 is
// blank, as eight two-digit hexadecimal fields joined as the file writes them
// (or the text form when the line begins below "8"). Empty for a name that
// does not end in ".XIF" (any case), a missing or unreadable file, anything
// but a plain file, or a line that is no ID. Only the first lines are read, each of bounded
// length: a file whose first lines are longer is no interface file.
QString ReadXifProgramId(const QString& path);

// True for an existing folder.
bool IsDirectory(const QString& path);

// Depth first from a folder: its own .XIF files (name order) before its
// sub-folders; the first file of the wanted ID's family wins. Symbolic links
// are not followed, folders whose names begin with "." are skipped (files
// with such names are read) and an unreadable file is passed over. The
// wanted ID is upper-cased in place.
QString FindXifFile(const QString& folder, QString& programId, ModelRange range = profileModelRange());

// The automatic search: unless RemoteMode, XifSearchDirectory becomes the
// system's folder; a file found there has its .XFB made. Empty when none.
QString FindXifForProgramId(QString& programId, const QString& systemDirectory);

// The user picks the file in a dialog opened in XifSearchDirectory; the path
// (with its .XFB made) or the empty text comes back in path.
void LocateXifFile(QString& path, const QString& programId);

// The dialog itself: the chosen file when its ID belongs to the wanted ID's
// family, else (and on Cancel) the empty text.
QString DlgXIF(const QString& initialFolder, const QString& programId);

// Makes sure the .XFB lies beside the interface file (an existing one is
// found without regard to letter case), running XIF32BIN of the installation
// when it does not. Returns path, or empties it (and returns the empty text)
// when the file is missing or no .XFB could be made.
QString EnsureXfbFile(QString& path);

// How long the converter may run.
constexpr int converterTimeLimitMs = 60000;

} // namespace fw
