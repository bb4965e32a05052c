/*
 * Builds canvas objects in code, each created under the parent it is given. Image and Label start
 * from Rect and add their component to its object, and LocalizedLabel starts from Label, so a
 * change to Rect's placing reaches them all. Stretched sets its own anchors, as it follows its
 * parent's size.
 */
#include "match/view/ViewUi.h"

#include "platform/ui/RectTransform.h"
#include "presentation/helpers/LocaleText.h"

namespace Velmoran::Game::Match::ViewUi {

Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 position,
                         Engine::Vec2 anchor) {
    auto& object = *Engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // With both anchors on one point the size delta is the object's full size, whatever the
    // parent's size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::GameObject& Stretched(Engine::GameObject& parent, const std::string& name) {
    auto& object = *Engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // The anchors sit on opposite corners, so a zero delta leaves no margin and the object resizes
    // with its parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

Engine::Image& Image(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     Engine::Vec2 size, Engine::Vec2 position, Engine::Vec2 anchor) {
    auto& image = Rect(parent, name, size, position, anchor).AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    // A picture laid over a button would otherwise take its touches; a caller that wants them
    // turns this back on, as the win-streak dial does for its back.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Label& Label(Engine::GameObject& parent, const std::string& name, const std::string& text, Engine::Vec2 size,
                     Engine::Vec2 position, float fontSize, Engine::Color color, Engine::Vec2 anchor) {
    auto& label = Rect(parent, name, size, position, anchor).AddComponent<Engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Label& LocalizedLabel(Engine::GameObject& parent, const std::string& name, const std::string& key,
                              Engine::Vec2 size, Engine::Vec2 position, float fontSize, Engine::Color color) {
    auto& label = Label(parent, name, "", size, position, fontSize, color);
    // The label starts empty and this component on the same object supplies its words. The key has
    // to be set before UpdateText runs.
    auto& text = label.Object().AddComponent<Quenzal::Common::LocaleText>();
    text.Id = key;
    text.UpdateText();
    return label;
}

}  // namespace Velmoran::Game::Match::ViewUi
