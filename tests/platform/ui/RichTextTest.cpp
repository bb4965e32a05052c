/*
 * Checks how text with colour tags becomes coloured runs, how its characters are counted and cut,
 * and how a label uses both to show part of its text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::TextRun;
namespace RichText = Engine::RichText;
using Runs = std::vector<TextRun>;

constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    EXPECT_EQ(RichText::Parse("Get <color=#FF0000>5</color> stars", kBase),
              (Runs{{"Get ", kBase}, {"5", kRed}, {" stars", kBase}}));
    // A closing tag brings back the colour around it, so "c" is red again and not the base colour.
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(RichText::Parse("<color=red>a<color=#00FF0080>b</color>c</color>", kBase),
              (Runs{{"a", kRed}, {"b", {0, 1, 0, 128 / 255.0f}}, {"c", kRed}}));
}

TEST(RichTextTest, WhatDoesNotReadAsATagStaysText) {
    for (const char* text : {"<b>bold</b>", "<color=#GG0000>x", "<color=red", "a</color>", "1 < 2 > 0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RichText::Parse(text, kBase), (Runs{{text, kBase}}));
    }
}

// The Cyrillic letters take two bytes each in UTF-8, so a cut by bytes would come too early or
// split one. The count is 4 + 4 + 1 = 9, and 5 characters end after the first red letter.
TEST(RichTextTest, CharactersAreCountedAndCutWithoutTagsByCodePoint) {
    const std::string text = "Щит <color=red>ёлки</color>!";
    EXPECT_EQ(RichText::CharacterCount(text), 9);
    EXPECT_EQ(RichText::Truncate(RichText::Parse(text, kBase), 5), (Runs{{"Щит ", kBase}, {"ё", kRed}}));
    EXPECT_TRUE(RichText::Truncate(RichText::Parse(text, kBase), 0).empty());
}

using LabelTest = Testing::EngineTest;

TEST_F(LabelTest, ALabelDrawsItsVisibleCharactersOnly) {
    auto& label = Engine::GameObject::Create("Label")->AddComponent<Engine::Label>();
    label.SetColor(kBase);
    label.SetText("ab<color=red>cd</color>");
    EXPECT_EQ(label.CharacterCount(), 4);
    label.SetMaxVisibleCharacters(3);
    EXPECT_EQ(label.VisibleRuns(), (Runs{{"ab", kBase}, {"c", kRed}}));
    label.SetRichTextEnabled(false);
    // With tags read as text, the 11 and 8 characters of the two tags count beside the 4 letters.
    EXPECT_EQ(label.CharacterCount(), 23);
    EXPECT_EQ(label.VisibleRuns(), (Runs{{"ab<", kBase}}));
}

}  // namespace
