/*
 * Checks which controls XPrinter takes into its registry, under which key, and what it shows while
 * tracing. The key is the name or, on request, the format, and the mode of the last registration
 * also decides how a removal looks up its control. A table of steps runs against fresh stores; the
 * other tests use fake editors, plain objects with dynamic properties and two controls declared
 * here. Those two carry Q_OBJECT in a source file, so the moc output must be included at its end.
 */
#include "StoreFixture.h"

#include <QMetaClassInfo>
#include <QVariant>

using namespace storetest;

namespace {

class Registration : public StoreFixture {};

// One step of a registration case: register (by name or format) or deregister
// control `control` and expect `result`.
struct Step {
    enum Op { ByName, ByFormat, Deregister } op;
    int control;
    bool result;
};

// The steps run in order on one store, each building on the last. The count at the end also
// catches a refused step that changed the registry.
struct RegistrationCase {
    const char* what;
    QList<QStringList> controls;  // name, format per control
    QList<Step> steps;
    int count;                    // registrations afterwards
};

TEST_F(Registration, RegistryIsKeyedWithoutRegardToCase)
{
    // In the key mode case, a is stored under its name a, then b under its format fb. From then on
    // lookups go by format: a is sought as fa and missed, b as fb and removed, which leaves 1.
    // With a and A, a control never registered removes the other's entry, because keys are
    // compared and not objects.
    const RegistrationCase cases[] = {
        {"the same control twice", {{"Node:a|1", "UCPTa"}}, {{Step::ByName, 0, true}, {Step::ByName, 0, false}}, 1},
        {"names differing only in case", {{"Node:Delay|1", "UCPTa"}, {"NODE:DELAY|1", "UCPTb"}},
         {{Step::ByName, 0, true}, {Step::ByName, 1, false}}, 1},
        {"same format, different names, by name", {{"a", "UCPTSensorTab"}, {"b", "UCPTSensorTab"}},
         {{Step::ByName, 0, true}, {Step::ByName, 1, true}}, 2},
        {"two tables by format", {{"a", "UCPTSensorTab"}, {"b", "ucptsensortab"}},
         {{Step::ByFormat, 0, true}, {Step::ByFormat, 1, false}}, 1},
        {"register, deregister, register again", {{"a", "f"}},
         {{Step::ByName, 0, true}, {Step::Deregister, 0, true}, {Step::ByName, 0, true}}, 1},
        {"deregistering a control not registered", {{"a", "f"}, {"b", "g"}},
         {{Step::ByName, 0, true}, {Step::Deregister, 1, false}}, 1},
        {"deregistering finds the entry by key alone", {{"a", "f"}, {"A", "g"}},
         {{Step::ByName, 0, true}, {Step::Deregister, 1, true}}, 0},
        {"the last key mode decides: A by name is looked up by its format", {{"a", "fa"}, {"b", "fb"}},
         {{Step::ByName, 0, true}, {Step::ByFormat, 1, true}, {Step::Deregister, 0, false}, {Step::Deregister, 1, true}},
         1},
        {"order kept after a removal", {{"a", "f"}, {"b", "f"}, {"c", "f"}},
         {{Step::ByName, 0, true}, {Step::ByName, 1, true}, {Step::ByName, 2, true}, {Step::Deregister, 1, true}}, 2},
    };
    for (const auto& c : cases) {
        pelmark::XPrinter store;
        // Declared after the store, so the editors are destroyed before it, some while still
        // registered.
        std::vector<std::unique_ptr<FakeEditor>> controls;
        for (const QStringList& nf : c.controls)
            controls.push_back(std::make_unique<FakeEditor>(nf[0], nf[1], "v"));
        for (const Step& s : c.steps) {
            FakeEditor* e = controls[s.control].get();
            const bool got = s.op == Step::ByName ? store.Register(e)
                : s.op == Step::ByFormat         ? store.Register(e, true)
                                                 : store.Deregister(e);
            EXPECT_EQ(got, s.result) << c.what << ", step on control " << s.control;
        }
        EXPECT_EQ(store.registeredCount(), c.count) << c.what;
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Each member is left out in turn, in both key modes. The descriptor is required as well, although
// its value is read only while tracing.
TEST_F(Registration, AControlLackingAMemberIsRefused)
{
    const char* members[] = {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor", "Text"};
    for (const char* missing : members) {
        QObject control;
        for (const char* m : members)
            if (qstrcmp(m, missing) != 0)
                control.setProperty(m, QStringLiteral("x"));
        EXPECT_FALSE(printer.Register(&control)) << missing;
        EXPECT_FALSE(printer.Register(&control, true)) << missing;
    }
    EXPECT_FALSE(printer.Register(nullptr));
    EXPECT_EQ(printer.registeredCount(), 0);
}

// ModifyByExtern is not asked for at registration: this object has none and is accepted. The lack
// shows only at a load.
TEST_F(Registration, MembersAreFoundByNameAsDynamicPropertiesToo)
{
    QObject control;
    for (const char* m : {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor", "Text"})
        control.setProperty(m, QStringLiteral("x"));
    EXPECT_TRUE(printer.Register(&control));
}

// A refused repeat shows the four members again, with the count unchanged; a removal shows its
// result alone. The blanks around the = differ between the two key modes and belong to the
// expected text.
TEST_F(Registration, TraceModeShowsTheMembersAndTheCount)
{
    printer.setTrace(true);
    auto& a = editor("Node:a|F:0/C:0:49", "UCPTTimeSec", "1.5", "line\r\n");
    ASSERT_TRUE(printer.Register(&a));
    EXPECT_FALSE(printer.Register(&a));
    auto& b = editor("b", "UCPTSensorTab", "t", "d\r\n");
    ASSERT_TRUE(printer.Register(&b, true));
    ASSERT_TRUE(printer.Deregister(&b));
    EXPECT_FALSE(printer.Deregister(&b));
    EXPECT_EQ(boxes.texts(), (QStringList{
        "Name: Node:a|F:0/C:0:49", "Format: UCPTTimeSec", "Descriptor: \r\nline\r\n", "Wert.1.5",
        "Register by NAME's =True - Anzahl 1",
        "Name: Node:a|F:0/C:0:49", "Format: UCPTTimeSec", "Descriptor: \r\nline\r\n", "Wert.1.5",
        "Register by NAME's=False - Anzahl 1",
        "Name: b", "Format: UCPTSensorTab", "Descriptor: \r\nd\r\n", "Wert.t",
        "Register by FORMAT's = True - Anzahl 2",
        "Deregister True - Anzahl 1",
        "Deregister False - Anzahl 1"}));
}

TEST_F(Registration, TraceOfAControlLackingAMemberStopsAtThatMember)
{
    printer.setTrace(true);
    QObject control;
    // The name is read first, so the missing format ends the trace after one box. The refusal box
    // says NAME's although registration by format was asked for.
    control.setProperty("UCPT_Name", "n");
    EXPECT_FALSE(printer.Register(&control, true));
    EXPECT_EQ(boxes.texts(), (QStringList{"Name: n", "Register by NAME's=False - Anzahl 0"}));
}

// The dead control's entry still holds the key a, so it counts and blocks a newcomer of that name.
// Deregistering the newcomer frees the key without touching the dead object.
TEST_F(Registration, ADestroyedControlStaysRegisteredButCountsAsMissing)
{
    auto gone = std::make_unique<FakeEditor>("a", "f", "1");
    ASSERT_TRUE(printer.Register(gone.get()));
    gone.reset();
    EXPECT_EQ(printer.registeredCount(), 1);
    auto& same = editor("a", "f", "2");
    EXPECT_FALSE(printer.Register(&same));
    EXPECT_TRUE(printer.Deregister(&same));  // removes the entry under "a"
    EXPECT_TRUE(printer.Register(&same));
}

TEST_F(Registration, TraceModeComesFromThePropertyBag)
{
    struct BagCase {
        lns::PropertyBag bag;
        bool trace;
    };
    // Off is the default for an empty bag. German and English words, numbers as text (-1 on, 0
    // off) and a real bool are all understood.
    const BagCase cases[] = {
        {{}, false},
        {{{"trace", "Falsch"}}, false},
        {{{"Trace", "False"}}, false},
        {{{"Trace", "Wahr"}}, true},
        {{{"Trace", "True"}}, true},
        {{{"Trace", true}}, true},
        {{{"Trace", "-1"}}, true},
        {{{"Trace", "0"}}, false},
    };
    for (const auto& c : cases) {
        pelmark::XPrinter store;
        store.readProperties(c.bag);
        EXPECT_EQ(store.Trace(), c.trace) << c.bag.read("Trace").toString().toStdString();
        lns::PropertyBag saved;
        store.writeProperties(saved);
        pelmark::XPrinter reloaded;
        reloaded.readProperties(saved);
        EXPECT_EQ(reloaded.Trace(), c.trace);
        EXPECT_EQ(saved.contains("Trace"), c.trace) << "only a value that differs from off is stored";
    }
}

TEST_F(Registration, MembersReachableByName)
{
    auto& a = editor("a", "f", "1");
    bool ok = false;
    // invokeMethod's own result tells whether the method was found and called; ok holds what
    // Register answered. The names are strings, so a renamed member fails here at run time, not in
    // the compiler.
    ASSERT_TRUE(QMetaObject::invokeMethod(&printer, "Register", Q_RETURN_ARG(bool, ok), Q_ARG(QObject*, &a)));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(QMetaObject::invokeMethod(&printer, "Deregister", Q_RETURN_ARG(bool, ok), Q_ARG(QObject*, &a)));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(printer.setProperty("Trace", true));
    EXPECT_TRUE(printer.property("Trace").toBool());
    EXPECT_GE(printer.metaObject()->indexOfMethod("Save_Click()"), 0);
    EXPECT_GE(printer.metaObject()->indexOfMethod("Load_Click()"), 0);
    EXPECT_GE(printer.metaObject()->indexOfSignal("SetDevice(QString&,QString&)"), 0);
    const QMetaObject* meta = printer.metaObject();
    EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo("ProgID")).value(), "Pelmark.XPrinter");
}

TEST_F(Registration, TheControlKeepsItsSmallFixedSize)
{
    // resize() must have no effect. A twip is 1/1440 inch, so at 96 pixels per inch a pixel has 15
    // twips, and 480 / 15 = 32.
    printer.resize(300, 200);
    EXPECT_EQ(printer.size(), QSize(32, 32));  // 480 twips
}

// A control whose four members are declared text properties, counting how
// often each getter runs; `Text` can be declared with another type.
class CountingControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UCPT_Name READ name)
    Q_PROPERTY(QString UCPT_Format READ format)
    Q_PROPERTY(QString UCPT_Descriptor READ descriptor)
    Q_PROPERTY(QString Text READ text)

public:
    QString name() const { return ++reads["UCPT_Name"], QStringLiteral("n"); }
    QString format() const { return ++reads["UCPT_Format"], QStringLiteral("f"); }
    QString descriptor() const { return ++reads["UCPT_Descriptor"], QStringLiteral("d"); }
    QString text() const { return ++reads["Text"], QStringLiteral("t"); }

    // Mutable because the getters are const. operator[] creates a key on first use, so a member
    // never read is absent rather than 0.
    mutable QHash<QByteArray, int> reads;
};

// A control whose Text has no text form: the member is there but unreadable as text.
class ListTextControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UCPT_Name READ name)
    Q_PROPERTY(QString UCPT_Format READ name)
    Q_PROPERTY(QString UCPT_Descriptor READ name)
    Q_PROPERTY(QVariantList Text READ text)

public:
    QString name() const { return QStringLiteral("n"); }
    QVariantList text() const { return {QVariantList{1}}; }
};

TEST_F(Registration, TheDescriptorIsNotBuiltUnlessTracing)
{
    CountingControl control;
    ASSERT_TRUE(printer.Register(&control));
    // Comparing the whole hash demands exactly one read of each listed member and none of the
    // descriptor.
    EXPECT_EQ(control.reads, (QHash<QByteArray, int>{{"UCPT_Name", 1}, {"UCPT_Format", 1}, {"Text", 1}}));

    CountingControl traced;
    printer.setTrace(true);
    // By format its key is f. By name it would be n, which the first control already holds.
    ASSERT_TRUE(printer.Register(&traced, true));
    EXPECT_EQ(traced.reads,
              (QHash<QByteArray, int>{{"UCPT_Name", 1}, {"UCPT_Format", 1}, {"UCPT_Descriptor", 1}, {"Text", 1}}));
    EXPECT_EQ(boxes.texts().mid(0, 4), (QStringList{"Name: n", "Format: f", "Descriptor: \r\nd", "Wert.t"}));
}

// All four members exist, but the list in Text does not turn into a string. Refusing without
// tracing means that Text is read even when no box shows it.
TEST_F(Registration, AMemberWithoutATextFormIsRefusedWithoutTracingToo)
{
    ListTextControl control;
    EXPECT_FALSE(printer.Register(&control));
    printer.setTrace(true);
    EXPECT_FALSE(printer.Register(&control));
    EXPECT_EQ(printer.registeredCount(), 0);
}

} // namespace

#include "test_registration.moc"
