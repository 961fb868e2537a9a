#pragma once
// Replacing a file whole: the new bytes go to a temporary file beside it,
// which is then renamed over it, so a reader finds the old file or the new
// one, never a part. The temporary file carries a name of its own that says
// whose it is: ".<file name>~<process id>@<host>.pelmark-save". A save killed
// before its rename leaves that file behind; the next save into the folder
// removes it once its process is gone. Nothing else is ever removed.
#include <QByteArray>
#include <QString>

namespace pelmark {

// The temporary file a save of `target` by this process writes.
QString saveFilePath(const QString& target);

// Writes the bytes so that the file is either replaced whole or left as it
// was; false when it was left. Removes stale temporary files of earlier
// saves into the same folder first.
bool replaceFileWhole(const QString& target, const QByteArray& bytes);

// Removes the temporary files in `folder` that saves of this host left when
// their process ended before the rename; the number removed.
int removeStaleSaveFiles(const QString& folder);

} // namespace pelmark
