/*
 * Clones a FlyingIcon template and sends the clones from a start to a target, under the windows'
 * UI parent or a layer of their own. Gold spawns one icon per coin with randomised timings on
 * GoldPath; a bonus is one icon on ArcPath. Both hand onLanded to StartFly, so the icon calls it
 * at the end of its flight, once for each coin.
 */
#include "windows/flying/FlyingResourcesManager.h"

#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "presentation/helpers/AnimHelper.h"
#include "presentation/windows/WindowManager.h"

namespace Tovask::Tools {

using Quenzal::Common::UI::WindowManager;
using Tovask::Helpers::AnimHelper;
using Velmoran::Game::UI::FlyingIcon;

namespace {

// Without the windows' UI parent the icons fly in a layer of their own,
// sorted just over the top window, so that the window they leave does not
// hide them.
Engine::GameObject& FlyingLayer(WindowManager& manager) {
    static constexpr const char* kLayer = "FlyingIconsLayer";
    Engine::GameObject* layer = Engine::FindObjectByName(kLayer);
    if (!layer) {
        layer = Engine::GameObject::Create(kLayer).get();
        layer->AddComponent<Engine::Canvas>().SetOverrideSorting(true);
    }
    const auto* top = manager.CurrentWindow();
    // Set on each call, since the layer is reused and the top window may have changed: over a
    // window at order 10 the layer gets 11.
    layer->GetComponent<Engine::Canvas>()->SetSortingOrder(top ? top->Order() + 1 : 0);
    return *layer;
}

Engine::GameObject* UIParent() {
    auto& manager = WindowManager::Instance();
    auto* rect = manager.CurrentUIParent();
    return rect ? &rect->Object() : &FlyingLayer(manager);
}

FlyingIcon* Spawn(const FlyingIcon& flyingIcon, Engine::GameObject* parent, Engine::Vec3 at) {
    // Path, timings and trail are set on the clone, so the template keeps its own values.
    auto instance = Engine::Instantiate(flyingIcon.Object(), parent, at);
    return instance ? instance->GetComponent<FlyingIcon>() : nullptr;
}

}  // namespace

Engine::GameObject* FlyingResourcesManager::GetTargetTransform(int rewardType) {
    switch (rewardType) {
        case LIVE:
        case UNLIMITED_LIVES:
        case UNLIMITED_LIVES_MINUTES: return CurrentLiveTarget.Get();
        case CURRENCY: return CurrentGoldTarget.Get();
        default: return CurrentBoostTarget.Get();
    }
}

void FlyingResourcesManager::StartFlyGold(Engine::Vec3 startPosition, const FlyingIcon& flyingIcon, int coinsCount,
                                          float radiusMultiplier, const std::function<void()>& onLanded) {
    Engine::GameObject* parent = UIParent();
    auto* target = CurrentGoldTarget.Get();
    // Resolved once for the whole batch, so the coins share one end; with no target that is the
    // origin.
    const Engine::Vec3 end = target ? target->Position() : Engine::Vec3{};
    for (int i = 0; i < coinsCount; ++i) SpawnFlyingGold(startPosition, end, parent, flyingIcon, radiusMultiplier, onLanded);
}

FlyingIcon* FlyingResourcesManager::SpawnFlyingGold(Engine::Vec3 start, Engine::Vec3 end, Engine::GameObject* parent,
                                                    const FlyingIcon& flyingIcon, float radiusMultiplier,
                                                    std::function<void()> onLanded) {
    FlyingIcon* icon = Spawn(flyingIcon, parent, start);
    if (!icon) return nullptr;
    // Brings the path's radii to the parent's scale: multiplier 1 under a scale of 0.02 gives r =
    // 0.01 and radii of 0.5 and 2. The trail's rate is divided by r, here times 100, to suit the
    // shorter distances, so r must not be zero.
    const float r = parent ? radiusMultiplier * 0.5f * parent->LossyScale().x : radiusMultiplier;
    auto path = AnimHelper::GoldPath(start, end, 50 * r, 200 * r);
    // Before StartFly, which reads the timings. A spread of 1 makes the first pause anything from
    // zero to twice its length, so the coins of a batch do not leave together; the flight varies
    // by 30%.
    icon->RandomiseTimings(1, 0.2f, 0.3f, 0.3f, 0, 0);
    icon->MultiplyParticlesOverDistance(1 / r);
    icon->StartFly(std::move(path), std::move(onLanded));
    return icon;
}

FlyingIcon* FlyingResourcesManager::StartFlyBonus(const Engine::GameObject& start, const Engine::GameObject& target,
                                                  const FlyingIcon& flyingIcon, std::function<void()> onLanded) {
    FlyingIcon* icon = Spawn(flyingIcon, UIParent(), start.Position());
    if (!icon) return nullptr;
    // Both positions are read here, so the flight does not follow a target that moves later.
    icon->StartFly(AnimHelper::ArcPath(start.Position(), target.Position(), 12, 0.15f), std::move(onLanded));
    return icon;
}

}  // namespace Tovask::Tools
