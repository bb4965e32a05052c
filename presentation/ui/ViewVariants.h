#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"

namespace Tovask::Helpers {

// A view with numbered looks (sprite variants and the like).
class IViewVariants {
public:
    virtual ~IViewVariants() = default;
    virtual int ViewVariantsCount() const = 0;
    virtual std::optional<int> CurrentViewVariant() const = 0;
    virtual bool TrySetViewVariant(int ind) = 0;
};

// Every variant view on its object and below it, switched together; it has
// as many variants as the poorest of them.
class ViewWithVariants : public Engine::ClonableComponent<ViewWithVariants>, public IViewVariants {
public:
    int ViewVariantsCount() const override { return count_; }
    std::optional<int> CurrentViewVariant() const override { return current_; }
    // All parts are asked even after one failed; those that succeeded keep
    // their new variant.
    bool TrySetViewVariant(int ind) override;
    bool SetRandomViewVariant();

protected:
    void OnCreate() override { Collect(); }
    virtual void Collect();

private:
    std::vector<IViewVariants*> variants_;
    int count_ = 0;
    std::optional<int> current_;
};

}  // namespace Tovask::Helpers
