/*
 * Describes a time in seconds to FixedPointEditor through one table of limits, step and pattern,
 * and adds a long description text of its own. Reading, checking and showing the value is left to
 * the base class.
 */
#include "controls/editors/TIMESEC.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_time_sec", 107, "UCPTTimeSec", "UCPTTimeSec_", {1305, 345}};

// The invalid value lies one step above the maximum: at 0.1 per step 6553.4 is raw 65534, and
// 6553.5 is raw 65535, the 0xFFFF of the description. The default limits span the whole type
// range.
const FixedPointType constants{
    .typeMin = 0_fx,
    .typeMax = 6553.4_fx,
    .invalid = 6553.5_fx,
    .resolution = 0.1_fx,
    .offset = 0_fx,
    .rawMin = Int32Min,
    .rawMax = Int32Max,
    .unit = Second,
    .pattern = u"+###0.0",
    .fieldLength = 7,
    .defaultMin = 0_fx,
    .defaultMax = 6553.4_fx,
};

const ControlClass registration("TIMESEC", &createOf<TIMESEC>);
} // namespace

TIMESEC::TIMESEC(QWidget* parent) : FixedPointEditor(identity, constants, parent) {}

QString TIMESEC::descriptor() const
{
    // The 64 blanks place (0xFFFF) under the heading Invalid Value, and the 8 blanks after it fill
    // that row to 80 characters.
    return descriptorText({
        descriptorRuler(),
        QStringLiteral(" SCPT/UCPT     Index Measurement         Type Category          Type Size       "),
        QStringLiteral(" SCPTmaxSendTime 49  SNVT_time_sec       unsigned long             2 byte       "),
        QStringLiteral(" SCPTminSendTime 52  SNVT_time_sec       unsigned long             2 byte       "),
        QStringLiteral(" SCPTdelayTime   96  SNVT_time_sec       unsigned long             2 byte       "),
        descriptorRuler(),
        QStringLiteral(" Valid Type Range    Type Resolution     Units                  Invalid Value   "),
        QStringLiteral("   0...6,553.4          0.1             seconds                  65,535         "),
        QString(64, QLatin1Char(' ')) + QStringLiteral("(0xFFFF)") + QString(8, QLatin1Char(' ')),
        descriptorRuler(),
        QStringLiteral(" Raw Range           Scale Factors       File Name              Default Value   "),
        QStringLiteral("   0...65534           1,-1,0              N/A                 manuf. defined  "),
        QStringLiteral(" (0x00...0x0FFFE)    S=a*10 ^ (R+c)                                      "),
        descriptorRuler(),
    });
}

} // namespace orvalis
