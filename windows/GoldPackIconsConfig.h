#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "windows/GiftRewardWindow.h"

namespace Velmoran::Game {

// The picture and the gift of a gold amount, by ranges of gold.
class GoldPackIconsConfig {
public:
    struct IconData {
        int MinGold = 0;
        int MaxGold = 0;
        std::string Icon;
        Engine::Ref<GiftRewardWindow> RewardAnim;
    };

    explicit GoldPackIconsConfig(std::vector<IconData> iconsData) : iconsData_(std::move(iconsData)) {}

    // The first entry, in order, with MinGold <= gold < MaxGold.
    bool TryFindSprite(int gold, std::string& sprite) const;
    bool TryFindRewardAnim(int gold, GiftRewardWindow*& rewardAnim) const;

private:
    const IconData* Find(int gold) const;

    std::vector<IconData> iconsData_;
};

}  // namespace Velmoran::Game
