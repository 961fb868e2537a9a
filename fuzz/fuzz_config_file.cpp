// The configuration file reader, and what a save writes reading back: the
// input is read as a file; when it reads, its entries are saved again and
// must load back as they were.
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

bool fits(const QString& device, const pelmark::UcptEntries& entries)
{
    if (!pelmark::fitsConfigText(device))
        return false;
    for (const auto& item : entries.items())
        if (const pelmark::cUCPT& e = item.value; !pelmark::fitsConfigText(e.Caption) || !pelmark::fitsConfigText(e.Format) || !pelmark::fitsConfigText(e.Wert))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = pelmark::readConfigFile(lnsfuzz::writeScratch(QStringLiteral("in.cfg"), lnsfuzz::bytesOf(data, size)));
    if (!text)
        return 0;
    const QString device = pelmark::ReadDeviceId(*text);
    pelmark::UcptEntries entries;
    if (!pelmark::ParseEntries(*text, entries) || !fits(device, entries))
        return 0;

    const auto bytes = pelmark::encodeConfigFile(saveText(device, entries));
    LNS_FUZZ_EXPECT(bytes);   // everything read from a file can be written to one
    const QString saved = lnsfuzz::scratchFile(QStringLiteral("saved.cfg"));
    LNS_FUZZ_EXPECT(pelmark::writeConfigFile(saved, *bytes));
    const auto again = pelmark::readConfigFile(saved);
    LNS_FUZZ_EXPECT(again);
    LNS_FUZZ_EXPECT(pelmark::ReadDeviceId(*again) == device);
    pelmark::UcptEntries loaded;
    LNS_FUZZ_EXPECT(pelmark::ParseEntries(*again, loaded) == int(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const pelmark::cUCPT& e = entries.items()[i].value;
        const pelmark::cUCPT& l = loaded.items()[i].value;
        LNS_FUZZ_EXPECT(l.Caption == e.Caption && l.Format == e.Format && l.Wert == e.Wert);
    }
    return 0;
}
