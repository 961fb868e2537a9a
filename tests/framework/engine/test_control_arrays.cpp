/*
 * Checks that ControlArrays finds controls by name and index, and that remembering the name asked
 * for last never gives a stale answer. The tests fill a collection with plain QObjects, then
 * compare the pointers from at(), the sizes from count() and the growth of tableLookUps(). The
 * order of the calls matters, since one query sets up what the next finds remembered.
 */
#include "framework/engine/ControlArrays.h"

#include <gtest/gtest.h>

#include <memory>

using fw::ControlArrays;

TEST(ControlArrays, NamesCompareWithoutLetterCaseWhicheverWasAskedLast)
{
    QObject a0, a1, b0;
    ControlArrays arrays;
    arrays.add(QStringLiteral("txtCp"), 0, &a0);
    arrays.add(QStringLiteral("TXTCP"), 1, &a1);
    arrays.add(QStringLiteral("TEMP_UNI1"), 0, &b0);
    const struct {
        const char* name;
        int index;
        QObject* expected;
    } cases[] = {
        {"txtCp", 0, &a0},   {"txtcp", 1, &a1},   {"TxTcP", 0, &a0}, {"temp_uni1", 0, &b0},
        {"txtCp", 1, &a1},   {"txtCp", 2, nullptr}, {"txtCp", -1, nullptr}, {"nothing", 0, nullptr},
        {"txtCp", 0, &a0},
    };
    // The cases share one collection and run in order, so the last one asks for txtCp again right
    // after an unknown name.
    for (const auto& c : cases)
        EXPECT_EQ(arrays.at(QString::fromLatin1(c.name), c.index), c.expected) << c.name << " " << c.index;
    EXPECT_EQ(arrays.count(QStringLiteral("TXTcp")), 2);
    EXPECT_EQ(arrays.count(QStringLiteral("nothing")), 0);
}

TEST(ControlArrays, AnArrayAskedForAgainIsNotLookedUpAgain)
{
    QObject c;
    ControlArrays arrays;
    arrays.add(QStringLiteral("txtCp"), 0, &c);
    arrays.add(QStringLiteral("lblCp"), 0, &c);
    // Taken after the adds, so that only look-ups made by the queries below are counted.
    const int before = arrays.tableLookUps();
    for (int i = 0; i < 5; ++i)
        arrays.at(QStringLiteral("txtCp"), i);
    arrays.count(QStringLiteral("txtCp"));
    EXPECT_EQ(arrays.tableLookUps() - before, 1);
    arrays.at(QStringLiteral("lblCp"), 0);
    arrays.at(QStringLiteral("txtCp"), 0);
    // One for the run on txtCp, one for lblCp and one for the return to txtCp: only the latest
    // name is remembered.
    EXPECT_EQ(arrays.tableLookUps() - before, 3);
}

TEST(ControlArrays, WhatWasAskedLastFollowsChangesCopiesAndDestroyedControls)
{
    QObject first, later;
    ControlArrays arrays;
    arrays.add(QStringLiteral("txtCp"), 0, &first);
    ASSERT_EQ(arrays.at(QStringLiteral("txtCp"), 0), &first);
    // Enough arrays added to make the table grow and move what it holds.
    for (int i = 0; i < 200; ++i)
        arrays.add(QStringLiteral("array%1").arg(i), 0, &later);
    arrays.add(QStringLiteral("TXTCP"), 3, &later);
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 0), &first);
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 3), &later);
    // The count is the highest index plus one, 3 + 1 = 4, though only indexes 0 and 3 hold
    // controls.
    EXPECT_EQ(arrays.count(QStringLiteral("txtCp")), 4);

    auto copy = std::make_unique<ControlArrays>(arrays);
    EXPECT_EQ(copy->at(QStringLiteral("txtCp"), 0), &first);
    // Adding at a filled index replaces the control, here in the copy alone.
    copy->add(QStringLiteral("txtCp"), 0, &later);
    EXPECT_EQ(copy->at(QStringLiteral("txtCp"), 0), &later);
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 0), &first);
    copy.reset();
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 0), &first);

    {
        QObject gone;
        arrays.add(QStringLiteral("txtCp"), 1, &gone);
        EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 1), &gone);
    }
    // A destroyed control reads as null without being removed first.
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 1), nullptr);

    arrays.clear();
    EXPECT_EQ(arrays.at(QStringLiteral("txtCp"), 0), nullptr);
    EXPECT_EQ(arrays.count(QStringLiteral("txtCp")), 0);
}
