#pragma once
#include <map>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/model/Field.h"
#include "match/view/IDailyTaskGoals.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// A small effect on the board wherever the player does something that
// counts for today's daily task: a match of an item the task asks for, a
// powerup or a combination of a kind it asks for. It only decorates; the
// task counts its progress when the level is won. Silent from a won level's
// end on, so the final powerups show nothing.
class DailyTaskPopups final : public Engine::Component {
public:
    using PositionInfo = State::Common::PositionInfo;

    struct PowerupPopup {
        PowerupKind Kind;
        std::string Template;  // the effect's sprite; empty: none
    };
    struct ComboPopup {
        PowerupsComboKind Kind;
        std::string Template;
    };
    struct MatchPopup {
        std::string ItemId;
        std::string Template;
    };

    // The longest extra wait of an item's pop-up, which spreads those of one match.
    static constexpr float MaxItemSpread = 0.25f;
    static constexpr float PopupDuration = 0.6f;

    // Which triggers have an effect; a later entry for the same trigger wins.
    std::vector<PowerupPopup> PowerupPopupTemplates;
    std::vector<ComboPopup> ComboPopupTemplates;
    std::vector<MatchPopup> MatchPopupTemplates;

    // Pop-ups appear under `board` at the field's cell centres; both and the
    // goals outlive this component.
    void Configure(IDailyTaskGoals& goals, Engine::GameObject& board, const Field& field);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void Unsubscribe();
    // Keeps the entries whose trigger today's task has.
    void CacheCurrentPopupsTemplates();
    // Nothing without a template for the trigger.
    void Show(const std::string* templ, PositionInfo pos, float delay);
    Engine::Routine ShowAfter(std::string templ, PositionInfo pos, float delay);
    void Spawn(const std::string& templ, PositionInfo pos);

    void OnLevelStarted(const Tovask::Events::Level_Started&);
    void OnLevelCompleted(const Tovask::Events::Level_Completed& e);
    void OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e);
    void OnComboActivated(const Tovask::Events::Level_PowerupsComboActivated& e);
    void OnItemMatched(const Tovask::Events::Level_ItemMatched& e);

    IDailyTaskGoals* goals_ = nullptr;
    Engine::Ref<Engine::GameObject> board_;
    const Field* field_ = nullptr;
    std::map<PowerupKind, std::string> curPowerupPopups_;
    std::map<PowerupsComboKind, std::string> curComboPopups_;
    std::map<std::string, std::string> curMatchPopups_;
    Quenzal::Events::Subscription levelStarted_;
    Quenzal::Events::Subscription levelCompleted_;
    Quenzal::Events::Subscription powerupActivated_;
    Quenzal::Events::Subscription comboActivated_;
    Quenzal::Events::Subscription itemMatched_;
};

}  // namespace Velmoran::Game::Match
