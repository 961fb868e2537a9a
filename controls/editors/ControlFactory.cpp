/*
 * Keeps a table of control classes that static ControlClass objects fill during start-up, and
 * creates controls from it by name.
 */
#include "controls/editors/ControlFactory.h"

#include <QMap>

namespace orvalis {

namespace {
QMap<QString, ControlCreator>& registry()
{
    // Built on first use, so a registration in another source file works whichever file is
    // initialised first.
    static QMap<QString, ControlCreator> classes; // by upper-cased class name
    return classes;
}

QMap<QString, QString>& spelling()
{
    static QMap<QString, QString> names;
    return names;
}
} // namespace

ControlClass::ControlClass(const char* className, ControlCreator create)
{
    const QString name = QString::fromLatin1(className);
    registry().insert(name.toUpper(), create);
    spelling().insert(name.toUpper(), name);
}

QWidget* createControl(const QString& classOrProgId, QWidget* parent, const lns::PropertyBag* bag)
{
    QString name = classOrProgId.trimmed().toUpper();
    // "Orvalis.Count" becomes "ORVALIS.COUNT", and dropping the 8 prefix characters leaves the key
    // "COUNT".
    if (name.startsWith(QLatin1String("ORVALIS.")))
        name = name.mid(8);
    const ControlCreator create = registry().value(name);
    if (!create)
        return nullptr;
    QWidget* control = create(parent);
    // Done after construction, when virtual calls reach the finished class.
    if (auto* persistent = dynamic_cast<lns::PersistentControl*>(control)) {
        if (bag)
            persistent->readProperties(*bag);
        else
            persistent->initProperties();
    }
    return control;
}

QStringList controlClasses() { return spelling().values(); }

} // namespace orvalis

QWidget* orvalis_create_control(const char* classOrProgId, QWidget* parent)
{
    return orvalis::createControl(QString::fromUtf8(classOrProgId), parent);
}
