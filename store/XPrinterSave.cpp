// Saving: the registered controls' values as a configuration file.
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "store/ConfigFile.h"
#include "store/ControlMembers.h"
#include "store/StoreMessages.h"
#include "store/XPrinter.h"

namespace pelmark {

// The configuration text of every registered control, in registry order.
// Nothing when a control is gone, lacks a member, shows no value, or a field holds text the
// file cannot carry (a double quote or a marker): such a text would not read
// back as written, so it is never saved.
std::optional<QString> XPrinter::BuildText() const
{
    if (!fitsConfigText(m_device))
        return std::nullopt;
    QString text;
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
        for (const QString* field : {&v->descriptor, &v->name, &v->format, &v->text})
            if (!fitsConfigText(*field))
                return std::nullopt;
        appendLine(text, marker::Descriptor, v->descriptor);
        appendLine(text, marker::Name, v->name);
        appendLine(text, marker::Format, v->format);
        appendLine(text, marker::Value, v->text);
    }
    return text;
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
    const auto text = BuildText();
    const auto bytes = text ? encodeConfigFile(*text) : std::nullopt;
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
