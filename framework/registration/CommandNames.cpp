/*
 * Turns numeric command ids and object types into readable names through constant tables that are
 * built on the first call and reused afterwards. The two functions share nothing: command ids are
 * sparse and go through a hash, while object types are nearly contiguous and index lists directly.
 * An unknown number is not an error in either; it comes back inside a generated text, so a caller
 * gets a non-empty name for any input.
 */
#include "framework/registration/CommandNames.h"

#include <QHash>
#include <QStringList>

namespace fw {

QString CommandName(std::int32_t commandId)
{
    // Keyed by id because the numbers have gaps, for example from 2 to 10 and from 15 to 20; the
    // order of the entries has no effect.
    static const QHash<std::int32_t, QString> names = {
        {1, QStringLiteral("New")},           {2, QStringLiteral("Edit Source")},   {10, QStringLiteral("Build Image")},
        {11, QStringLiteral("Commission")},   {12, QStringLiteral("Load")},         {13, QStringLiteral("Configure")},
        {14, QStringLiteral("Calibrate")},    {15, QStringLiteral("Connect")},      {20, QStringLiteral("Browse")},
        {21, QStringLiteral("Monitor")},      {22, QStringLiteral("Control")},      {23, QStringLiteral("Report")},
        {30, QStringLiteral("Online")},       {31, QStringLiteral("Offline")},      {32, QStringLiteral("Reset")},
        {33, QStringLiteral("Test")},         {34, QStringLiteral("Wink")},         {40, QStringLiteral("Uninstall")},
        {41, QStringLiteral("Replace")},      {50, QStringLiteral("Register")},     {60, QStringLiteral("Recover")},
        {61, QStringLiteral("Monitor Recovery")}, {70, QStringLiteral("Security Level")},
    };
    // Looking up an iterator tells a missing id apart from a stored name without a second search:
    // 13 gives "Configure", 99 gives "Custom command 99".
    const auto it = names.constFind(commandId);
    return it != names.constEnd() ? *it : QStringLiteral("Custom command ") + QString::number(commandId);
}

// A name's position in its list is its number, so an entry inserted or dropped in the middle would
// shift the names of all types after it.
QString ObjectTypeName(std::int16_t objectType)
{
    // Types 0 to 48, then 50 to 52; 49 has no name.
    static const QStringList names = {
        QStringLiteral("Object Server"), QStringLiteral("Network"), QStringLiteral("Networks"), QStringLiteral("System"),
        QStringLiteral("Systems"), QStringLiteral("Subsystem"), QStringLiteral("Subsystems"),
        QStringLiteral("Application Device"), QStringLiteral("Application Devices"), QStringLiteral("Router"),
        QStringLiteral("Routers"), QStringLiteral("Router Side"), QStringLiteral("Channel"), QStringLiteral("Channels"),
        QStringLiteral("Network Interface"), QStringLiteral("Network Interfaces"), QStringLiteral("Subnet"),
        QStringLiteral("Subnets"), QStringLiteral("Connections"), QStringLiteral("Interface"),
        QStringLiteral("Interfaces"), QStringLiteral("Template Library"), QStringLiteral("Network Variable"),
        QStringLiteral("Network Variables"), QStringLiteral("Message Tag"), QStringLiteral("Message Tags"),
        QStringLiteral("Configuration Property"), QStringLiteral("Configuration Properties"),
        QStringLiteral("LonMark Object"), QStringLiteral("LonMark Objects"), QStringLiteral("Component Application"),
        QStringLiteral("Component Applications"), QStringLiteral("Hardware Template"),
        QStringLiteral("Hardware Templates"), QStringLiteral("Build Template"), QStringLiteral("Build Templates"),
        QStringLiteral("Device Template"), QStringLiteral("Device Templates"), QStringLiteral("Program Template"),
        QStringLiteral("Program Templates"), QStringLiteral("Network Service Device"),
        QStringLiteral("Network Service Devices"), QStringLiteral("Connection Description Template"),
        QStringLiteral("Connection Description Templates"), QStringLiteral("Error"), QStringLiteral("LonMark Alarm"),
        QStringLiteral("Object Status"), QStringLiteral("Network Variable Field"), QStringLiteral("Detail Info"),
    };
    // Kept apart so that the gap before 50 needs no placeholder in the first list; index 0 here
    // stands for type 50.
    static const QStringList later = {QStringLiteral("Extension"), QStringLiteral("Extensions"),
                                      QStringLiteral("Recovery Status")};
    // The lower bound matters because the parameter is signed and a negative index would read
    // outside the list.
    if (objectType >= 0 && objectType < names.size())
        return names[objectType];
    // The upper bound follows the list's size, so a name appended to it is reachable without
    // changing this test: 52 reads index 2, and 53 falls through.
    if (objectType >= 50 && objectType < 50 + later.size())
        return later[objectType - 50];
    // The extra blank takes the place of a minus sign: 49 gives two blanks before the number, -5
    // gives one.
    return QStringLiteral("Custom ID = ") + (objectType >= 0 ? QStringLiteral(" ") : QString())
         + QString::number(objectType);
}

} // namespace fw
