#pragma once
// A profile's binding (InitUCPTControls) as data: an ordered list of bindings,
// each moving one row, or one row per channel, from its text box onto an
// editor. The engine runs the list at every device command: the store
// controls' trace off, the display mode, every binding in order, then the
// copyright label.
#include <QString>
#include <QVector>

namespace fw {

// The members a binding sets on its editor, in the order given. Where the
// order matters (a temperature editor converts its text by the formats it
// has when the text arrives), the recipe states it.
enum class BindStep {
    CopyTag,       // Tag := the text box's Tag (the row index)
    CopyText,      // Text := the text box's text (the value read from the device)
    CopyEnabled,   // Enabled := the text box's enabled state
    OptionTrue,    // UCPT_Option := True (the editor shows a configuration property)
    OptionFalse,   // UCPT_Option := False (the editor shows a network variable)
    NameKey,       // UCPT_Name := the binding's key
    Format,        // UCPT_Format := the row's type name
    VisFormat,     // Vis_Format := the window's display format
    SysFormat,     // Sys_Format := the row's type name
    SelectorShow,  // Monitor := False, Visible := True, Visible_0 := True, Visible_1 := True
    SelectorOptions, // Monitor := False, Visible_0 := True, Visible_1 := True
    FirstTwoOptions, // Visible_0 := True, Visible_1 := True; Monitor keeps what the window stored
    BitMask,       // BitMask := the binding's mask text
};

using BindRecipe = QVector<BindStep>;

// The text an editor gets as UCPT_Name, which is its entry name in
// configuration files.
enum class KeyForm {
    Full,          // Owner ":" Name "|" Address
    Bare,          // Name
    OwnerName,     // Owner ":" Name
    NameNumbered,  // Name "_" number (the binding's keyNumber + k)
    None,          // not set: the editor keeps its own default
};

struct Binding {
    // Rows firstRow + k * rowStep onto elements firstIndex + k * indexStep of
    // the array `editor`, for k = 0 .. count - 1. firstIndex -1: `editor` is a
    // single control.
    int firstRow = 0;
    int rowStep = 0;
    int count = 1;
    QString editor;
    int firstIndex = 0;
    int indexStep = 1;

    BindRecipe recipe;
    KeyForm key = KeyForm::Full;
    int keyNumber = 1;
    QString bitMask;
    // Registered with XPrinter1 (by UCPT_Name) after each editor is bound.
    bool registered = true;
    // Each step for every editor of the binding before the next step, then
    // the rows' controls, then the registrations (the sensor tables).
    bool stepwise = false;
};

// One binding, as a binding list writes it.
inline Binding bindRows(int firstRow, int rowStep, int count, const QString& editor, int firstIndex,
                        const BindRecipe& recipe, KeyForm key = KeyForm::Full, bool registered = true)
{
    Binding b;
    b.firstRow = firstRow;
    b.rowStep = rowStep;
    b.count = count;
    b.editor = editor;
    b.firstIndex = firstIndex;
    b.recipe = recipe;
    b.key = key;
    b.registered = registered;
    return b;
}

inline Binding bindRow(int row, const QString& editor, int index, const BindRecipe& recipe,
                       KeyForm key = KeyForm::Full, bool registered = true)
{
    return bindRows(row, 0, 1, editor, index, recipe, key, registered);
}

// Whether a binding of the list registers the editor of `row` with the store,
// so that the row's value goes into configuration files.
inline bool registersRow(const QVector<Binding>& list, int row)
{
    for (const Binding& b : list)
        for (int k = 0; b.registered && k < b.count; ++k)
            if (b.firstRow + k * b.rowStep == row)
                return true;
    return false;
}

// The common recipes.
namespace Recipe {
using S = BindStep;
// A configuration property on an editor, registered: Tag, Text, Enabled,
// UCPT_Option True, the key, the format.
inline const BindRecipe Property{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionTrue, S::NameKey, S::Format};
// A network variable on an editor: Tag, Text, Enabled; nothing else.
inline const BindRecipe Variable{S::CopyTag, S::CopyText, S::CopyEnabled};
} // namespace Recipe

// The display-mode menu of the temperature modules: metric or US units.
struct DisplayMode {
    // The caption before the unit suffix; empty: the window's caption at the
    // first binding of the process followed by one blank.
    QString captionBase;
    // Editor arrays whose Vis_Format follows the mode: first .. first+count-1.
    struct Editors {
        QString array;
        int first = 0;
        int count = 0;
    };
    QVector<Editors> editors;
    QString failureMessage = QStringLiteral("Display mode:  Metric/US switch failed!");
};

} // namespace fw
