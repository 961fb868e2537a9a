#pragma once
#include "../editors/EditorTest.h"
#include "controls/editors/TemperatureEditor.h"

#include <memory>

namespace orvalistest {

constexpr lns::ColorNumber Normal = lns::Colors::WindowBackground;
constexpr lns::ColorNumber Warning = lns::Colors::Warning;

// A new editor set up as a device binder does: the type name with its unit
// suffix as UCPT_Format (the system unit), then the display unit.
template<typename Editor>
std::unique_ptr<Editor> boundEditor(const char* sys, const char* vis)
{
    auto editor = std::make_unique<Editor>();
    editor->initProperties();
    editor->setUcptFormat(QString::fromUtf8(sys));
    editor->setVisFormat(QString::fromUtf8(vis));
    return editor;
}

// Types a text over the whole field of a shown editor and leaves the field.
void typeAndLeave(orvalis::EditorFrame* editor, const QString& typed);

// Text let: what the field shows, Text, the background and Change.
struct TextCase {
    const char* sys;
    const char* vis;
    const char* given;
    const char* field;
    const char* text;
    lns::ColorNumber back;
    const char* change; // nullptr: no Change
};

template<typename Editor>
void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.sys) + " " + c.vis + " " + c.given);
        auto editor = boundEditor<Editor>(c.sys, c.vis);
        EditorEvents events(editor.get());
        editor->setText(QString::fromUtf8(c.given));
        EXPECT_EQ(editor->field()->fieldText(), QString::fromUtf8(c.field));
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(editor->rawValue(), QString::fromUtf8(c.text));
        EXPECT_EQ(editor->backColor(), c.back);
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromUtf8(c.change)} : QStringList{});
        EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(editor->foreColor(), lns::ColorNumber(0));
    }
}

// Typing and leaving: what the field shows then, its background and Text.
struct LeaveCase {
    const char* vis;
    const char* rangeMax; // nullptr: the type range
    const char* typed;
    const char* field;
    lns::ColorNumber back;
    const char* text;
};

template<typename Editor>
void checkLeaveCases(const char* sys, const std::vector<LeaveCase>& cases)
{
    LocaleGuard guard(pointLocale());
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.vis) + " " + c.typed);
        auto editor = boundEditor<Editor>(sys, c.vis);
        if (c.rangeMax)
            editor->setRangeMax(QString::fromUtf8(c.rangeMax));
        EditorEvents events(editor.get());
        typeAndLeave(editor.get(), QString::fromUtf8(c.typed));
        EXPECT_EQ(editor->field()->fieldText(), QString::fromUtf8(c.field));
        EXPECT_EQ(editor->backColor(), c.back);
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_EQ(editor->foreColor(), lns::ColorNumber(255)); // typed: edited
    }
}

// RangeMin/RangeMax lets in order, in a display unit: the limits that result.
struct RangeCase {
    const char* vis;
    std::vector<std::pair<const char*, double>> lets; // "RangeMin" or "RangeMax", value
    double min;
    double max;
};

template<typename Editor>
void checkRangeCases(const std::vector<RangeCase>& cases)
{
    LocaleGuard guard(pointLocale());
    for (const RangeCase& c : cases) {
        auto editor = boundEditor<Editor>("", c.vis);
        for (const auto& [member, value] : c.lets)
            editor->setProperty(member, value);
        SCOPED_TRACE(c.vis);
        EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), c.min);
        EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), c.max);
    }
}

// The lines of a description text, without their CR LF.
QStringList descriptorLines(const QString& text);

} // namespace orvalistest
