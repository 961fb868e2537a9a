/*
 * Checks the factory that creates editors by name and the help texts attached to their members.
 * Controls are held as plain QWidgets and read through Qt properties, so the tests need no editor
 * class.
 */
#include "EditorTest.h"
#include "controls/editors/ControlFactory.h"

#include <memory>

TEST(ControlFactory, CreatesByClassNameOrProgIdWithTheDefaultsOrABag)
{
    // The three names cover a bare class name, one with its prefix, and one in lower case. The
    // unique_ptr deletes each control, which has no parent.
    for (const char* name : {"TIMESEC", "Orvalis.LEVPERCENT", "orvalis.strasc"}) {
        std::unique_ptr<QWidget> control(orvalis::createControl(QString::fromLatin1(name)));
        ASSERT_TRUE(control) << name;
        EXPECT_FALSE(control->property("UCPT_Name").toString().isEmpty()) << name;
    }
    EXPECT_EQ(orvalis::createControl(QStringLiteral("NOSUCH")), nullptr);

    // The value is full of separators and must come back from the loaded control unchanged.
    lns::PropertyBag bag{{"UCPT_Name", "Temp[0]:nciMaxSendT|F:1/C:0:49"}};
    std::unique_ptr<QWidget> loaded(orvalis::createControl(QStringLiteral("TIMESEC"), nullptr, &bag));
    EXPECT_EQ(loaded->property("UCPT_Name").toString(), QStringLiteral("Temp[0]:nciMaxSendT|F:1/C:0:49"));
    EXPECT_TRUE(orvalis::controlClasses().contains(QStringLiteral("STRASC")));
}

TEST(ControlFactory, MembersCarryTheirHelpTexts)
{
    std::unique_ptr<QWidget> time(orvalis::createControl(QStringLiteral("TIMESEC")));
    std::unique_ptr<QWidget> text(orvalis::createControl(QStringLiteral("STRASC")));
    // The leading blank belongs to the help text, as the comparison is exact.
    EXPECT_EQ(orvalis::memberHelp(time.get(), "UCPT_Option"), QStringLiteral(" UCPT-Erweiterung"));
    EXPECT_EQ(orvalis::memberHelp(time.get(), "UCPT_Format"), QString()); // the time editor has none
    EXPECT_EQ(orvalis::memberHelp(text.get(), "UCPT_Format"),
              QStringLiteral("UCPT-Format (Bei optionaler Verwendung als UCPT)"));
    EXPECT_EQ(orvalis::memberHelp(time.get(), "WarningColor"),
              QStringLiteral("Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. "));
}
