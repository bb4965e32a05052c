/*
 * Builds a small tree for one item and changes it through refs: a root that is moved along paths,
 * a spring object below it that also draws the body, and a blocker sprite under that. Keeping
 * travel on the root and wobble on the child lets both run at once. The refs are checked before
 * use, so a call on an empty view or on pictures that have gone changes nothing. Each renderer's
 * layer and order are recorded when it is first seen, and the revert works from those records.
 */
#include "match/view/ItemView.h"

#include <algorithm>

#include "match/view/ItemFace.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

ItemView::ItemView(Engine::GameObject& board, const std::string& name, Engine::Vec2 localPos) {
    auto& root = *Engine::GameObject::Create(name, &board);
    root.SetLocalPosition({localPos.x, localPos.y, 0});
    auto& wobble = *Engine::GameObject::Create("Spring", &root);
    auto& spring = wobble.AddComponent<Tovask::Helpers::SpringMotion>();
    spring.parentTransform = &root;
    auto& body = wobble.AddComponent<Engine::SpriteRenderer>();
    body.SetSize({BodySize, BodySize});
    body.SetSortingOrder(BoardOrder::Item);
    auto& blocker = AddSprite(wobble, "Blocker", "", {BlockerSize, BlockerSize}, {}, BoardOrder::ItemBlocker);
    // Hidden until SetLook gives it a sprite.
    blocker.SetEnabled(false);
    root_ = &root;
    spring_ = &spring;
    body_ = &body;
    blocker_ = &blocker;
    // Saved once both renderers have their resting orders, since these are the values a revert
    // returns to.
    Save(body);
    Save(blocker);
}

void ItemView::SetLook(const std::string& body, const std::string& blocker) {
    if (auto* bodyRenderer = body_.Get(); bodyRenderer && bodyRenderer->Sprite() != body) bodyRenderer->SetSprite(body);
    auto* blockerRenderer = blocker_.Get();
    if (!blockerRenderer) return;
    blockerRenderer->SetEnabled(!blocker.empty());
    if (blockerRenderer->Sprite() != blocker) blockerRenderer->SetSprite(blocker);
}

Engine::GameObject* ItemView::Wobble() const {
    auto* spring = spring_.Get();
    return spring == nullptr ? nullptr : &spring->Object();
}

ItemFace* ItemView::Face() const {
    Engine::GameObject* wobble = Wobble();
    return wobble == nullptr ? nullptr : wobble->GetComponent<ItemFace>();
}

float ItemView::Alpha() const { return body_ ? body_->Alpha() : 0.0f; }

void ItemView::SetAlpha(float alpha) { SetAlpha(body_, blocker_, alpha); }

void ItemView::SetAlpha(const Engine::Ref<Engine::SpriteRenderer>& body,
                        const Engine::Ref<Engine::SpriteRenderer>& blocker, float alpha) {
    if (auto* b = body.Get()) b->SetAlpha(alpha);
    if (auto* b = blocker.Get()) b->SetAlpha(alpha);
}

// The tween holds the renderers, not this view, so it may outlive the view's entry.
Engine::TweenHandle ItemView::Fade(float alpha, float duration) {
    auto tween = Engine::Tweens::To<float>([body = body_] { return body ? body->Alpha() : 0.0f; },
                                           [body = body_, blocker = blocker_](float a) { SetAlpha(body, blocker, a); },
                                           alpha, duration);
    // With the root as its target, the fade is ended by the Kill in Destroy() as well.
    if (auto* root = root_.Get()) tween->SetTarget(*root);
    return tween;
}

void ItemView::SetSortingOrder(int bodyOrder) {
    if (body_) body_->SetSortingOrder(bodyOrder);
    // The blocker keeps its fixed distance from the body, so lifting the item never changes which
    // of the two is on top.
    if (blocker_) blocker_->SetSortingOrder(bodyOrder + (BoardOrder::ItemBlocker - BoardOrder::Item));
}

void ItemView::AddSortingOrder(int add) {
    // Counts from the body's present order, so lifts add up and each needs its exact opposite, as
    // the hint's +1000 and -1000. Other renderers below the root are not touched.
    if (body_) SetSortingOrder(body_->SortingOrder() + add);
}

void ItemView::AddRenderersSortingOrder(int add) {
    // SavedRenderers() records any new renderer before the loop changes it; the other way round,
    // the lifted order would be saved as the resting one.
    for (Engine::Renderer* renderer : SavedRenderers()) renderer->SetSortingOrder(renderer->SortingOrder() + add);
}

void ItemView::SetRenderersSortingLayer(const std::string& layer) {
    const int id = Engine::SortingLayers::IdOf(layer);
    for (Engine::Renderer* renderer : SavedRenderers()) renderer->SetSortingLayerId(id);
}

void ItemView::RevertRenderersSorting() {
    // The records stay after a revert, so lifting and reverting can be repeated; renderers that
    // have gone are skipped.
    for (const SavedSorting& saved : sorting_) {
        if (Engine::Renderer* renderer = saved.renderer.Get()) {
            renderer->SetSortingLayerId(saved.layerId);
            renderer->SetSortingOrder(saved.order);
        }
    }
}

std::vector<Engine::Renderer*> ItemView::SavedRenderers() {
    Engine::GameObject* root = root_.Get();
    if (root == nullptr) return {};
    std::vector<Engine::Renderer*> renderers = root->GetComponentsInChildren<Engine::Renderer>();
    // Components added after construction may bring renderers of their own; these are recorded the
    // first time an item-wide sorting change meets them.
    for (Engine::Renderer* renderer : renderers)
        if (std::none_of(sorting_.begin(), sorting_.end(), [renderer](const SavedSorting& saved) {
                return saved.renderer.Get() == renderer;
            }))
            Save(*renderer);
    return renderers;
}

void ItemView::Save(Engine::Renderer& renderer) {
    sorting_.push_back({&renderer, renderer.SortingLayerId(), renderer.SortingOrder()});
}

void ItemView::SetSpringEnabled(bool on) {
    auto* spring = spring_.Get();
    // Returning early when nothing changes matters: clearing the spring again would cut off a
    // wobble in progress.
    if (spring == nullptr || spring->Enabled() == on) return;
    spring->Clear();
    spring->SetEnabled(on);
}

void ItemView::Push(Engine::Vec2 force, float delay) {
    // A push while the spring is off, as during a hint, is dropped and not kept for later.
    if (auto* spring = spring_.Get(); spring && spring->Enabled()) spring->AddForce({force.x, force.y, 0}, delay);
}

void ItemView::FadeBlocker(float duration) {
    // Only the alpha changes; the renderer stays enabled until SetLook is given an empty blocker.
    if (auto* blocker = blocker_.Get()) Engine::Tweens::Fade(*blocker, 0, duration);
}

void ItemView::Teleport(Engine::Vec2 localPos) {
    if (auto* root = root_.Get()) root->SetLocalPosition({localPos.x, localPos.y, 0});
    if (auto* spring = spring_.Get()) spring->Clear();
}

void ItemView::Destroy() {
    if (auto* root = root_.Get()) {
        // Ends the tweens that target the root before the object they move is destroyed.
        Engine::Tweens::Kill(*root);
        Engine::Destroy(*root);
    }
    // From here Exists() is false and a second Destroy() does nothing.
    root_ = nullptr;
}

}  // namespace Velmoran::Game::Match
