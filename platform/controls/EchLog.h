#pragma once
// The device window's log: a read-only list of lines. Setting LogCommand or
// LogError appends one line (errors show in red); Clear empties it; SaveLog and
// SaveAsLog write it to a text file, atomically.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace lns {

class EchLog : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString LogCommand READ lastCommand WRITE setLogCommand)
    Q_PROPERTY(QString LogError READ lastError WRITE setLogError)
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)

public:
    enum class LineKind { Command, Error };
    struct Line {
        LineKind kind;
        QString text;
    };

    explicit EchLog(QWidget* parent = nullptr);

    // The lines added while a batch lives (the values of one Apply) reach the
    // view as one edit when the last open batch ends, so the view lays out
    // and scrolls once instead of once per line. lines(), texts() and
    // lineAdded see every line at once; an error line shows at once, with
    // the lines before it, as the message about it may follow.
    class Batch {
    public:
        explicit Batch(EchLog* log);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        QPointer<EchLog> m_log;
    };

    void setLogCommand(const QString& text) { append(LineKind::Command, text); }
    void setLogError(const QString& text) { append(LineKind::Error, text); }
    QString lastCommand() const { return m_lastCommand; }
    QString lastError() const { return m_lastError; }

    // The file SaveLog writes to; set by a successful SaveAsLog.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }

    Q_INVOKABLE void Clear();
    // Saves to FileName, or asks for a file first when there is none. True
    // when the log was written; a failed write is reported in a message box.
    Q_INVOKABLE bool SaveLog();
    // Asks for a file (the file-dialog seam) and saves there; false when the
    // user cancelled or the write failed.
    Q_INVOKABLE bool SaveAsLog();

    const QList<Line>& lines() const { return m_lines; }
    QStringList texts() const;

Q_SIGNALS:
    void lineAdded(const QString& text);

private:
    void append(LineKind kind, const QString& text);
    // Puts the lines not yet shown into the view as one edit.
    void showPending();
    bool saveTo(const QString& path);

    QPlainTextEdit* m_view;
    QList<Line> m_lines;
    qsizetype m_shown = 0;   // lines of m_lines in the view
    int m_batches = 0;
    QString m_lastCommand, m_lastError, m_fileName;
};

} // namespace lns
