#pragma once
// The digital input modules with counters: one device module for several
// programs. Every input n has a switch output nvoDiValue_n and a counter
// output nvoDiValueCnt_n; the node object carries the send times, one invert
// bit per input and the counter's send-on-delta. Table, pages and binding
// follow from the number of inputs and how many inputs share a tab.
#include "framework/engine/BindingList.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/engine/NvCpTable.h"
#include "framework/engine/WindowPage.h"

#include <QStringList>

namespace profiles {

struct CounterInputModule {
    int inputs = 0;          // N
    int inputsPerTab = 0;    // inputs on one "DigIn a - b" tab
    int switchBoxLeft = 1800;
    QString deviceImage;     // the device-image control's name
    QString deviceToolTip;
    fw::MenuVariant menu = fw::MenuVariant::Plain;
};

// 8 + 2N rows: the node rows, nvoIn_state (NV 3 + 2N), then two rows per input.
QVector<fw::RowSpec> counterInputRows(const CounterInputModule& module);
// "Information", one "DigIn a - b" tab per inputsPerTab inputs, "Copyright".
QStringList counterInputTabs(const CounterInputModule& module);
// One "1" per input, "0" for the other bits: "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0".
QString invertMask(int inputs);

QVector<fw::WindowPage> counterInputPages(const CounterInputModule& module);
// The four node-object properties on their editors, all registered.
QVector<fw::Binding> counterInputBindings(const CounterInputModule& module);

fw::DeviceProfile counterInputProfile(const CounterInputModule& module);

} // namespace profiles
