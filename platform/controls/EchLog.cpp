#include "platform/controls/EchLog.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"

#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextDocument>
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
    if (m_shown >= m_lines.size())
        return;
    // With the view's updates held while the lines go in and it scrolls to
    // them, the scroll jumps to the end without laying out the lines passed
    // on the way (they would only measure a pixel scroll); the view is
    // painted once when updates resume. Only the lines that are shown get
    // laid out, however long the log already is.
    QWidget* viewport = m_view->viewport();
    const bool updating = viewport->updatesEnabled();
    if (updating)
        viewport->setUpdatesEnabled(false);
    QTextDocument* document = m_view->document();
    QTextCursor cursor(document);
    // Inside the edit block the cursor reaches the end without laying out
    // the last line.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat command;
    QTextCharFormat error;
    error.setForeground(Qt::red);
    // Each run of lines of one kind goes in as one text, a line break
    // before each line but the log's first (a blank line too is a line);
    // inserted as plain text, a logged value is never read as markup.
    bool first = m_shown == 0;
    QString run;
    while (m_shown < m_lines.size()) {
        const LineKind kind = m_lines.at(m_shown).kind;
        run.clear();
        for (; m_shown < m_lines.size() && m_lines.at(m_shown).kind == kind; ++m_shown) {
            if (!first)
                run += QLatin1Char('\n');
            first = false;
            run += m_lines.at(m_shown).text;
        }
        cursor.insertText(run, kind == LineKind::Error ? error : command);
    }
    cursor.endEditBlock();
    // The scroll bar's end, set when the document grew, shows the last line.
    QScrollBar* bar = m_view->verticalScrollBar();
    bar->setValue(bar->maximum());
    // The view's cursor goes after the last line, as every line added puts
    // it; one already at the end moved there with the text (placing it anew
    // would measure the last line again for nothing).
    const QTextCursor shown = m_view->textCursor();
    if (shown.hasSelection() || shown.position() != cursor.position())
        m_view->setTextCursor(cursor);
    if (updating)
        viewport->setUpdatesEnabled(true);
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
