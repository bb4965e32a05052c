#pragma once
#include <cstdint>
#include <optional>

#include "core/utils/DateTime.h"
#include "state/StateController.h"
#include "common/PriceInfo.h"
#include "common/TimeDelta.h"
#include "state/lives/State.h"

namespace Quenzal::State {

// The player's lives (save key "lives"): one life back per restore period
// on the game clock up to the maximum, unlimited lives for a span, a life
// taken when a level starts and given back when it is won or left untouched,
// and a full refill for currency. The maximum, the period and the price are
// the definitions' ("common"). Every change is announced (Lives_CountChange,
// Lives_TimerChange) and saved, and the lives notification is scheduled for
// five minutes before the lives are expected full.
class LivesController : public StateController<LivesController> {
public:
    using StateController::StateController;

    // A new profile starts with the maximum.
    void PostInit() override;
    void Load(pugi::xml_node node) override;
    // The refill timer takes the definitions' period; both events go out.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;
    // Ends a passed unlimited span, then counts the refill periods.
    void Update() override;

    static int MaxLives();
    static Common::TimeDelta MaxLiveTimer();
    static Velmoran::State::Common::PriceInfo RestoreLivePrice();
    int Lives() const { return state_.Lives; }
    bool IsMaxLives() const { return Lives() >= MaxLives(); }
    bool IsEnoughLives() const { return Lives() > 0; }
    bool IsUnlimited() const { return state_.IsUnlimited; }
    // Time to the next life: zero when full, negative while a due life is
    // not counted yet.
    Common::TimeDelta LiveTimer() const;
    // Time left of unlimited lives; zero when not unlimited.
    Common::TimeDelta UnlimitedTimer() const;
    const Lives::State& GetState() const { return state_; }

    // For a level start; at full lives the first refill period starts now.
    void DropLive();
    // Gives the dropped life back, up to the count before the drop or the
    // maximum, whichever is higher.
    void RestoreDroppedLive();
    // One life more, unless full.
    bool TryRestoreOneLive();
    // Beyond the maximum too.
    void ForceAddLive(int count);
    // Unlimited lives from the first grant until the sum of all spans has
    // passed; lives are filled.
    void AddUnlimitedTime(Common::TimeDelta time);
    void RestoreAllLives();
    // Not full and the balance covers the price (which announces a shortfall).
    bool IsCanBuyRestoreLive() const;
    bool TryBuyMaxLives();

    void OnLivesHadChanged();
    void OnLiveTimerHadChanged();

private:
    // What the timer event's listeners show (the timers to the whole second,
    // the lives): the frame's check fires it only when that changed.
    struct ShownTimer {
        bool available = false;
        int lives = 0;
        std::int64_t liveSeconds = 0, unlimitedSeconds = 0;
        friend bool operator==(const ShownTimer&, const ShownTimer&) = default;
    };
    ShownTimer ShownAt(Utils::DateTime now) const;
    Common::TimeDelta LiveTimerAt(Utils::DateTime now) const;
    Common::TimeDelta UnlimitedTimerAt(Utils::DateTime now) const;
    void ScheduleLivesNotification() const;
    void ChangedAndSaved();

    Lives::State state_;
    int beforeDropCount_ = 0;
    std::optional<ShownTimer> shown_;  // at the last timer event
};

}  // namespace Quenzal::State
