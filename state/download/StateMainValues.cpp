/*
 * Gathers the same three figures from two sources, the live controllers or the text of a save.
 * Both ways number the active level through the map controller's structure, so reading a save with
 * a "root" needs that controller and the definitions too. A missing controller raises
 * std::logic_error, which TryParse turns into a logged false, while direct callers get the
 * exception.
 */
#include "state/download/StateMainValues.h"

#include <exception>
#include <stdexcept>

#include "core/xml/XmlDocuments.h"
#include "core/xml/XmlUtils.h"
#include "platform/Debug.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "state/progress/ProgressState.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

const MapStructure& Structure() {
    const MapController* map = MapController::Instance();
    if (map == nullptr) throw std::logic_error("StateMainValues: no map controller");
    return map->Structure();
}

const DefsController& Definitions() {
    const DefsController* defs = DefsController::Instance();
    if (defs == nullptr) throw std::logic_error("StateMainValues: no definitions");
    return *defs;
}

}  // namespace

std::string StateMainValues::ToString() const {
    return "Stars:" + std::to_string(Stars) + " Gold:" + std::to_string(Balance.HardCurrency()) +
           " LevelIndex:" + std::to_string(LevelIndex);
}

StateMainValues StateMainValues::FromCurrentState() {
    const ProgressController* progress = ProgressController::Instance();
    const BalanceController* balance = BalanceController::Instance();
    if (progress == nullptr || balance == nullptr) throw std::logic_error("StateMainValues: no live state");
    StateMainValues values;
    values.Stars = progress->GetStarsOnCurrentMap();
    values.Balance = balance->GetBalance();
    values.LevelIndex = Structure().GetLevelIndex(progress->GetActiveLevelId());
    return values;
}

StateMainValues StateMainValues::FromXmlString(const std::string& text) {
    StateMainValues values;
    const auto document = XmlUtils::LoadXmlDocumentFromText(text, false);
    // A failed load and a document without "root" both end as an empty node, so one test covers
    // them. The zeroed values then count as a success, and TryParse gives true for them.
    const pugi::xml_node root = document ? document->child("root") : pugi::xml_node();
    if (!root) return values;
    ProgressState progress;
    progress.Load(root.child("progress"), Definitions());
    // Works on the levels just parsed, so the number belongs to the save's active level and not to
    // the live one.
    values.LevelIndex = Structure().GetLevelIndex(ProgressController::GetActiveLevelId(progress.LevelsProgress));
    const PlayerProgressData& player = progress.PlayerProgress;
    // A save without a star entry for its current map keeps Stars at 0.
    if (const int* stars = player.StarsQuantity.Find(player.CurrentMapId)) values.Stars = *stars;
    if (const pugi::xml_node balance = root.child("balance")) values.Balance.Load(balance);
    return values;
}

bool StateMainValues::TryParse(const std::string& text, StateMainValues& values) {
    try {
        // The assignment runs only after FromXmlString has returned, so a throw while parsing
        // leaves the caller's values as they were.
        values = FromXmlString(text);
        return true;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Can't parse StateMainValues cause of ") + error.what());
        return false;
    }
}

}  // namespace Velmoran::State
