// The device description reader (lns device add --description): any JSON
// text; a description that reads carries an interface that reads back from
// its own JSON form.
#include "FuzzSupport.h"
#include "InterfaceCompare.h"
#include "platform/objectserver/DeviceDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lns::DeviceDescription description;
    QString error;
    if (!lns::DeviceDescription::fromJson(lnsfuzz::bytesOf(data, size), &description, &error)) {
        LNS_FUZZ_EXPECT(!error.isEmpty());
        return 0;
    }
    LNS_FUZZ_EXPECT(description.definition.problem().isEmpty());
    lns::InterfaceDefinition again;
    LNS_FUZZ_EXPECT(lns::InterfaceDefinition::fromJson(description.definition.toJson(), &again, &error));
    LNS_FUZZ_EXPECT(lnsfuzz::sameInterface(description.definition, again));
    return 0;
}
