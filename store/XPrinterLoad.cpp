// Loading: a configuration file back into the registered controls.
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "store/ConfigFile.h"
#include "store/ControlMembers.h"
#include "store/StoreMessages.h"
#include "store/XPrinter.h"

namespace pelmark {

namespace {
constexpr bool ValuesFromFile = true;
}

void XPrinter::Load_Click()
{
    askHostForDevice();
    if (m_device.isEmpty())
        lns::showMessage(text::LoadNoDevice.toString());  // the identification check below refuses the file

    const auto path =
        lns::askForFile(fileRequest(lns::FileDialogRequest::Mode::Open, lns::FileDialogFlags::FileMustExist));
    if (!path)
        return;

    const auto content = readConfigFile(*path);
    if (!content) {
        lns::beep();
        lns::showMessage(text::ReadFailed.toString());
        return;
    }
    const QString fileDevice = ReadDeviceId(*content);
    if (fileDevice.isEmpty()) {
        lns::showMessage(text::NoDeviceId.toString());
        return;
    }
    if (fileDevice.compare(m_device, Qt::CaseInsensitive) != 0) {
        lns::showMessage(text::deviceMismatch(fileDevice, m_device));
        return;
    }
    UcptEntries entries;
    const auto found = ParseEntries(*content, entries);
    if (!found) {
        lns::beep();
        lns::showMessage(text::ReadFailed.toString());
        return;
    }
    lns::showMessage(text::loadInfo(*path, m_device, *found));
    if (*found > 0)
        ApplyValues(entries);
}

// Every entry is first matched with its control, the control's members are
// read and the control is asked whether it would take the entry's value
// (Accepts_byExtern, where it offers one); only when all entries pass is any
// value given to a control, so a file for another set of controls, or one
// with a value a control cannot read, changes nothing. The controls are told
// that the values come from a file: a file written on a machine with the
// other decimal mark then brings back the same numbers, and an empty value
// is taken as an empty Text is (the control keeps its value).
void XPrinter::ApplyValues(const UcptEntries& entries)
{
    struct Match {
        const cUCPT* entry;
        QPointer<QObject> control;
        ContractValues seen;  // the control's members as read before applying
    };
    auto showMismatch = [](const cUCPT& e, const ContractValues& seen) {
        lns::showMessage(text::mismatch({e.Caption, e.Format, e.Wert, seen.name, seen.format, seen.text}));
    };

    QList<Match> matches;
    matches.reserve(entries.size());
    for (const auto& item : entries.items()) {
        const cUCPT& e = item.value;
        const QPointer<QObject>* registered = m_registry.find(m_byFormat ? e.Format : e.Caption);
        QObject* control = registered ? registered->data() : nullptr;
        const auto name = readMember(control, member::Name);
        const auto format = name ? readMember(control, member::Format) : std::nullopt;
        const auto value = format ? readMember(control, member::Text) : std::nullopt;
        const ContractValues seen{name.value_or(QString()), format.value_or(QString()), {},
                                  value.value_or(QString())};
        if (!value || !offersModifyByExtern(control)
            || !acceptsByExtern(control, e.Wert, ValuesFromFile).value_or(true)) {
            showMismatch(e, seen);
            return;
        }
        matches.append(Match{&e, control, seen});
    }

    for (const Match& m : matches) {
        // A control destroyed while earlier values were applied counts as
        // failing; so does one that refuses what it said it would take.
        const auto accepted =
            m.control ? modifyByExtern(m.control.data(), m.entry->Wert, ValuesFromFile) : std::nullopt;
        if (!accepted.value_or(false)) {
            showMismatch(*m.entry, m.seen);
            return;
        }
    }
}

} // namespace pelmark
