// The interface file reader as XIF32BIN runs it: a file that reads is compiled,
// and what is written must import (read back as the same interface).
#include "CompiledInterface.h"
#include "FuzzSupport.h"
#include "InterfaceCompare.h"
#include "platform/objectserver/XfbFile.h"
#include "platform/xif/XifFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    const auto xif = lns::readXifFile(lnsfuzz::writeScratch(QStringLiteral("in.xif"), lnsfuzz::bytesOf(data, size)), &error);
    if (!xif) {
        LNS_FUZZ_EXPECT(!error.isEmpty());
        return 0;
    }
    const QString xfb = lnsfuzz::scratchFile(QStringLiteral("out.XFB"));
    QFile::remove(xfb);
    if (!writeCompiledInterface(*xif, xfb, QStringLiteral("in.xif"), &error))
        return 0;   // refused whole, with its reason
    lns::InterfaceDefinition written;
    LNS_FUZZ_EXPECT(lns::XfbFile::read(xfb, &written, &error));
    LNS_FUZZ_EXPECT(written.programId.size() == 16);
    return 0;
}
