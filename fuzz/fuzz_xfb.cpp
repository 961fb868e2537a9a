// The compiled interface file (.XFB) reader: any file; one that reads is
// written again and reads back as the same interface.
#include "FuzzSupport.h"
#include "InterfaceCompare.h"
#include "platform/objectserver/XfbFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    lns::InterfaceDefinition definition;
    if (!lns::XfbFile::read(lnsfuzz::writeScratch(QStringLiteral("in.XFB"), lnsfuzz::bytesOf(data, size)), &definition,
                            &error)) {
        LNS_FUZZ_EXPECT(!error.isEmpty());
        return 0;
    }
    const QString again = lnsfuzz::scratchFile(QStringLiteral("again.XFB"));
    LNS_FUZZ_EXPECT(lns::XfbFile::write(again, definition, &error));
    lns::InterfaceDefinition read;
    LNS_FUZZ_EXPECT(lns::XfbFile::read(again, &read, &error));
    LNS_FUZZ_EXPECT(lnsfuzz::sameInterface(definition, read));
    return 0;
}
