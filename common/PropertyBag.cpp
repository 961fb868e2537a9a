/*
 * Stores named values under the lower-cased name and, beside them, the spelling last written,
 * which names() returns. Both maps are changed together under the same key, so they hold the same
 * entries.
 */
#include "common/PropertyBag.h"

namespace lns {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& [name, value] : values)
        write(name, value);
}

QVariant PropertyBag::read(const QString& name, const QVariant& defaultValue) const
{
    return m_values.value(key(name), defaultValue);
}

void PropertyBag::write(const QString& name, const QVariant& value)
{
    m_values.insert(key(name), value);
    m_spelling.insert(key(name), name);
}

void PropertyBag::write(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    // Removing matters when the bag already holds another value: skipping the write would leave
    // the old one to be read back.
    if (value == defaultValue)
        remove(name);
    else
        write(name, value);
}

void PropertyBag::remove(const QString& name)
{
    m_values.remove(key(name));
    m_spelling.remove(key(name));
}

bool PropertyBag::contains(const QString& name) const { return m_values.contains(key(name)); }

QStringList PropertyBag::names() const { return m_spelling.values(); }

} // namespace lns
