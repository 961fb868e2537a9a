#pragma once
// Helpers for a profile's binding (InitUCPTControls).
#include "framework/engine/NvCpTable.h"

namespace fw {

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
