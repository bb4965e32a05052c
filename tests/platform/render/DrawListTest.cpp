/*
 * Turns small scenes into draw lists and checks what ends up in them: the order of the items,
 * their rectangles, colours, fills, holes and masks, and the separate lists of cameras that draw
 * into textures. The fixture sets up sorting layers, two sprites and a main camera; a test adds
 * objects and then builds a list. Where a DrawListBuilder keeps one list across frames, a fresh
 * one from BuildDrawList is the measure of what it must equal. The last test reads its frames
 * through the render port instead.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/CanvasGroup.h"
#include "platform/RenderPort.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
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
        // Names in the first list lie below "Default" and those in the second above it, so Items,
        // first of the second list, has the layer value 1.
        Engine::SortingLayers::Define({"Background"}, {"Items", "Fly"});
        // Pixel size over pixels per unit gives the world size: 70 / 100 = 0.7 units for the cell
        // and 0.6 for the item, which at 192 pixels per unit is 115.2 screen pixels.
        Engine::Sprites::Register({"cell_plate", {70, 70}, 100});
        Engine::Sprites::Register({"item_red", {60, 60}, 100});
        auto camera = Engine::GameObject::Create("Main Camera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>().SetOrthographicSize(5);
    }
    // With the default layer and order sprites tie, so the order in which they are made decides
    // which lies on top. The reference outlives the local handle to its object, which the tests
    // count on when they change the sprite later.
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
    // Backdrop's 100 and the cell's 5 are the highest orders here, yet their layers put them below
    // Glow, whose -1 counts only inside Items. Item (2,3) and Spark tie on layer and order, so the
    // one made first draws first.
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
    // Doubling makes the sprite 0.6 * 2 = 1.2 units wide about its centre (1, 2), so it starts at
    // 1 - 0.6 = 0.4 and 2 - 0.6 = 1.4; on screen that is x 540 + 0.4 * 192 = 616.8 and a width of
    // 230.4.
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
    // Parenting keeps the item's place in the world, (1, 2), which is why its pivot is still
    // expected 192 and 384 pixels from the screen's centre. The turn and scale come after it so
    // that they count from the parent: 60 + 30 = 90 degrees.
    item.Object().SetParent(parent.get());
    item.Object().SetLocalRotation(30);
    item.Object().SetLocalScale({2, 2, 1});
    // A 100 x 20 bar pivoted on its left end, turned a quarter.
    auto& canvas = MakeCanvas("HUD");
    auto& bar = MakeImage(canvas, "Bar", {100, 0});
    auto* rect = bar.Object().GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({100, 20});
    // With the pivot on the left end, 100 right of the centre, the unturned bar spans x 640 to 740
    // and y 950 to 970. A quarter turn about (640, 960) stands it up: x 630 to 650, y 960 to 1060.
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
    // World sprites come before canvas items, so the list is now Item, Cell, Panel, and Cell takes
    // the second place, where the label was. A field that the rebuild failed to reset would still
    // hold the label's text.
    MakeSprite("Cell", "cell_plate", {});
    builder.Build(list);
    EXPECT_EQ(list, Engine::BuildDrawList());
    EXPECT_TRUE(list.Find("Cell")->text.empty());
    // Now the list outgrows its earlier size: Spark takes the third place from the half-filled
    // Panel, which moves to a new fourth one.
    MakeSprite("Spark", "item_red", {});
    builder.Build(list);
    EXPECT_EQ(list, Engine::BuildDrawList());
}

// The frame's list is kept between renders: each change to what it is built
// from brings it up to date, and a frame after none, or after changes that
// show nothing new, reports it unchanged.
TEST_F(DrawListTest, TheKeptListFollowsEveryChangeToWhatItShows) {
    auto& item = MakeSprite("Item", "item_red", {1, 2, 0}, "Items");
    MakeSprite("Cell", "cell_plate", {1, 2, 0});
    auto& canvas = MakeCanvas("HUD");
    auto& panel = MakeImage(canvas, "Panel", {}, 400);
    auto& group = panel.Object().AddComponent<Engine::CanvasGroup>();
    auto label = Engine::GameObject::Create("Moves", &panel.Object());
    label->AddComponent<Engine::RectTransform>().SetSizeDelta({300, 60});
    auto& text = label->AddComponent<Engine::Label>();
    text.SetText("12 moves");
    auto& ring = MakeImage(canvas, "Ring");
    auto hidden = Engine::GameObject::Create("Hidden");
    hidden->SetPosition({3, 0, 0});
    hidden->AddComponent<SpriteRenderer>().SetSprite("item_red");
    hidden->SetActive(false);
    auto* camera = Engine::Camera::Main();

    Engine::DrawListBuilder builder;
    DrawList frame;
    ASSERT_TRUE(builder.Update(frame)) << "the first frame";
    EXPECT_FALSE(builder.Update(frame)) << "nothing changed";

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases run in order on one scene and build on each other: "faded in" needs the item faded
    // out before it, "put under another" needs `hidden` already shown, and nothing after
    // "destroyed" may touch `hidden` or the item parented to it. Each must change the picture at
    // its turn, or the Update after it would rightly return false.
    const Case cases[] = {
        {"moved", [&] { item.Object().SetLocalPosition({2, 2, 0}); }},
        {"turned", [&] { item.Object().SetRotation(45); }},
        {"scaled", [&] { item.Object().SetLocalScale({2, 2, 1}); }},
        {"recoloured", [&] { item.SetColor({1, 0, 0, 1}); }},
        {"faded", [&] { item.SetAlpha(0.5f); }},
        {"faded out", [&] { item.SetAlpha(0); }},
        {"faded in", [&] { item.SetAlpha(0.25f); }},
        {"another sprite", [&] { item.SetSprite("cell_plate"); }},
        {"another order", [&] { item.SetSortingOrder(-3); }},
        {"another layer", [&] { item.SetSortingLayerName("Background"); }},
        {"renamed", [&] { item.Object().SetName("Item 2"); }},
        {"disabled", [&] { item.SetEnabled(false); }},
        {"enabled", [&] { item.SetEnabled(true); }},
        {"deactivated", [&] { panel.Object().SetActive(false); }},
        {"activated", [&] { panel.Object().SetActive(true); }},
        {"shown", [&] { hidden->SetActive(true); }},
        {"put under another", [&] { item.Object().SetParent(hidden.get(), false); }},
        {"put first among siblings", [&] { ring.Object().SetSiblingIndex(0); }},
        {"new text", [&] { text.SetText("11 moves"); }},
        {"typed out", [&] { text.SetMaxVisibleCharacters(2); }},
        {"filled", [&] { ring.SetFillAmount(0.5f); }},
        {"faded group", [&] { group.SetAlpha(0.5f); }},
        {"canvas order", [&] { canvas.GetComponent<Engine::Canvas>()->SetSortingOrder(4); }},
        {"resized rectangle", [&] { panel.Rect()->SetSizeDelta({200, 200}); }},
        {"material fill", [&] { ring.MaterialInstance().SetFloat("_Fill", 0.25f); }},
        {"material fill of zero", [&] { ring.MaterialInstance().SetFloat("_Fill", 0); }},
        {"camera zoom", [&] { camera->SetOrthographicSize(6); }},
        {"new sprite", [&] { MakeSprite("Spark", "item_red", {}); }},
        {"destroyed", [&] { Engine::Destroy(*hidden); }},
        {"camera culling", [&] { camera->SetCullingMask(Engine::Camera::LayerBit(1)); }},
    };
    for (const Case& c : cases) {
        c.apply();
        // The first Update must notice the change, the fresh list shows that the kept one took it
        // in fully, and the second Update must return false so that no case passes on a change
        // left over from the one before.
        EXPECT_TRUE(builder.Update(frame)) << c.change;
        EXPECT_EQ(frame, Engine::BuildDrawList()) << c.change;
        EXPECT_FALSE(builder.Update(frame)) << c.change << ", then nothing";
    }

    const Case unseen[] = {
        {"the same colour again", [&] { ring.SetColor(ring.GetColor()); }},
        {"a hidden object moved", [&] {
             panel.Object().SetActive(false);
             // Hiding the panel is a visible change in itself; this Update takes it in, so that
             // the one in the loop judges just the move of the hidden panel.
             builder.Update(frame);
             panel.Object().SetLocalPosition({5, 5, 0});
         }},
        {"an empty object moved", [&] { Engine::GameObject::Create("Empty")->SetPosition({1, 1, 0}); }},
    };
    for (const Case& c : unseen) {
        c.apply();
        EXPECT_FALSE(builder.Update(frame)) << c.change;
        EXPECT_EQ(frame, Engine::BuildDrawList()) << c.change;
    }
}

TEST_F(DrawListTest, CanvasItemsDrawAboveTheWorldWithTheirGroupsAlphaAndText) {
    MakeSprite("Item", "item_red", {});
    auto& canvas = MakeCanvas("HUD", 3);
    auto& panel = MakeImage(canvas, "Panel", {}, 400);
    // The group's alpha multiplies into Panel and into the label below it: the red run comes out
    // with 1 * 0.5.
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
    // Item, Panel and Window all cover the centre point; Window wins because its canvas has order
    // 10 against 3.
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
    // Two builds, one logged error: the missing sprite is reported the first time and not again.
    // Its item is still in the list, with a width of 0.
    Engine::BuildDrawList();
    DrawList list = Engine::BuildDrawList();
    EXPECT_EQ(list.Find("Lost")->worldRect.width, 0);
    EXPECT_EQ(ErrorsLogged("no_such_sprite"), 1u);
}

// A second camera draws the world into a texture of 100 x 200 pixels; the
// screen's items name it through their materials.
TEST_F(DrawListTest, ACameraWithATargetDrawsIntoItsTextureWhichMaterialsShowOrMaskWith) {
    MakeSprite("Item", "item_red", {1, 0, 0});
    auto texture = std::make_shared<Engine::RenderTexture>(100, 200, 0, Engine::RenderTexture::Format::ARGB32);
    auto& eye = Engine::GameObject::Create("Mask Camera")->AddComponent<Engine::Camera>();
    eye.SetMain(false);
    // 10 units over the texture's 200 pixels of height give 20 pixels per unit, with the world
    // origin at the middle (50, 100). The item's left edge is 1 - 0.3 = 0.7 units right of it: 50
    // + 14 = 64.
    eye.SetOrthographicSize(5);
    eye.SetTargetTexture(texture);
    auto& canvas = MakeCanvas("HUD");
    MakeImage(canvas, "Shown").MaterialInstance().SetTexture("_MainTex", texture->Name());
    MakeImage(canvas, "Masked").MaterialInstance().SetTexture("_RT_mask", texture->Name());
    MakeImage(canvas, "Plain").MaterialInstance().SetTexture("_MainTex", "not_drawn");

    DrawList list = Engine::BuildDrawList();
    ASSERT_EQ(list.Textures().size(), 1u);
    const Engine::TextureDraw& drawn = list.Textures().front();
    EXPECT_EQ(drawn.texture, texture->Name());
    EXPECT_EQ(drawn.width, 100);
    // Just the world's Item: the canvas images go to the screen and not into the camera's texture.
    ASSERT_EQ(drawn.items.size(), 1u);
    // 20 texture pixels per world unit: the 0.6-unit item one unit right of the middle.
    EXPECT_NEAR(drawn.items[0].screenRect.x, 50 + 0.7f * 20, 1e-3);
    EXPECT_NEAR(drawn.items[0].screenRect.width, 0.6f * 20, 1e-3);
    EXPECT_NE(list.Find("Item"), nullptr) << "the screen still shows the world";
    EXPECT_EQ(list.Find("Shown")->texture, texture->Name());
    EXPECT_TRUE(list.Find("Shown")->mask.empty());
    EXPECT_EQ(list.Find("Masked")->mask, texture->Name());
    EXPECT_TRUE(list.Find("Plain")->texture.empty()) << "only a texture drawn this frame is shown";

    eye.SetEnabled(false);
    EXPECT_TRUE(Engine::BuildDrawList().Textures().empty());
    // Enabled again so that the release alone is what stops the drawing. The material still names
    // the texture, but the item's mask comes back empty because nothing was drawn into it this
    // frame.
    eye.SetEnabled(true);
    texture->Release();
    list = Engine::BuildDrawList();
    EXPECT_TRUE(list.Textures().empty());
    EXPECT_TRUE(list.Find("Masked")->mask.empty());
}

// The mask camera sees only the mask's layer and the main camera every other
// one; the fog plane, a mesh's plane on the main camera's side, is always
// drawn through the texture its fog material names, drawn this frame or not.
TEST_F(DrawListTest, CamerasDrawTheLayersTheirCullingMasksHoldAndTheFogReadsItsMask) {
    constexpr int kMaskLayer = 8;
    auto texture = std::make_shared<Engine::RenderTexture>(100, 200, 0, Engine::RenderTexture::Format::ARGB32);
    // Clears bit 8 and leaves the rest, so the main camera loses the mask's layer and nothing
    // else; the mask camera holds that one bit, and no object here is seen by both.
    Engine::Camera::Main()->SetCullingMask(Engine::Camera::kEverything & ~Engine::Camera::LayerBit(kMaskLayer));
    auto& eye = Engine::GameObject::Create("Mask Camera")->AddComponent<Engine::Camera>();
    eye.SetMain(false);
    eye.SetTargetTexture(texture);
    eye.SetCullingMask(Engine::Camera::LayerBit(kMaskLayer));
    MakeSprite("Ground", "cell_plate", {});
    MakeSprite("Mask", "item_red", {}).Object().SetLayer(kMaskLayer);
    auto fog = Engine::GameObject::Create("Fog");
    fog->SetPosition({1, 0, 0});
    auto& plane = fog->AddComponent<Engine::MeshRenderer>();
    plane.SetPlane({2, 3});
    plane.SetColor({0.8f, 0.8f, 0.9f, 1});
    // Fly is above the ground's Default layer, which puts the fog second in the list.
    plane.SetSortingLayerName("Fly");
    plane.MaterialInstance().SetTexture("_RT_fog_mask", texture->Name());
    Engine::GameObject::Create("Skeleton")->AddComponent<Engine::MeshRenderer>();

    DrawList list = Engine::BuildDrawList();
    ASSERT_EQ(list.Size(), 2u) << "neither the mask nor a mesh without a plane";
    EXPECT_EQ(list.Items()[0].object, "Ground");
    const DrawItem& drawn = list.Items()[1];
    EXPECT_EQ(drawn.object, "Fog");
    EXPECT_TRUE(drawn.sprite.empty());
    EXPECT_EQ(drawn.color, (Engine::Color{0.8f, 0.8f, 0.9f, 1}));
    // The 2 x 3 plane is centred on (1, 0), so its left edge is at world x 0, pixel 540, and its
    // bottom at -1.5, pixel 960 - 288 = 672; it measures 384 x 576 pixels.
    EXPECT_EQ(drawn.screenRect, (Rect{540, 960 - 1.5f * 192, 2 * 192, 3 * 192}));
    EXPECT_EQ(drawn.mask, texture->Name());
    ASSERT_EQ(list.Textures().size(), 1u);
    ASSERT_EQ(list.Textures()[0].items.size(), 1u);
    EXPECT_EQ(list.Textures()[0].items[0].object, "Mask");

    // Before the mask camera starts, the fog still reads the mask, which is clear.
    eye.SetEnabled(false);
    list = Engine::BuildDrawList();
    EXPECT_TRUE(list.Textures().empty());
    // A canvas image's mask empties once its texture is no longer drawn, as "Masked" shows above;
    // the fog's stays, so the two cannot be resolved by one rule.
    EXPECT_EQ(list.Find("Fog")->mask, texture->Name());
}

TEST_F(DrawListTest, AnObjectsLayerIsItsOwnAndGoesWithItsCopies) {
    auto& parent = MakeSprite("Parent", "cell_plate", {}).Object();
    auto child = Engine::GameObject::Create("Child", &parent);
    parent.SetLayer(5);
    // A layer is not inherited: the child stays at 0 while the parent goes to 5.
    EXPECT_EQ(child->Layer(), 0);
    EXPECT_EQ(Engine::Instantiate(parent)->Layer(), 5);
    // 32 is no layer; the call logs an error and leaves the 5 in place.
    parent.SetLayer(32);
    EXPECT_EQ(ErrorsLogged("no layer"), 1u);
    EXPECT_EQ(parent.Layer(), 5);
}

// The hole material's texture scales and offsets place its cut-outs; a
// "_Fill" number fills the picture around its centre instead of its own fill.
TEST_F(DrawListTest, MaterialsCutHolesAndFillAroundTheCentre) {
    // `main` and `second` hold a texture's scale in their first two numbers and its offset in the
    // last two; the holes are in fractions of the picture.
    struct Case {
        const char* name;
        Engine::Vec4 main, second;
        std::vector<Rect> holes;
    };
    // A hole starts at -offset / scale and measures 1 / scale: (4, 2, -3, -1) gives 3 / 4 = 0.75
    // and 1 / 2 = 0.5, with a size of 0.25 x 0.5. A scale of zero cuts no hole, which is why the
    // first two cases expect one and the last expects two.
    const Case cases[] = {
        {"half hole in the middle", {2, 2, -0.5f, -0.5f}, {}, {{0.25f, 0.25f, 0.5f, 0.5f}}},
        {"second at the lower left", {0, 0, 0, 0}, {4, 4, 0, 0}, {{0, 0, 0.25f, 0.25f}}},
        {"both", {1, 1, 0, 0}, {4, 2, -3, -1}, {{0, 0, 1, 1}, {0.75f, 0.5f, 0.25f, 0.5f}}},
    };
    auto& canvas = MakeCanvas("HUD");
    for (const Case& c : cases) {
        auto& material = MakeImage(canvas, c.name).MaterialInstance();
        material.SetTexture("_SecondTex", "hole");
        material.SetVector("_MainTex_ST", c.main);
        material.SetVector("_SecondTex_ST", c.second);
    }
    // The same scale and offset as the first case but no "_SecondTex"; without that texture the
    // numbers cut nothing.
    auto& plain = MakeImage(canvas, "Without a second texture").MaterialInstance();
    plain.SetVector("_MainTex_ST", {2, 2, -0.5f, -0.5f});
    auto& ring = MakeImage(canvas, "Ring");
    ring.SetFillAmount(0.2f);
    // Both fills are set and differ, so the result tells which one wins: "_Fill" gives 0.7 and
    // makes the fill radial, while an image without it stays horizontal.
    ring.MaterialInstance().SetFloat("_Fill", 0.7f);

    const DrawList list = Engine::BuildDrawList();
    for (const Case& c : cases) EXPECT_EQ(list.Find(c.name)->holes, c.holes) << c.name;
    EXPECT_TRUE(list.Find("Without a second texture")->holes.empty());
    EXPECT_EQ(list.Find("Ring")->fill, DrawItem::Fill::Radial);
    EXPECT_FLOAT_EQ(list.Find("Ring")->fillAmount, 0.7f);
    EXPECT_EQ(list.Find("Without a second texture")->fill, DrawItem::Fill::Horizontal);
}

}  // namespace

namespace {

TEST_F(DrawListTest, TheNullPortKeepsTheFrameItWasLastHandedOnceAsked) {
    MakeSprite("Cell [2, 3]", "cell_plate", {1.4f, 2.1f, 0});
    auto& item = MakeSprite("Item", "item_red", {1.4f, 2.1f, 0}, "Items");
    item.SetColor({1, 0, 0, 1});
    auto& port = dynamic_cast<Engine::NullRenderPort&>(runtime().GetRenderPort());
    // Held across the frames below: the port updates the list it keeps in place, so this reference
    // shows the newest kept frame.
    const auto& seen = port.LastFrame();
    Frames(1);
    EXPECT_TRUE(seen.Empty()) << "a headless run builds no list";
    port.KeepFrames();
    Frames(1);
    EXPECT_TRUE(seen.IsAbove("Item", "Cell [2, 3]"));
    EXPECT_EQ(seen.Find("Item")->color, (Engine::Color{1, 0, 0, 1}));
    // Background lies below the cell's Default layer, so the next kept frame must show the two the
    // other way round.
    item.SetSortingLayerName("Background");
    Frames(1);
    EXPECT_TRUE(seen.IsAbove("Cell [2, 3]", "Item"));
}

}  // namespace
