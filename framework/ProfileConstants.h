#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

// The program's version information, as cCopyright reads it.
struct VersionInfo {
    QString productName;   // "KT-Sorvik PlugIn"
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString legalNotice;   // the legal field: a copyright line of the company
};

// A set of LonMark resource files the plug-in's devices need.
struct ResourceSet {
    QString pathSuffix;          // appended to "LonWorks Path", e.g. "\Types\User\Zev\zev"
    QString programIdTemplate;   // "9C4B720000000000"
    int scope = 3;
};

// What makes one plug-in program differ from another at the framework's level:
// constants compiled into each program. Thirteen programs, one engine.
struct ProfileConstants {
    QString pluginName;          // "KT-Sorvik PlugIn": captions, error source, registry key
    QString progId;              // "KT_Sorvik.LNSPlugInAPI"
    QString applicationTitle;    // "KT-Sorvik": title of boxes that name none
    QString deviceName;          // "KT-Sorvik": the device identification of configuration files
    QString description;         // "Configuration tool for KT-Sorvik devices": the registry entry's "Description"

    // The one Supported Command.
    int commandId = 13;
    int objectType = 7;
    QString commandName;         // "TALV Linwave GmbH Configure"
    QString commandDescription;  // "Configure KT-Sorvik device"
    bool askDefaultAction = false;
    int commandScope = 3;
    QString programIdTemplate;   // "9C4B7205140A0400"
    QString templateName;        // "KT-Sorvik"

    // Model numbers (the last two hexadecimal digits of a program ID) served.
    int modelFirst = 0x00;
    int modelLast = 0x0A;

    // No value: the plug-in needs no resource files (its table is empty).
    std::optional<ResourceSet> resourceSet;

    int rowCount = 0;            // rows of the device table
    QStringList tabCaptions;
    int tabsPerRow = 0;

    VersionInfo version;
};

// The constants of a module's program as the family names them, from the
// model's name ("KT-Gostan") and program-ID template: plug-in name
// "KT-Gostan PlugIn", ProgID "KT_Gostan.LNSPlugInAPI", application title,
// device identification and template name "KT-Gostan", the registry
// description "Configuration tool for KT-Gostan devices", the command
// "TALV Linwave GmbH Configure" (13 on object type 7, scope 3) described
// "Configure KT-Gostan device", models 00 to 0A, the family's resource set,
// version 2.0.0 with the maker's copyright line. A profile sets its rows and
// tabs and changes what its module names otherwise.
ProfileConstants modelConstants(const QString& model, const QString& programIdTemplate);

} // namespace fw
