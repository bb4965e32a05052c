#pragma once
#include <optional>

#include "platform/store/LocalStore.h"
#include "state/SaveWriter.h"
#include "state/links/OutletBinding.h"
#include "state/purchases/LocalReceiptValidator.h"

namespace Velmoran {

// The store of this build, bound for the game's life: the local store,
// selling after the player confirms in a window in a development build and
// unavailable in a release build, with its receipts signed and checked by
// the install's own key, a new key written by the game's writer. Made once
// the runtime (and its data folder) is there, before the game state.
class GameStore {
public:
    GameStore(bool sells, Quenzal::State::SaveWriter& writer);
    GameStore(const GameStore&) = delete;
    GameStore& operator=(const GameStore&) = delete;

private:
    std::optional<State::LocalReceiptValidator> validator_;
    Engine::LocalStore store_;
    State::OutletBinding<Engine::IStore> storeBinding_{store_};
    std::optional<State::OutletBinding<Engine::IReceiptValidator>> validatorBinding_;
};

}  // namespace Velmoran
