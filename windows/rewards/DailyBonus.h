#pragma once
#include <memory>
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "state/daily/DailyRewardsController.h"
#include "state/rewards/RewardHold.h"
#include "windows/CompletedCheckMarkAnimation.h"
#include "windows/GiftRewardWindow.h"
#include "windows/rewards/RewardItem.h"

namespace Velmoran::Game::Rewards {

// One day of the daily login chain on the daily-bonus window: its reward, a
// check mark once taken, a pulse and a glow while it can be taken. A tap on
// the due day takes it (granted and saved at once) and reveals the pack; a
// tap on any other day opens the daily bonus introduction.
class DailyBonus : public Engine::ClonableComponent<DailyBonus> {
public:
    using Days = Quenzal::State::DailyRewardsController::Days;

    // Set on the template.
    Days day = Days::DAY1;
    Engine::Ref<Game::UI::CompletedCheckMarkAnimation> checkmarkAnimation;
    // The reveal panel, copied under `mainTransform` when the day is taken.
    Engine::Ref<GiftRewardWindow> giftReward;
    Engine::Ref<RewardItem> rewardItem;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;
    Engine::Ref<Engine::GameObject> mainTransform;
    Engine::Ref<Engine::ParticleSystem> readyGlow;
    // Shown while the day can be taken: the call to tap it.
    Engine::Ref<Engine::GameObject> tapHint;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    Days Day() const { return day; }
    void Init();
    bool DayRewardIsReady() const;
    void TryGetReward();
    // The reveal made by the last claim, while it stands.
    GiftRewardWindow* Reveal() const { return reveal_.Get(); }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void InitDailyItems();
    void TryActiveIdleAnimation();
    void StopIdleAnimation();
    Engine::Routine GetRewardsRoutine();
    void OnRevealCollected();

    const Velmoran::State::RewardPackItemInfo* packInfo_ = nullptr;
    std::string currentDayRewardPackId_;
    Engine::SequenceHandle shakeSequence_;
    Engine::Ref<GiftRewardWindow> reveal_;
    // The pack taken, held from the counters until the reveal flies it.
    std::shared_ptr<Velmoran::State::RewardHold> held_;
    // From the tap that takes the day until its reveal stands over the cells.
    bool taking_ = false;
};

}  // namespace Velmoran::Game::Rewards
