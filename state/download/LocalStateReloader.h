#pragma once

namespace Velmoran::State {

// Prepared saves shipped with the game, for trying out later parts of the
// map: each replaces the save, signs the player out of the social network (so
// the cloud copy does not come back over it) and opens the current map. No
// game code calls it; it is there for development.
class LocalStateReloader {
public:
    // The first zones completed, up to the one named; the text resource
    // "states/save - completed_zone1" and so on.
    enum class StateType {
        COMPLETED_ZONE_1, COMPLETED_ZONE_2, COMPLETED_ZONE_3, COMPLETED_ZONE_4,
        COMPLETED_ZONE_5, COMPLETED_ZONE_6, COMPLETED_ZONE_7, COMPLETED_ZONE_8,
        COMPLETED_ZONE_9, COMPLETED_ZONE_10, COMPLETED_ZONE_11, COMPLETED_ZONE_12,
    };

    // A value outside the list throws std::out_of_range ("StatePathDict
    // dosnt contain {0}"). A missing or refused prepared save is logged and
    // changes nothing.
    static void LoadState(StateType stateType);
};

}  // namespace Velmoran::State
