#pragma once
#include "state/links/IAdService.h"

namespace Tovask::Tools::Ad {

// The ads controller's view of the ad service: the ad manager.
class AdService final : public Velmoran::State::IAdService {
public:
    void Init() override;
    bool IsRewardedVideoAvailable() const override;
    int OfferwallTotalCredits() const override;
};

}  // namespace Tovask::Tools::Ad
