#include "EditorTest.h"
#include "controls/editors/ControlFactory.h"

#include <memory>

TEST(ControlFactory, CreatesByClassNameOrProgIdWithTheDefaultsOrABag)
{
    for (const char* name : {"TIMESEC", "Orvalis.LEVPERCENT", "orvalis.strasc"}) {
        std::unique_ptr<QWidget> control(orvalis::createControl(QString::fromLatin1(name)));
        ASSERT_TRUE(control) << name;
        EXPECT_FALSE(control->property("UCPT_Name").toString().isEmpty()) << name;
    }
    EXPECT_EQ(orvalis::createControl(QStringLiteral("NOSUCH")), nullptr);

    lns::PropertyBag bag{{"UCPT_Name", "Temp[0]:nciMaxSendT|F:1/C:0:49"}};
    std::unique_ptr<QWidget> loaded(orvalis::createControl(QStringLiteral("TIMESEC"), nullptr, &bag));
    EXPECT_EQ(loaded->property("UCPT_Name").toString(), QStringLiteral("Temp[0]:nciMaxSendT|F:1/C:0:49"));
    EXPECT_TRUE(orvalis::controlClasses().contains(QStringLiteral("STRASC")));
}
