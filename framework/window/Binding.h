#pragma once
// Helpers for a profile's binding (InitUCPTControls).
#include "framework/engine/NvCpTable.h"

#include <QString>
#include <QVector>

namespace fw {

// Where the order of an editor's members matters (a temperature editor
// converts its text by the formats it has when the text arrives), a profile
// states it as a recipe: the members to set, in order.
enum class BindStep {
    CopyTag,      // the text box's Tag (the row index)
    CopyText,     // the text box's text (the value read from the device)
    CopyEnabled,  // the text box's enabled state
    OptionTrue,   // UCPT_Option := True (the editor shows a configuration property)
    NameKey,      // UCPT_Name := the row's key
    Format,       // UCPT_Format := the row's format
    VisFormat,    // Vis_Format := the window's display format
    SysFormat,    // Sys_Format := the row's format
};

using BindRecipe = QVector<BindStep>;

struct BindValues {
    QString key;            // UCPT_Name
    QString format;         // UCPT_Format / Sys_Format
    QString displayFormat;  // Vis_Format
};

// The key an editor of a CP row carries: Owner ":" Name "|" Address.
QString ucptNameKey(const NvCpEntry& row);

// Sets the editor's members in the recipe's order from the row's current
// control (its text box) and the values, then makes the editor the row's
// control. False when the row has no text box or there is no editor; a member
// the editor lacks or refuses is skipped and logged.
bool bindRow(NvCpEntry& row, QObject* editor, const BindRecipe& recipe, const BindValues& values);

// Moves a row from its text box onto an editor: the editor takes the box's
// Tag, Text and Enabled, and becomes the row's Control. The Tag goes on as a
// dynamic property where the editor declares none, so the window's edit
// handler finds it by name. False when the row has no control or no editor.
bool moveRowToEditor(NvCpEntry& row, QObject* editor);

// Register and Deregister of a store control (XPrinter1, XPrinter2), called by
// member name: by the editor's UCPT_Name, or by its UCPT_Format when byFormat.
// False when the store refused or is missing.
bool registerWithStore(QObject* store, QObject* editor, bool byFormat = false);
bool deregisterFromStore(QObject* store, QObject* editor);

} // namespace fw
