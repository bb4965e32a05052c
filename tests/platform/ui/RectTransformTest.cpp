/*
 * Checks how anchors, pivot, size and anchored position give a rectangle in the world, and how
 * scaling, a new parent and rotation change it. Rectangles are written as the lower left corner
 * followed by width and height, with y going up.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/render/Screen.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;

using RectTransformTest = Testing::UiTest;

TEST_F(RectTransformTest, TheAnchoredPositionIsTheLocalOffsetUnderCentredAnchors) {
    auto& canvas = MakeCanvas("Canvas");
    auto& image = MakeImage(canvas, "Box", {30, -40});
    EXPECT_EQ(image.Object().LocalPosition(), (Engine::Vec3{30, -40, 0}));
    // The centre is (540 + 30, 960 - 40), and half of the size of 100 goes off on both axes: (520,
    // 870).
    EXPECT_EQ(image.Rect()->WorldRect(), (Rect{520, 870, 100, 100}));
}

TEST_F(RectTransformTest, AnchorsLayARectangleOutInItsParent) {
    struct Case {
        // The size is the span between the anchors plus sizeDelta: 1080 - 40 = 1040 for the
        // stretched case. In the corner case the pivot is the top left, at (10, 1920 - 10), so the
        // lower edge is at 1910 - 100 = 1810.
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect world;
    };
    // The canvas is 1080 x 1920 with its centre at (540, 960).
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},   // stretched, 20 in
        {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -10}, {10, 1810, 200, 100}},      // top left corner
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0}, {0, 0, 1080, 150}},           // bottom bar
    };
    auto& canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto object = Engine::GameObject::Create("Box", &canvas);
        auto& rect = object->AddComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rect.WorldRect(), c.world);
        EXPECT_EQ(rect.AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, AScaledCanvasKeepsItsReferenceWidthAndPutsUiUnitsOnPixels) {
    Engine::Screen::SetSize(540, 1200);
    auto& canvas = MakeCanvas("Canvas");
    canvas.AddComponent<Engine::CanvasScaler>().SetReferenceWidth(1080);
    // The scale is 540 / 1080 = 0.5, and the height becomes 1200 / 0.5 = 2400 units. The box at
    // 100 units is 50 pixels right of the centre at 270 and 50 pixels wide, which puts its left
    // edge at 295.
    Frames(1);  // refitted in its late step
    auto* rect = canvas.GetComponent<RectTransform>();
    EXPECT_EQ(rect->SizeDelta(), (Vec2{1080, 2400}));
    auto& image = MakeImage(canvas, "Box", {100, 0});
    EXPECT_EQ(image.Rect()->WorldRect(), (Rect{295, 575, 50, 50}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldRectangleOrTheLocalValues) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeImage(canvas, "Panel", {200, 0}, 400);
    auto& item = MakeImage(canvas, "Item", {0, 0});
    // With true the item stays in place, and its offset is taken anew from the panel's centre: 540
    // - 740 = -200. With false below, the -200 is kept and the item moves instead.
    item.Object().SetParent(&panel.Object(), true);
    EXPECT_EQ(item.Rect()->WorldRect(), (Rect{490, 910, 100, 100}));
    EXPECT_EQ(item.Rect()->AnchoredPosition(), (Vec2{-200, 0}));
    item.Object().SetParent(&canvas, false);
    EXPECT_EQ(item.Rect()->AnchoredPosition(), (Vec2{-200, 0}));
}

TEST_F(RectTransformTest, RotatedRectanglesHitInTheirOwnSpace) {
    auto& canvas = MakeCanvas("Canvas");
    auto& bar = MakeImage(canvas, "Bar");
    bar.Rect()->SetSizeDelta({300, 20});
    bar.Object().SetLocalRotation(90);
    // Turned by 90 degrees the bar reaches 150 up and down but only 10 to the sides. The second
    // point is 140 to the right and would be inside only if the rotation were ignored.
    EXPECT_TRUE(bar.Rect()->ContainsWorldPoint({540, 1100}));
    EXPECT_FALSE(bar.Rect()->ContainsWorldPoint({680, 960}));
}

}  // namespace
