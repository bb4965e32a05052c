#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/helpers/LocaleText.h"
#include "common/BoosterName.h"
#include "windows/BoostersSelectPanel.h"
#include "windows/GameWindow.h"
#include "windows/LevelGoalsPanel.h"

namespace Velmoran::Game::UI {

// The window before a level: its number (or the endless title of a level
// already completed), how hard it is and the gold a hard level pays, its
// goals, the start-up boosters to take along, and the play button. Inside a
// lost level it opens again as the restart window, which, closed without
// playing, sends the player back to the map.
class StartLevelWindow : public GameWindow<StartLevelWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> _okButton;
    Engine::Ref<BoostersSelectPanel> _boostersSelectPanel;
    Engine::Ref<LevelGoalsPanel> _levelGoalsPanel;
    Engine::Ref<Engine::Label> indexLevelTitle;
    Engine::Ref<Quenzal::Common::LocaleText> difficultyLevelTitle;
    Engine::Ref<Engine::GameObject> infinityModeTitle;
    Engine::Ref<Engine::GameObject> rewardPanel;
    Engine::Ref<Engine::Label> rewardValue;
    Engine::Ref<Engine::GameObject> loseLiveImage;
    Engine::Ref<Quenzal::Common::LocaleText> playButtonText;
    Engine::Ref<Engine::Image> bkgrImage, closeBtnImage, goalsBkgrImage, bottomBkgrImage;
    // The art of each part by difficulty.
    std::vector<std::string> bkrgSprites, closeBtnSprites, goalsBkrgSprites, bottomBkrgSprites;

    // The difficulty titles; 0 has none.
    static const std::map<int, std::string>& LocaleKeys();

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(const std::string& levelId, std::function<void()> closeCallback, bool isRestart,
              const std::optional<std::vector<State::BoosterName>>& selectedBoosters);
    const std::string& StartLevelId() const { return startLevelId_; }
    bool IsRestart() const { return isRestart_; }
    // The play button's action.
    void OnPlay();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void ShowTitle(const State::LevelInfo& level, bool infinity);
    void ShowReward(const State::LevelInfo& level, bool infinity);
    void ShowDifficultyArt(int difficulty);
    void StartLevel();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void Listen();
    void StopListening();

    bool isRestart_ = false;
    // The play button started the level, whose scene change closes the window.
    bool started_ = false;
    std::string startLevelId_;
    std::function<void()> closeCallback_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
