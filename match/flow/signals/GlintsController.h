#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/Ref.h"
#include "presentation/ui/GlintActivator.h"

namespace Velmoran::Game::Match {

// Makes every registered glint shine at once after `repeat` seconds of
// uninterrupted idle time, and again every `repeat` seconds while the board
// stays idle; any interruption restarts the full interval. A repeat of 0 or
// less turns the glints off for the whole level. While it lives it is the
// glints' registry.
class GlintsController final : public Tovask::Helpers::IGlintRegistry {
public:
    // `isInterrupted`: the level's input is locked, a booster is armed or a
    // tutorial panel is open.
    explicit GlintsController(std::function<bool()> isInterrupted) : isInterrupted_(std::move(isInterrupted)) {}
    ~GlintsController() override;
    GlintsController(const GlintsController&) = delete;
    GlintsController& operator=(const GlintsController&) = delete;

    void Init(float repeat);
    void Update(float deltaTime);
    bool IsEnabled() const { return timeToShow_.has_value(); }

    void Register(Tovask::Helpers::GlintActivator& glint) override;
    void Unregister(Tovask::Helpers::GlintActivator& glint) override;

private:
    void ShowGlints();

    std::function<bool()> isInterrupted_;
    float repeat_ = 0.0f;
    std::optional<float> timeToShow_;
    std::vector<Engine::Ref<Tovask::Helpers::GlintActivator>> glints_;
};

}  // namespace Velmoran::Game::Match
