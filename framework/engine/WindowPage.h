#pragma once
// A window page as a placement table: which controls lie on one tab, where
// (in twips, measured from the tab control's top-left corner, tab captions
// included) and as which element of which control array.
#include "common/PropertyBag.h"

#include <QString>
#include <QVector>

namespace fw {

// Classes the framework builds itself; any other class comes from the
// profile's control factory.
namespace ControlClass {
inline const QString Label = QStringLiteral("Label");
inline const QString TextBox = QStringLiteral("TextBox");
inline const QString Button = QStringLiteral("CommandButton");
// A box drawn around controls that belong together; placed behind them.
// Its caption, if any, stands in its top edge.
inline const QString Frame = QStringLiteral("Frame");
// A horizontal line across a page.
inline const QString Line = QStringLiteral("Line");
// The maker's logo ("Picture1").
inline const QString Logo = QStringLiteral("Logo");
// The device-image control: named by the placement's array, its size is the
// placement's, its tool tip the placement's.
inline const QString DeviceImage = QStringLiteral("DeviceImage");
} // namespace ControlClass

struct PagePlacement {
    QString className;        // ControlClass::... or an editor class ("TIMESEC")
    QString array;            // control array ("txtCp", "lblNv") or the control's name
    int index = -1;           // element of the array; -1: a single control named `array`
    int left = 0, top = 0, width = 0, height = 0;   // twips
    QString caption;          // labels, buttons and frames; "{n}" is the page's channel number
    bool visible = true;
    bool enabled = true;
    QString toolTip;          // kept exactly, blanks included
    // The design-time properties the window stores for this control (ranges,
    // option captions, tool tips of options); the control reads them when it
    // is created. Only for controls of the profile's factory.
    lns::PropertyBag design;
};

// One placement, as a page table writes it.
inline PagePlacement place(const QString& className, const QString& array, int index, int left, int top, int width,
                           int height, const QString& caption = {})
{
    PagePlacement p;
    p.className = className;
    p.array = array;
    p.index = index;
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.caption = caption;
    return p;
}

struct WindowPage {
    QString tab;              // caption of the tab the page lies on
    QVector<PagePlacement> controls;
};

// A repeated page: the template's placements on the tab `tab`, each array
// index moved on by `indexOffset` (-1 stays a single control), "{n}" in
// captions and tool tips replaced by `channel`.
WindowPage repeatPage(const WindowPage& pageTemplate, const QString& tab, int channel, int indexOffset);

} // namespace fw
