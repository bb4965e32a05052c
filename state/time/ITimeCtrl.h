#pragma once
#include "core/utils/DateTime.h"

namespace Quenzal::State::TimeControllerImpl {

// A source of the game clock for the time controller. All date-times are UTC.
class ITimeCtrl {
public:
    virtual ~ITimeCtrl() = default;

    // Every frame: asks again while the source has no answer.
    virtual void Update() = 0;
    // Whether the source has an answer from its server.
    virtual bool IsAvailable() const = 0;
    // Whether the source has no answer from its server.
    virtual bool IsUnavailable() const = 0;
    // The last server time, as answered.
    virtual Utils::DateTime ServerTime() const = 0;
    // The server time moved on by the real time since it was answered.
    virtual Utils::DateTime InterpolatedTime() const = 0;
};

}  // namespace Quenzal::State::TimeControllerImpl
