/*
 * Checks a display control that takes a number in a system unit, shows it as a caption in a
 * display unit and reads the system value back out of that caption. Most tests fix the locale,
 * bind both formats, write a text and compare caption, text and recorded signals. Others cover
 * format switches, the tool tip, the members visible to the meta-object system, the colour and the
 * round trip through a property bag.
 */
#include "../editors/EditorTest.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/NVO_T_UNI.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>

using namespace orvalistest;
using orvalis::NVO_T_UNI;

namespace {
// What a display reported while a test drove it.
struct DisplayEvents {
    // The lambdas capture this recorder, but the connections last as long as the display. The
    // recorder must therefore stay at its address, and the display must not emit either signal
    // once the recorder is gone.
    explicit DisplayEvents(NVO_T_UNI* display)
    {
        QObject::connect(display, &NVO_T_UNI::Change, display, [this](const QString& v) { changes << v; });
        QObject::connect(display, &NVO_T_UNI::PropertyChanged, display, [this](const QString& n) { marked << n; });
    }
    QStringList changes;
    QStringList marked;
};

// Both formats are set while the display still has no text, so no test value is reinterpreted.
// Their PropertyChanged signals are emitted before a caller can attach a recorder and so stay out
// of its lists.
std::unique_ptr<NVO_T_UNI> boundDisplay(const char* sys, const char* vis)
{
    auto display = std::make_unique<NVO_T_UNI>();
    display->initProperties();
    display->setVisFormat(QString::fromUtf8(vis));
    display->setSysFormat(QString::fromUtf8(sys));
    return display;
}
} // namespace

TEST(NVO_T_UNI, ShowsNetworkValuesInDisplayUnits)
{
    struct Case {
        const char* sys;
        const char* vis;
        const char* given;
        const char* caption;
        const char* text; // also the Change argument
    };
    // A #US caption is scaled and shifted, 20 * 1.8 + 32 = 68, while #US_diff only scales, 20 *
    // 1.8 = 36. Backwards, 68 under #US gives (68 - 32) / 1.8 = 20. Unreadable text counts as 0 in
    // the system unit, hence caption 32 with #US. Captions keep two decimals: 70.466 becomes
    // 70.47, yet the tie 21.125 becomes 21.12.
    const Case cases[] = {
        {"#SI", "", "21.5", "21.5", "21.5"},
        {"#SI", "", "+21.50", "21.5", "21.5"},
        {"#SI", "", "-3.25", "-3.25", "-3.25"},
        {"#SI", "", "21.125", "21.12", "21.12"},
        {"#SI", "#US", "20", "68", "20"},
        {"#SI", "#US", "21.37", "70.47", "21.37"},
        {"#SI", "#US_diff", "20", "36", "20"},
        {"#US", "", "68", "20", "68"},
        {"#US", "#US_diff", "68", "36", "68"},
        {"#US_diff", "#US", "36", "68", "36"},
        {"#US_diff", "", "36", "20", "36"},
        {"#SI", "", "700", "700", "700"}, // no range, no clamping
        {"#SI", "", "-500", "-500", "-500"},
        {"#SI", "#US", "abc", "32", "0"},
        {"#SI", "#US", "", "32", "0"},
        {"#SI", "#US", "1E3", "32", "0"}, // no exponent
    };
    LocaleGuard guard(pointLocale());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sys) + " " + c.vis + " " + c.given);
        auto display = boundDisplay(c.sys, c.vis);
        DisplayEvents events(display.get());
        display->setText(QString::fromUtf8(c.given));
        EXPECT_EQ(display->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(events.changes, QStringList{QString::fromUtf8(c.text)});
        EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
        EXPECT_EQ(display->text(), QString::fromUtf8(c.text));
    }
}

TEST(NVO_T_UNI, CommaLocale)
{
    LocaleGuard guard(commaLocale());
    auto display = boundDisplay("#SI", "#US");
    // The comma is expected both ways: 21,37 is read as 21.37, and 21.37 * 1.8 + 32 = 70.466 is
    // shown as 70,47.
    display->setText(QStringLiteral("21,37"));
    EXPECT_EQ(display->caption(), QStringLiteral("70,47"));
    EXPECT_EQ(display->text(), QStringLiteral("21,37"));
}

TEST(NVO_T_UNI, UnitSystemSwitches)
{
    LocaleGuard guard(pointLocale());
    auto display = boundDisplay("SNVT_temp#SI", "");
    EXPECT_EQ(display->sysFormat(), QStringLiteral("#SI"));
    display->setText(QStringLiteral("20"));
    // Attached after the first text, so the lists hold only what the format switches cause.
    DisplayEvents events(display.get());
    display->setVisFormat(QStringLiteral("#US"));
    EXPECT_EQ(display->caption(), QStringLiteral("68"));
    display->setVisFormat(QStringLiteral("SNVT_temp#US_diff"));
    EXPECT_EQ(display->visFormat(), QStringLiteral("#US_diff"));
    EXPECT_EQ(display->caption(), QStringLiteral("36"));
    // Text without a known suffix clears the format, and an empty format shows °C: 36 / 1.8 = 20.
    display->setVisFormat(QStringLiteral("no suffix"));
    EXPECT_EQ(display->visFormat(), QString());
    EXPECT_EQ(display->caption(), QStringLiteral("20"));
    EXPECT_TRUE(events.changes.isEmpty());
    // The system unit changes what the caption stands for, not the caption.
    display->setSysFormat(QStringLiteral("#US"));
    EXPECT_EQ(display->caption(), QStringLiteral("20"));
    EXPECT_EQ(display->text(), QStringLiteral("68"));
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("Vis_Format"), QStringLiteral("Vis_Format"),
                                          QStringLiteral("Vis_Format"), QStringLiteral("Sys_Format")}));
}

TEST(NVO_T_UNI, ToolTipNamesTheUnitSystems)
{
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("Orvalis.NVO_T_UNI")));
    auto* display = qobject_cast<NVO_T_UNI*>(widget.get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->caption(), QString());
    display->show();
    EXPECT_EQ(display->label()->toolTip(), QStringLiteral(" SYS-mode:[]  DSP-mode:[] °C"));
    display->setSysFormat(QStringLiteral("#SI"));
    display->setVisFormat(QStringLiteral("#US"));
    // The unit at the end follows the display format, not the system format, so an #SI system with
    // a #US display reads °F.
    EXPECT_EQ(display->label()->toolTip(), QStringLiteral(" SYS-mode:[#SI]  DSP-mode:[#US] °F"));
    EXPECT_EQ(display->Adjust_VisFormat(QStringLiteral("#US_diff")), QStringLiteral("#US_diff"));
    EXPECT_EQ(display->visFormat(), QStringLiteral("#US")); // stored by the caller only
    EXPECT_EQ(display->label()->toolTip(), QStringLiteral(" SYS-mode:[#SI]  DSP-mode:[#US_diff] °F"));
    // At 15 twips per pixel, 2625 / 15 = 175 and 450 / 15 = 30.
    EXPECT_EQ(display->size(), QSize(175, 30)); // 2625 × 450 twips
    EXPECT_EQ(display->label()->geometry(), QRect(0, 0, 175, 30));
}

TEST(NVO_T_UNI, IsAReadOnlyDisplayWithoutTheEditorContract)
{
    NVO_T_UNI display;
    EXPECT_TRUE(display.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(display.label()->objectName(), QStringLiteral("lblText"));
    EXPECT_EQ(display.label()->textInteractionFlags() & Qt::TextEditable, 0);
    const QMetaObject* meta = display.metaObject();
    // The meta-object returns -1 for a name it does not know, so a negative index proves the
    // member is absent. A property added under one of these names fails here.
    for (const char* member : {"UCPT_Name", "UCPT_Format", "UCPT_Option", "UCPT_Kennung", "UCPT_Descriptor",
                               "RangeMin", "RangeMax", "WarningColor", "ActiveColor", "RawValue"})
        EXPECT_LT(meta->indexOfProperty(member), 0) << member;
    EXPECT_LT(meta->indexOfMethod("Modify_byExtern(QString)"), 0);
    EXPECT_LT(meta->indexOfSignal("KeyPress(short&)"), 0);
    for (const char* member : {"Enabled", "Font", "Text", "ForeColor", "Vis_Format", "Sys_Format"})
        EXPECT_GE(meta->indexOfProperty(member), 0) << member;
    EXPECT_GE(meta->indexOfMethod("Adjust_SysFormat(QString)"), 0);
    EXPECT_GE(meta->indexOfMethod("Adjust_VisFormat(QString)"), 0);
}

TEST(NVO_T_UNI, ForeColorIsNeitherStoredNorMarked)
{
    NVO_T_UNI display;
    DisplayEvents events(&display);
    // The low byte of the colour number is red, so 255 must reach the label palette as (255, 0,
    // 0).
    display.setProperty("ForeColor", 255u);
    EXPECT_EQ(display.foreColor(), lns::ColorNumber(255));
    EXPECT_EQ(display.label()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(events.marked.isEmpty());
    lns::PropertyBag bag;
    display.writeProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("ForeColor")));
}

TEST(NVO_T_UNI, PropertyBag)
{
    LocaleGuard guard(pointLocale());
    auto display = boundDisplay("#SI", "#US");
    display->setLabelEnabled(true);
    display->setText(QStringLiteral("20"));
    lns::PropertyBag bag;
    display->writeProperties(bag);
    // Enabled, Text and Font account for all three entries, so neither format is stored. That is
    // why the loaded display shows 68 with an empty display format.
    EXPECT_EQ(bag.names().size(), 3);
    EXPECT_TRUE(bag.read(QStringLiteral("Enabled")).toBool());
    EXPECT_EQ(bag.read(QStringLiteral("Text")).toString(), QStringLiteral("68")); // as shown
    EXPECT_TRUE(bag.contains(QStringLiteral("Font")));

    // A loaded display starts with empty unit systems and the stored caption.
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("NVO_T_UNI"), nullptr, &bag));
    auto* loaded = qobject_cast<NVO_T_UNI*>(widget.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->caption(), QStringLiteral("68"));
    EXPECT_EQ(loaded->visFormat(), QString());
    EXPECT_TRUE(loaded->labelEnabled());

    // Without values: disabled, the caption and the font it has.
    lns::PropertyBag sparse{{QStringLiteral("Font"), QStringLiteral("Arial")}};
    NVO_T_UNI plain;
    // Copied before loading, because the Font entry in the bag is a plain string and must leave
    // the label font as it was.
    const QFont font = plain.labelFont();
    plain.readProperties(sparse);
    EXPECT_FALSE(plain.labelEnabled());
    EXPECT_EQ(plain.caption(), QString());
    EXPECT_EQ(plain.labelFont(), font);
}
