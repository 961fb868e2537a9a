// What the store saves loads back to the same values, or is refused at save:
// texts holding marker pieces, blanks, quotes and characters without a byte,
// drawn at random (a fixed seed, so every run draws the same cases).
#include "StoreFixture.h"

#include "store/ConfigFile.h"
#include "store/StoreMessages.h"

#include <QFileInfo>
#include <random>

using namespace storetest;

namespace {

const QString RefusedHead = "Datei nicht gespeichert - Abbruch!\r\n" + QString(63, '_');
const QString NameLabel = "\r\nControl-Name  : ";
const QString WouldNotLoadBack = " - this text would not load back the same";

// The box of a save refused for these controls' texts.
QString refusedBox(const QStringList& names)
{
    QString box = RefusedHead;
    for (const QString& n : names)
        box += NameLabel + n + WouldNotLoadBack;
    return box;
}

// The controls a refused save's box names, in its order.
QStringList namedIn(const QString& box)
{
    QStringList names;
    if (!box.startsWith(RefusedHead))
        return names;
    for (QString line : box.mid(RefusedHead.size()).split(NameLabel, Qt::SkipEmptyParts)) {
        if (!line.endsWith(WouldNotLoadBack))
            return {};
        names << line.chopped(WouldNotLoadBack.size());
    }
    return names;
}

struct Fields {
    QString name, format, text, descriptor;
};

// Saves the editors with these fields; true when a file was written.
bool save(StoreRig& rig, const QList<Fields>& fields, const QString& file)
{
    for (const Fields& f : fields)
        EXPECT_TRUE(rig.printer.Register(&rig.editor(f.name, f.format, f.text, f.descriptor)));
    rig.dialogs.choose(file);
    rig.printer.Save_Click();
    return QFileInfo::exists(file);
}

// Loads the file into editors of the same names holding other values; the
// values they hold afterwards, and the boxes shown beyond the information box.
QStringList load(const QList<Fields>& fields, const QString& file, QStringList* boxes)
{
    StoreRig rig;
    for (const Fields& f : fields)
        EXPECT_TRUE(rig.printer.Register(&rig.editor(f.name, f.format, QStringLiteral("before"))));
    rig.dialogs.choose(file);
    rig.printer.Load_Click();
    *boxes = rig.boxes.texts().mid(1);
    QStringList values;
    for (const auto& e : rig.editors)
        values << e->text;
    return values;
}

QStringList textsOf(const QList<Fields>& fields)
{
    QStringList t;
    for (const Fields& f : fields)
        t << f.text;
    return t;
}

TEST(StoreRoundTrip, FieldsHoldingMarkerPiecesAndBlanksLoadBackAsSaved)
{
    const QList<Fields> cases[] = {
        {{"Node:a|1", "UCPTa", "12%4", "D\r\n"}},
        {{"Node:a|1", "UCPTa", "1", "2"}},                       // a descriptor "2" makes "%1%2%1%"
        {{"x%2", "%3", "%4%", "%1%\r\n x"}},
        {{"a", "f", "     ", "D\r\n"}, {"b", "f", "  leading", "D\r\n"}},
        {{"a", "f", "", "D\r\n"}, {"b", "f", "5", "D\r\n"}},
        {{"a", "f", "50%4%x", "%2%"}, {"b%4%", "f%2%", "%0%", ""}},
    };
    for (const auto& fields : cases) {
        StoreRig rig;
        SCOPED_TRACE(textsOf(fields).join('|').toStdString());
        ASSERT_TRUE(save(rig, fields, rig.path("out.cfg"))) << rig.boxes.texts().join('\n').toStdString();
        QStringList boxes;
        EXPECT_EQ(load(fields, rig.path("out.cfg"), &boxes), textsOf(fields));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    }
}

TEST(StoreRoundTrip, AFileItsLoaderWouldRefuseIsNeverWritten)
{
    const QList<Fields> cases[] = {
        {{"a", "f", QString(pelmark::MaxConfigFileSize, QLatin1Char('1')), "D\r\n"}},  // beyond the size a load takes
        {{"a", "f", QStringLiteral("x\u0081"), "D\r\n"}},  // a control character without a defined byte
        {{"a", "f", "say \"1\"", "D\r\n"}},
        {{"a%2%%3%b", "f", "1", "D\r\n"}},  // its marker text ends the name early
    };
    for (const auto& fields : cases) {
        StoreRig rig;
        SCOPED_TRACE(fields.front().text.left(20).toStdString());
        EXPECT_FALSE(save(rig, fields, rig.path("out.cfg")));
        EXPECT_EQ(rig.boxes.texts(), QStringList{refusedBox({fields.front().name})});
        EXPECT_TRUE(rig.dialogs.asked.isEmpty()) << "refused before a file is chosen";
    }
}

// Random fields from pieces that trouble the format.
class FieldDraw {
public:
    QString next(int maxPieces)
    {
        static const QStringList pieces{"a", "Z", "0", "1", "2", "3", "4", "5,5", "+1.5", " ", "  ", "%", "%0%",
                                        "%1%", "%2%", "%3%", "%4%", "\r\n", "\n", ",", "\u00b0", "\u20ac",
                                        ".", "|", ":", "E+03"};
        // What no file can hold, drawn rarely so that most rounds reach the loader.
        static const QStringList unsaveable{"\"", "\u0081", "\u2192"};
        QString s;
        const int n = std::uniform_int_distribution<int>(0, maxPieces)(m_random);
        for (int i = 0; i < n; ++i) {
            const QStringList& from = std::uniform_int_distribution<int>(0, 49)(m_random) == 0 ? unsaveable : pieces;
            s += from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(m_random)];
        }
        return s;
    }
    int count(int max) { return std::uniform_int_distribution<int>(1, max)(m_random); }

private:
    std::mt19937 m_random{20261226};
};

TEST(StoreRoundTrip, RandomFieldsLoadBackExactlyOrAreRefusedAtSave)
{
    FieldDraw draw;
    int saved = 0;
    for (int round = 0; round < 300; ++round) {
        QList<Fields> fields;
        const int n = draw.count(4);
        for (int i = 0; i < n; ++i)
            fields << Fields{QString::number(i) + draw.next(3), draw.next(3), draw.next(6), draw.next(4)};
        StoreRig rig;
        const QString file = rig.path("out.cfg");
        SCOPED_TRACE("round " + std::to_string(round));
        if (!save(rig, fields, file)) {
            // The box names the fields to blame; the others alone are saved
            // and load back.
            ASSERT_EQ(rig.boxes.texts().size(), 1);
            const QStringList named = namedIn(rig.boxes.texts().front());
            ASSERT_FALSE(named.isEmpty()) << rig.boxes.texts().front().toStdString();
            QList<Fields> rest;
            for (const Fields& f : fields)
                if (!named.contains(f.name))
                    rest << f;
            ASSERT_EQ(rest.size() + named.size(), fields.size());
            if (rest.isEmpty())
                continue;
            StoreRig again;
            ASSERT_TRUE(save(again, rest, again.path("rest.cfg"))) << again.boxes.texts().join('\n').toStdString();
            QStringList boxes;
            EXPECT_EQ(load(rest, again.path("rest.cfg"), &boxes), textsOf(rest));
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
            continue;
        }
        ++saved;
        QStringList boxes;
        EXPECT_EQ(load(fields, file, &boxes), textsOf(fields));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    }
    // The draw is fixed; this only shows the test reached the loader at all.
    EXPECT_GT(saved, 0);
}

} // namespace
