// KT-Orbax: the plug-in for the current and voltage input module.
#include "OrbaxConstants.h"
#include "OrbaxProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&orbax::deviceProfile());
    return fw::runPlugin(argc, argv, orbax::constants());
}
