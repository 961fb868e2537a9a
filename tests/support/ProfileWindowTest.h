#pragma once
// What the window tests of a profile with a store do again and again: Write
// File through the dialog seam and read the entries back, the log's error
// lines, and the option buttons of a selector as the user clicks them.
#include "controls/composite/OptionSelector.h"
#include "framework/window/fMain.h"
#include "platform/controls/EchLog.h"
#include "store/ConfigFile.h"
#include "store/ConfigText.h"
#include "support/ScriptedDialogs.h"

#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>

namespace lnstest {

// One entry of a configuration file: its name (UCPT_Name), format and value.
struct FileEntry {
    QString name, format, value;
};

// Each entry's name and format: what a profile's binding decides.
inline QList<std::pair<QString, QString>> namesAndFormats(const QList<FileEntry>& entries)
{
    QList<std::pair<QString, QString>> list;
    for (const FileEntry& e : entries)
        list << std::pair{e.name, e.format};
    return list;
}

class WindowFiles {
public:
    // Write File of the window into a fresh file of `name`; its entries in
    // file order (none when nothing was written).
    QList<FileEntry> writeFile(fw::fMain& window, const QString& name)
    {
        const QString path = folder.filePath(name);
        dialogs.choose(path);
        window.Command1()->click();
        return entries(path);
    }
    // Read File of the window from the file of `name`.
    void readFile(fw::fMain& window, const QString& name)
    {
        dialogs.choose(folder.filePath(name));
        window.Command2()->click();
    }
    static QList<FileEntry> entries(const QString& path)
    {
        QList<FileEntry> list;
        pelmark::UcptEntries parsed;
        const std::optional<QString> content = pelmark::readConfigFile(path);
        if (!content || !pelmark::ParseEntries(*content, parsed))
            return list;
        for (const auto& item : parsed.items())
            list << FileEntry{item.value.Caption, item.value.Format, item.value.Wert};
        return list;
    }

    QTemporaryDir folder;
    ScriptedFileDialogs dialogs;
};

inline QStringList errorLines(const fw::fMain& window)
{
    QStringList lines;
    for (const auto& line : window.EchLog()->lines())
        if (line.kind == lns::EchLog::LineKind::Error)
            lines << line.text;
    return lines;
}

// Option n of a selector; nullptr for a control that is none.
inline QAbstractButton* selectorOption(QObject* selector, int n)
{
    auto* s = qobject_cast<orvalis::OptionSelector*>(selector);
    return s ? s->optionButton(n) : nullptr;
}

} // namespace lnstest
