#include "common/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lns {

QList<FileFilter> parseFileFilter(const QString& filter)
{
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
    for (const QString& p : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

namespace {

// "*.XIF" becomes "*.[xX][iI][fF]" so the Qt dialog matches without regard to case.
QString caseFreePattern(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

class QtFileDialogs final : public FileDialogSeam {
public:
    std::optional<QString> ask(const FileDialogRequest& r) override
    {
        QFileDialog dialog(QApplication::activeWindow(), r.title, r.initialFolder);
        QStringList filters;
        for (const FileFilter& f : parseFileFilter(r.filter)) {
            QStringList pats;
            for (const QString& p : f.patterns)
                pats << caseFreePattern(p);
            filters << f.description + QLatin1String(" (") + pats.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        dialog.setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[r.filterIndex - 1]);
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        dialog.setDefaultSuffix(r.defaultExt);
        if (r.mode == FileDialogRequest::Mode::SaveAs) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            if (!(r.flags & FileDialogFlags::OverwritePrompt))
                dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode((r.flags & FileDialogFlags::FileMustExist) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
        }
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
    return docs.isEmpty() ? QDir::homePath() : docs;
}

} // namespace lns
