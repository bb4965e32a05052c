#pragma once
#include "state/links/OutletBinding.h"
#include "windows/links/GameWindowLinks.h"

namespace Testing {

// The windows' links bound to their outlets for a test's life, as the game
// binds them. A test that fakes one of them takes it off its outlet first.
struct BoundWindowLinks {
    Velmoran::Game::UI::GameWindowLinks links;
    Velmoran::State::OutletBinding<Velmoran::State::ISceneWindows> sceneWindows{links.sceneWindows};
    Velmoran::State::OutletBinding<Velmoran::State::ISaveConflictWindow> saveConflictWindow{links.saveConflictWindow};
    Velmoran::State::OutletBinding<Velmoran::Game::UI::ILevelFlow> levelFlow{links.levelFlow};
    Velmoran::State::OutletBinding<Velmoran::Game::UI::IWinStreakTier> winStreakTier{links.winStreakTier};
    Velmoran::State::OutletBinding<Velmoran::State::IShopWindows> shopWindows{links.shopWindows};
    Velmoran::State::OutletBinding<Velmoran::State::IOfferWindows> offerWindows{links.offerWindows};
    Velmoran::State::OutletBinding<Velmoran::State::IDailyBonusWindow> dailyBonusWindow{links.dailyWindows};
    Velmoran::State::OutletBinding<Velmoran::State::IDailyTaskWindow> dailyTaskWindow{links.dailyWindows};
};

}  // namespace Testing
