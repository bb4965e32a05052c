#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/SingleRewardItemInfo.h"
#include "state/rewards/RewardHold.h"
#include "windows/rewards/RewardItem.h"
#include "windows/widgets/RewardBackground.h"

// The gift opened inside a reward window: the box spirals to the screen's
// centre, shakes and opens into the row of its rewards. The rewards are paid
// as the gift opens, so closing the window, or the game, while it plays
// loses nothing; collecting (DisableGiftWindowAndGetRewards) only flies them
// to their counters, once. The counters show them as the first of the
// flying icons lands (the gift's hold on them is released then).
class GiftRewardWindow : public Engine::ClonableComponent<GiftRewardWindow> {
public:
    using RewardType = Velmoran::Game::Rewards::RewardType;

    static constexpr int SPIRAL_POINTS = 20;
    static constexpr float START_SCALE = 0.178f;
    static constexpr float ROW_HEIGHT = 200;

    // Set on the template; the gift and swap images may be absent.
    Engine::Ref<Engine::Image> giftImage, swapImage;
    std::vector<Engine::Ref<Engine::Image>> extraGiftImage;
    std::vector<Engine::Ref<Engine::Label>> extraGiftText;
    Engine::Ref<Engine::GameObject> rewardsLayout;
    Engine::Ref<Engine::Label> getText;
    Engine::Ref<Engine::ParticleSystem> startParticles, splodeParticles, textGlow;
    Engine::Ref<Engine::Button> mainButton;
    std::vector<Engine::Ref<Velmoran::Game::Rewards::RewardItem>> rewardsItems;
    Engine::Ref<Velmoran::Game::Map::UI::RewardBackground> rewardBackground;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // A copy of `original` under `parent`, shown and ready to open, its
    // collect button calling `onCollect`. None, with an error logged for
    // `owner`, when there is no template or it is no gift with a collect
    // button: the caller keeps the reward and lets its window be closed.
    static GiftRewardWindow* Spawn(const GiftRewardWindow* original, Engine::GameObject* parent,
                                   std::string_view owner, std::function<void()> onCollect);

    Engine::Button* MainButton() const { return mainButton.Get(); }
    // More rewards than reward items throw std::out_of_range before any is paid.
    void OpenGift(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source);
    void OpenGift(const Velmoran::State::SingleRewardItemInfo& reward, const std::string& source);
    void OpenGift(RewardType rewardType, int count, const std::string& source);
    // The same opening for a prize its opener has paid already, held from
    // the counters by `held`: nothing is paid here.
    void ShowPaidGift(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source,
                      Velmoran::State::RewardHold held = {});
    void DisableGiftWindowAndGetRewards();
    bool IsRewarded() const { return isRewarded_; }
    // The spacing of the reward row, as the opening runs it.
    float Spacing() const { return spacing_; }

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void CheckItem(std::size_t index) const;
    void ConfigureReward(std::size_t index, RewardType type, int count, const std::string& source);
    void ConfigureRewards(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source);
    void PayItems();
    void Open(int count);
    void AddGiftFlight();
    void AddRow(int count);
    void AddGiftFade();
    void SetSpacing(float spacing);
    void PlaceItems();

    std::vector<Engine::Ref<Velmoran::Game::Rewards::RewardItem>> rewardedItems_;
    // Shared so that the component stays copyable; a template holds nothing.
    std::shared_ptr<Velmoran::State::RewardHold> held_;
    Engine::SequenceHandle seq_;
    float spacing_ = 0;
    bool isRewarded_ = false;
};
