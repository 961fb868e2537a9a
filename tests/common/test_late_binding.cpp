// Members of controls reached by name: declared properties before dynamic
// ones, each class answering from its own declarations, and each class
// searched once per name.
#include "common/LateBinding.h"

#include <QRect>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class Base : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int Number MEMBER number)
    Q_PROPERTY(QRect Area MEMBER area)
    Q_PROPERTY(QString Alpha READ alpha CONSTANT)
    Q_PROPERTY(QString Beta READ beta CONSTANT)

public:
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    QString alpha() const { return QStringLiteral("alpha"); }
    QString beta() const { return QStringLiteral("beta"); }
    int number = 0;
    QRect area;

private:
    QString m_text;
};

// Declares a Text of its own over the base's, and a member the base lacks.
class Derived : public Base {
    Q_OBJECT
    Q_PROPERTY(QString Text READ ownText WRITE setOwnText)
    Q_PROPERTY(bool Flag MEMBER flag)

public:
    QString ownText() const { return QStringLiteral("derived:") + m_own; }
    void setOwnText(const QString& text) { m_own = text; }
    bool flag = false;

private:
    QString m_own;
};

// A class no other test asks anything of.
class Fresh : public Derived {
    Q_OBJECT
};

} // namespace

TEST(LateBinding, EachClassAnswersFromItsOwnDeclarations)
{
    Base base;
    Derived derived;
    // Asked in turn, so neither class's answer stands in for the other's.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(lns::setMember(&base, "Text", QStringLiteral("b")));
        EXPECT_TRUE(lns::setMember(&derived, "Text", QStringLiteral("d")));
        EXPECT_EQ(lns::member(&base, "Text").toString(), QStringLiteral("b"));
        EXPECT_EQ(lns::textMember(&derived, "Text"), QStringLiteral("derived:d"));
        EXPECT_EQ(derived.Base::text(), QString());   // the base's Text is hidden

        EXPECT_TRUE(lns::setMember(&derived, "Flag", true));
        EXPECT_TRUE(derived.flag);
        EXPECT_FALSE(lns::setMember(&base, "Flag", true));
        EXPECT_FALSE(lns::hasMember(&base, "Flag"));
        EXPECT_TRUE(lns::hasMember(&derived, "Flag"));
        EXPECT_FALSE(lns::member(&base, "Flag").isValid());

        // A member of the base reached through the derived class.
        EXPECT_TRUE(lns::setMember(&derived, "Number", 7 + round));
        EXPECT_EQ(lns::member(&derived, "Number").toInt(), 7 + round);
        derived.flag = false;
    }
}

TEST(LateBinding, DynamicPropertiesAreReadWhereTheClassDeclaresNone)
{
    Base first;
    Base second;
    EXPECT_FALSE(lns::hasMember(&first, "Tag"));
    EXPECT_FALSE(lns::textMember(&first, "Tag").has_value());
    EXPECT_FALSE(lns::readsAsText(&first, "Tag"));

    // The same name asked of the same class after the object gained it.
    first.setProperty("Tag", QStringLiteral("12"));
    EXPECT_TRUE(lns::hasMember(&first, "Tag"));
    EXPECT_EQ(lns::textMember(&first, "Tag"), QStringLiteral("12"));
    EXPECT_TRUE(lns::readsAsText(&first, "Tag"));
    EXPECT_FALSE(lns::hasMember(&second, "Tag"));
    // setMember writes declared properties only.
    EXPECT_FALSE(lns::setMember(&first, "Tag", QStringLiteral("13")));
    EXPECT_EQ(first.property("Tag").toString(), QStringLiteral("12"));

    // A dynamic value without a text form.
    first.setProperty("Shape", QRect(1, 2, 3, 4));
    EXPECT_TRUE(lns::hasMember(&first, "Shape"));
    EXPECT_FALSE(lns::textMember(&first, "Shape").has_value());
    EXPECT_FALSE(lns::readsAsText(&first, "Shape"));
}

TEST(LateBinding, ValuesADeclaredPropertyCannotTakeAreRefused)
{
    Base base;
    EXPECT_FALSE(lns::setMember(&base, "Area", QStringLiteral("not a rectangle")));
    EXPECT_FALSE(lns::setMember(&base, "Alpha", QStringLiteral("read only")));
    EXPECT_TRUE(lns::setMember(&base, "Area", QRect(0, 0, 5, 5)));
    EXPECT_EQ(base.area, QRect(0, 0, 5, 5));
    EXPECT_TRUE(lns::readsAsText(&base, "Alpha"));
    EXPECT_FALSE(lns::textMember(&base, "Area").has_value());
    EXPECT_FALSE(lns::member(nullptr, "Text").isValid());
    EXPECT_FALSE(lns::setMember(nullptr, "Text", QString()));
}

TEST(LateBinding, ANameIsAskedForByItsTextWhereverItIsHeld)
{
    Base base;
    char name[8];
    std::strcpy(name, "Alpha");
    EXPECT_EQ(lns::textMember(&base, name), QStringLiteral("alpha"));
    std::strcpy(name, "Beta");
    EXPECT_EQ(lns::textMember(&base, name), QStringLiteral("beta"));
    std::strcpy(name, "Gamma");
    EXPECT_FALSE(lns::hasMember(&base, name));
    std::strcpy(name, "Alpha");
    EXPECT_EQ(lns::textMember(&base, name), QStringLiteral("alpha"));
}

TEST(LateBinding, AClassIsSearchedOncePerName)
{
    QList<Fresh*> controls;
    for (int i = 0; i < 10; ++i)
        controls << new Fresh;
    const quint64 before = lns::memberSearches();
    for (int round = 0; round < 3; ++round)
        for (Fresh* control : controls) {
            lns::setMember(control, "Text", QStringLiteral("x"));
            lns::setMember(control, "Flag", true);
            lns::member(control, "Number");
            lns::setMember(control, "NoSuchMember", 1);
        }
    EXPECT_EQ(lns::memberSearches() - before, 4u);
    qDeleteAll(controls);
}

#include "test_late_binding.moc"
