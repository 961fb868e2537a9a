// KT-Mendra: the plug-in for the temperature input and output module.
#include "MendraConstants.h"
#include "MendraProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&mendra::deviceProfile());
    return fw::runPlugin(argc, argv, mendra::constants());
}
