/*
 * Replaces the current game with one of the prepared saves. LoadState turns the requested zone
 * into an asset path, loads that document and passes its text to the game state. Only after the
 * replacement succeeds does it sign the player out and open the map.
 */
#include "state/download/LocalStateReloader.h"

#include <stdexcept>
#include <string>

#include "core/logging/Log.h"
#include "core/xml/XmlDocuments.h"
#include "state/GameState.h"
#include "state/ScenesController.h"
#include "state/map/MapController.h"
#include "state/social/SocialFacebookController.h"

namespace Velmoran::State {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

// Must equal the number of StateType entries; a larger one would let PathOf build paths for values
// without a name.
constexpr int kPreparedSaves = 12;

std::string PathOf(LocalStateReloader::StateType stateType) {
    const int value = static_cast<int>(stateType);
    if (value < 0 || value >= kPreparedSaves)
        throw std::out_of_range("StatePathDict dosnt contain " + std::to_string(value));
    // Enum values start at 0 and file names at 1, so COMPLETED_ZONE_3, value 2, gives
    // "completed_zone3".
    return "states/save - completed_zone" + std::to_string(value + 1);
}

}  // namespace

void LocalStateReloader::LoadState(StateType stateType) {
    const std::string path = PathOf(stateType);
    const auto document = XmlUtils::LoadXmlDocumentFromAssets(path);
    Quenzal::State::GameState* state = Quenzal::State::GameState::Instance();
    if (!document || state == nullptr) {
        Log::TraceErrorFormat(LogTag::State, "LocalStateReloader.LoadState() Error: no prepared save '{0}'", path);
        return;
    }
    // A refused save stops here, leaving the player signed in and on the same screen.
    if (!state->ReplaceSave(XmlUtils::XmlDocumentToText(*document, false))) return;
    // Both controllers are looked up after the replacement, because it rebuilds the game state and
    // earlier pointers could be stale.
    if (auto* social = Quenzal::State::SocialFacebookController::Instance()) social->TryLogout();
    if (auto* map = MapController::Instance()) map->GoToMap(LoadingMode::Tip);
}

}  // namespace Velmoran::State
