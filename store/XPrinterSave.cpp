// Saving: the registered controls' values as a configuration file.
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "store/ConfigFile.h"
#include "store/ControlMembers.h"
#include "store/StoreMessages.h"
#include "store/XPrinter.h"

#include <algorithm>

namespace pelmark {

namespace {

// Whether the bytes load back exactly as they were built: the loader's own
// steps give the device identification and every entry, field for field.
// A text the format cannot carry (a double quote, a marker that would end a
// field early or start one, a character without a byte, a file above the
// size limit) fails here and is never saved.
bool loadsBackAs(const QByteArray& bytes, const QString& device, const QList<cUCPT>& written)
{
    const auto text = decodeConfigFile(bytes);
    if (!text || ReadDeviceId(*text) != device)
        return false;
    UcptEntries read;
    const auto count = ParseEntries(*text, read);
    if (!count || *count != written.size())
        return false;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const cUCPT& a = read.items()[i].value;
        const cUCPT& b = written[i];
        if (a.Caption != b.Caption || a.Format != b.Format || a.Wert != b.Wert)
            return false;
    }
    return true;
}

// Whether the file of a configuration text loads back exactly these entries.
bool textLoadsBackAs(const QString& text, const QString& device, const QList<cUCPT>& written)
{
    const auto bytes = encodeConfigFile(text);
    return bytes && loadsBackAs(*bytes, device, written);
}

} // namespace

// The file of every registered control, in registry order. Nothing when the
// file could not be loaded back as written; `refused` then names each
// control whose value is the cause: a control that is gone or lacks a
// member, one that shows no value (none could be read from the device; its
// Text would be another device's value), and one whose entry the loader
// would read otherwise than written. Without any such control the device
// identification is what the format cannot hold.
std::optional<QByteArray> XPrinter::BuildFile(QList<text::Refusal>& refused) const
{
    struct Candidate {
        qsizetype position;  // in the registry
        cUCPT entry;
        QString lines;       // its descriptor, name, format and value line
    };
    QList<std::pair<qsizetype, text::Refusal>> refusals;
    QList<Candidate> candidates;
    QString head;
    appendLine(head, marker::Device, m_device);
    if (!textLoadsBackAs(head, m_device, {}))
        return std::nullopt;

    const auto& items = m_registry.items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        trace(text::ControlFound.toString());
        QObject* control = items[i].value.data();
        const auto v = readContract(control);
        if (!v) {
            refusals.append({i, {items[i].key, text::reason::Unreadable}});
            continue;
        }
        if (const QVariant has = lns::member(control, "HasValue"); has.isValid() && !has.toBool()) {
            refusals.append({i, {v->name, text::reason::NoDeviceValue}});
            continue;
        }
        Candidate c{i, cUCPT{v->name, v->format, v->text}, QString()};
        appendLine(c.lines, marker::Descriptor, v->descriptor);
        appendLine(c.lines, marker::Name, v->name);
        appendLine(c.lines, marker::Format, v->format);
        appendLine(c.lines, marker::Value, v->text);
        candidates.append(c);
    }

    QString text = head;
    QList<cUCPT> written;
    for (const Candidate& c : candidates) {
        text += c.lines;
        written.append(c.entry);
    }
    const auto bytes = encodeConfigFile(text);
    const bool loadsBack = bytes && loadsBackAs(*bytes, m_device, written);
    if (loadsBack && refusals.isEmpty())
        return bytes;

    if (!loadsBack) {
        // Find the entries to blame: each in turn joins the entries before it
        // that load back, and is named when the file then no longer does.
        text = head;
        written.clear();
        for (const Candidate& c : candidates) {
            written.append(c.entry);
            if (textLoadsBackAs(text + c.lines, m_device, written)) {
                text += c.lines;
            } else {
                written.removeLast();
                refusals.append({c.position, {c.entry.Caption, text::reason::NotLoadingBack}});
            }
        }
    }
    std::stable_sort(refusals.begin(), refusals.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& r : refusals)
        refused.append(r.second);
    return std::nullopt;
}

void XPrinter::Save_Click()
{
    askHostForDevice();
    if (m_device.isEmpty()) {
        // A file without identification could never be loaded again.
        lns::showMessage(text::SaveNoDevice.toString());
        return;
    }
    if (m_registry.isEmpty()) {
        lns::beep();
        return;
    }
    QList<text::Refusal> refused;
    const auto bytes = BuildFile(refused);
    if (!bytes) {
        lns::beep();
        lns::showMessage(refused.isEmpty() ? text::SaveFailed.toString() : text::saveRefused(refused));
        return;
    }

    const auto path = lns::askForFile(fileRequest(lns::FileDialogRequest::Mode::SaveAs,
                                                  lns::FileDialogFlags::OverwritePrompt
                                                      | lns::FileDialogFlags::PathMustExist));
    if (!path)
        return;
    if (path->right(4).compare(u".rtf", Qt::CaseInsensitive) == 0) {
        lns::showMessage(text::NoRtf.toString());
        return;
    }
    if (!writeConfigFile(*path, *bytes)) {
        lns::beep();
        lns::showMessage(text::SaveFailed.toString());
    }
}

} // namespace pelmark
