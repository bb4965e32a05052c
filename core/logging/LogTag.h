#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// The reporting area of a log line. Names are the text of a tag in log lines
// and in the preference "FileLogTags" ("Maraphon" and "LimitedPlacemets" are
// stored exactly so). System is reserved for messages re-logged from the
// platform log.
#define QUENZAL_LOG_TAGS(X)                                                                            \
    X(None, 0) X(Test, 1) X(Window, 2) X(Pool, 3) X(Event, 4) X(Common, 5) X(Kitchen, 6) X(Visitor, 7) \
    X(CityMap, 8) X(WorldMap, 9) X(UI, 10) X(Audio, 11) X(Tutorial, 12) X(Level, 13) X(Defs, 14)      \
    X(Download, 15) X(Social, 16) X(State, 17) X(Locale, 18) X(Statistics, 19) X(Upgrade, 20)         \
    X(Utils, 21) X(Purchase, 22) X(AutoBalance, 23) X(Task, 24) X(Replay, 25) X(Grind, 26)             \
    X(Notifications, 27) X(Achievement, 28) X(Messages, 29) X(Navigation, 30) X(FriendState, 31)       \
    X(Scores, 32) X(DailyReward, 33) X(Lives, 34) X(StarterPack, 35) X(ExtraMap, 36) X(Loading, 37)    \
    X(Contest, 38) X(System, 39) X(FoodCourt, 40) X(HappyHour, 41) X(Maraphon, 42)                     \
    X(LimitedPlacemets, 43) X(Editor, 44) X(Boosters, 45) X(HO, 46) X(Construction, 47) X(Quests, 48)  \
    X(Match, 49) X(Map, 50)

QUENZAL_NAMED_ENUM(LogTag, std::int32_t, QUENZAL_LOG_TAGS)

}  // namespace Quenzal::Utils
