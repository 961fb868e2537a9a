// KT-Nurvel: the plug-in for the digital input module with four counters.
#include "NurvelConstants.h"
#include "NurvelProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&nurvel::deviceProfile());
    return fw::runPlugin(argc, argv, nurvel::constants());
}
