#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "common/PriceInfo.h"
#include "state/level/LevelAttemptStats.h"
#include "windows/GameWindow.h"
#include "windows/PiggyBankAnim.h"
#include "windows/SkipablePanelAnim.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/rewards/GetAndX2Button.h"
#include "windows/widgets/StarsPanel.h"
#include "windows/widgets/VisualIncText.h"

namespace Velmoran::Game::UI {

// The window of a won level. The level's gold and star are granted before it
// opens; it presents them from the balances as they were: the piggy bank's
// share dropping in first when the bank asks for it, the gold reward,
// doubled for a rewarded video when one is ready, and on collect a star
// flying to the stars counter (a first win on a map that still needs stars)
// and coins to the gold counter, both counting up; the map follows 3 s later.
// A level that pays no gold still offers the collect button, so the window
// can always be left.
class LevelWinWindow : public GameWindow<LevelWinWindow> {
public:
    static constexpr float MAP_DELAY_SECONDS = 3;
    static constexpr float DOUBLE_COUNT_DELAY = 1;
    static constexpr float DOUBLE_COUNT_SECONDS = 0.5f;
    static constexpr float DOUBLE_PULSE_DELAY = 0.5f;
    static constexpr float DOUBLE_PULSE_SCALE = 1.2f;
    static constexpr int DOUBLE_PULSE_LOOPS = 4;

    // Set on the template.
    Engine::Ref<StarsPanel> starsPanel;
    Engine::Ref<VisualIncText> userGoldBalance, userStarsBalance;
    Engine::Ref<FlyingIcon> _flyingStarPrebab, _flyingGoldPrebab;
    Engine::Ref<Engine::GameObject> mainStarTransform;
    Engine::Ref<Engine::Label> goldCountText;
    Engine::Ref<Engine::GameObject> goldTransform;
    Engine::Ref<Engine::ParticleSystem> doubleGoldParticles;
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Rewards::GetAndX2Button> greenButton;
    Engine::Ref<Engine::GameObject> goldImage;
    Engine::Ref<SkipablePanelAnim> piggyBankPanel;
    Engine::Ref<PiggyBankAnim> piggyBankAnim;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(const State::LevelAttemptStats& stats, const State::Common::PriceInfo& oldBalance, int oldStarsValue);
    // The repeat shows no star: a repeated win or a map that needs no more stars.
    bool ShowsRepeatableReward() const;
    const State::Common::PriceInfo& Reward() const { return reward_; }

private:
    void SetUpButtons(bool withVideo);
    // The coins into the piggy bank first when the bank asks for them.
    Engine::Routine PiggyBankRoutine();
    void AnimateContent();
    void OnCollect();
    void OnDouble();
    void AnimateDoubledGold();
    Engine::Routine RewardRoutine();

    State::LevelAttemptStats stats_{"", 0, 0};
    State::Common::PriceInfo reward_;
    bool allStarsIsCollected_ = false;
};

}  // namespace Velmoran::Game::UI
