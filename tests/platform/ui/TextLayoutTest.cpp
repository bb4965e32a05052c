/*
 * Checks how text is broken into lines and shrunk to fit a box, and how a label keeps the result.
 * Fit takes its widths and line heights from a measurer, so the tests pass simple ones whose sums
 * can be done by hand. It returns the places of the breaks, a font size and the size of the text;
 * Apply then puts the breaks into coloured runs. The label tests follow the same path through
 * Layout and DrawnRuns.
 */
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Color;
using Engine::TextLayout;
using Engine::TextRun;
using Engine::Vec2;

// Every character half the size wide, lines the size apart.
class HalfWidths final : public Engine::TextMeasurer {
public:
    float Width(std::string_view line, float fontSize) const override {
        // Counts the calls, so that a test can tell a kept layout from a new one.
        ++measured;
        return static_cast<float>(Engine::RichText::CodePoints(line)) * fontSize / 2;
    }
    float LineHeight(float fontSize) const override { return fontSize; }
    mutable int measured = 0;
};

TEST(TextLayout, LinesBreakAtSpacesToFitTheWidthAndShrinkToFitTheHeightDownToTheMinimum) {
    const HalfWidths measure;
    const struct Case {
        const char* name;
        std::string text;
        Vec2 box;
        float minSize;
        // Positions of the spaces where a line ends. A new line already in the text is not among
        // them, though it adds to the height.
        std::vector<std::size_t> breaks;
        float fontSize;
        Vec2 size;
    } cases[] = {
        {"fits on one line", "one two three", {100, 100}, 4, {}, 10, {65, 10}},
        {"wraps", "one two three", {40, 100}, 4, {7}, 10, {35, 20}},
        {"a word wider than a line: smaller", "one two three four", {20, 100}, 4, {3, 7, 13}, 8, {20, 32}},
        {"kept breaks", "ab\ncd", {100, 100}, 4, {}, 10, {10, 20}},
        {"two lines too tall: one line, smaller", "one two three", {40, 10}, 4, {}, 6, {39, 6}},
        {"a word too wide: smaller", "unbreakable", {40, 100}, 4, {}, 7, {38.5f, 7}},
        {"too wide at the minimum: the minimum", "a verylongword b", {30, 100}, 8, {1, 14}, 8, {48, 24}},
        {"nothing", "", {10, 10}, 4, {}, 10, {0, 0}},
    };
    // The size starts at 10 and goes down only when the text does not fit. "three" needs 25 of the
    // 20 wide box at 10 and exactly 20 at 8, where four lines are 32 high. In the box 10 high, two
    // lines fit at no size above 5, but at 6 the whole text is 39 wide and fits on one line. At
    // the minimum the text is laid out even if a word sticks out: 12 letters at 8 are 48 wide in a
    // box of 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = TextLayout::Fit(c.text, 10, c.minSize, c.box, measure);
        EXPECT_EQ(layout.breaks, c.breaks);
        EXPECT_FLOAT_EQ(layout.fontSize, c.fontSize);
        EXPECT_FLOAT_EQ(layout.size.x, c.size.x);
        EXPECT_FLOAT_EQ(layout.size.y, c.size.y);
    }
}

// Each size measured costs a font at that size: a fit over many sizes
// measures a few of them and still lands on the largest that fits.
TEST(TextLayout, AFitOverManySizesMeasuresFewAndTakesTheLargestThatFits) {
    class SizesSeen final : public Engine::TextMeasurer {
    public:
        float Width(std::string_view line, float fontSize) const override {
            // A set keeps different sizes only, so measuring several lines at one size counts
            // once.
            sizes.insert(fontSize);
            return static_cast<float>(Engine::RichText::CodePoints(line)) * fontSize / 2;
        }
        float LineHeight(float fontSize) const override { return fontSize; }
        mutable std::set<float> sizes;
    };
    const struct Case {
        const char* name;
        std::string text;
        Vec2 box;
        // The word is 5.5 times the size wide: a box of 40 takes 7, and 319 takes exactly 58. From
        // 59.5 the search goes on with whole sizes, and a minimum of 6.5 does not pull the result
        // below the 7 that fits. In the last case 12 gives three lines, 36 high in a box of 40; 13
        // would need four lines, 52 high.
        float fontSize, minSize, fitted;
    } cases[] = {
        {"one word", "unbreakable", {40, 100}, 60, 4, 7},
        {"just the largest smaller size", "unbreakable", {319, 100}, 59.5f, 4, 58},
        {"just the minimum", "unbreakable", {44, 100}, 60, 8, 8},
        {"not even the minimum", "unbreakable", {40, 100}, 60, 8, 8},
        {"a fractional minimum", "unbreakable", {40, 100}, 60, 6.5f, 7},
        {"lines shrink until they fit the height", "one two three four five six", {60, 40}, 60, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the limit on sizes holds for a single fit.
        const SizesSeen measure;
        const TextLayout layout = TextLayout::Fit(c.text, c.fontSize, c.minSize, c.box, measure);
        EXPECT_FLOAT_EQ(layout.fontSize, c.fitted);
        // Going down one by one from 60 to 7 would measure 54 sizes.
        EXPECT_LE(measure.sizes.size(), 8u);
    }
}

TEST(TextLayout, BreaksTurnTheirSpacesIntoNewLinesAcrossColourRunsAndTheirBeginnings) {
    // The breaks count through the text of the runs together: 3 is the space that ends the first
    // run, and 7 is the fourth character of the second, after the 4 before it.
    const TextLayout layout{{3, 7}, 10, {}};
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<TextRun> runs{{"one ", red}, {"two three", blue}};
    EXPECT_EQ(layout.Apply(runs), (std::vector<TextRun>{{"one\n", red}, {"two\nthree", blue}}));
    // A text cut to 5 characters ends before the break at 7, which is then passed over; the
    // earlier one still applies. So a layout made for the whole text also serves its beginning.
    EXPECT_EQ(layout.Apply(Engine::RichText::Truncate(runs, 5)), (std::vector<TextRun>{{"one\n", red}, {"t", blue}}));
}

using LabelLayoutTest = EngineTest;

// A label lays its text out once for as long as nothing it depends on changes.
TEST_F(LabelLayoutTest, ALabelKeepsItsLayoutUntilItsTextSizeOrBoxChanges) {
    const HalfWidths measure;
    auto& label = Engine::GameObject::Create("Label")->AddComponent<Engine::Label>();
    label.SetFontSize(10);
    label.SetText("<color=red>one two</color> three");
    // At size 10 a line of 40 takes 8 characters. The break at 7 is a position in the text without
    // its tags.
    EXPECT_EQ(label.Layout({40, 100}, measure).breaks, (std::vector<std::size_t>{7})) << "tags take no room";
    const int measured = measure.measured;
    label.Layout({40, 100}, measure);
    // The same box and text must not measure anything again. A wider box or a new text does lead
    // to a new layout: 18 characters at 5 are 90 wide.
    EXPECT_EQ(measure.measured, measured);
    EXPECT_TRUE(label.Layout({100, 100}, measure).breaks.empty());
    label.SetText("one two three four");
    EXPECT_EQ(label.Layout({100, 100}, measure).size.x, 90);
}

// The drawn runs are kept too, and follow every change that shows.
TEST_F(LabelLayoutTest, ALabelsDrawnRunsFollowItsTextBoxVisibleCountAndColour) {
    const HalfWidths measure;
    auto& label = Engine::GameObject::Create("Label")->AddComponent<Engine::Label>();
    label.SetFontSize(10);
    label.SetColor(Color{0, 1, 0, 1});
    label.SetText("one two");
    using Runs = std::vector<TextRun>;
    EXPECT_EQ(label.DrawnRuns({100, 100}, measure), (Runs{{"one two", {0, 1, 0, 1}}}));
    // A width of 20 takes 4 characters, so the space between the words becomes a new line inside
    // the one run.
    EXPECT_EQ(label.DrawnRuns({20, 100}, measure), (Runs{{"one\ntwo", {0, 1, 0, 1}}}));
    label.SetMaxVisibleCharacters(2);
    EXPECT_EQ(label.DrawnRuns({20, 100}, measure), (Runs{{"on", {0, 1, 0, 1}}}));
    label.SetColor(Color::Black());
    EXPECT_EQ(label.DrawnRuns({20, 100}, measure), (Runs{{"on", Color::Black()}}));
    // The visible count of 2 and the colour stay with the label when its text changes, so the new
    // text shows as "ab" in black.
    label.SetText("ab cd");
    EXPECT_EQ(label.DrawnRuns({20, 100}, measure), (Runs{{"ab", Color::Black()}}));
}

}  // namespace
}  // namespace Testing
