#include "store/XPrinter.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "common/Twips.h"
#include "store/ControlMembers.h"
#include "store/StoreMessages.h"

namespace pelmark {

namespace {

// The control shows as a small fixed square on its form.
constexpr int SizeTwips = 480;

// Trace words stored by forms: "True" or "Wahr" (any case) or a non-zero
// number is on; anything else, such as the "Falsch" the forms store, is off.
bool traceWord(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    const QString word = stored.toString().trimmed();
    if (word.compare(u"true", Qt::CaseInsensitive) == 0 || word.compare(u"wahr", Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    return isNumber && number != 0;
}

} // namespace

XPrinter::XPrinter(QWidget* parent) : QWidget(parent)
{
    const int side = lns::twipsToPixels(SizeTwips);
    setFixedSize(side, side);
}

void XPrinter::trace(const QString& text) const
{
    if (m_trace)
        lns::showMessage(text);
}

bool XPrinter::Register(QObject* UCTP_object, bool bRegisterOnlyFormat)
{
    // A window registers every editor it binds: unless tracing, where the
    // trace boxes show each member's value, the descriptor is only checked.
    std::optional<ContractKeys> keys;
    if (m_trace) {
        if (const auto values = readContract(UCTP_object, [this](const char* name, const QString& value) {
                trace(text::traceMember(name, value));
            }))
            keys = ContractKeys{values->name, values->format};
    } else {
        keys = readContractKeys(UCTP_object);
    }
    if (keys) {
        m_byFormat = bRegisterOnlyFormat;
        const QString& key = m_byFormat ? keys->format : keys->name;
        if (m_registry.add(key, QPointer<QObject>(UCTP_object))) {
            if (m_trace)
                trace(text::traceRegister(m_byFormat, true, m_registry.size()));
            return true;
        }
    }
    if (m_trace)
        trace(text::traceRegister(m_byFormat, false, m_registry.size()));
    return false;
}

bool XPrinter::Deregister(QObject* UCTP_object)
{
    const auto values = readContract(UCTP_object);
    const bool removed = values && m_registry.remove(m_byFormat ? values->format : values->name);
    trace(text::traceDeregister(removed, m_registry.size()));
    return removed;
}

void XPrinter::initProperties() { m_trace = false; }

void XPrinter::readProperties(const lns::PropertyBag& bag) { m_trace = traceWord(bag.read(QStringLiteral("Trace"), false)); }

void XPrinter::writeProperties(lns::PropertyBag& bag) const
{
    if (m_trace)  // the bag keeps only what differs from the default (off)
        bag.write(QStringLiteral("Trace"), true);
}

void XPrinter::askHostForDevice()
{
    QString device;
    QString initDir;
    Q_EMIT SetDevice(device, initDir);
    m_device = device;
    m_initDir = initDir;
}

// The open and save dialogs: the configuration file filters with "*.cfg"
// chosen, opening in the host's folder (the documents folder when it names none).
lns::FileDialogRequest XPrinter::fileRequest(lns::FileDialogRequest::Mode mode, int flags) const
{
    lns::FileDialogRequest request;
    request.mode = mode;
    request.filter = text::FileFilter.toString();
    request.filterIndex = 1;
    request.defaultExt = QStringLiteral("cfg");
    request.initialFolder = m_initDir.isEmpty() ? lns::documentsFolder() : m_initDir;
    request.flags = flags;
    return request;
}

} // namespace pelmark
