#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;

namespace lns {

// Flag values of the Windows common dialog, kept so callers state them as the
// behaviour they describe (2050 = overwrite prompt + path must exist, ...).
namespace FileDialogFlags {
constexpr int OverwritePrompt = 0x2;
constexpr int HideReadOnly = 0x4;
constexpr int PathMustExist = 0x800;
constexpr int FileMustExist = 0x1000;
} // namespace FileDialogFlags

struct FileDialogRequest {
    enum class Mode { Open, SaveAs };
    Mode mode = Mode::Open;
    QString title;
    QString filter;          // "Description (*.cfg)|*.cfg|Description (*.txt)|*.txt"
    int filterIndex = 1;     // 1-based
    QString initialFolder;
    QString fileName;
    QString defaultExt;      // without the dot
    int flags = 0;
};

// One filter entry of a request: its description and its patterns.
struct FileFilter {
    QString description;
    QStringList patterns;
};
QList<FileFilter> parseFileFilter(const QString& filter);

// True when the file name matches one of the patterns, without regard to letter
// case (as the Windows dialog matched on its file system).
bool matchesFileFilter(const QString& fileName, const QStringList& patterns);

// The filters as the dialog lists them, one per entry: its description, with
// its patterns in brackets unless the description already shows them
// ("Konfigurations-Dateien (*.cfg)").
QStringList dialogNameFilters(const QString& filter);

// Sets up the real dialog for a request: Qt's own dialog, which matches the
// filters without regard to letter case; it opens in the request's folder
// where that folder exists, else in the home folder, and proposes the
// request's file name only.
void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Every file dialog goes through this seam. The answer is the chosen path, or
// nothing when the user cancelled.
class FileDialogSeam {
public:
    virtual ~FileDialogSeam() = default;
    virtual std::optional<QString> ask(const FileDialogRequest& request) = 0;
};

FileDialogSeam* setFileDialogSeam(FileDialogSeam* seam);
std::optional<QString> askForFile(const FileDialogRequest& request);

// The user's documents folder, where the product's file dialogs open; the
// home folder where there is no documents folder.
QString documentsFolder();

} // namespace lns
