#include "framework/engine/ControlArrays.h"

namespace fw {

void ControlArrays::add(const QString& array, int index, QObject* control)
{
    m_last.forget();
    auto& v = m_arrays[array.toLower()];
    if (v.size() <= index)
        v.resize(index + 1);
    v[index] = control;
}

void ControlArrays::clear()
{
    m_last.forget();
    m_arrays.clear();
}

const ControlArrays::Array* ControlArrays::find(const QString& array) const
{
    if (m_last.array && array == m_last.name)
        return m_last.array;
    ++m_tableLookUps;
    const auto it = m_arrays.constFind(array.toLower());
    if (it == m_arrays.constEnd())
        return nullptr;
    m_last.name = array;
    m_last.array = &*it;
    return m_last.array;
}

QObject* ControlArrays::at(const QString& array, int index) const
{
    const Array* found = find(array);
    if (!found || index < 0 || index >= found->size())
        return nullptr;
    return found->at(index).data();
}

int ControlArrays::count(const QString& array) const
{
    const Array* found = find(array);
    return found ? int(found->size()) : 0;
}

QStringList ControlArrays::arrays() const { return m_arrays.keys(); }

} // namespace fw
