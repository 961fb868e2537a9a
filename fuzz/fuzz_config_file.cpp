// The configuration file reader, and saving what it read: the input is read
// as a file; its entries are then saved as the store saves them. The store
// writes a file only when its text loads back field for field; where it
// does, the file on disk must read back the same way.
#include "FuzzSupport.h"
#include "store/ConfigFile.h"
#include "store/ConfigText.h"

namespace {

QString saveText(const QString& device, const pelmark::UcptEntries& entries)
{
    QString text;
    pelmark::appendLine(text, pelmark::marker::Device, device);
    for (const auto& item : entries.items()) {
        const pelmark::cUCPT& e = item.value;
        pelmark::appendLine(text, pelmark::marker::Descriptor, QStringLiteral("Fuzz"));
        pelmark::appendLine(text, pelmark::marker::Name, e.Caption);
        pelmark::appendLine(text, pelmark::marker::Format, e.Format);
        pelmark::appendLine(text, pelmark::marker::Value, e.Wert);
    }
    return text;
}

bool sameEntries(const pelmark::UcptEntries& a, const pelmark::UcptEntries& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const pelmark::cUCPT& x = a.items()[i].value;
        const pelmark::cUCPT& y = b.items()[i].value;
        if (x.Caption != y.Caption || x.Format != y.Format || x.Wert != y.Wert)
            return false;
    }
    return true;
}

// The device and entries of a configuration text, as the loader reads them.
struct Loaded {
    QString device;
    pelmark::UcptEntries entries;
    bool ok = false;
};

Loaded load(const QString& text)
{
    Loaded l;
    l.device = pelmark::ReadDeviceId(text);
    l.ok = pelmark::ParseEntries(text, l.entries).has_value();
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = pelmark::readConfigFile(lnsfuzz::writeScratch(QStringLiteral("in.cfg"), lnsfuzz::bytesOf(data, size)));
    if (!text)
        return 0;
    const Loaded first = load(*text);
    if (!first.ok)
        return 0;

    // What the store's check before writing sees.
    const auto bytes = pelmark::encodeConfigFile(saveText(first.device, first.entries));
    LNS_FUZZ_EXPECT(bytes);   // everything read from a file has its bytes
    const auto decoded = pelmark::decodeConfigFile(*bytes);
    if (!decoded)
        return 0;
    const Loaded checked = load(*decoded);
    if (!checked.ok || checked.device != first.device || !sameEntries(checked.entries, first.entries))
        return 0;   // the store refuses to write such a file

    const QString saved = lnsfuzz::scratchFile(QStringLiteral("saved.cfg"));
    LNS_FUZZ_EXPECT(pelmark::writeConfigFile(saved, *bytes));
    const auto again = pelmark::readConfigFile(saved);
    LNS_FUZZ_EXPECT(again);
    const Loaded reread = load(*again);
    LNS_FUZZ_EXPECT(reread.ok && reread.device == first.device && sameEntries(reread.entries, first.entries));
    return 0;
}
