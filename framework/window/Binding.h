#pragma once
// Helpers for a profile's binding (InitUCPTControls) and the binder that runs
// a profile's binding list.
#include "framework/engine/BindingList.h"
#include "framework/engine/ControlArrays.h"
#include "framework/engine/NvCpTable.h"
#include "framework/window/RefusalWatch.h"

#include <QString>
#include <QVector>
#include <functional>

namespace fw {

// The key an editor of a CP row carries: Owner ":" Name "|" Address.
QString ucptNameKey(const NvCpEntry& row);
// The key of a binding's k-th row in the binding's key form; none for KeyForm::None.
std::optional<QString> bindingKey(const Binding& binding, const NvCpEntry& row, int k);

// Moves a row from its text box onto an editor: the editor takes the box's
// Tag, Text and Enabled, and becomes the row's Control. False when the row has
// no text box or there is no editor.
bool moveRowToEditor(NvCpEntry& row, QObject* editor);

// Gives a control "no value": a text box is emptied; an editor, which ignores
// an empty Text, is told through its ClearValue member. False when the
// control offers neither.
bool clearControlValue(QObject* control);

// Register and Deregister of a store control (XPrinter1, XPrinter2), called by
// member name: by the editor's UCPT_Name, or by its UCPT_Format when byFormat.
// False when the store refused or is missing.
bool registerWithStore(QObject* store, QObject* editor, bool byFormat = false);
bool deregisterFromStore(QObject* store, QObject* editor);

// Runs bindings over a window's table and controls. A step that fails (no such
// row or editor, a member the editor lacks, a value it refuses) is reported
// through `logError` with the editor and member named, and the binding goes
// on with the next step: the window stays usable and says what failed.
class Binder {
public:
    struct Context {
        NvCpTable& table;
        const ControlArrays& controls;
        QObject* store = nullptr;   // XPrinter1
        QString displayFormat;      // the window's MeasureFormat
        std::function<void(const QString&)> logError;
    };
    explicit Binder(Context context);
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    void run(const Binding& binding);

private:
    struct Target {
        int k = 0;
        int row = -1;
        QObject* editor = nullptr;
        const QString* array = nullptr;  // the binding's editor (array) name
        int index = -1;                  // the element of the array; -1: a single control
        // "TEMP_UNI1(3)" or "TIMESEC1", as the log names the editor.
        QString editorName() const;
    };
    QVector<Target> targets(const Binding& binding);
    void apply(BindStep step, const Binding& binding, const Target& t);
    void set(const Target& t, const char* member, const QVariant& value);
    void setText(const Target& t, const QString& text);
    void finish(const Binding& binding, const Target& t);

    Context m;
    RefusalWatch m_refusals;
};

} // namespace fw
