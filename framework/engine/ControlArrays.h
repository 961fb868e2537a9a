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
    void clear();
    // Look-ups of a name in the table of arrays so far (a name asked for
    // again right after is answered without one).
    int tableLookUps() const { return m_tableLookUps; }

private:
    using Array = QVector<QPointer<QObject>>;
    const Array* find(const QString& array) const;

    // The array last asked for, under the name as it was asked: a table is
    // filled and bound array by array, so most look-ups repeat the last name.
    // Forgotten whenever the table changes (the array may move) and never
    // taken over by a copy (it points into this object's table).
    struct Last {
        Last() = default;
        Last(const Last&) {}
        Last& operator=(const Last&)
        {
            forget();
            return *this;
        }
        void forget()
        {
            name.clear();
            array = nullptr;
        }
        QString name;
        const Array* array = nullptr;
    };

    QHash<QString, Array> m_arrays;
    mutable Last m_last;
    mutable int m_tableLookUps = 0;
};

} // namespace fw
