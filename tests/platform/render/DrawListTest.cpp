#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/RenderPort.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::DrawItem;
using Engine::DrawList;
using Engine::Rect;
using Engine::SpriteRenderer;
using Engine::Vec3;

// A board seen by a camera 10 units high: 192 pixels per world unit, the
// world origin at the screen's centre.
class DrawListTest : public Testing::UiTest {
protected:
    DrawListTest() {
        Engine::SortingLayers::Define({"Background"}, {"Items", "Fly"});
        Engine::Sprites::Register({"cell_plate", {70, 70}, 100});
        Engine::Sprites::Register({"item_red", {60, 60}, 100});
        auto camera = Engine::GameObject::Create("Main Camera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>().SetOrthographicSize(5);
    }
    SpriteRenderer& MakeSprite(const std::string& name, const std::string& sprite, Vec3 at,
                               const std::string& layer = "Default", int order = 0) {
        auto object = Engine::GameObject::Create(name);
        object->SetPosition(at);
        auto& renderer = object->AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }
};

TEST_F(DrawListTest, SpritesDrawByLayerValueThenOrderThenTreeOrder) {
    MakeSprite("Item (2,3)", "item_red", {1.4f, 2.1f, 0}, "Items");
    MakeSprite("Cell [2, 3]", "cell_plate", {1.4f, 2.1f, 0}, "Default", 5);
    MakeSprite("Backdrop", "", {}, "Background", 100).SetSize({20, 20});
    MakeSprite("Glow", "item_red", {1.4f, 2.1f, 0}, "Items", -1);
    MakeSprite("Spark", "item_red", {1.4f, 2.1f, 0}, "Items");
    DrawList list = Engine::BuildDrawList();
    std::vector<std::string> order;
    for (const auto& item : list.Items()) order.push_back(item.object);
    EXPECT_EQ(order, (std::vector<std::string>{"Backdrop", "Cell [2, 3]", "Glow", "Item (2,3)", "Spark"}));
    EXPECT_TRUE(list.IsAbove("Item (2,3)", "Cell [2, 3]"));
}

TEST_F(DrawListTest, ASpriteCarriesItsWorldAndScreenRectanglesAndColour) {
    auto& item = MakeSprite("Item", "item_red", {1, 2, 0}, "Items");
    item.SetColor({1, 0, 0, 0.5f});
    item.Object().SetLocalScale({2, 2, 1});
    DrawList list = Engine::BuildDrawList();
    const DrawItem* drawn = list.Find("Item");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(drawn->sprite, "item_red");
    EXPECT_NEAR(drawn->worldRect.x, 0.4f, 1e-5);
    EXPECT_NEAR(drawn->worldRect.y, 1.4f, 1e-5);
    EXPECT_NEAR(drawn->worldRect.width, 1.2f, 1e-5);
    EXPECT_NEAR(drawn->screenRect.x, 540 + 0.4f * 192, 1e-3);
    EXPECT_NEAR(drawn->screenRect.width, 1.2f * 192, 1e-3);
    EXPECT_EQ(drawn->color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(drawn->layerValue, 1);
}

TEST_F(DrawListTest, ATurnedItemCarriesItsUnturnedRectangleAndTurnsAboutItsPivot) {
    // A 0.6-unit sprite scaled twice, turned 30 degrees under a parent turned 60.
    auto parent = Engine::GameObject::Create("Row");
    parent->SetPosition({1, 2, 0});
    parent->SetLocalRotation(60);
    auto& item = MakeSprite("Item", "item_red", {1, 2, 0});
    item.Object().SetParent(parent.get());
    item.Object().SetLocalRotation(30);
    item.Object().SetLocalScale({2, 2, 1});
    // A 100 x 20 bar pivoted on its left end, turned a quarter.
    auto& canvas = MakeCanvas("HUD");
    auto& bar = MakeImage(canvas, "Bar", {100, 0});
    auto* rect = bar.Object().GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({100, 20});
    rect->SetPivot({0, 0.5f});
    bar.Object().SetLocalRotation(90);

    DrawList list = Engine::BuildDrawList();
    const DrawItem* sprite = list.Find("Item");
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->rotation, 90, 1e-4);
    EXPECT_NEAR(sprite->pivot.x, 540 + 192, 1e-2);
    EXPECT_NEAR(sprite->pivot.y, 960 + 2 * 192, 1e-2);
    const Rect unturned = sprite->unturnedRect;
    EXPECT_NEAR(unturned.width, 1.2f * 192, 1e-2);
    EXPECT_NEAR(unturned.Center().x, sprite->pivot.x, 1e-2);
    EXPECT_NEAR(unturned.Center().y, sprite->pivot.y, 1e-2);
    EXPECT_NEAR(sprite->screenRect.width, unturned.width, 1e-2) << "a quarter turn of a square bounds the same square";

    const DrawItem* drawn = list.Find("Bar");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->rotation, 90, 1e-4);
    EXPECT_NEAR(drawn->pivot.x, 640, 1e-3);
    EXPECT_NEAR(drawn->pivot.y, 960, 1e-3);
    EXPECT_NEAR(drawn->unturnedRect.x, 640, 1e-3);
    EXPECT_NEAR(drawn->unturnedRect.y, 950, 1e-3);
    EXPECT_NEAR(drawn->unturnedRect.width, 100, 1e-3);
    EXPECT_NEAR(drawn->screenRect.x, 630, 1e-3) << "the bounds stand upright over the pivot";
    EXPECT_NEAR(drawn->screenRect.height, 100, 1e-3);
}

TEST_F(DrawListTest, AListRebuiltOverAnEarlierFramesShowsOnlyWhatIsThereNow) {
    auto& canvas = MakeCanvas("HUD");
    auto label = Engine::GameObject::Create("Moves", &canvas);
    label->AddComponent<Engine::RectTransform>();
    label->AddComponent<Engine::Label>().SetText("12 moves");
    MakeImage(canvas, "Panel", {}, 400).SetFillAmount(0.5f);
    MakeSprite("Item", "item_red", {});
    Engine::DrawListBuilder builder;
    DrawList list;
    builder.Build(list);
    ASSERT_EQ(list.Size(), 3u);

    // The new sprite's item lies over the label's.
    label->SetActive(false);
    MakeSprite("Cell", "cell_plate", {});
    builder.Build(list);
    EXPECT_EQ(list, Engine::BuildDrawList());
    EXPECT_TRUE(list.Find("Cell")->text.empty());
    MakeSprite("Spark", "item_red", {});
    builder.Build(list);
    EXPECT_EQ(list, Engine::BuildDrawList());
}

TEST_F(DrawListTest, CanvasItemsDrawAboveTheWorldWithTheirGroupsAlphaAndText) {
    MakeSprite("Item", "item_red", {});
    auto& canvas = MakeCanvas("HUD", 3);
    auto& panel = MakeImage(canvas, "Panel", {}, 400);
    panel.Object().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    auto label = Engine::GameObject::Create("Moves", &panel.Object());
    label->AddComponent<Engine::RectTransform>();
    auto& text = label->AddComponent<Engine::Label>();
    text.SetText("<color=#FF0000>12</color> moves");
    auto& popup = MakeCanvas("Popup", 10);
    MakeImage(popup, "Window");

    DrawList list = Engine::BuildDrawList();
    std::vector<std::string> order;
    for (const auto& item : list.Items()) order.push_back(item.object);
    EXPECT_EQ(order, (std::vector<std::string>{"Item", "Panel", "Moves", "Window"}));
    const DrawItem* moves = list.Find("Moves");
    EXPECT_EQ(moves->kind, DrawItem::Kind::Label);
    ASSERT_EQ(moves->text.size(), 2u);
    EXPECT_EQ(moves->text[0].text, "12");
    EXPECT_EQ(moves->text[0].color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.Find("Panel")->color.a, 0.5f);
    EXPECT_EQ(list.Find("Window")->screenRect, (Rect{490, 910, 100, 100}));
    EXPECT_EQ(list.TopmostAt({540, 960})->object, "Window");
}

TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
    MakeSprite("Off", "item_red", {}).SetEnabled(false);
    MakeSprite("Clear", "item_red", {}).SetAlpha(0);
    MakeSprite("Inactive", "item_red", {}).Object().SetActive(false);
    auto& canvas = MakeCanvas("HUD");
    MakeImage(canvas, "Faded").Object().AddComponent<Engine::CanvasGroup>().SetAlpha(0);
    canvas.AddComponent<Engine::PointerTarget>();
    EXPECT_TRUE(Engine::BuildDrawList().Empty());
}

TEST_F(DrawListTest, AnUnknownSpriteIsLoggedOnceAndDrawnWithoutASize) {
    MakeSprite("Lost", "no_such_sprite", {});
    Engine::BuildDrawList();
    DrawList list = Engine::BuildDrawList();
    EXPECT_EQ(list.Find("Lost")->worldRect.width, 0);
    EXPECT_EQ(ErrorsLogged("no_such_sprite"), 1u);
}

}  // namespace

namespace {

TEST_F(DrawListTest, TheNullPortKeepsTheFrameItWasLastHandedOnceAsked) {
    MakeSprite("Cell [2, 3]", "cell_plate", {1.4f, 2.1f, 0});
    auto& item = MakeSprite("Item", "item_red", {1.4f, 2.1f, 0}, "Items");
    item.SetColor({1, 0, 0, 1});
    auto& port = dynamic_cast<Engine::NullRenderPort&>(runtime().GetRenderPort());
    const auto& seen = port.LastFrame();
    Frames(1);
    EXPECT_TRUE(seen.Empty()) << "a headless run builds no list";
    port.KeepFrames();
    Frames(1);
    EXPECT_TRUE(seen.IsAbove("Item", "Cell [2, 3]"));
    EXPECT_EQ(seen.Find("Item")->color, (Engine::Color{1, 0, 0, 1}));
    item.SetSortingLayerName("Background");
    Frames(1);
    EXPECT_TRUE(seen.IsAbove("Cell [2, 3]", "Item"));
}

}  // namespace
