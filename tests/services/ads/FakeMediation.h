#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/ads/IAdMediation.h"

namespace ServicesTesting {

// An ad service the test scripts: it records what it is asked and tells
// the listener whatever the test makes it tell.
struct FakeMediation : Tovask::Tools::Ad::IAdMediation {
    void Start(const std::string& key, Tovask::Tools::Ad::IAdMediationListener& l) override {
        appKey = key;
        listener = &l;
    }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall() override {}
    void GetOfferwallCredits() override { ++creditRequests; }

    void Credit(const std::string& total) { listener->OnOfferwallCredited({{"credits", "5"}, {"totalCredits", total}}); }

    Tovask::Tools::Ad::IAdMediationListener* listener = nullptr;
    std::string appKey;
    bool videoAvailable = true;
    std::vector<std::string> shown;
    int creditRequests = 0;
};

}  // namespace ServicesTesting
