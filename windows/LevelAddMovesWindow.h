#pragma once
#include <optional>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/level/LevelAttemptStats.h"
#include "windows/GameWindow.h"
#include "windows/GoalLoseWindow.h"
#include "windows/MissBonusesPanel.h"
#include "windows/OutOfMovesLift.h"

namespace Velmoran::Game::UI {

// The out-of-moves window of a level still running: five more moves for gold
// (dearer with each purchase in the level, with bonus powerups from the
// second on), three for a rewarded video, and the goals as they stand. The
// first close shows what giving up loses, when anything; the next gives up,
// to the last-life window or straight to the restart.
class LevelAddMovesWindow : public GameWindow<LevelAddMovesWindow> {
public:
    // Moves a rewarded video adds.
    static constexpr int VIDEO_MOVES = 3;

    // Set on the template.
    Engine::Ref<Engine::Button> closeButton, buyButton, videoButton;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Image> addItemsImage;
    std::vector<std::string> itemsImages;  // by purchase step
    std::vector<Engine::Ref<GoalLoseWindow>> goalsImages;
    Engine::Ref<MissBonusesPanel> missBonusesPanel;
    // The mascot and the dial, lifted above the window while it is on top.
    OutOfMovesLift mascotLift;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(const State::LevelAttemptStats& levelAttemptStats);
    int Price() const { return price_; }
    void OnBuy();
    void OnClose();
    void OnWatchVideo();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void ShowGoals();
    void GiveUp();
    void Hide();
    void OnTopWindowChange(const Quenzal::Events::Window_TopWindowChange& e) { mascotLift.OnTopWindowChange(e.Window.Get()); }
    void OnWindowHide(const Quenzal::Events::Window_Hide& e) { mascotLift.OnWindowHide(e.Window.Get()); }

    int price_ = 0;
    std::optional<State::LevelAttemptStats> attemptStats_;
    std::vector<std::shared_ptr<Engine::GameObject>> goalIcons_;
    Quenzal::Events::Subscription topWindowChange_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
