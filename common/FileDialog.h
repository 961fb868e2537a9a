#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace lns {

// Flag values of the original common dialog, kept so callers state them as the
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
// case (as the original dialog matched on its file system).
bool matchesFileFilter(const QString& fileName, const QStringList& patterns);

// Every file dialog goes through this seam. The answer is the chosen path, or
// nothing when the user cancelled.
class FileDialogSeam {
public:
    virtual ~FileDialogSeam() = default;
    virtual std::optional<QString> ask(const FileDialogRequest& request) = 0;
};

FileDialogSeam* setFileDialogSeam(FileDialogSeam* seam);
std::optional<QString> askForFile(const FileDialogRequest& request);

// The user's documents folder, where the product's file dialogs open.
QString documentsFolder();

} // namespace lns
