#pragma once
// Test helpers for a profile's window over its demo device: configuration
// files written and read through the window's buttons and the file-dialog
// seam, the device's values as the lns tool reports them, state texts.
#include "framework/engine/NvCpTable.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace fw {
class fMain;
}
namespace lnstest {
class DemoDevice;
}

namespace profiletest {

class ConfigFiles {
public:
    // Write File into a fresh file of the folder; the file's bytes.
    QByteArray write(fw::fMain& window, const QString& name);
    // Read File of a file of the folder.
    void read(fw::fMain& window, const QString& name);
    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    lnstest::ScriptedFileDialogs m_dialogs;
};

// The entry names of a configuration file, in file order.
QStringList entryNames(const QByteArray& file);
// The file with the value of the entry whose name contains `name` replaced
// by `value`, as a user edits a file by hand; empty when no entry matches.
QByteArray withEntryValue(const QByteArray& file, const QString& name, const QByteArray& value);
// Every editor of the window that a file reaches (it has a UCPT_Name): its
// name, Text and ForeColor, to tell that a refused load changed none.
QStringList editorStates(const fw::fMain& window);

// The full key of a row: Owner ":" Name "|" Address.
QString fullKey(const fw::RowSpec& row);

// What `lns cp get Demo <device> <path>` prints, trimmed.
QString cpOnDevice(const QString& deviceName, const QString& cpPath);

// A state text with the given bits set ("0,1,0,...").
QString stateWithBits(std::initializer_list<int> bits);
// The bits a state text sets.
QList<int> bitsOf(const QString& state);

// With `lockedBit` set in the device's state CP, the user changes
// `editedBit` in the window's state editor SHAPE_STATE_X1 and applies: the
// device's CP then holds both bits, the locked one as the device had it.
void expectLockedBitKeptOnApply(lnstest::DemoDevice& device, const QString& deviceName, const QString& cpPath,
                                int lockedBit, int editedBit);

} // namespace profiletest
