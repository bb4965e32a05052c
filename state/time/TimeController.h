#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/DateTime.h"
#include "state/StateController.h"
#include "common/TimeDelta.h"
#include "state/time/ITimeCtrl.h"
#include "state/time/TimeState.h"

namespace Quenzal::State {

// The game clock (save key "time"). Every timed rule of the game reads it,
// never the device clock: a UTC now from the publisher SDK's server time,
// moved on between answers by the engine's real-time counter, plus a saved
// debug offset; the device's UTC time until the SDK first answers. Besides
// it derives the device's time-zone clock and its next midnight, and keeps
// the install date, the play time and the session and rage-quit counters.
//
//   auto* time = StateController<TimeController>::Instance();
//   if (time->InterpolatedTime() >= offerEnd) ...
class TimeController : public StateController<TimeController> {
public:
    using State = TimeState;

    // Builds the clock source, which asks the SDK at once.
    explicit TimeController(GameState& owner);
    ~TimeController() override;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // The clock source's retries.
    void Update() override;

    // Clock values, UTC unless said otherwise.
    bool IsAvailable() const { return timeCtrl_->IsAvailable(); }
    bool IsUnavailable() const { return timeCtrl_->IsUnavailable(); }
    // The game's now: the source's time plus the debug offset.
    Utils::DateTime InterpolatedTime() const;
    Utils::DateTime ServerTime() const;
    // Without the debug offset.
    Utils::DateTime CleanInterpolatedTime() const { return timeCtrl_->InterpolatedTime(); }
    // Writes InterpolatedTime; true when the source has a server answer.
    bool TryGetCachedNetworkTime(Utils::DateTime& time) const;
    // The device's offset from UTC in whole hours, halves to the even
    // neighbour (+5:30 gives 6): the form the save records it in.
    int TimeZoneHoursOffset() const;
    // The game's now on the device's local clock (its offset to the minute).
    Utils::DateTime TimeZoneTime() const;
    // The UTC instant of the next local midnight.
    Utils::DateTime TimeZoneNextMidnight() const;
    Utils::DateTime UtcNextMidnight() const;
    // Whole days since 1970-01-01, rounded down.
    std::int32_t InterpolatedDay() const;
    std::int32_t TimeZoneInterpolatedDay() const;

    // Statistics.
    // The zero date-time (year 1) until the first save.
    Utils::DateTime GetInstallDate() const;
    // The play time as last saved.
    Common::TimeDelta TimeSinceInstall_UseTime() const { return state_.UseTime; }
    // The engine's game time since the application started, to the millisecond.
    Common::TimeDelta GetSessionUseTime() const;
    // Whole days from the install date to the local now.
    std::int32_t GetTotalDaysInGame() const;
    std::int32_t SessionCountValue() const { return state_.SessionCounter; }
    void RegisterSession();
    void MigrateSessionCounter();
    std::int32_t GetRageQuitCountValue() const { return state_.RageQuitCount; }
    // The application quit in the middle of a level.
    void RegisterRageQuit();

    // The debug offset, saved and added to every clock value; AddDays also
    // counts a session. Changing it is a development operation: outside a
    // development build it only logs its refusal (a saved offset still counts).
    std::int32_t TimeCheatOffsetInSeconds() const { return state_.TimeCheatOffset; }
    void SetTimeCheatOffsetInSeconds(std::int32_t seconds);
    void AddSeconds(std::int32_t seconds);
    void AddMinutes(std::int32_t minutes) { AddSeconds(minutes * 60); }
    void AddHours(std::int32_t hours) { AddSeconds(hours * 3600); }
    void AddDays(std::int32_t days);

    // A countdown in the chosen language: days (rounded up) from 48 h on,
    // else hours and minutes, else minutes and seconds.
    std::string ConvertTime(Common::TimeDelta span) const;

    const State& GetState() const { return state_; }

private:
    // The device's local time minus its UTC time.
    static std::int64_t TimeZoneOffsetTicks();
    static bool AllowDebugOffset();
    void AddUseTime();

    State state_;
    std::unique_ptr<TimeControllerImpl::ITimeCtrl> timeCtrl_;
    // Engine real time at which play time was last added.
    double lastSaveTime_ = 0;
};

}  // namespace Quenzal::State
