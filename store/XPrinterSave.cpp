// Saving: the registered controls' values as a configuration file.
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "store/ConfigFile.h"
#include "store/ControlMembers.h"
#include "store/StoreMessages.h"
#include "store/XPrinter.h"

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

} // namespace

// The file of every registered control, in registry order. Nothing when a
// control is gone, lacks a member or shows no value, or when the file would
// not load back to the same values.
std::optional<QByteArray> XPrinter::BuildFile() const
{
    QString text;
    QList<cUCPT> written;
    appendLine(text, marker::Device, m_device);
    for (const auto& item : m_registry.items()) {
        trace(text::ControlFound.toString());
        const auto v = readContract(item.value.data());
        if (!v)
            return std::nullopt;
        // An editor that shows no value (none could be read from the device)
        // has nothing to save; its Text would be another device's value.
        if (const QVariant has = lns::member(item.value.data(), "HasValue"); has.isValid() && !has.toBool())
            return std::nullopt;
        appendLine(text, marker::Descriptor, v->descriptor);
        appendLine(text, marker::Name, v->name);
        appendLine(text, marker::Format, v->format);
        appendLine(text, marker::Value, v->text);
        written.append(cUCPT{v->name, v->format, v->text});
    }
    const auto bytes = encodeConfigFile(text);
    if (!bytes || !loadsBackAs(*bytes, m_device, written))
        return std::nullopt;
    return bytes;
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
    const auto bytes = BuildFile();
    if (!bytes) {
        lns::beep();
        lns::showMessage(text::SaveFailed.toString());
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
