#include "platform/desktop/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/desktop/FontBook.h"
#include "tests/platform/desktop/DesktopTest.h"

namespace Testing {
namespace {

using Engine::Desktop::PlaceholderArt;
using Engine::Desktop::SurfacePtr;
constexpr int kSize = PlaceholderArt::kSize;

struct Pixel {
    int r, g, b, a;
};
Pixel At(const SurfacePtr& picture, int x, int y) {
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}
// Which pixels a shape covers, as a string of '#' and '.'.
std::string Mask(const SurfacePtr& picture) {
    std::string mask;
    for (int y = 0; y < kSize; y += 4)
        for (int x = 0; x < kSize; x += 4) mask += At(picture, x, y).a > 127 ? '#' : '.';
    return mask;
}

class PlaceholderArtTest : public DesktopTest {
protected:
    Engine::Desktop::FontBook fonts;
    PlaceholderArt art{fonts.At(22)};
};

TEST_F(PlaceholderArtTest, ItemColoursAreRoundedShapesInTheirColour) {
    struct Case {
        const char* name;
        bool (*hue)(Pixel);
    };
    const std::vector<Case> cases = {
        {"item_agaric", [](Pixel p) { return p.r > 2 * p.g && p.r > 2 * p.b; }},
        {"Apple", [](Pixel p) { return p.g > p.r && p.g > p.b; }},
        {"item_blackberry", [](Pixel p) { return p.b > p.g && p.r > p.g; }},
        {"raspberry_icon", [](Pixel p) { return p.r > p.b && p.b > p.g; }},
        {"pumpkin", [](Pixel p) { return p.r > p.g && p.g > p.b; }},
        {"yarn_ball", [](Pixel p) { return p.b > p.r && p.b > p.g; }},
    };
    for (const Case& c : cases) {
        const SurfacePtr picture = art.Draw(c.name);
        ASSERT_TRUE(picture) << c.name;
        const Pixel centre = At(picture, kSize / 2, kSize / 2);
        EXPECT_EQ(centre.a, 255) << c.name;
        EXPECT_TRUE(c.hue(centre)) << c.name << ": " << centre.r << "," << centre.g << "," << centre.b;
        EXPECT_EQ(At(picture, 0, 0).a, 0) << c.name << ": the corners are rounded off";
    }
}

TEST_F(PlaceholderArtTest, EveryPowerupKindHasAShapeOfItsOwn) {
    std::set<std::string> masks{Mask(art.Draw("apple"))};
    for (const char* name : {"bomb", "rocket_h", "rocket_v", "bat", "lamp"})
        EXPECT_TRUE(masks.insert(Mask(art.Draw(name))).second) << name << " looks like another sprite";
}

// The finger, the arrows and the hint rings are shapes, not plates: their
// corners stay see-through and each reads apart from the others.
TEST_F(PlaceholderArtTest, TheHintsMarksHaveShapesOfTheirOwn) {
    std::set<std::string> masks{Mask(art.Draw("cell/hint"))};
    for (const char* name : {"hint/finger", "hint/arrow", "hint/entry_arrow", "hint/exit_mark", "fx/hint_powerup",
                             "fx/hint_combo"}) {
        const SurfacePtr picture = art.Draw(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(At(picture, 0, 0).a, 0) << name;
        EXPECT_TRUE(masks.insert(Mask(picture)).second) << name << " looks like another sprite";
    }
    // Drawn for a fall or swap upwards: the arrow's tip is at the top.
    const SurfacePtr arrow = art.Draw("hint/arrow");
    EXPECT_EQ(At(arrow, kSize / 2, kSize / 4).a, 255);
    EXPECT_EQ(At(arrow, kSize / 2, kSize * 3 / 4).a, 0);
}

TEST_F(PlaceholderArtTest, TheCloseButtonIsARedCrossNotAButtonPlate) {
    const SurfacePtr cross = art.Draw("ui/button_close");
    const Pixel centre = At(cross, kSize / 2, kSize / 2);
    EXPECT_TRUE(centre.a == 255 && centre.r > 2 * centre.g) << centre.r << "," << centre.g << "," << centre.b;
    EXPECT_EQ(At(cross, kSize / 2, kSize / 8).a, 0) << "between the arms";
    EXPECT_NE(Mask(cross), Mask(art.Draw("ui/button")));
}

int WhitePixels(const SurfacePtr& picture) {
    int white = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Pixel p = At(picture, x, y);
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    return white;
}

TEST_F(PlaceholderArtTest, CellsAndPanelsAreFlatPlatesAndOtherNamesShowTheName) {
    for (const char* name : {"cell_plate", "panel_back", "button_green", "background_forest", "ui/task_row"}) {
        const SurfacePtr plate = art.Draw(name);
        EXPECT_EQ(At(plate, 1, kSize / 2).a, 255) << name << ": a plate fills its edges";
        EXPECT_EQ(At(plate, kSize / 2, 1).a, 255) << name;
    }
    // A task's row is stretched behind its texts: its name must not show through them.
    EXPECT_EQ(WhitePixels(art.Draw("ui/task_row")), 0) << "the task row is a plain plate";
    EXPECT_GT(WhitePixels(art.Draw("something_unheard_of")), 50) << "the fallback plate shows the name in white";
}

TEST_F(PlaceholderArtTest, EachPictureIsMadeOnceIntoASharedAtlasPage) {
    auto& atlas = Port().Atlas();
    const auto apple = atlas.Get("apple");
    ASSERT_TRUE(apple);
    for (int frame = 0; frame < 3; ++frame) {
        const auto again = atlas.Get("apple");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->texture, apple->texture);
        EXPECT_TRUE(SDL_RectEquals(&again->source, &apple->source));
    }
    const auto bomb = atlas.Get("bomb");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->texture, apple->texture) << "one page holds many sprites";
    EXPECT_FALSE(SDL_HasIntersection(&bomb->source, &apple->source));
    EXPECT_EQ(atlas.Made(), 2);
}

TEST_F(PlaceholderArtTest, ASpritesShownPartHoldsEveryVisibleTexelWithTheRingFilteringReads) {
    auto& atlas = Port().Atlas();
    for (const char* name : {"apple", "bomb", "lamp", "cell_plate", "something_unheard_of"}) {
        const auto sprite = atlas.Get(name);
        ASSERT_TRUE(sprite) << name;
        const SDL_Rect& whole = sprite->source;
        SDL_Rect shown = sprite->shown;
        shown.x -= whole.x;
        shown.y -= whole.y;
        const SurfacePtr picture = art.Draw(name);
        // A visible texel lies a texel inside the shown part, unless on the picture's edge.
        int outside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inside = (x > shown.x || x == 0) && (x < shown.x + shown.w - 1 || x == kSize - 1) &&
                                    (y > shown.y || y == 0) && (y < shown.y + shown.h - 1 || y == kSize - 1);
                outside += At(picture, x, y).a > 0 && !inside;
            }
        EXPECT_EQ(outside, 0) << name;
    }
    const auto apple = atlas.Get("apple");
    EXPECT_LT(apple->shown.w * apple->shown.h, kSize * kSize * 3 / 4) << "the item's clear corners are left out";
}

TEST_F(PlaceholderArtTest, AFullAtlasPageStartsAnother) {
    auto& atlas = Port().Atlas();
    constexpr int kPerPage = Engine::Desktop::SpriteAtlas::kCellsPerRow * Engine::Desktop::SpriteAtlas::kCellsPerRow;
    const auto first = atlas.Get("sprite 0");
    for (int i = 1; i < kPerPage; ++i) ASSERT_EQ(atlas.Get("sprite " + std::to_string(i))->texture, first->texture);
    const auto next = atlas.Get("one more");
    ASSERT_TRUE(next);
    EXPECT_NE(next->texture, first->texture);
    EXPECT_EQ(next->source.x, first->source.x);
    EXPECT_EQ(next->source.y, first->source.y);
}

}  // namespace
}  // namespace Testing
