#pragma once
#include <string>
#include <vector>

#include "match/view/GoalSlotView.h"
#include "match/view/LevelGoldCounter.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Match {

// The panel at the top of the level: the level's number, the moves counter
// and the goal slots (each its icon and visible count, ticked off when
// done), its titles in the player's language, and in its place at the
// level's end the player's gold, which follows the balance and opens the
// shop when pressed. Changing halves takes 0.5 s: the shown one fades out,
// then the other fades in; only the shown one takes touches.
class LevelTopPanel {
public:
    static constexpr float FadeDuration = 0.5f;

    struct Slot {
        std::string icon;  // sprite
        int count = 0;
    };

    // Under the level's canvas; a level not on the map has the number -1.
    void Build(Engine::GameObject& canvas, const std::vector<Slot>& slots, int levelNumber);

    void ShowMoves(int value, bool unlimited);
    void ShowMovesWarning(bool on);
    void ShowGoalCount(int slot, int visibleCount, bool completed);
    void ShowGoalsPanel();
    void ShowMoneyPanel();
    // The gold counter shows `gold` at once.
    void SetGold(int gold);
    // The gold counter counts from what it shows to `target`.
    void AnimateGoldTo(int target);
    // Where a slot's icon is drawn, in screen pixels; the panel's middle for an unknown slot.
    Engine::Vec2 IconScreenPos(int slot) const;
    // Where the moves counter is drawn, in screen pixels.
    Engine::Vec2 MovesScreenPos() const;
    // The gold counter's coin, which the level's flying coins make for.
    Engine::GameObject* GoldIcon() const { return goldIcon_.Get(); }

private:
    void Swap(Engine::CanvasGroup* shown, Engine::CanvasGroup* hidden);

    Engine::Ref<Engine::GameObject> root_, goldIcon_;
    Engine::Ref<Engine::CanvasGroup> goals_, money_;
    Engine::Ref<Engine::Label> moves_;
    Engine::Ref<LevelGoldCounter> gold_;
    std::vector<GoalSlotView> slots_;
};

}  // namespace Velmoran::Game::Match
