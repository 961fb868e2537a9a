#pragma once
// The compiled form of an interface file, as device-template import reads it.
#include "platform/xif/XifFile.h"

#include <QString>

// Writes the .XFB of an interface atomically; false with the reason when it
// could not be written (nothing is left at the path then).
bool writeCompiledInterface(const lns::XifInterface& xif, const QString& xfbPath, const QString& sourceName,
                            QString* error);
