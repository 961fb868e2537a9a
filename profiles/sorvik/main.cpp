// KT-Sorvik: the plug-in for the 8-channel analog input module.
#include "SorvikConstants.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    return fw::runPlugin(argc, argv, sorvik::constants());
}
