/*
 * Keeps the log as a list of lines and copies them into a read-only text view when they are due.
 * append() takes in commands and errors, and showPending() moves the lines from m_shown onwards
 * into the view, either at once or when the last Batch ends. Saving works from the list, not the
 * view, so lines still held back by a batch are written too.
 */
#include "platform/controls/EchLog.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"

#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextCursor>
#include <QVBoxLayout>

namespace lns {

EchLog::EchLog(QWidget* parent)
    : QWidget(parent), m_view(new QPlainTextEdit(this))
{
    m_view->setReadOnly(true);
    // Otherwise the document would keep an undo record of every line added to a growing log.
    m_view->setUndoRedoEnabled(false);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setObjectName(QStringLiteral("lines"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

EchLog::Batch::Batch(EchLog* log) : m_log(log)
{
    if (m_log)
        ++m_log->m_batches;
}

EchLog::Batch::~Batch()
{
    // Batches may nest: only the one that brings the count back to 0 shows the lines. The QPointer
    // turns null if the log is destroyed first, and then nothing is done.
    if (m_log && --m_log->m_batches == 0)
        m_log->showPending();
}

void EchLog::append(LineKind kind, const QString& text)
{
    (kind == LineKind::Error ? m_lastError : m_lastCommand) = text;
    // Most texts are one line: they are taken as they are.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        m_lines.append({kind, text});
        Q_EMIT lineAdded(text);
    } else {
        QString clean = text;
        // The pair is replaced before the single carriage return; the other way round "a\r\nb"
        // would become three lines, with an empty one in the middle.
        clean.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& part : clean.split(QLatin1Char('\n'))) {
            m_lines.append({kind, part});
            Q_EMIT lineAdded(part);
        }
    }
    if (m_batches == 0 || kind == LineKind::Error)
        showPending();
}

void EchLog::showPending()
{
    // m_shown counts the lines already in the view; with none pending, the view is not scrolled.
    if (m_shown >= m_lines.size())
        return;
    QTextCursor cursor(m_view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Commands get an explicit default format, as text inserted without one would take on the red
    // of an error line before it.
    QTextCharFormat command;
    QTextCharFormat error;
    error.setForeground(Qt::red);
    for (; m_shown < m_lines.size(); ++m_shown) {
        const Line& line = m_lines.at(m_shown);
        if (!m_view->document()->isEmpty())
            cursor.insertBlock();
        // Inserted as plain text: a logged value is never read as markup.
        cursor.insertText(line.text, line.kind == LineKind::Error ? error : command);
    }
    cursor.endEditBlock();
    m_view->moveCursor(QTextCursor::End);
    m_view->ensureCursorVisible();
}

QStringList EchLog::texts() const
{
    QStringList result;
    for (const Line& l : m_lines)
        result << l.text;
    return result;
}

void EchLog::Clear()
{
    m_lines.clear();
    // Must go back to 0 together with the list: left at 50, it would keep the next 50 lines out of
    // the view.
    m_shown = 0;
    m_view->clear();
}

bool EchLog::SaveLog()
{
    if (m_fileName.isEmpty())
        return SaveAsLog();
    return saveTo(m_fileName);
}

bool EchLog::SaveAsLog()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::SaveAs;
    request.title = QStringLiteral("Save Log As");
    request.filter = QStringLiteral("Log Files (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    request.defaultExt = QStringLiteral("log");
    request.initialFolder = documentsFolder();
    request.fileName = m_fileName;
    request.flags = FileDialogFlags::OverwritePrompt | FileDialogFlags::PathMustExist | FileDialogFlags::HideReadOnly;
    const auto path = askForFile(request);
    if (!path || path->isEmpty())
        return false;
    if (!saveTo(*path))
        return false;
    // Remembered only after a successful write, so a failed save leaves SaveLog with its earlier
    // target.
    m_fileName = *path;
    return true;
}

bool EchLog::saveTo(const QString& path)
{
    // A complete new file or the old one untouched.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (ok) {
        QByteArray data;
        for (const Line& l : std::as_const(m_lines))
            data += l.text.toUtf8() + '\n';
        // A short write skips commit(), so the temporary file is dropped and the failure is
        // reported below like a failed open.
        ok = file.write(data) == data.size() && file.commit();
    }
    if (!ok) {
        showMessage(QStringLiteral("The log could not be saved to %1: %2").arg(path, file.errorString()),
                    Buttons::Ok, Icon::Critical);
        return false;
    }
    return true;
}

} // namespace lns
