#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardAdView.h"
#include "common/TimeDelta.h"

namespace Tovask::Tools::Ad {

// The reusable watch-a-video button, beside its view on one object. Every
// frame it shows one of three looks: loading while no video can be watched,
// the time left while its placement cools down, and the pressable button
// once it can be watched (telling OnChangeState when it becomes so).
// A finished video starts the placement's cooldown and runs OnDone; one
// closed early or failed shows the view's tip.
class RewardButton : public Engine::ClonableComponent<RewardButton> {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;

    AdType rewardAdType = AdType::DEFAULT;

    virtual AdType RewardAdType() const { return rewardAdType; }
    virtual bool IsTimerReady() const;
    virtual TimeDelta GetTimeDifference() const;
    // Ads on and a video available.
    bool VideoIsReady() const;

    // Shows a video of RewardAdType(); `callback` hears whether it finished.
    void ShowRewardAd(std::function<void(bool finished)> callback);

    RewardAdView* View() const { return view_.Get(); }
    // Handlers of a finished video, and of whether a video can be watched
    // now; each add returns a token for its remove.
    int AddOnDone(std::function<void()> handler) { return Add(onDone_, std::move(handler)); }
    int AddOnChangeState(std::function<void(bool)> handler) { return Add(onChangeState_, std::move(handler)); }
    void RemoveOnChangeState(int token);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate() override;

private:
    template <class F>
    using Handlers = std::vector<std::pair<int, std::function<F>>>;
    template <class F>
    int Add(Handlers<F>& handlers, std::function<F> handler) {
        handlers.emplace_back(++nextToken_, std::move(handler));
        return nextToken_;
    }
    void ChangeState(bool canWatch);

    Engine::Ref<RewardAdView> view_;
    bool timerFlag_ = false;
    Handlers<void()> onDone_;
    Handlers<void(bool)> onChangeState_;
    int nextToken_ = 0;
};

}  // namespace Tovask::Tools::Ad
