#include "SorvikProfile.h"

#include "SorvikBinding.h"
#include "SorvikPages.h"
#include "SorvikTable.h"
#include "controls/editors/ControlFactory.h"
#include "store/XPrinter.h"

#include "framework/DeviceImage.h"
#include "framework/registration/ResourceFiles.h"

#include <QFrame>
#include <QLabel>

namespace sorvik {

namespace {

// The design-time values the window stores for its controls, by class.
const lns::PropertyBag* designValues(const QString& className)
{
    static const lns::PropertyBag selector{{"Caption_0", "ON"}, {"Caption_1", "OFF"}, {"Info_0", "ON"}, {"Info_1", "OFF"}};
    static const lns::PropertyBag sensorTable{{"LabelSensorType", "Def Sensor"}, {"LabelMessType", "Def Mess"}, {"Text", ""}};
    static const lns::PropertyBag display{{"Text", "0"}};
    if (className == QLatin1String("SHAPE_LEVDISC_ON_OFF"))
        return &selector;
    if (className == QLatin1String("UCPTSensorTab"))
        return &sensorTable;
    if (className == QLatin1String("NVO_T_UNI"))
        return &display;
    return nullptr;
}

QWidget* createControl(const QString& className, QWidget* parent)
{
    if (className == QLatin1String("Pelmark.XPrinter"))
        return new pelmark::XPrinter(parent);
    if (className == QLatin1String("DeviceImage"))
        return new fw::DeviceImage(QStringLiteral("ZEVRavlin_QORV_US1"), 2100, 2910,
                                   QStringLiteral("virtual QORV device"), QStringLiteral("KT-Sorvik"), parent);
    if (className == QLatin1String("Logo")) {
        auto* logo = new QLabel(QStringLiteral("TALV\nLinwave"), parent);
        logo->setAlignment(Qt::AlignCenter);
        logo->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79;"));
        return logo;
    }
    if (className == QLatin1String("Frame") || className == QLatin1String("Line")) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(className == QLatin1String("Frame") ? QFrame::Box : QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        frame->lower();   // behind the controls placed on it
        return frame;
    }
    return orvalis::createControl(className, parent, designValues(className));
}

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = [] { return tableRows(); };
    p.pages = windowPages();
    p.windowControls = {fw::place(QStringLiteral("DeviceImage"), QStringLiteral("ZEVRavlin_QORV_US1"), -1, 100, 1320, 2220, 2910),
                        fw::place(QStringLiteral("Logo"), QStringLiteral("Picture1"), -1, 240, 5520, 1815, 1095)};
    p.createControl = createControl;
    p.bind = InitUCPTControls;
    p.endDevice = EndDevice;
    p.setDisplayMode = SetDisplayMode;
    p.checkResourceFiles = fw::CheckResourceFiles;
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace sorvik
