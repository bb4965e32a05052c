#pragma once
#include <optional>

#include "core/utils/DateTime.h"
#include "state/time/ITimeCtrl.h"

namespace Velmoran::State {

// The game clock from the publisher SDK's server time. Until the SDK first
// answers, every value is the device's UTC time and the SDK is asked again at
// least a second apart; after the answer the clock runs on from it by the
// engine's real-time counter (unaffected by pause or time scale) and the SDK
// is not asked again.
class PallixTimeCtrl final : public Quenzal::State::TimeControllerImpl::ITimeCtrl {
public:
    // Seconds of real time between requests while no answer has come.
    static constexpr double REPEAT_REQ_ON_FAIL_TIMEOUT = 1.0;

    // Makes the first request at once.
    PallixTimeCtrl();

    void Update() override;
    bool IsAvailable() const override { return lastReqDoneTime_.has_value(); }
    bool IsUnavailable() const override { return !IsAvailable(); }
    Quenzal::Utils::DateTime ServerTime() const override;
    Quenzal::Utils::DateTime InterpolatedTime() const override;

    void RequestServerTime();

private:
    // UTC; the device's UTC time after a request without an answer.
    Quenzal::Utils::DateTime lastServerTime_;
    // Engine real time of the last request without an answer.
    double lastReqFailTime_ = -1;
    // Engine real time of the answer.
    std::optional<double> lastReqDoneTime_;
};

}  // namespace Velmoran::State
