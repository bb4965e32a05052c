/*
 * Decides what a pair of powerups does: the combination it forms, the sequence that plays it, and
 * which powerups a lamp may place and where. The functions keep no state between calls. An invalid
 * pair is logged and still returned as INVALID, so the caller has to handle that value.
 */
#include "match/rules/powerups/PowerupCombos.h"

#include <string>

#include "core/logging/Log.h"
#include "match/model/PowerupCombo.h"
#include "match/rules/powerups/PowerupNames.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {
constexpr PowerupKind BatKinds[] = {PowerupKind::BAT};
constexpr PowerupKind RocketKinds[] = {PowerupKind::ROCKET_H, PowerupKind::ROCKET_V};
constexpr PowerupKind BombKinds[] = {PowerupKind::BOMB};
}  // namespace

PowerupsComboKind GetPowerupsComboKind(PowerupKind one, PowerupKind two) {
    const PowerupsComboKind combo = ComboKindOf(one, two);
    if (combo == PowerupsComboKind::INVALID)
        Log::TraceError(LogTag::Match, "GetPowerupsComboKind invalid combo: (" + std::string(PowerupKindName(one)) +
                                           ", " + std::string(PowerupKindName(two)) + ")");
    return combo;
}

ComboChoice ChooseComboSequence(PowerupKind tapped, PowerupKind combined) {
    const auto is = [](PowerupKind kind, PowerupKind wanted) { return kind == wanted; };
    // The order of the tests decides mixed pairs: a lamp with a bat stops at LampSpawn and does
    // not reach BatDeliver. Each test for two equal kinds must also come before the single test
    // that would accept the same pair.
    if (is(tapped, PowerupKind::LAMP) && is(combined, PowerupKind::LAMP)) return {ComboSequence::Lamps, true};
    if (is(tapped, PowerupKind::LAMP)) return {ComboSequence::LampSpawn, true};
    if (is(combined, PowerupKind::LAMP)) return {ComboSequence::LampSpawn, false};
    if (is(tapped, PowerupKind::BAT) && is(combined, PowerupKind::BAT)) return {ComboSequence::Bats, true};
    if (is(tapped, PowerupKind::BAT)) return {ComboSequence::BatDeliver, true};
    if (is(combined, PowerupKind::BAT)) return {ComboSequence::BatDeliver, false};
    // No lamp or bat is left here, so the lead flag carries no choice.
    return {ComboSequence::Explode, true};
}

std::span<const PowerupKind> LampComboSpawnKinds(PowerupKind partner) {
    switch (partner) {
        case PowerupKind::BAT: return BatKinds;
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: return RocketKinds;
        case PowerupKind::BOMB: return BombKinds;
        default: return {};
    }
}

bool DontSpawnLampComboPowerup(const Board& board, State::Common::PositionInfo pos) {
    // The cell is judged before its item. An empty cell that passes both tests may receive a
    // powerup, since a null item gives false below.
    if (!board.Blockers().CanContainItemAtPos(pos) || board.Blockers().HasConsumeExplosionAnomalyAt(pos)) return true;
    const FieldItem* item = board.TryGetItemAt(pos);
    return item != nullptr && item->Blocker.has_value();
}

}  // namespace Velmoran::Game::Match
