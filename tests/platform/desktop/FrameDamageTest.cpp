/*
 * Checks that the rectangles worked out between two draw lists cover what changed and stay off
 * what did not. Each case copies the fixture's grid of squares, edits the copy and hands both
 * lists to the fixture's Between, which passes them on with a function giving each item's place.
 * The resulting parts are then held against single squares, strictly for those that changed and
 * loosely for those that stayed.
 */
#include "platform/desktop/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Desktop::FrameDamage;
using Engine::DrawItem;

// A hundred squares in rows of ten, 40 units apart, each its own graphic.
class FrameDamageTest : public EngineTest {
protected:
    // Square 44 sits at 160, 160 and ends at 180, so a gap of 20 units parts it from 45, which
    // starts at 200. The objects are held in objects_ because each item keeps only a raw pointer
    // to its source.
    FrameDamageTest() {
        for (int i = 0; i < 100; ++i) {
            objects_.push_back(Engine::GameObject::Create("Square " + std::to_string(i)));
            DrawItem item;
            item.source = objects_.back().get();
            item.screenRect = {static_cast<float>(i % 10 * 40), static_cast<float>(i / 10 * 40), 20, 20};
            squares_.push_back(item);
        }
    }

    // An item's footprint here is exactly its screenRect, with no margin, so the expected places
    // can be read straight from the squares.
    std::vector<SDL_FRect> Between(const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next) {
        const auto footprint = [](const DrawItem& item) {
            const Engine::Rect& r = item.screenRect;
            return SDL_FRect{r.x, r.y, r.width, r.height};
        };
        return damage_.Between(Engine::DrawList(shown), Engine::DrawList(next), footprint);
    }

    std::vector<std::shared_ptr<Engine::GameObject>> objects_;
    std::vector<DrawItem> squares_;
    FrameDamage damage_;
};

// One part alone must hold the whole square; two parts with half each do not count. The sizes can
// be compared exactly because the coordinates are small whole numbers.
bool Covers(const std::vector<SDL_FRect>& parts, const DrawItem& item) {
    const SDL_FRect square{item.screenRect.x, item.screenRect.y, item.screenRect.width, item.screenRect.height};
    return std::any_of(parts.begin(), parts.end(), [&](const SDL_FRect& part) {
        SDL_FRect overlap;
        return SDL_IntersectFRect(&part, &square, &overlap) && overlap.w == square.w && overlap.h == square.h;
    });
}
// A partial overlap is enough here, so a square passes as untouched only if no part reaches into
// it.
bool Touches(const std::vector<SDL_FRect>& parts, const DrawItem& item) {
    const SDL_FRect square{item.screenRect.x, item.screenRect.y, item.screenRect.width, item.screenRect.height};
    return std::any_of(parts.begin(), parts.end(), [&](const SDL_FRect& part) { return SDL_HasIntersectionF(&part, &square); });
}

struct ListChange {
    const char* what;
    std::function<void(std::vector<DrawItem>&)> change;
    std::vector<int> changed;    // squares whose place must be covered
    std::vector<int> untouched;  // squares that must not be
    std::vector<DrawItem> added{};  // items added, whose place must be covered
};

TEST_F(FrameDamageTest, TheChangesAreCoveredAndWhatStaysIsLeftOut) {
    // A second graphic of the first square's object, far from every square.
    DrawItem inserted = squares_[0];
    inserted.kind = DrawItem::Kind::Label;
    inserted.screenRect.y = 1000;
    // In the raised case the rotate takes item 3 to the end and shifts 4 to 99 one place forward;
    // in the lowered case item 90 goes first and 0 to 89 move one place back. Only the item that
    // jumped is listed as changed.
    const std::vector<ListChange> cases{
        {"nothing", [](auto&) {}, {}, {0, 50, 99}},
        {"one recoloured", [](auto& items) { items[44].color.a = 0.5f; }, {44}, {0, 43, 45, 99}},
        {"one raised to the top, far beyond the others",
         [](auto& items) { std::rotate(items.begin() + 3, items.begin() + 4, items.end()); }, {3}, {2, 50, 99}},
        {"one lowered to the bottom",
         [](auto& items) { std::rotate(items.begin(), items.begin() + 90, items.begin() + 91); }, {90}, {0, 50, 89}},
        {"one added, one removed",
         [&](auto& items) {
             // Erasing first keeps index 60 meaning square 60; after the insertion at 40 it would
             // be square 59.
             items.erase(items.begin() + 60);
             items.insert(items.begin() + 40, inserted);
         },
         {60}, {39, 40, 59, 61}, {inserted}},
        {"one moved away", [](auto& items) { items[22].screenRect.x += 200; }, {22}, {23, 24, 25, 26, 50}},
        {"many apart",
         [](auto& items) {
             for (int i = 0; i < 100; i += 7) items[static_cast<std::size_t>(i)].color.g = 0.5f;
         },
         {0, 7, 49, 98}, {}},
    };
    for (const ListChange& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawItem> next = squares_;
        c.change(next);
        const std::vector<SDL_FRect> parts = Between(squares_, next);
        EXPECT_LE(parts.size(), FrameDamage::kMostParts);
        EXPECT_EQ(parts.empty(), c.changed.empty());
        // Places come from squares_, the list before the change, so a removed or moved square must
        // be covered where it used to be.
        for (int i : c.changed) EXPECT_TRUE(Covers(parts, squares_[static_cast<std::size_t>(i)])) << i;
        for (int i : c.untouched) EXPECT_FALSE(Touches(parts, squares_[static_cast<std::size_t>(i)])) << i;
        for (const DrawItem& item : c.added) EXPECT_TRUE(Covers(parts, item));
    }
}

}  // namespace
}  // namespace Testing
