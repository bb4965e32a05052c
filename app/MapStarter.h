#pragma once
#include "app/VelmoranCommonStarter.h"

namespace Velmoran {

// The starter of every map scene: it prepares the map and hands over to the
// map's ordered start-up chain.
class MapStarter : public VelmoranCommonStarter<MapStarter> {
public:
    // Until the first level is won, the first zone's dialogues play again.
    static constexpr const char* FIRST_LEVEL = "level_001_01";

    SceneTypes GetSceneType() const override { return SceneTypes::Map; }
    void PostStart() override;

    // The map's clicks wait while the debug menu is open.
    static bool IsDebugMenuOpened() { return Quenzal::CommonStarter::CheatClickLock(); }
    // The active scene again, directly (not through the loading scene).
    static void Restart();
};

}  // namespace Velmoran
