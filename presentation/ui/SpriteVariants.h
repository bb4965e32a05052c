/*
 * Offers a list of sprites through the IViewVariants interface, so callers can count, read and
 * switch looks by index.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/ui/ViewVariants.h"

namespace Tovask::Helpers {

// Sprite looks of the sprite renderer on its object, one per sprite.
class SpriteVariants : public Engine::ClonableComponent<SpriteVariants>, public IViewVariants {
public:
    std::vector<std::string> _sprites;

    int ViewVariantsCount() const override { return static_cast<int>(_sprites.size()); }
    // Empty until the first successful TrySetViewVariant(); a refused index leaves it unchanged.
    std::optional<int> CurrentViewVariant() const override { return current_; }
    bool TrySetViewVariant(int ind) override;

protected:
    void OnCreate() override;

private:
    // Filled in OnCreate(), so a variant set earlier changes current_ but not the picture.
    Engine::Ref<Engine::SpriteRenderer> renderer_;
    std::optional<int> current_;
};

}  // namespace Tovask::Helpers
