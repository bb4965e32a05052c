/*
 * Assembles window templates in code as object trees: a stretched root with canvas and controller,
 * a panel under it, and the title and buttons on the panel. BuildWindowTemplate works through the
 * small builders, which create a child, give it its rectangle and then add what it draws. The
 * returned parts share ownership of the root but point plainly at the objects below it, so the
 * root has to be kept while they are in use.
 */
#include "windows/WindowTemplate.h"

#include "platform/CanvasGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "presentation/helpers/LocaleText.h"
#include "presentation/windows/WindowBackground.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Vec2 kButtonSize{360, 130};
constexpr float kButtonGap = 40;
// Texts on the light panel.
constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};

Engine::RectTransform& Rect(GameObject& object, Vec2 size, Vec2 position = {}) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

GameObject& Part(GameObject& parent, const std::string& name, Vec2 size, Vec2 position) {
    // The handle from Create is dropped at the end of this statement; the reference relies on the
    // parent keeping the child.
    auto& object = *GameObject::Create(name, &parent);
    Rect(object, size, position);
    return object;
}

Engine::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                       Vec2 position) {
    auto& image = Part(parent, name, size, position).AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

void Stretch(GameObject& object) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the rectangle follow
    // the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

Engine::Label& PlainText(GameObject& parent, const std::string& name, Vec2 size, Vec2 position, float fontSize,
                         Engine::Color color) {
    auto& object = *GameObject::Create(name, &parent);
    Rect(object, size, position);
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

GameObject& LocalizedText(GameObject& parent, const std::string& name, const std::string& key, Vec2 size, Vec2 position,
                 float fontSize, Engine::Color color) {
    auto& label = PlainText(parent, name, size, position, fontSize, color);
    label.SetText(key);
    auto& text = label.Object().AddComponent<Quenzal::Common::LocaleText>();
    text.Id = key;
    // In its language from the start: a label fitted first to its key would
    // try size after size for a text it never shows.
    text.UpdateText();
    return label.Object();
}

GameObject& SpriteButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                       Vec2 position) {
    auto& object = *GameObject::Create(name, &parent);
    Rect(object, size, position);
    // Unlike in Picture, raycasts are not turned off here: the image is what a tap on the button
    // hits.
    object.AddComponent<Engine::Image>().SetSprite(sprite);
    object.AddComponent<Engine::Button>();
    return object;
}

std::string ButtonTextKey(const std::string& button) { return "windows/buttons/" + button; }

WindowTemplateParts BuildWindowTemplate(const WindowTemplateSpec& spec) {
    WindowTemplateParts parts;
    parts.root = GameObject::CreateTemplate(spec.name);
    GameObject& root = *parts.root;
    Stretch(root);
    // WitchCinemaWindow looks for this group on its own object to switch its input on and off.
    root.AddComponent<Engine::CanvasGroup>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(spec.order);

    auto& panel = *GameObject::Create("Panel", &root);
    const Vec2 panelSize = spec.panelSize;
    Rect(panel, panelSize);
    panel.AddComponent<Engine::Image>().SetSprite("ui/window_panel");
    parts.content = &panel;
    // The title's centre lies 110 below the panel's top edge: at y 440 on the default panel, 1100
    // high.
    parts.title = &LocalizedText(panel, "Title", spec.titleKey, {800, 120}, {0, panelSize.y / 2 - 110}, 56, kPanelText);

    const float count = static_cast<float>(spec.buttons.size());
    for (size_t i = 0; i < spec.buttons.size(); ++i) {
        // Centres the row on the panel with a step of 400: two buttons land at -200 and 200, three
        // at -400, 0 and 400. Two span 760 units, within the default panel width of 900, while
        // three span 1160.
        const float x = (static_cast<float>(i) - (count - 1) / 2) * (kButtonSize.x + kButtonGap);
        auto& button = SpriteButton(panel, spec.buttons[i] + "Button", "ui/button", kButtonSize,
                                  {x, -panelSize.y / 2 + 140});
        // The label is as large as the button and lies over it, so it must take no clicks or it
        // would cover the button.
        LocalizedText(button, "Label", ButtonTextKey(spec.buttons[i]), kButtonSize, {}, 44, Engine::Color::White());
        parts.buttons.push_back(&button);
    }

    auto& controller = root.AddComponent<WindowController>();
    controller.Type = spec.type;
    controller.StartAnim = spec.startAnim;
    controller.EndAnim = spec.endAnim;
    controller.BackgroundHide = spec.backgroundHide;
    controller.WithBackground = spec.withBackground;
    controller.WithParent = true;
    controller.OverrideCanvas = &canvas;
    // The canvas and the controller start from the same order, so both have to change together.
    controller.MaxOrderInLayer = spec.order;
    if (spec.closeButton) {
        // The centre is half the button's size in from both edges, which sets the button flush in
        // the panel's top right corner: at (390, 490) on the default panel. Without a close button
        // HideButton is not set here.
        auto& close = SpriteButton(panel, "CloseButton", "ui/button_close", {120, 120},
                                 {panelSize.x / 2 - 60, panelSize.y / 2 - 60});
        controller.HideButton = close.GetComponent<Engine::Button>();
    }
    return parts;
}

std::shared_ptr<GameObject> BuildBackgroundTemplate() {
    auto root = GameObject::CreateTemplate("BlackScreen");
    Stretch(*root);
    root->AddComponent<Engine::CanvasGroup>();
    auto& canvas = root->AddComponent<Engine::Canvas>();
    // Black at alpha 0.7 leaves 30% of the picture behind it visible.
    root->AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.7f});
    root->AddComponent<Engine::Button>();
    root->AddComponent<Quenzal::Common::UI::WindowBackground>().OverrideCanvas = &canvas;
    root->SetActive(false);
    return root;
}

}  // namespace Velmoran::Game::UI
