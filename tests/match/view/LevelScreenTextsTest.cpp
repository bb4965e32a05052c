/*
 * Checks the texts of the level's panel, banners and booster button in English and then in
 * Russian. The constructor sets the locale, builds the views on one canvas and brings up every
 * banner and the free plate, so that each label exists before it is looked up. The test then
 * changes the locale on those same views and reads them again by the names of their objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "match/view/BoosterButtonView.h"
#include "match/view/LevelBanners.h"
#include "match/view/LevelTopPanel.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "state/VelmoranGameState.h"
#include "state/boosters/BoostersController.h"
#include "state/locale/LocaleController.h"
#include "tests/match/flow/boosters/OpenLevel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Engine::SystemLanguage;

// The level's panel, banners and a booster button built in English, with
// the shipped tables, all showing.
class LevelScreenTextsTest : public Testing::EngineTest {
protected:
    LevelScreenTextsTest() {
        Container::TryCreate();
        auto& screen = *Engine::GameObject::Create("LevelScreen");
        screen.AddComponent<Engine::Canvas>();
        // Set before the views are built, so the first texts are English whatever language the
        // test machine or the saved state would give.
        Quenzal::State::LocaleController::Instance()->SetCurrentLocale(SystemLanguage::English);
        panel.Build(screen, {{"items/apple", 10}}, 3);
        banners.Build(screen, {{"items/apple", 10}});
        banners.ShowStartup(100);
        banners.ShowNoMoves(100);
        banners.ShowFinal(0.5f);
        banners.ShowTapToSkip();
        // Unlimited, as in the booster lessons: its plate shows.
        Velmoran::State::BoostersController::Instance()->AddUnlimitedTime(
            Velmoran::State::BoosterName::WITCH_HAT, Quenzal::State::Common::TimeDelta::FromHours(1));
        // The button is held in an optional because it can only be built here, once the container
        // exists and the unlimited time that brings up its plate has been added.
        booster.emplace(screen, Velmoran::State::BoosterName::WITCH_HAT, Engine::Vec2{0, 200}, level,
                        BoosterButtonView::OpenShop{});
        Frames(1);
    }
    ~LevelScreenTextsTest() override { Container::Destroy(); }

    // Looks under a holder because names repeat: "Text" is found in both NoMoveAnim and WinBanner.
    // A missing object gives "(none)", so the comparison fails with a readable value.
    static std::string Text(const std::string& holder, const std::string& name) {
        const Engine::GameObject* parent = Engine::FindObjectByName(holder);
        const Engine::GameObject* label = parent == nullptr ? nullptr : parent->FindChild(name);
        return label == nullptr ? "(none)" : label->GetComponent<Engine::Label>()->Text();
    }

    LevelTopPanel panel;
    LevelBanners banners;
    // Declared before `booster`, which is given it, so it is destroyed after the button.
    Testing::OpenLevel level;
    std::optional<BoosterButtonView> booster;
};

// Every text the level screen shows is the player's language, and follows
// a change of it.
TEST_F(LevelScreenTextsTest, EveryTextIsInThePlayersLanguage) {
    struct Case {
        const char* holder;
        const char* name;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"GoalsPanel", "MovesTitle", "Moves", "Ходы"},
        {"GoalsPanel", "GoalsTitle", "Goals", "Цели"},
        {"LevelStartupAnim", "Title", "Goals", "Цели"},
        {"NoMoveAnim", "Text", "No more moves!", "Ходов больше нет!"},
        {"WinBanner", "Text", "Level complete!", "Уровень пройден!"},
        {"WinBanner", "TapToSkip", "Tap to skip", "Нажмите, чтобы пропустить"},
        {"FreePlate", "FreeText", "Free", "Бесплатно"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.holder, c.name), c.english) << c.holder << "/" << c.name;
    // Nothing is rebuilt and no frame is run between the change and the second pass, so the labels
    // have to take the new language from the change itself.
    Quenzal::State::LocaleController::Instance()->SetCurrentLocale(SystemLanguage::Russian);
    for (const Case& c : cases) EXPECT_EQ(Text(c.holder, c.name), c.russian) << c.holder << "/" << c.name;
}

}  // namespace
