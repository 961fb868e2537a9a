#pragma once
// A fresh installation root for one test: a temporary folder that LONWORKS_ROOT
// points at while the object lives (the previous value comes back after).
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace lnstest {

class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Absolute path of a program built by this project (lns, XIF32BIN, KT-Sorvik, ...).
QString builtProgram(const QString& name);

} // namespace lnstest
