#include "platform/desktop/DrawListPainter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/desktop/DesktopTest.h"
#include "tests/platform/desktop/Pictures.h"
#include "tests/platform/desktop/TextureCamera.h"

namespace Testing {
namespace {

using Engine::Color;
using Engine::Vec2;

class DrawListPainterTest : public DesktopTest {
protected:
    Engine::GameObject& MakeCanvas(int order) {
        auto canvas = Engine::GameObject::Create("Canvas " + std::to_string(order));
        canvas->AddComponent<Engine::Canvas>().SetSortingOrder(order);
        return *canvas;
    }
    // `at` is measured from the screen's centre, in screen pixels.
    template <class Graphic>
    Graphic& Make(Engine::GameObject& parent, Vec2 at, Vec2 size) {
        auto object = Engine::GameObject::Create("Graphic", &parent);
        auto& rect = object->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object->AddComponent<Graphic>();
    }
    // A world sprite of `size` world units at the origin, seen by the main camera.
    Engine::GameObject& MakeSprite(const std::string& name, Vec2 size) {
        if (!Engine::Camera::Main()) Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>().SetMain(true);
        auto object = Engine::GameObject::Create(name);
        auto& sprite = object->AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(name);
        sprite.SetSize(size);
        return *object;
    }
    Engine::Desktop::SurfacePtr Screenshot() {
        Frames(2);
        const auto file = dataDir() / "canvas.png";
        EXPECT_TRUE(Port().SaveScreenshot(file));
        return Engine::Desktop::SurfacePtr(IMG_Load(file.c_str()));
    }
};

// Screen pixels from the bottom (the engine's) to the picture's rows from the top.
SDL_Color At(SDL_Surface* picture, Vec2 screen) {
    return PixelAt(picture, static_cast<int>(screen.x), 1919 - static_cast<int>(screen.y));
}

// The yellow (label) pixels in a box of screen pixels, x0 <= x < x1 and y0 <= y < y1.
int YellowIn(SDL_Surface* picture, int x0, int x1, int y0, int y1) {
    int yellow = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            const SDL_Color c = At(picture, {static_cast<float>(x), static_cast<float>(y)});
            yellow += c.r > 200 && c.g > 200 && c.b < 80;
        }
    return yellow;
}

TEST_F(DrawListPainterTest, ImagesAndLabelsAreDrawnInSortingOrderWithTheirGroupsAlpha) {
    // Created first but ordered above: the blue square covers the red one's centre.
    auto& top = MakeCanvas(1);
    Make<Engine::Image>(top, {0, 0}, {60, 60}).SetColor({0, 0, 1, 1});
    auto& bottom = MakeCanvas(0);
    Make<Engine::Image>(bottom, {0, 0}, {300, 300}).SetColor({1, 0, 0, 1});
    Make<Engine::Image>(bottom, {0, 600}, {200, 200}).SetSprite("green");
    auto& faded = Make<Engine::Image>(bottom, {-300, -300}, {200, 200});
    faded.Object().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    auto& play = Make<Engine::Label>(bottom, {0, -600}, {400, 150});
    play.SetText("<color=#FFFF00>PLAY</color>");
    play.SetFontSize(100);

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    const SDL_Color centre = At(picture.get(), {540, 960});
    EXPECT_TRUE(centre.b > 240 && centre.r < 10) << "blue over red";
    const SDL_Color red = At(picture.get(), {540 + 120, 960});
    EXPECT_TRUE(red.r > 240 && red.b < 10);
    const SDL_Color green = At(picture.get(), {540, 1560});
    EXPECT_TRUE(green.g > green.r && green.g > green.b) << "the green sprite";
    const SDL_Color half = At(picture.get(), {240, 660});
    constexpr SDL_Color kBackground = Engine::Desktop::DesktopRenderPort::kBackground;
    EXPECT_NEAR(half.r, (255 + kBackground.r) / 2, 3) << "white at half alpha over the background";
    EXPECT_GT(YellowIn(picture.get(), 340, 740, 290, 430), 500) << "the label's yellow letters";
    ExpectBackgroundAt(picture.get(), {{5, 5}, {1075, 1915}});
}

TEST_F(DrawListPainterTest, WorldSpritesLieUnderTheCanvasesAndFillAmountsCutImages) {
    MakeSprite("ball", {3, 3});
    auto& canvas = MakeCanvas(0);
    // Half of a white bar: its left half is drawn over the ball, its right half not.
    auto& bar = Make<Engine::Image>(canvas, {0, 0}, {600, 60});
    bar.SetFillAmount(0.5f);

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    const SDL_Color left = At(picture.get(), {400, 960});
    EXPECT_TRUE(left.r > 250 && left.g > 250 && left.b > 250) << "the filled half over the sprite";
    const SDL_Color right = At(picture.get(), {560, 960});
    EXPECT_FALSE(right.r > 250 && right.g > 250) << "the bar's other half is not drawn";
    EXPECT_GT(right.r, 60) << "the ball's grey shows through, not the background";
}

TEST_F(DrawListPainterTest, TurnedPicturesAndLabelsTurnAboutTheirPivot) {
    // A square plate of 384 pixels a side above the centre, turned into a diamond.
    auto& plate = MakeSprite("plate", {2, 2});
    plate.SetLocalPosition({0, 2.5f, 0});
    plate.SetLocalRotation(45);
    auto& canvas = MakeCanvas(0);
    // A white bar pivoted on its left end at (240, 660), turned to point up, three quarters filled.
    auto& bar = Make<Engine::Image>(canvas, {-300, -300}, {400, 40});
    bar.Object().GetComponent<Engine::RectTransform>()->SetPivot({0, 0.5f});
    bar.Object().SetLocalRotation(90);
    bar.SetFillAmount(0.75f);
    // A wide word turned upright about its centre at (790, 460).
    auto& play = Make<Engine::Label>(canvas, {250, -500}, {400, 150});
    play.SetText("<color=#FFFF00>PLAY</color>");
    play.SetFontSize(100);
    play.Object().SetLocalRotation(90);

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    const SDL_Color tip = At(picture.get(), {540 + 240, 1440});
    EXPECT_GT(tip.r, 120) << "the diamond reaches past the square's side";
    const SDL_Color barUp = At(picture.get(), {240, 900});
    EXPECT_TRUE(barUp.r > 240 && barUp.g > 240 && barUp.b > 240) << "the bar points up from its pivot";
    EXPECT_GT(YellowIn(picture.get(), 740, 840, 540, 590), 50) << "letters above the label's centre";
    EXPECT_EQ(YellowIn(picture.get(), 870, 930, 430, 490), 0) << "none where the unturned word would reach";
    // Inside the unturned square's corner, past the bar's cut end, where the bar
    // and the word would lie unturned, and below the bar's pivot.
    ExpectBackgroundAt(picture.get(), {{540 + 170, 1919 - (1440 + 170)}, {240, 1919 - 1010}, {440, 1919 - 660},
                                       {240, 1919 - 630}});
}

// A ball's picture is round: over a wide rectangle it is drawn round in the
// middle when it keeps its aspect, and stretched across it when it does not.
TEST_F(DrawListPainterTest, APictureThatKeepsItsAspectIsDrawnInItsOwnShape) {
    auto& canvas = MakeCanvas(0);
    for (const float y : {300.f, -300.f}) {
        auto& bonus = Make<Engine::Image>(canvas, {0, y}, {300, 120});
        bonus.SetSprite("icons/ball_and_more");
        bonus.SetPreserveAspect(y > 0);
    }
    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    // The widest row of the ball's colour in a band of screen pixels (from the bottom).
    const auto widest = [&](int y0, int y1) {
        int widest = 0;
        for (int y = y0; y < y1; ++y) {
            int row = 0;
            for (int x = 340; x < 740; ++x) {
                const SDL_Color c = At(picture.get(), {static_cast<float>(x), static_cast<float>(y)});
                row += c.b > 90 && c.r > 70;
            }
            widest = std::max(widest, row);
        }
        return widest;
    };
    const int kept = widest(1200, 1320), stretched = widest(600, 720);
    EXPECT_GT(kept, 70) << "the ball is drawn";
    EXPECT_LE(kept, 122) << "no wider than the rectangle is tall";
    EXPECT_GT(stretched, 200) << "a picture that does not keep its aspect fills its rectangle";
}

// Measured with the font it is drawn in, a long text breaks into lines inside
// its rectangle, and where two lines are too tall for it, it is drawn smaller.
TEST_F(DrawListPainterTest, ALongTextWrapsAndShrinksInsideItsRectangle) {
    auto& canvas = MakeCanvas(0);
    for (const float y : {300.f, -300.f}) {
        auto& label = Make<Engine::Label>(canvas, {0, y}, {400, y > 0 ? 200.f : 60.f});
        label.SetText("Your progress is saved. Leave the game now?");
        label.SetFontSize(44);
        label.SetColor({1, 1, 0, 1});
    }
    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    // Screen pixels from the bottom: the tall rectangle spans 1160 to 1360, the low one 630 to 690.
    const int tall = YellowIn(picture.get(), 340, 740, 1160, 1360), low = YellowIn(picture.get(), 340, 740, 630, 690);
    EXPECT_GT(YellowIn(picture.get(), 340, 740, 1260, 1360), 300) << "the first line";
    EXPECT_GT(YellowIn(picture.get(), 340, 740, 1160, 1260), 300) << "the second line";
    EXPECT_GT(low, 300) << "the shrunk text";
    EXPECT_LT(low, tall * 3 / 4) << "drawn smaller";
    EXPECT_EQ(YellowIn(picture.get(), 0, 1080, 0, 1920), tall + low) << "nothing outside the rectangles";
}

TEST_F(DrawListPainterTest, AFadingLabelKeepsOnePicture) {
    auto& canvas = MakeCanvas(0);
    auto& group = canvas.AddComponent<Engine::CanvasGroup>();
    auto& title = Make<Engine::Label>(canvas, {0, 0}, {600, 200});
    title.SetText("Velmoran");
    for (float alpha : {1.f, 0.8f, 0.5f, 0.2f}) {
        group.SetAlpha(alpha);
        Frames(1);
    }
    EXPECT_EQ(Port().Labels().Kept(), 1);
}

bool White(SDL_Color c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool Red(SDL_Color c) { return c.r > 240 && c.g < 15 && c.b < 15; }

// A screen-wide white overlay cut by the hole material: its first hole the
// middle half across and a tenth high, its second hole off.
TEST_F(DrawListPainterTest, TheHoleMaterialCutsItsHolesOutOfThePicture) {
    auto& canvas = MakeCanvas(0);
    auto& overlay = Make<Engine::Image>(canvas, {0, 0}, {1080, 1920});
    auto& material = overlay.MaterialInstance();
    material.SetTexture("_SecondTex", "hole");
    material.SetVector("_MainTex_ST", {2, 10, -0.5f, -4.5f});
    material.SetVector("_SecondTex_ST", {0, 0, 0, 0});

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    ExpectBackgroundAt(picture.get(), {{540, 960}, {280, 880}, {800, 1040}});
    for (const Vec2 outside : {Vec2{260, 960}, Vec2{820, 960}, Vec2{540, 1070}, Vec2{540, 850}, Vec2{5, 5}})
        EXPECT_TRUE(White(At(picture.get(), outside))) << outside.x << "," << outside.y;
}

// A ring's material fills it around its centre clockwise from the top: at
// 0.6 the right half and the first part of the lower left quarter show.
TEST_F(DrawListPainterTest, AFillMaterialFillsAroundTheCentreClockwiseFromTheTop) {
    auto& canvas = MakeCanvas(0);
    auto& ring = Make<Engine::Image>(canvas, {0, 0}, {400, 400});
    ring.SetColor({1, 0, 0, 1});
    ring.MaterialInstance().SetFloat("_Fill", 0.6f);

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    const auto around = [&](float turn) {
        const float angle = turn * 2 * 3.14159265f;
        return At(picture.get(), {540 + 150 * std::sin(angle), 960 + 150 * std::cos(angle)});
    };
    for (const float filled : {0.02f, 0.2f, 0.3f, 0.45f, 0.55f, 0.58f}) EXPECT_TRUE(Red(around(filled))) << filled;
    for (const float empty : {0.62f, 0.7f, 0.8f, 0.98f}) EXPECT_FALSE(Red(around(empty))) << empty;
}

class RenderTextureTest : public DrawListPainterTest {
protected:
    // A camera away from the main one, seeing a red plain rectangle over the
    // left half of its view, into a texture of the screen's shape.
    RenderTextureTest() {
        const TextureCamera eye = MakeTextureCamera(texture_);
        camera_ = eye.camera;
        leftHalf_ = &eye.leftHalf->Object();
    }
    std::shared_ptr<Engine::RenderTexture> texture_ =
        std::make_shared<Engine::RenderTexture>(270, 480, 0, Engine::RenderTexture::Format::ARGB32);
    Engine::GameObject* leftHalf_;
    Engine::Camera* camera_;
};

// Shown by an image's "_MainTex", the texture's red half lies over the
// image's left half, and its clear half lets the background through.
TEST_F(RenderTextureTest, ACamerasTextureIsDrawnWhereAMaterialShowsIt) {
    auto& canvas = MakeCanvas(0);
    Make<Engine::Image>(canvas, {0, 0}, {400, 400}).MaterialInstance().SetTexture("_MainTex", texture_->Name());

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Red(At(picture.get(), {400, 960})));
    EXPECT_TRUE(Red(At(picture.get(), {400, 1100})));
    ExpectBackgroundAt(picture.get(), {{680, 960}, {680, 800}, {540, 500}});
}

// Drawn through the texture as its mask, a white screen-wide image shows
// only over the texture's red half, the left half of the screen.
TEST_F(RenderTextureTest, AMaskedItemShowsOnlyWhereItsMaskIs) {
    auto& canvas = MakeCanvas(0);
    auto& masked = Make<Engine::Image>(canvas, {0, 0}, {1080, 1920});
    masked.MaterialInstance().SetTexture("_Mask", texture_->Name());
    Make<Engine::Image>(canvas, {300, 600}, {100, 100}).SetColor({0, 0, 1, 1});

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    for (const Vec2 left : {Vec2{100, 100}, Vec2{500, 960}, Vec2{300, 1800}})
        EXPECT_TRUE(White(At(picture.get(), left))) << left.x << "," << left.y;
    ExpectBackgroundAt(picture.get(), {{580, 1919 - 960}, {1000, 1919 - 100}, {700, 1919 - 1800}});
    EXPECT_GT(At(picture.get(), {840, 1560}).b, 240) << "what follows is drawn as usual";

    // The window shows the same: white at a quarter of its width, not at three quarters.
    int width = 0, height = 0;
    SDL_GetWindowSize(Window(), &width, &height);
    EXPECT_TRUE(FramesUntil([&] { return White(ShownAt(Window(), width / 4, height / 2)); }));
    const SDL_Color right = ShownAt(Window(), width * 3 / 4, height / 2);
    EXPECT_FALSE(White(right)) << int(right.r) << "," << int(right.g) << "," << int(right.b);
}

// The texture shown by one image and masking the next is drawn in each as it should be.
TEST_F(RenderTextureTest, AnImageShowsTheTextureTheNextItemIsMaskedBy) {
    auto& canvas = MakeCanvas(0);
    Make<Engine::Image>(canvas, {-200, 0}, {400, 400}).MaterialInstance().SetTexture("_MainTex", texture_->Name());
    Make<Engine::Image>(canvas, {200, 0}, {100, 100}).MaterialInstance().SetTexture("_Mask", texture_->Name());

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Red(At(picture.get(), {200, 960})));
    ExpectBackgroundAt(picture.get(), {{480, 1919 - 960}});
}

// The texture's camera alone sees the red half, on a layer of its own; the
// fog plane over the screen shows only where that mask is, and nowhere
// while no camera draws it.
TEST_F(RenderTextureTest, TheFogPlaneShowsWhereItsMaskIsDrawnAndNowhereElse) {
    constexpr int kMaskLayer = 9;
    leftHalf_->SetLayer(kMaskLayer);
    camera_->SetCullingMask(Engine::Camera::LayerBit(kMaskLayer));
    Engine::Camera::Main()->SetCullingMask(Engine::Camera::kEverything & ~Engine::Camera::LayerBit(kMaskLayer));
    auto& fog = Engine::GameObject::Create("Fog")->AddComponent<Engine::MeshRenderer>();
    fog.SetPlane({6, 10});
    fog.MaterialInstance().SetTexture("_RT_fog_mask", texture_->Name());

    auto picture = Screenshot();
    ASSERT_TRUE(picture);
    for (const Vec2 left : {Vec2{100, 100}, Vec2{500, 960}, Vec2{300, 1800}})
        EXPECT_TRUE(White(At(picture.get(), left))) << left.x << "," << left.y;
    ExpectBackgroundAt(picture.get(), {{580, 960}, {1000, 100}, {700, 1800}});

    camera_->SetEnabled(false);
    picture = Screenshot();
    ASSERT_TRUE(picture);
    ExpectBackgroundAt(picture.get(), {{100, 100}, {500, 960}, {1000, 100}});
}

TEST_F(DrawListPainterTest, HiddenAndEmptyGraphicsDrawNothing) {
    auto& canvas = MakeCanvas(0);
    Make<Engine::Image>(canvas, {0, 0}, {300, 300}).SetAlpha(0);
    Make<Engine::Image>(canvas, {0, 400}, {300, 300}).SetFillAmount(0);
    auto& inactive = Make<Engine::Image>(canvas, {0, -400}, {300, 300});
    inactive.Object().SetActive(false);
    Make<Engine::Label>(canvas, {300, 0}, {300, 300}).SetText("");

    const auto picture = Screenshot();
    ASSERT_TRUE(picture);
    ExpectBackgroundAt(picture.get(), {{540, 960}, {540, 560}, {540, 1360}, {840, 960}});
}

}  // namespace
}  // namespace Testing
