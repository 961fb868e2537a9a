// The demo devices (platform/demo/*.json) hold their values as the platform
// hands them out: each one loaded into a network and read back through the
// Object Server equals the text the plug-ins' editors write back for it, in
// one form per type, so a value read from a demo device and written back
// unchanged is the same text.
#include "ServerFixture.h"

#include "controls/core/StateText.h"
#include "controls/editors/SWITCH.h"
#include "platform/objectserver/CpPath.h"

#include <QDir>

using lnstest::ServerFixture;

namespace {

QString demoFile(const char* program)
{
    return QDir(QStringLiteral(LNS_SOURCE_DIR "/platform/demo")).filePath(QLatin1String(program) + ".json");
}

// A switch value as the switch editor writes it back: "+100.0 1".
QString switchForm(const QString& value)
{
    orvalis::SWITCH editor;
    editor.setText(value);
    return editor.text();
}

// A state value in the state editor's canonical form: sixteen flags joined
// by ",", no comma after the last ("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"); a text
// that holds no sixteen flags stays as it is, for the comparison to show it.
QString stateForm(const QString& value)
{
    const auto bits = orvalis::readStateFlags(orvalis::trimmedStateText(value));
    return bits ? orvalis::stateTextOf(*bits).chopped(1) : value;
}

bool isStateText(const QString& value) { return value.size() >= 31 && orvalis::readStateFlags(value).has_value(); }

// The form the platform hands a value of that type out in. Other types: the
// text as the description gives it.
QString handedOutForm(const QString& typeName, const QString& value)
{
    if (typeName == QLatin1String("SNVT_switch"))
        return switchForm(value);
    if (typeName == QLatin1String("SNVT_state") || isStateText(value))
        return stateForm(value);
    return value;
}

QString cpPathOf(const lns::CpDefinition& cp)
{
    const QString owner = cp.owner.toText();
    return (owner.isEmpty() ? QString() : owner + QLatin1Char('/'))
           + QStringLiteral("C:%1:%2").arg(cp.scope).arg(cp.typeIndex);
}

// The state word of the inputs, "nvoIn_state": bit i is the state of the i-th
// switch output listed before it, the i-th input's value.
std::optional<QString> inputsStateWord(const lns::InterfaceDefinition& d)
{
    quint16 bits = 0;
    int input = 0;
    for (const lns::NvDefinition& nv : d.networkVariables) {
        if (nv.name == QLatin1String("nvoIn_state"))
            return orvalis::stateTextOf(bits).chopped(1);
        if (nv.typeName == QLatin1String("SNVT_switch") && nv.direction == lns::NvDirection::Output) {
            if (nv.value.section(QLatin1Char(' '), 1, 1) == QLatin1String("1"))
                bits |= quint16(1u << input);
            ++input;
        }
    }
    return std::nullopt;
}

class DemoDescriptions : public ServerFixture {};

} // namespace

TEST_F(DemoDescriptions, EveryValueReadsBackInTheFormThePlatformHandsOut)
{
    const char* programs[] = {"KT-Bramis", "KT-Fenrik", "KT-Gostan", "KT-Helvik", "KT-Justro", "KT-Mendra", "KT-Nurvel",
                              "KT-Orbax",  "KT-Pradun", "KT-Sorvik", "KT-Varnel", "KT-Wesmor", "KT-Zeltra"};
    EXPECT_EQ(QDir(QStringLiteral(LNS_SOURCE_DIR "/platform/demo")).entryList({"*.json"}, QDir::Files).size(),
              std::size(programs))
        << "a demo description this table does not name";
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        lns::DeviceDescription d;
        QString error;
        ASSERT_TRUE(lns::DeviceDescription::readFile(demoFile(program), &d, &error)) << error.toStdString();
        const lns::AppDevice demo = lns::addAppDevice(system, QStringLiteral("Demo/") + QLatin1String(program), d);
        const auto nvs = demo.Interface().NetworkVariables();
        for (const lns::NvDefinition& nv : d.definition.networkVariables) {
            const QString read = nvs.Item(nv.index).Value();
            EXPECT_EQ(read.toStdString(), handedOutForm(nv.typeName, read).toStdString())
                << nv.name.toStdString() << " (" << nv.typeName.toStdString() << ")";
        }
        for (const lns::CpDefinition& cp : d.definition.configProperties) {
            const auto property = lns::findConfigProperty(demo.Interface(), cpPathOf(cp));
            ASSERT_TRUE(property.has_value()) << cpPathOf(cp).toStdString();
            const QString read = property->Value();
            EXPECT_EQ(read.toStdString(), handedOutForm(QString(), read).toStdString()) << cp.name.toStdString() << " of " << cpPathOf(cp).toStdString();
        }
        if (const auto word = inputsStateWord(d.definition)) {
            const auto state = std::find_if(d.definition.networkVariables.cbegin(), d.definition.networkVariables.cend(),
                                            [](const lns::NvDefinition& nv) { return nv.name == "nvoIn_state"; });
            EXPECT_EQ(nvs.Item(state->index).Value().toStdString(), word->toStdString()) << "nvoIn_state and the inputs' switch outputs";
        }
    }
}
