#pragma once
// Registration of the plug-in's Supported Commands in the open system: one
// component application per command on every device template of the
// plug-in's family (a template is created from the device's interface file
// when there is none), then the plug-in's resource files in the catalog.
#include "platform/objectserver/ObjectServer.h"

#include <QString>

namespace fw {

// True when every template of the family was processed. False after the
// failure box (the director then gets error 20000). A DevelopmentProgramId
// whose model is not hexadecimal raises LnsError 5 before anything changes.
bool RegisterSupportedCommands(lns::ObjectServer& server, const lns::System& system);

// A new component application for SupportedCommands entry index, named after
// the command (" (1)" ... " (999)" added while the name is taken). No object
// after a box telling why it could not be made.
lns::ComponentApp AddComponentApp(const lns::ComponentAppCollection& apps, int index);

// templateName, or it followed by " (1)" ... " (999)", whichever is free;
// empty when templateName is empty or every one of them is taken.
QString UniqueTemplateName(const QString& templateName, const lns::DeviceTemplateCollection& templates);

} // namespace fw
