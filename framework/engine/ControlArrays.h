#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

namespace fw {

// The window's control arrays, addressed as automation hosts address them: by
// array name ("txtCp", "TEMP_UNI1") and index. Names compare without regard
// to letter case.
class ControlArrays {
public:
    void add(const QString& array, int index, QObject* control);
    QObject* at(const QString& array, int index) const;   // nullptr when missing or destroyed
    int count(const QString& array) const;                  // highest index + 1
    QStringList arrays() const;
    void clear() { m_arrays.clear(); }

private:
    QHash<QString, QVector<QPointer<QObject>>> m_arrays;
};

} // namespace fw
