/*
 * Keeps controls as guarded pointers in growable vectors under lower-cased names, so a destroyed
 * control reads back as null.
 */
#include "framework/engine/ControlArrays.h"

namespace fw {

void ControlArrays::add(const QString& array, int index, QObject* control)
{
    auto& v = m_arrays[array.toLower()];
    // Adding index 3 to an empty array makes four elements; 0 to 2 stay null until filled.
    if (v.size() <= index)
        v.resize(index + 1);
    v[index] = control;
}

QObject* ControlArrays::at(const QString& array, int index) const
{
    const auto it = m_arrays.constFind(array.toLower());
    if (it == m_arrays.constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index).data();
}

int ControlArrays::count(const QString& array) const
{
    const auto it = m_arrays.constFind(array.toLower());
    return it == m_arrays.constEnd() ? 0 : int(it->size());
}

QStringList ControlArrays::arrays() const { return m_arrays.keys(); }

} // namespace fw
