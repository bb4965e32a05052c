#pragma once
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::PiggyBank {

// The piggy bank as the save keeps it: the element "piggy_bank".
struct State {
    bool IsActive = false;         // "is_active": its map button was unlocked at a level end
    int CollectedGold = 0;         // "collected_gold"
    bool WasShownCanBuy = false;   // "was_shown_can_buy": opened by itself once buyable
    bool WasOpenedByUser = false;  // "was_opened_by_user": since the last change worth a look
    // "force_show_full_index": full-pot openings scheduled, minus one, as its
    // place in the interval list (only that place chooses the next pause).
    int ForceShowFullIndex = -1;
    // Child "force_show_timer": the pause before the next full-pot opening;
    // a zero period never elapses.
    Quenzal::State::Common::OffTimer ForceShowTimer = Quenzal::State::Common::OffTimer::Zero();
    int OverflowAnimCountdown = 0;  // "overflow_anim_countdown": wins that still show coins into a full pot

    // A missing attribute or child keeps the value above; a broken one too,
    // logged. The pot holds at most `maxGold`, and a full pot has at most
    // `overflowAnimations` wins left to show; an index past the `intervals`
    // listed is taken at its place in the list, logged.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, int maxGold, int overflowAnimations, int intervals);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::PiggyBank
