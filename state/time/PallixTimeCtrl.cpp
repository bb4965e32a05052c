/*
 * Keeps a server time together with the engine counter reading at which it came, and derives the
 * current time from the two. The constructor asks once, and Update repeats the request until
 * lastReqDoneTime_ is set, which also switches the getters from device time to server time.
 */
#include "state/time/PallixTimeCtrl.h"

#include "core/utils/TimeUtils.h"
#include "platform/PallixService.h"
#include "platform/Time.h"

namespace Velmoran::State {

using Quenzal::Utils::DateTime;

PallixTimeCtrl::PallixTimeCtrl() { RequestServerTime(); }

void PallixTimeCtrl::RequestServerTime() {
    const std::int64_t seconds = Pallix::PallixService::getInstance().ServerTime();
    const double now = Engine::Time::RealtimeSinceStartup();
    // Zero stands for no answer; the fail time then starts the wait before Update asks again.
    if (seconds != 0) {
        lastServerTime_ = Quenzal::Utils::TimeUtils::ConvertFromUnixTimestamp(static_cast<double>(seconds));
        lastReqDoneTime_ = now;
    } else {
        lastServerTime_ = DateTime::UtcNow();
        lastReqFailTime_ = now;
    }
}

void PallixTimeCtrl::Update() {
    if (!lastReqDoneTime_ && Engine::Time::RealtimeSinceStartup() - lastReqFailTime_ >= REPEAT_REQ_ON_FAIL_TIMEOUT)
        RequestServerTime();
}

DateTime PallixTimeCtrl::ServerTime() const { return IsAvailable() ? lastServerTime_ : DateTime::UtcNow(); }

DateTime PallixTimeCtrl::InterpolatedTime() const {
    if (!IsAvailable()) return DateTime::UtcNow();
    return lastServerTime_.AddSeconds(Engine::Time::RealtimeSinceStartup() - *lastReqDoneTime_);
}

}  // namespace Velmoran::State
