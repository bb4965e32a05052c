#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Velmoran::Tools {

// Where gold or boosters came from or went to: the "source" of the flow
// events. The name is the value's text form; none is never sent.
#define VELMORAN_GOLD_FLOW_SOURCES(X)                                                                    \
    X(none, 0) X(win, 1) X(win_x2_reward_video, 2) X(daily_quest, 3) X(star_chest, 4) X(episode_reward, 5) \
    X(cinema_reward, 6) X(shop_buy, 7) X(moves_buy, 8) X(lives, 9) X(start_booster_bomb, 10)             \
    X(start_booster_rocket, 11) X(start_booster_lamp, 12) X(level_booster_potion, 13)                    \
    X(level_booster_hat, 14) X(level_booster_wand, 15) X(task_reward, 16) X(daily_bonus, 17)             \
    X(welcome_back, 18) X(booster_level_buy, 19) X(win_bonus, 20) X(gold_pot, 21) X(offerwall_reward, 22) \
    X(free_magic_wheel, 23) X(magic_wheel, 24) X(tripple_offer_reward, 25)                               \
    X(tripple_offer_reward_free_0, 26) X(tripple_offer_reward_paid_0, 27)                                \
    X(tripple_offer_reward_paid_1, 28) X(daily_offer, 29)
QUENZAL_NAMED_ENUM(INVENTORY_GOLD_FLOW_SOURCES, std::int32_t, VELMORAN_GOLD_FLOW_SOURCES)

}  // namespace Velmoran::Tools
