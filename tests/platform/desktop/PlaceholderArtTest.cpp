#include "platform/desktop/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/desktop/FontBook.h"
#include "platform/desktop/SpriteAtlas.h"
#include "tests/platform/desktop/DesktopTest.h"
#include "tests/platform/desktop/TestLooks.h"

namespace Testing {
namespace {

using Engine::Desktop::PlaceholderArt;
using Engine::Desktop::SurfacePtr;
constexpr int kSize = PlaceholderArt::kSize;

// The channels are ints so that a failed expectation streams them as numbers; a Uint8 would be
// printed as a character.
struct Pixel {
    int r, g, b, a;
};
// Takes four bytes a pixel in the order r, g, b, a and checks no bounds, so x and y must lie
// within the picture.
Pixel At(const SurfacePtr& picture, int x, int y) {
    // Rows are stepped by pitch, which counts bytes and may be more than four times the width.
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}
// Which pixels a shape covers, as a string of '#' and '.'.
std::string Mask(const SurfacePtr& picture) {
    // One pixel in four is sampled along both axes, and one that is at least half opaque counts as
    // covered. Colour is left out, so two masks are equal when the outlines agree at the samples,
    // and a detail finer than the step can be missed.
    std::string mask;
    for (int y = 0; y < kSize; y += 4)
        for (int x = 0; x < kSize; x += 4) mask += At(picture, x, y).a > 127 ? '#' : '.';
    return mask;
}

// Counts pixels whose three colour channels are all above 230; alpha is not looked at. The plate
// colours in TestLooks stay below that in blue, for example 0.82 * 255 = 209 for "plate", so on
// those plates it is the lettering that is counted.
int WhitePixels(const SurfacePtr& picture) {
    int white = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Pixel p = At(picture, x, y);
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    return white;
}

class PlaceholderArtTest : public DesktopTest {
protected:
    PlaceholderArtTest() { art.UseLooks(TestLooks()); }

    // Declared before art, which is built from one of its fonts: members are constructed in this
    // order and destroyed in the reverse one.
    Engine::Desktop::FontBook fonts;
    PlaceholderArt art{fonts.At(22)};
};

TEST_F(PlaceholderArtTest, AShapeLookIsItsShapeInItsColourWhateverTheCase) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*hue)(Pixel);
    };
    // The table's words are "green" and "blue", so the capital in "item_Green" is what tests
    // matching without regard to case. The hues are compared by their strongest channel, which
    // leaves room for shading.
    const std::vector<Case> cases = {
        {"item_Green", [](Pixel p) { return p.g > p.r && p.g > p.b; }},
        {"blue_icon", [](Pixel p) { return p.b > p.r && p.b > p.g; }},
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

// Every shape a look may name reads apart from the others, its corners see-through.
TEST_F(PlaceholderArtTest, EveryShapeHasAMaskOfItsOwn) {
    const std::vector<std::string> shapes = {
        "rounded_square", "cross", "pause_bars", "heart", "star", "washer", "hand", "arrow_with_shaft",
        "arrow_over_line", "chevron", "thin_circle", "capsule_outline", "rim_ring", "disc", "diamond", "dome",
        "wide_ring", "hat", "wand", "flask", "padlock", "plus_badge", "narrow_ring", "ball_with_knob", "capsule_h",
        "capsule_v", "crescent", "band", "eared_face"};
    // The table gets one look for each shape, all in the same grey, so nothing but the outline can
    // tell the pictures apart. No shape name here begins with another, so a name holds the word of
    // its own look and no other.
    Engine::Desktop::PlaceholderLooks looks;
    for (const std::string& shape : shapes) looks.shapes.push_back({"shape_" + shape, shape, {0.5f, 0.5f, 0.5f}});
    art.UseLooks(looks);
    // This table has no plates, so "plate" gets the fallback plate. Starting the set with its mask
    // makes a shape fail if it looks like that plate, too.
    std::set<std::string> masks{Mask(art.Draw("plate"))};
    for (const std::string& shape : shapes) {
        ASSERT_TRUE(PlaceholderArt::HasShape(shape)) << shape;
        const SurfacePtr picture = art.Draw("shape_" + shape);
        ASSERT_TRUE(picture) << shape;
        EXPECT_EQ(At(picture, 0, 0).a, 0) << shape;
        // insert reports false in second when an equal mask is already in the set.
        EXPECT_TRUE(masks.insert(Mask(picture)).second) << shape << " looks like another shape";
    }
    EXPECT_FALSE(PlaceholderArt::HasShape("no_such_shape"));
}

TEST_F(PlaceholderArtTest, MarksPointUp) {
    // Rows count downwards, so a quarter of the height lies above the middle. The chevron covers
    // that point and leaves the one at three quarters clear; drawn upside down it would fail both
    // checks.
    const SurfacePtr arrow = art.Draw("up");
    EXPECT_EQ(At(arrow, kSize / 2, kSize / 4).a, 255);
    EXPECT_EQ(At(arrow, kSize / 2, kSize * 3 / 4).a, 0);
}

// "close_button" holds a shape's word and a plate's: the shape wins.
TEST_F(PlaceholderArtTest, ShapeLooksComeBeforePlates) {
    const SurfacePtr cross = art.Draw("ui/close_button");
    const Pixel centre = At(cross, kSize / 2, kSize / 2);
    // The cross is red, 0.86 against 0.24 in green, or about 219 against twice 61. The button
    // plate has more green than red and would fail here.
    EXPECT_TRUE(centre.a == 255 && centre.r > 2 * centre.g) << centre.r << "," << centre.g << "," << centre.b;
    // A plate would be opaque at this point, so a clear pixel shows that the cross was drawn
    // without a plate behind it.
    EXPECT_EQ(At(cross, kSize / 2, kSize / 8).a, 0) << "between the arms";
    EXPECT_NE(Mask(cross), Mask(art.Draw("ui/button")));
}

TEST_F(PlaceholderArtTest, PlatesFillTheirEdgesAndOtherNamesShowTheName) {
    // These names hold the words "plate", "button" and "row", one for each plate in the table.
    for (const char* name : {"plate_back", "button_ok", "ui/list_row"}) {
        const SurfacePtr plate = art.Draw(name);
        // The two points are the middles of the left and top edges, one pixel in. A plate reaches
        // them, unlike the corners, which this test leaves alone.
        EXPECT_EQ(At(plate, 1, kSize / 2).a, 255) << name << ": a plate fills its edges";
        EXPECT_EQ(At(plate, kSize / 2, 1).a, 255) << name;
    }
    // A row is stretched behind its texts: its name must not show through them.
    EXPECT_EQ(WhitePixels(art.Draw("ui/list_row")), 0) << "a plate is plain";
    EXPECT_GT(WhitePixels(art.Draw("something_unheard_of")), 50) << "the fallback plate shows the name in white";
}

// A picture that shows a name is a look missing from the table: it is logged,
// so a run that draws one says so.
TEST_F(PlaceholderArtTest, ANameWithoutALookOfItsOwnIsLoggedAsDrawnByName) {
    // The flag says whether the name falls through to a plate with lettering. "tinted/crate 2"
    // does not, because the table has a shape for "tinted/crate" with the prefix included.
    const struct {
        const char* name;
        bool drawsItsName;
    } cases[] = {
        {"ui/Green_gem", false},  {"ui/list_row", false},  {"tinted/crate 2", false},
        {"tinted/green", true},  // a shape outside the prefix does not count under it
        {"something_unheard_of", true},
    };
    const auto looks = TestLooks();
    for (const auto& c : cases) {
        // The table's own answer and the logging done by Draw are checked against the same flag,
        // so the two cannot drift apart.
        EXPECT_EQ(looks.DrawsItsName(c.name), c.drawsItsName) << c.name;
        // The quoted name is part of the text searched for, which keeps the errors of earlier
        // cases out of this case's count.
        const std::string error = std::string("no sprite look for \"") + c.name + "\"";
        art.Draw(c.name);
        EXPECT_EQ(ErrorsLogged(error), c.drawsItsName ? 1u : 0u) << c.name;
    }
}

TEST_F(PlaceholderArtTest, ATintedNameIsASeeThroughPlateShowingTheRest) {
    const SurfacePtr tinted = art.Draw("Tinted/green 2");
    // Ordinary plates are fully opaque along their edges, so an alpha strictly between 0 and 255
    // marks the tinted kind. The capital in "Tinted/" also shows that the prefix is matched in any
    // case.
    const Pixel edge = At(tinted, 4, kSize / 2);
    EXPECT_TRUE(edge.a > 0 && edge.a < 255) << edge.a;
    EXPECT_GT(WhitePixels(tinted), 20) << "the rest of the name shows";
    EXPECT_NE(Mask(tinted), Mask(art.Draw("green"))) << "the prefix comes before the shape words";
}

TEST_F(PlaceholderArtTest, ATintedKindWithAShapeOfItsOwnIsThatShapeShowingItsCount) {
    const SurfacePtr one = art.Draw("tinted/crate");
    // The number after the kind is the count of layers. It does not take part in choosing the
    // look, so both names find "tinted/crate".
    const SurfacePtr two = art.Draw("Tinted/crate 2");
    EXPECT_EQ(At(one, 4, kSize / 2).a, 0) << "a diamond, not a plate, so its edge is clear";
    EXPECT_EQ(WhitePixels(one), 0) << "a single layer writes nothing";
    EXPECT_GT(WhitePixels(two), 20) << "the count of layers shows";
    // The count is written inside the diamond, so it changes colours but not which pixels are
    // covered.
    EXPECT_EQ(Mask(one), Mask(two));
}

// A table that does not read draws every sprite as the named plate.
TEST_F(PlaceholderArtTest, ATableThatDoesNotReadIsLoggedAndEverySpriteShowsItsName) {
    // These fail at different depths: text that is not JSON, a root that is an array, an object
    // without "tinted", and "shapes" given as an object where an array is needed.
    const std::vector<std::string> tables = {
        "",
        "not json {",
        "[]",
        R"({"shapes": [], "plates": []})",
        R"({"shapes": {}, "plates": [], "tinted": ""})",
    };
    for (const std::string& table : tables) {
        constexpr const char* kError = "Placeholder looks: the table is missing or does not read";
        // The log keeps growing through the loop, so each table is measured against the count
        // taken just before it is parsed.
        const std::size_t before = ErrorsLogged(kError);
        art.UseLooks(Engine::Desktop::PlaceholderLooks::Parse(table));
        EXPECT_EQ(ErrorsLogged(kError), before + 1) << table;
        // All three names have a look in TestLooks. Seeing their lettering proves that the failed
        // table replaced the fixture's one, rather than leaving the old looks in use.
        for (const char* name : {"green", "plate", "tinted/green"})
            EXPECT_GT(WhitePixels(art.Draw(name)), 50) << table << ": " << name;
    }
}

TEST_F(PlaceholderArtTest, ALookThatDoesNotReadIsLoggedAndLeftOut) {
    // One shape out of four and one plate out of three can be used, so 3 + 2 = 5 entries are left
    // out. Among them, "odd" names an unknown shape, "pale" has a text among its colour numbers,
    // "grey" has no colour and 7 is not an object. A bad entry costs only itself: the good ones
    // beside it stay.
    const auto looks = Engine::Desktop::PlaceholderLooks::Parse(R"({
        "shapes": [{"word": "green", "shape": "rounded_square", "colour": [0.3, 0.8, 0.2]},
                   {"word": "odd", "shape": "no_such_shape", "colour": [1, 0, 0]},
                   {"word": "", "shape": "cross", "colour": [1, 0, 0]},
                   {"word": "pale", "shape": "cross", "colour": [1, "red", 0]}],
        "plates": [{"word": "Plate", "colour": [0.9, 0.9, 0.8]}, {"word": "grey"}, 7],
        "tinted": "tinted/"})");
    EXPECT_EQ(ErrorsLogged("it is left out"), 5u);
    EXPECT_EQ(ErrorsLogged("names no shape the desktop draws"), 1u);
    ASSERT_EQ(looks.shapes.size(), 1u);
    ASSERT_EQ(looks.plates.size(), 1u);
    EXPECT_EQ(looks.plates[0].word, "plate") << "words are matched in lower case";
    EXPECT_EQ(looks.tintedPrefix, "tinted/");
}

// A ring cut out of a disc leaves its centre clear; a rim in its own colour
// edges a blue square in white.
TEST_F(PlaceholderArtTest, AShapeOfPartsIsTheUnionOfThoseThatAddLessThoseThatCut) {
    // Parts are applied in the order listed. The small bar lies in the hole made by the second
    // circle and comes after it, so it survives; were cuts applied last, the centre would be
    // clear.
    art.UseLooks(Engine::Desktop::PlaceholderLooks::Parse(R"({
        "shapes": [{"word": "donut", "colour": [1, 0, 0],
                    "parts": [{"circle": [0, 0, 0.8]}, {"circle": [0, 0, 0.4], "cut": true}, {"bar": [0, 0, 0, 0.1, 0.05]}]},
                   {"word": "framed", "colour": [0, 0, 1], "rim": [1, 1, 1],
                    "parts": [{"polygon": [-0.9, -0.9, 0.9, -0.9, 0.9, 0.9, -0.9, 0.9]}]}],
        "plates": [], "tinted": ""})"));
    EXPECT_EQ(ErrorsLogged(), 0u);
    const SurfacePtr donut = art.Draw("donut");
    // 38 pixels from the centre falls in the ring between the cut of radius 0.4 and the edge at
    // 0.8, while 16 pixels falls inside the cut.
    EXPECT_EQ(At(donut, kSize / 2 + 38, kSize / 2).a, 255) << "the disc";
    EXPECT_EQ(At(donut, kSize / 2 + 16, kSize / 2).a, 0) << "cut out";
    EXPECT_EQ(At(donut, kSize / 2, kSize / 2 - 2).a, 255) << "added after the cut";
    EXPECT_EQ(At(donut, 4, 4).a, 0);
    const SurfacePtr framed = art.Draw("framed");
    // Eight pixels in from the left lies on the square's rim, which takes its own colour, while
    // the centre keeps the look's blue.
    const Pixel edge = At(framed, 8, kSize / 2), centre = At(framed, kSize / 2, kSize / 2);
    EXPECT_TRUE(edge.r > 200 && edge.g > 200 && edge.b > 200) << edge.r << "," << edge.g << "," << edge.b;
    EXPECT_TRUE(centre.b > 200 && centre.r < 30) << centre.r << "," << centre.g << "," << centre.b;
}

TEST_F(PlaceholderArtTest, AShapeWhosePartsDoNotReadIsLoggedAndLeftOut) {
    // Each look is broken in one way: a circle short of its third number, an unknown kind of part,
    // nothing but a cut, a polygon with an odd count of coordinates, a number given as text, two
    // kinds in one part, parts that are not an array, both a shape and parts, and a rim that is
    // not a colour.
    const std::vector<std::string> looks = {
        R"({"word": "a", "colour": [1, 0, 0], "parts": [{"circle": [0, 0]}]})",
        R"({"word": "b", "colour": [1, 0, 0], "parts": [{"blob": [0, 0, 1]}]})",
        R"({"word": "c", "colour": [1, 0, 0], "parts": [{"circle": [0, 0, 1], "cut": true}]})",
        R"({"word": "d", "colour": [1, 0, 0], "parts": [{"polygon": [0, 0, 1, 0, 1]}]})",
        R"({"word": "e", "colour": [1, 0, 0], "parts": [{"circle": [0, 0, "1"]}]})",
        R"({"word": "f", "colour": [1, 0, 0], "parts": [{"circle": [0, 0, 1], "box": [0, 0, 1, 1, 0]}]})",
        R"({"word": "g", "colour": [1, 0, 0], "parts": {"circle": [0, 0, 1]}})",
        R"({"word": "h", "colour": [1, 0, 0], "shape": "disc", "parts": [{"circle": [0, 0, 1]}]})",
        R"({"word": "i", "colour": [1, 0, 0], "rim": "white", "parts": [{"circle": [0, 0, 1]}]})",
    };
    for (const std::string& look : looks) {
        const std::size_t before = ErrorsLogged("it is left out");
        // The surrounding table is the same each time, so the outcome depends on the look alone.
        // It must give exactly one error, however many parts the look has.
        const auto read = Engine::Desktop::PlaceholderLooks::Parse(R"({"shapes": [)" + look + R"(], "plates": [], "tinted": ""})");
        EXPECT_TRUE(read.shapes.empty()) << look;
        EXPECT_EQ(ErrorsLogged("it is left out"), before + 1) << look;
    }
}

// A word ending in "$" holds only at the name's end.
TEST_F(PlaceholderArtTest, AWordEndingInADollarMatchesOnlyAtTheNamesEnd) {
    using Engine::Desktop::PlaceholderLooks;
    // The dollar is a mark and not a character to find: "ui/coins_back_plate" contains "coin" but
    // goes on after it, so it matches the bare word and not the marked one.
    EXPECT_TRUE(PlaceholderLooks::Holds("ui/coin", "coin$"));
    EXPECT_TRUE(PlaceholderLooks::Holds("ui/gold_coin", "coin$"));
    EXPECT_FALSE(PlaceholderLooks::Holds("ui/coins_back_plate", "coin$"));
    EXPECT_TRUE(PlaceholderLooks::Holds("ui/coins_back_plate", "coin"));
}

// The game's own table: a player who cannot tell its colours apart still
// tells every item by its shape, and powerups from items; the map's task
// objects and icons are shapes, not their names.
TEST_F(PlaceholderArtTest, TheShippedLooksGiveEveryItemAndPowerupAShapeOfItsOwn) {
    const auto table = Engine::Resources::LoadText("Art/PlaceholderLooks");
    ASSERT_TRUE(table);
    art.UseLooks(Engine::Desktop::PlaceholderLooks::Parse(table->Text()));
    // A single entry left out of the shipped table would log an error and fail here, before any
    // picture is compared.
    EXPECT_EQ(ErrorsLogged(), 0u);
    // Masks carry no colour, so two items that differ in colour alone collide in this set.
    std::set<std::string> masks;
    for (const char* item : {"items/agaric", "items/apple", "items/blackberry", "items/raspberry", "items/pumpkin",
                             "items/cake", "items/yarn", "items/bomb", "items/rocket_h", "items/rocket_v", "items/bat",
                             "items/lamp"})
        EXPECT_TRUE(masks.insert(Mask(art.Draw(item))).second) << item << " has the shape of another";
    // The outline of the fallback plate. The names below must differ from it and must also show
    // hardly any white, since a mask does not tell whether something is written inside an outline.
    const std::string namePlate = Mask(art.Draw("something_unheard_of"));
    for (const char* shown : {"map/tasks/destroy_wall_zone_01", "map/tasks/fix_house_zone_01",
                              "map/tasks/fix_bakery_zone_02", "map/tasks/light_lanterns_zone_02",
                              "map/tasks/unlock_characters_zone_01", "map/tasks/unlock_zone_01",
                              "map/tasks/welcome_gift_zone_01", "map/tasks/new_task", "ui/coin", "ui/gold_coin",
                              "ui/task_icon"}) {
        const SurfacePtr picture = art.Draw(shown);
        EXPECT_NE(Mask(picture), namePlate) << shown;
        EXPECT_LT(WhitePixels(picture), 20) << shown << " shows no name";
    }
}

TEST_F(PlaceholderArtTest, EachPictureIsMadeOnceIntoASharedAtlasPage) {
    auto& atlas = Port().Atlas();
    // Five calls to Get follow for two names, 1 + 3 + 1, and Made must still count two pictures.
    // The same texture and source rectangle each time show that the later calls reuse the first
    // cell.
    const auto green = atlas.Get("green");
    ASSERT_TRUE(green);
    for (int frame = 0; frame < 3; ++frame) {
        const auto again = atlas.Get("green");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->texture, green->texture);
        EXPECT_TRUE(SDL_RectEquals(&again->source, &green->source));
    }
    const auto ball = atlas.Get("ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->texture, green->texture) << "one page holds many sprites";
    // Sprites on one page must have separate cells, or drawing one would show parts of the other.
    EXPECT_FALSE(SDL_HasIntersection(&ball->source, &green->source));
    EXPECT_EQ(atlas.Made(), 2);
}

TEST_F(PlaceholderArtTest, ASpritesShownPartHoldsEveryVisibleTexelWithTheRingFilteringReads) {
    auto& atlas = Port().Atlas();
    for (const char* name : {"green", "ball", "glow", "plate", "something_unheard_of"}) {
        const auto sprite = atlas.Get(name);
        ASSERT_TRUE(sprite) << name;
        const SDL_Rect& whole = sprite->source;
        SDL_Rect shown = sprite->shown;
        // The shown part is given in page coordinates. Taking off the cell's origin puts it in the
        // coordinates of the picture drawn below.
        shown.x -= whole.x;
        shown.y -= whole.y;
        const SurfacePtr picture = art.Draw(name);
        // A visible texel lies a texel inside the shown part, unless on the picture's edge.
        int outside = 0;
        // Starts inverted, with the minimums at kSize and the maximums at -1, so the first visible
        // texel sets all four.
        SDL_Rect visible{kSize, kSize, 0, 0};
        int right = -1, bottom = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The outermost row and column of the shown part are the ring and must hold
                // nothing visible. With shown.x at 10, a texel at x = 10 is outside and one at 11
                // is inside. On the picture's own edge there is no room for a ring, so x = 0 is
                // allowed.
                const bool inside = (x > shown.x || x == 0) && (x < shown.x + shown.w - 1 || x == kSize - 1) &&
                                    (y > shown.y || y == 0) && (y < shown.y + shown.h - 1 || y == kSize - 1);
                // Even the faintest alpha counts, since a soft edge cut off would be seen.
                outside += At(picture, x, y).a > 0 && !inside;
                if (At(picture, x, y).a == 0) continue;
                visible.x = std::min(visible.x, x), visible.y = std::min(visible.y, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(outside, 0) << name;
        // And no more than that ring.
        const int left = std::max(visible.x - 1, 0), top = std::max(visible.y - 1, 0);
        // Both ends are included, hence the + 1 in the sizes. Visible texels from 10 to 20 give a
        // left of 9 and a right of 21, so a width of 21 - 9 + 1 = 13.
        const SDL_Rect tight{left, top, std::min(right + 1, kSize - 1) - left + 1, std::min(bottom + 1, kSize - 1) - top + 1};
        EXPECT_TRUE(SDL_RectEquals(&shown, &tight)) << name << ": " << shown.x << "," << shown.y << " " << shown.w << "x" << shown.h;
    }
    const auto green = atlas.Get("green");
    EXPECT_LT(green->shown.w * green->shown.h, kSize * kSize * 3 / 4) << "the rounded square's clear corners are left out";
}

// The looks' pictures placed ahead are the pictures the sprites showing them
// get on their first draw without it, each placed once for all its sprites.
TEST_F(PlaceholderArtTest, ALookPlacedAheadIsWhatItsSpritesShowAndOnePlaceServesThemAll) {
    using Engine::Desktop::AtlasSprite;
    using Engine::Desktop::SpriteAtlas;
    SDL_Renderer* renderer = Port().Window().Renderer();
    // Both atlases share the renderer, the font size and the looks, and differ only in whether
    // PlaceAhead is called before the first Get.
    SpriteAtlas ahead(renderer, fonts.At(22)), onFirstDraw(renderer, fonts.At(22));
    ahead.UseLooks(TestLooks());
    onFirstDraw.UseLooks(TestLooks());
    const auto looks = TestLooks();
    // One picture for each look, which for TestLooks is 7 shapes and 3 plates, or 10.
    const std::size_t count = looks.shapes.size() + looks.plates.size();
    // The looks are painted on threads of their own: each is placed once painted.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // PlaceAhead does not wait for the painting: a call that finds nothing to place yet adds 0 and
    // the loop asks again. The time limit turns a look that never arrives into a failure instead
    // of a hang.
    for (std::size_t placed = 0; placed < count;) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << placed << " of " << count << " placed";
        placed += ahead.PlaceAhead() ? 1 : 0;
    }
    EXPECT_FALSE(ahead.PlaceAhead()) << "every look is placed";

    // Copies a sprite's whole cell, unscaled, to the corner of a cleared offscreen target and
    // returns the pixels. This lets cells at different places on different pages be compared point
    // by point.
    const auto cell = [&](const AtlasSprite& sprite) {
        return Port().Window().DrawOffscreen([&] {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            const SDL_Rect where{0, 0, sprite.source.w, sprite.source.h};
            SDL_RenderCopy(renderer, sprite.texture, &sprite.source, &where);
        });
    };
    // The names take in shapes, plates, a tinted shape with a count, a tinted plate and the
    // fallback. The ones with lettering depend on the name and not just on the look, and must
    // still match.
    for (const char* name : {"green", "ball", "glow", "plate", "button", "tinted/crate 2", "tinted/box", "unheard_of"}) {
        SCOPED_TRACE(name);
        const auto placed = ahead.Get(name), drawn = onFirstDraw.Get(name);
        ASSERT_TRUE(placed && drawn);
        // The atlases may have put the sprite in different cells, so the shown part is compared
        // relative to its own cell.
        EXPECT_EQ(placed->shown.x - placed->source.x, drawn->shown.x - drawn->source.x);
        EXPECT_EQ(placed->shown.y - placed->source.y, drawn->shown.y - drawn->source.y);
        EXPECT_EQ(placed->shown.w, drawn->shown.w);
        EXPECT_EQ(placed->shown.h, drawn->shown.h);
        const SurfacePtr placedCell = cell(*placed), drawnCell = cell(*drawn);
        ASSERT_TRUE(placedCell && drawnCell);
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Pixel a = At(placedCell, x, y), b = At(drawnCell, x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(differing, 0);
    }
    for (SpriteAtlas* atlas : {&ahead, &onFirstDraw}) {
        // "GREEN_button" holds the word of a shape and that of a plate. The shape wins, so it
        // shares the place of "green" although the names differ.
        const auto green = atlas->Get("green"), alsoGreen = atlas->Get("GREEN_button");
        ASSERT_TRUE(green && alsoGreen);
        EXPECT_EQ(alsoGreen->texture, green->texture);
        EXPECT_TRUE(SDL_RectEquals(&alsoGreen->source, &green->source)) << "one look, one place";
    }
}

TEST_F(PlaceholderArtTest, AFullAtlasPageStartsAnother) {
    auto& atlas = Port().Atlas();
    // A page is a square of cells, so its capacity is the row length squared.
    constexpr int kPerPage = Engine::Desktop::SpriteAtlas::kCellsPerRow * Engine::Desktop::SpriteAtlas::kCellsPerRow;
    const auto first = atlas.Get("sprite 0");
    // None of these names holds a word from the table, so each is a picture of its own and takes a
    // new cell. With "sprite 0" they fill the page exactly, and the next name is the first that
    // does not fit.
    for (int i = 1; i < kPerPage; ++i) ASSERT_EQ(atlas.Get("sprite " + std::to_string(i))->texture, first->texture);
    const auto next = atlas.Get("one more");
    ASSERT_TRUE(next);
    EXPECT_NE(next->texture, first->texture);
    // The new page is filled from the same starting cell as the first.
    EXPECT_EQ(next->source.x, first->source.x);
    EXPECT_EQ(next->source.y, first->source.y);
}

}  // namespace
}  // namespace Testing
