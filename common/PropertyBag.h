#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace lns {

// The design-time properties of one control: what a window page stores for
// each control it creates. A control reads its values from the bag when the
// page creates it (with its defaults for what the bag lacks) and writes them
// back on request, so tests can check what a page gave a control.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values);

    QVariant read(const QString& name, const QVariant& defaultValue = {}) const;
    void write(const QString& name, const QVariant& value);
    // Writes the value unless it equals the default: a bag omits such values
    // (and drops one it held), and reading gives the default back.
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    QStringList names() const;

private:
    QVariantMap m_values; // names compared without regard to letter case
    static QString key(const QString& name) { return name.toLower(); }
    QMap<QString, QString> m_spelling;
};

// A control whose design-time properties live in a property bag.
class PersistentControl {
public:
    virtual ~PersistentControl() = default;
    virtual void initProperties() = 0;                         // the defaults
    virtual void readProperties(const PropertyBag& bag) = 0;   // a page creates the control
    virtual void writeProperties(PropertyBag& bag) const = 0;  // what the control would store
};

} // namespace lns
