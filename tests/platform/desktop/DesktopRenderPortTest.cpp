#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/desktop/DesktopTest.h"
#include "tests/platform/desktop/Pictures.h"
#include "tests/platform/desktop/TextureCamera.h"
#include "tests/support/MainThreadCpu.h"

namespace Testing {
namespace {

using Engine::Desktop::DesktopWindow;
using Engine::Desktop::SurfacePtr;
using Engine::Vec2;

constexpr SDL_Color kPoison{255, 0, 255, 255};
constexpr int kWidth = DesktopWindow::kLogicalWidth / 2, kHeight = DesktopWindow::kLogicalHeight / 2;

// The window pixel showing a point given from the screen's centre.
SDL_Point PixelOf(Vec2 fromCentre) {
    return {static_cast<int>((540 + fromCentre.x) / 2), static_cast<int>((960 - fromCentre.y) / 2)};
}

bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A window of half the game's size (a window pixel is two screen units
// across, so drawing a part rounds it out to whole pixels), showing a
// board-like scene: a screen-wide background, a grid of tiles with items
// on them, an item under a half-clear cover, a turned item, a label over a
// tile, and tiles showing and masked by a camera's texture.
class ChangedFrameTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (!Port().DrawsChangesOnly()) GTEST_SKIP() << "the window cannot show a part of its picture alone";
        SDL_SetWindowSize(Window(), kWidth, kHeight);
        BuildScene();
        Frames(3);  // drawn whole at the new size, then kept
    }

    void BuildScene() {
        seenSprite_ = MakeTextureCamera(texture_).leftHalf;

        auto canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Make(*canvas, "Background", {0, 0}, {1080, 1920}).SetColor({0.2f, 0.3f, 0.5f, 1});
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                const Vec2 at{static_cast<float>(column * 140 - 280), static_cast<float>(row * 140 - 560)};
                Make(*canvas, "Tile", at, {130, 130}).SetSprite(row % 2 ? "plate" : "row");
                Engine::Image& item = Make(*canvas, "Item", at, {100, 100});
                item.SetSprite((row + column) % 2 ? "green" : "ball");
                items_.push_back(&item);
            }
        auto& cover = Make(*canvas, "Cover", {-210, -490}, {120, 120});
        cover.SetColor({1, 1, 1, 0.5f});
        turned_ = &Make(*canvas, "Turned", {280, -140}, {90, 60});
        turned_->SetSprite("blue");
        turned_->Object().SetLocalRotation(30);
        auto label = Engine::GameObject::Create("Label", canvas.get());
        auto& place = label->AddComponent<Engine::RectTransform>();
        place.SetSizeDelta({260, 80});
        place.SetAnchoredPosition({0, -280});
        label_ = &label->AddComponent<Engine::Label>();
        label_->SetText("Moves 12");
        Make(*canvas, "Showing", {-350, -800}, {150, 150}).MaterialInstance().SetTexture("_MainTex", texture_->Name());
        Make(*canvas, "Masked", {-120, -800}, {150, 150}).MaterialInstance().SetTexture("_Mask", texture_->Name());
    }

    Engine::Image& Make(Engine::GameObject& canvas, const std::string& name, Vec2 at, Vec2 size) {
        auto object = Engine::GameObject::Create(name, &canvas);
        auto& rect = object->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object->AddComponent<Engine::Image>();
    }

    // What the window's buffer holds now, in rows from the top.
    SurfacePtr Drawn() {
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight, 32,
                                                          SDL_PIXELFORMAT_RGBA32));
        SDL_Renderer* renderer = Port().Window().Renderer();
        SDL_RenderFlush(renderer);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch), 0)
            << SDL_GetError();
        return picture;
    }
    // Paints into the window's buffer behind the port's back.
    void Poison(const SDL_Rect* area) {
        SDL_Renderer* renderer = Port().Window().Renderer();
        SDL_SetRenderDrawColor(renderer, kPoison.r, kPoison.g, kPoison.b, kPoison.a);
        SDL_RenderFillRect(renderer, area);
    }
    void Expose() {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(Window());
        SDL_PushEvent(&exposed);
    }

    std::shared_ptr<Engine::RenderTexture> texture_ =
        std::make_shared<Engine::RenderTexture>(270, 480, 0, Engine::RenderTexture::Format::ARGB32);
    Engine::SpriteRenderer* seenSprite_ = nullptr;
    std::vector<Engine::Image*> items_;
    Engine::Image* turned_ = nullptr;
    Engine::Label* label_ = nullptr;
};

struct Change {
    const char* what;
    std::function<void()> make;
    Vec2 at{};  // where it shows, from the screen's centre
};

// Each change is drawn over the part of the window it changes, and shown
// there: a spot far from it, painted behind the port's back, stays.
// Everywhere else the window holds what drawing the frame whole gives.
TEST_F(ChangedFrameTest, AChangedFrameIsDrawnOverWhatItChangesAndShowsWhatAWholeDrawingShows) {
    const std::vector<Change> changes{
        {"an item recoloured", [this] { items_[6]->SetColor({1, 0.5f, 0.5f, 1}); }, {-140, -420}},
        {"an item under the cover faded", [this] { items_[0]->SetAlpha(0.3f); }, {-280, -560}},
        {"an item moved", [this] {
             items_[12]->Object().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({30, -250});
         },
         {30, -250}},
        {"an item hidden", [this] { items_[18]->Object().SetActive(false); }, {140, -140}},
        {"an item drawn on top", [this] { items_[7]->Object().SetAsLastSibling(); }, {0, -420}},
        {"an item turned", [this] { turned_->Object().SetLocalRotation(75); }, {280, -140}},
        {"a label's text", [this] { label_->SetText("Moves 11, well done"); }, {0, -280}},
        {"a camera's texture", [this] { seenSprite_->SetColor({0, 1, 0, 1}); }, {-400, -800}},
    };
    // The top left corner, away from every change, in screen units and in the window's pixels.
    const SDL_Rect spot{20, 20, 60, 60}, spotPixels{10, 10, 30, 30};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Poison(&spot);
        change.make();
        Frames(1);
        const SurfacePtr changed = Drawn();
        EXPECT_TRUE(PixelAt(changed.get(), 25, 25) == kPoison) << "drawn over the whole window";
        const SDL_Point shows = PixelOf(change.at);
        EXPECT_TRUE(ShownAt(Window(), shows.x, shows.y) == PixelAt(changed.get(), shows.x, shows.y)) << "not shown";

        Expose();
        Frames(1);
        const SurfacePtr whole = Drawn();
        ASSERT_FALSE(PixelAt(whole.get(), 25, 25) == kPoison);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Point pixel{x, y};
                const bool inSpot = SDL_PointInRect(&pixel, &spotPixels);
                differing += !inSpot && !(PixelAt(changed.get(), x, y) == PixelAt(whole.get(), x, y));
            }
        EXPECT_EQ(differing, 0);
    }
}

// At a window size the game's does not divide into whole pixels, an item
// on the screen's right and bottom edges changed is drawn over to the
// window's last pixel column and row, as a whole drawing draws them.
TEST_F(ChangedFrameTest, AChangeOnTheScreensEdgeReachesTheWindowsLastPixels) {
    constexpr int kOddWidth = 513, kOddHeight = 912;
    SDL_SetWindowSize(Window(), kOddWidth, kOddHeight);
    Engine::Image& corner = Make(*items_[0]->Object().Parent(), "Corner", {500, -920}, {80, 80});
    corner.SetColor({1, 0.8f, 0.2f, 1});
    Frames(3);
    corner.SetColor({0.1f, 0.9f, 0.3f, 1});
    Frames(1);
    const SurfacePtr changed = Drawn();
    Expose();
    Frames(1);
    const SurfacePtr whole = Drawn();
    int differing = 0;
    for (int y = 0; y < kOddHeight; ++y)
        for (int x = 0; x < kOddWidth; ++x) differing += !(PixelAt(changed.get(), x, y) == PixelAt(whole.get(), x, y));
    EXPECT_EQ(differing, 0);
}

// A window whose picture is lost is drawn whole again, unchanged frame or not.
TEST_F(ChangedFrameTest, AnExposedOrResizedWindowIsDrawnWhole) {
    const std::vector<Change> losses{
        {"exposed", [this] { Expose(); }},
        {"resized", [this] { SDL_SetWindowSize(Window(), 360, 640); }},
    };
    for (const Change& loss : losses) {
        SCOPED_TRACE(loss.what);
        Poison(nullptr);
        loss.make();
        Frames(2);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(Port().Window().Renderer(), &width, &height);
        const SurfacePtr drawn = Drawn();
        for (const auto& [x, y] : {std::pair{5, 5}, {width / 2, height / 2}, {width - 5, height - 5}})
            EXPECT_FALSE(PixelAt(drawn.get(), x, y) == kPoison) << x << "," << y;
    }
}

using WorkAheadTest = DesktopTest;

// Turns with time to spare make fonts ready for sizes to come; a turn that
// has taken its time already leaves it to the next.
TEST_F(WorkAheadTest, TurnsWithTimeToSpareMakeFontsReadyAndALongTurnLeavesIt) {
    using Engine::Desktop::FontBook;
    FontBook& fonts = Port().Fonts();
    ASSERT_TRUE(FramesUntil([&] { return fonts.Ready() == FontBook::kReady; }));
    ASSERT_NE(fonts.At(77), nullptr);
    UseMainThreadCpu(2 * Engine::Desktop::TurnBudget::kWorkAheadUntil);
    Frames(1);
    EXPECT_EQ(fonts.Ready(), FontBook::kReady - 1);
    EXPECT_TRUE(FramesUntil([&] { return fonts.Ready() == FontBook::kReady; }));
}

// The window's loop leaves a long turn's render to the next turn: that
// turn's own time is what it has to spare, not the two turns' together.
TEST_F(WorkAheadTest, ATurnAfterOneThatLeftItsRenderCountsOnlyItsOwnTime) {
    using Engine::Desktop::FontBook;
    FontBook& fonts = Port().Fonts();
    ASSERT_TRUE(FramesUntil([&] { return fonts.Ready() == FontBook::kReady; }));
    ASSERT_NE(fonts.At(78), nullptr);
    Port().BeginTurn();
    UseMainThreadCpu(2 * Engine::Desktop::TurnBudget::kWorkAheadUntil);
    Port().BeginTurn();
    Frames(1);
    EXPECT_EQ(fonts.Ready(), FontBook::kReady);
}

}  // namespace
}  // namespace Testing
