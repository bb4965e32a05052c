#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "presentation/ui/SpringMotion.h"

namespace Velmoran::Game::Match {

class ItemFace;

// The pictures of one field item: an object that moves along the item's
// paths, a spring wobble below it, the body and, when the item carries one,
// its blocker drawn over it. Only a cache of what the model says: made,
// dressed and dropped by the board view.
class ItemView {
public:
    // Drawn this large in a cell of 0.7 world units.
    static constexpr float BodySize = 0.62f;
    static constexpr float BlockerSize = 0.7f;

    ItemView() = default;
    ItemView(Engine::GameObject& board, const std::string& name, Engine::Vec2 localPos);

    Engine::GameObject* Root() const { return root_.Get(); }
    bool Exists() const { return root_ != nullptr; }
    // The object below the root that wobbles on its spring and holds the pictures.
    Engine::GameObject* Wobble() const;
    // A colour item's moving face; null for the others.
    ItemFace* Face() const;
    // Dresses the body and the blocker; an empty blocker sprite hides it.
    void SetLook(const std::string& body, const std::string& blocker);
    float Alpha() const;
    void SetAlpha(float alpha);
    // A tween of the alpha from what it is to `alpha`.
    Engine::TweenHandle Fade(float alpha, float duration);
    void SetSortingOrder(int bodyOrder);
    void AddSortingOrder(int add);
    // Every renderer of the item, as a tutorial step lifts it: the order is
    // added to what each has, the layer given to all; the revert gives each
    // the layer and order it had when the item was made.
    void AddRenderersSortingOrder(int add);
    void SetRenderersSortingLayer(const std::string& layer);
    void RevertRenderersSorting();
    void SetSpringEnabled(bool on);
    void Push(Engine::Vec2 force, float delay);
    // The blocker's picture fades out over `duration`.
    void FadeBlocker(float duration);
    // Puts the item at once at `localPos`, its wobble cleared.
    void Teleport(Engine::Vec2 localPos);
    void Destroy();

private:
    struct SavedSorting {
        Engine::Ref<Engine::Renderer> renderer;
        int layerId = 0;
        int order = 0;
    };
    // The item's renderers now; each seen the first time is saved as it stands.
    std::vector<Engine::Renderer*> SavedRenderers();
    void Save(Engine::Renderer& renderer);

    static void SetAlpha(const Engine::Ref<Engine::SpriteRenderer>& body, const Engine::Ref<Engine::SpriteRenderer>& blocker,
                         float alpha);

    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Tovask::Helpers::SpringMotion> spring_;
    Engine::Ref<Engine::SpriteRenderer> body_;
    Engine::Ref<Engine::SpriteRenderer> blocker_;
    std::vector<SavedSorting> sorting_;
};

}  // namespace Velmoran::Game::Match
