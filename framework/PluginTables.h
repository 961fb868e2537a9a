#pragma once
#include <QString>
#include <QVector>
#include <cstdint>

namespace fw {

// One command the plug-in serves; a director learns of it through a
// component application in the network database.
struct SupportedCommand {
    std::int32_t CommandId = 0;
    std::int32_t ObjectType = 0;
    QString Name;
    QString Description;
    bool AskDefaultAction = false;
    std::int32_t Scope = 0;          // 1 Object Server, 2 system, 3 device template, 4 LonMark object
    QString ProgramIdTemplate;       // 16 hexadecimal digits
    QString TemplateName;
    QString LonMarkObject;           // scope 4 only; left empty
};

// One set of LonMark resource files the plug-in's devices need.
struct ResourceTableEntry {
    QString Path;                    // "LonWorks Path" followed by the set's suffix
    QString ProgramIdTemplate;
    std::int16_t Scope = 0;
};

// Each table has one entry in every plug-in (the resource table may be empty).
// Filling twice writes the same entry again.
using SupportedCommandTable = QVector<SupportedCommand>;
using ResourceTable = QVector<ResourceTableEntry>;

SupportedCommandTable& SupportedCommands();
ResourceTable& Resources();

void FillSupportedCommands();
void FillResourceTable();

// A per-plug-in hook that does nothing in every plug-in; called with the open
// network's name and with the index of the Supported Command being registered.
void EmptyHook(QString& value);
void EmptyHook(int& value);

} // namespace fw
