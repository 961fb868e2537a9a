/*
 * Turns a file dialog request into a chosen path. askForFile hands the request to the installed
 * seam or, when there is none, to one that builds a QFileDialog, sets it up with prepareFileDialog
 * and runs it until the user closes it. The request's filter text is parsed into entries, from
 * which the dialog's name filters and the preselected one are made. The installed seam is one
 * pointer for the whole process; it is borrowed, not owned, so it must stay alive while installed.
 */
#include "common/FileDialog.h"

#include "common/DialogAnswers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lns {

QList<FileFilter> parseFileFilter(const QString& filter)
{
    // Descriptions and pattern lists alternate, so the parts are taken in pairs: "A|*.cfg;*.ini|B"
    // gives one entry with two patterns, and the lone B is dropped. An empty filter splits into a
    // single part and gives no entry.
    QList<FileFilter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i];
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            f.patterns << p.trimmed();
        result << f;
    }
    return result;
}

bool matchesFileFilter(const QString& fileName, const QStringList& patterns)
{
    // The regular expression is anchored, so a pattern must cover the whole name: *.cfg matches
    // A.CFG but not a.cfg.bak. An empty list matches nothing.
    for (const QString& p : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QStringList dialogNameFilters(const QString& filter)
{
    QStringList filters;
    for (const FileFilter& f : parseFileFilter(filter)) {
        const QString patterns = f.patterns.join(QLatin1Char(' '));
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (f.description.trimmed().endsWith(shown, Qt::CaseInsensitive))
            filters << f.description;
        else
            filters << f.description + QLatin1Char(' ') + shown;
    }
    return filters;
}

void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& r)
{
    // A platform dialog may match the patterns by letter case; Qt's own
    // matches them without, as the model is told.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setWindowTitle(r.title);
    // A folder that does not exist would be taken as a file name to propose.
    const QFileInfo folder(r.initialFolder);
    dialog.setDirectory(!r.initialFolder.isEmpty() && folder.isDir() ? folder.absoluteFilePath() : QDir::homePath());
    const QStringList filters = dialogNameFilters(r.filter);
    dialog.setNameFilters(filters);
    // The index counts from 1, so 2 selects filters[1]; one out of range leaves the dialog's own
    // choice.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[r.filterIndex - 1]);
    dialog.selectFile(r.fileName);
    dialog.setDefaultSuffix(r.defaultExt);
    if (r.mode == FileDialogRequest::Mode::SaveAs) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is the negative of the flag: 2050 contains the bit 0x2, so Qt asks before
        // overwriting.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & FileDialogFlags::OverwritePrompt));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((r.flags & FileDialogFlags::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
}

namespace {

class QtFileDialogs final : public FileDialogSeam {
public:
    std::optional<QString> ask(const FileDialogRequest& r) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        prepareFileDialog(dialog, r);
        // Has to come before exec, which returns only once the dialog is closed.
        answerWhenShown(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

FileDialogSeam*& current()
{
    static FileDialogSeam* seam = nullptr;
    return seam;
}

} // namespace

FileDialogSeam* setFileDialogSeam(FileDialogSeam* next)
{
    FileDialogSeam* previous = current();
    current() = next;
    return previous;
}

std::optional<QString> askForFile(const FileDialogRequest& request)
{
    if (current())
        return current()->ask(request);
    static QtFileDialogs real;
    return real.ask(request);
}

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

} // namespace lns
