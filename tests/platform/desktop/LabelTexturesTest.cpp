/*
 * Draws labels through a real renderer to check their colours, and counts the kept textures to
 * check how long they last. The colour test reads an offscreen picture back pixel by pixel, while
 * the lifetime test steps through frames by calling EndFrame after the labels of that frame were
 * asked for.
 */
#include "platform/desktop/LabelTextures.h"

#include <gtest/gtest.h>

#include "tests/platform/desktop/DesktopTest.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::LabelTextures;

// The order of the members matters: labels is built from fonts, so fonts must come first, which
// also makes it outlive labels.
class LabelTexturesTest : public DesktopTest {
protected:
    Engine::Desktop::FontBook fonts;
    LabelTextures labels{Port().Window().Renderer(), fonts};
};

TEST_F(LabelTexturesTest, ColourTagsColourTheirRuns) {
    const auto runs = Engine::RichText::Parse("<color=#FF0000>RRRR</color><color=#0000FF>BBBB</color>", Engine::Color::White());
    const auto label = labels.Get(runs, 80);
    ASSERT_NE(label.texture, nullptr);
    SDL_Renderer* renderer = Port().Window().Renderer();
    const auto picture = Port().Window().DrawOffscreen([&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect where{0, 0, label.width, label.height};
        SDL_RenderCopy(renderer, label.texture, nullptr, &where);
    });
    ASSERT_TRUE(picture);
    int red = 0, blue = 0, redOnTheRight = 0;
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < label.width; ++x) {
            const SDL_Color c = PixelAt(picture.get(), x, y);
            // The thresholds take only nearly pure colours, leaving out dim edge pixels where a
            // letter blends into the black ground.
            const bool isRed = c.r > 200 && c.g < 60 && c.b < 60, isBlue = c.b > 200 && c.r < 60 && c.g < 60;
            red += isRed;
            blue += isBlue;
            redOnTheRight += isRed && x > label.width / 2;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(redOnTheRight, 0) << "the red run comes first";
}

TEST_F(LabelTexturesTest, ALabelIsMadeOnceAndDroppedWhenNoLongerDrawn) {
    const auto title = Engine::RichText::Parse("Velmoran", Engine::Color::White());
    const auto first = labels.Get(title, 48);
    ASSERT_NE(first.texture, nullptr);
    const auto taller = labels.Get(Engine::RichText::Parse("two\nlines", Engine::Color::White()), 48);
    EXPECT_GT(taller.height, first.height);
    // Only the title is asked for in these frames, yet the two-line label must still be kept after
    // them.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(labels.Get(title, 48).texture, first.texture);
        labels.EndFrame();
    }
    EXPECT_EQ(labels.Kept(), 2);
    // The loop runs kKeepFrames + 1 times, and asking for the title in each frame is what keeps
    // it.
    for (int frame = 0; frame <= LabelTextures::kKeepFrames; ++frame) {
        labels.Get(title, 48);
        labels.EndFrame();
    }
    EXPECT_EQ(labels.Kept(), 1) << "the two lines were not drawn for too long";
    EXPECT_EQ(labels.Get({}, 48).texture, nullptr);
}

}  // namespace
}  // namespace Testing
