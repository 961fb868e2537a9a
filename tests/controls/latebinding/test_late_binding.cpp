// Only Qt and GoogleTest: no header of the editor library.
#include <QApplication>
#include <QLibrary>
#include <QLocale>
#include <QMetaMethod>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using CreateControl = QWidget* (*)(const char*, QWidget*);

// Returns the library's factory function, or null if it can't be resolved. The library object is
// static, so it is loaded once and serves later calls. A failed load is recorded without ending
// the test, which is why the caller has to check the pointer. The cast checks nothing, so
// CreateControl must match the exported function exactly.
CreateControl factory()
{
    static QLibrary library(QStringLiteral(ORVALIS_LIBRARY));
    if (!library.isLoaded() && !library.load())
        ADD_FAILURE() << library.errorString().toStdString();
    return reinterpret_cast<CreateControl>(library.resolve("orvalis_create_control"));
}

// Calls the method by name through the meta-object. If there is no such method, the expectation
// fails and taken stays false.
bool modifyByExtern(QObject* control, const QString& value)
{
    bool taken = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(control, "Modify_byExtern", Q_RETURN_ARG(bool, taken), Q_ARG(QString, value)));
    return taken;
}

// Counts a signal by its signature, through a dynamic slot-less connection.
class Counter : public QObject {
public:
    int count = 0;
    QList<QVariant> arguments;
    int qt_metacall(QMetaObject::Call call, int id, void** args) override
    {
        // The base class handles its own methods and subtracts their number, so 0 afterwards means
        // the first method beyond QObject's, the one that listen connects to. args[0] is the place
        // for a return value, and the signal's first argument is args[1].
        id = QObject::qt_metacall(call, id, args);
        if (id == 0 && call == QMetaObject::InvokeMetaMethod) {
            ++count;
            arguments.append(m_keyCode ? QVariant(*static_cast<short*>(args[1]))
                                       : QVariant(*static_cast<QString*>(args[1])));
        }
        // One method is used up here, so the id is lowered by one, as the base call does for its
        // own methods.
        return id - 1;
    }
    // Use one Counter for one signal: m_keyCode decides how the argument is cast, and a second
    // call would overwrite it. The signature must be in Qt's normalised form, or indexOfSignal
    // returns -1 and the result is false.
    bool listen(QObject* sender, const char* signature)
    {
        const int index = sender->metaObject()->indexOfSignal(signature);
        if (index < 0)
            return false;
        m_keyCode = sender->metaObject()->method(index).parameterTypeName(0) == "short&";
        return QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount());
    }

private:
    bool m_keyCode = false; // KeyPress(short&) or Change(QString)
};

} // namespace

TEST(LateBinding, AnEditorMadeByTheFactoryIsDrivenByMemberName)
{
    const CreateControl create = factory();
    ASSERT_NE(create, nullptr);
    std::unique_ptr<QWidget> editor(create("Orvalis.TIMESEC", nullptr));
    ASSERT_TRUE(editor);
    EXPECT_EQ(create("Orvalis.NOSUCH", nullptr), nullptr);

    EXPECT_EQ(editor->property("UCPT_Name").toString(), QStringLiteral("UCPTTimeSec_"));
    EXPECT_EQ(editor->property("UCPT_Format").toString(), QStringLiteral("UCPTTimeSec"));
    EXPECT_TRUE(editor->property("UCPT_Descriptor").toString().endsWith(QLatin1String("\r\n")));

    Counter keys;
    Counter changes;
    ASSERT_TRUE(keys.listen(editor.get(), "KeyPress(short&)"));
    ASSERT_TRUE(changes.listen(editor.get(), "Change(QString)"));

    // The editor reads and writes the system locale's decimal mark (this
    // program has no locale seam of its own to fix it).
    const QString mark = QLocale::system().decimalPoint();
    // Takes the text by value, so replace works on a copy and the literals can be written with a
    // point.
    auto local = [&](QString text) { return text.replace(QLatin1Char('.'), mark); };
    EXPECT_TRUE(editor->setProperty("Text", local("12.34")));
    EXPECT_EQ(editor->property("Text").toString(), local("+12.3"));
    EXPECT_EQ(editor->property("RawValue").toString(), QStringLiteral("123"));
    ASSERT_EQ(changes.arguments.size(), 1);
    EXPECT_EQ(changes.arguments[0].toString(), QStringLiteral("123"));
    EXPECT_EQ(keys.count, 0);

    EXPECT_TRUE(modifyByExtern(editor.get(), local("+12.3"))); // equal: nothing happens
    EXPECT_EQ(keys.count, 0);
    EXPECT_EQ(editor->property("ForeColor").toUInt(), 0u);

    EXPECT_TRUE(modifyByExtern(editor.get(), QStringLiteral("20")));
    EXPECT_EQ(editor->property("Text").toString(), local("+20.0"));
    EXPECT_EQ(keys.arguments, QList<QVariant>{QVariant(short(0))});
    EXPECT_EQ(editor->property("ForeColor").toUInt(), 255u);

    // The host's Apply resets the colour by name.
    EXPECT_TRUE(editor->setProperty("ForeColor", 0x80000012u));
    EXPECT_EQ(editor->property("ForeColor").toUInt(), 0x80000012u);
}

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed. A value already set in the
    // environment is kept, and without one the tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
