#pragma once
#include <memory>
#include <string>

#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "platform/Asset.h"
#include "platform/Resources.h"
#include "state/GameState.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/time/TimeController.h"
#include "tests/state/OldSaves.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

// The game's whole game state, every controller registered as the game
// registers them, on the engine's virtual clock, with the definitions of
// content/ or a test's own document.
namespace StoryTesting {

using Quenzal::Utils::DateTime;
using StateTesting::Levels;
using StateTesting::OldSave;
using StateTesting::Text;
using StateTesting::WriteFile;

// One story level on a map of one zone, to start a test's own definitions.
inline const std::string kOneLevelMap = R"(<levels><level id="level_001_01"/></levels>
    <maps><map id="map_01"><zones><zone id="zone_01"><level id="level_001_01"/></zone></zones></map></maps>)";

class StoryStateTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

    StoryStateTest() {
        StateTesting::EnableStateLogging();
        SetClock(DateTime(2027, 3, 1, 12, 0, 0));
    }
    ~StoryStateTest() override {
        Container::Destroy();
        if (ownDefs_) Engine::Resources::UnregisterAsset("Configs/Defs");
    }

    // A definitions document of the test's own, used by the next Start.
    void UseDefs(const std::string& rootBody) {
        Engine::Resources::RegisterAsset("Configs/Defs",
                                         std::make_shared<Engine::TextAsset>("<root>" + rootBody + "</root>"));
        ownDefs_ = true;
    }

    // Builds (or rebuilds, on the files written so far) the game state.
    static Quenzal::State::GameState& Start() {
        Container::Destroy();
        Container::TryCreate();
        return *Quenzal::State::GameState::Instance();
    }
    // Writes `body` as a save of `version` and starts on it.
    static void StartOn(int version, const std::string& body) {
        WriteFile("save.xml", OldSave(version, body));
        Start();
    }

    // Frames of `dt` seconds, each running the game state's update; the save
    // writer keeps up with each.
    void Tick(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            Frames(1, dt);
            Quenzal::State::GameState::Instance()->Update();
            Quenzal::State::GameState::Instance()->FlushSaves();
        }
    }
    void SetClock(const DateTime& utc) {
        clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(utc)));
    }
    static DateTime Now() { return Quenzal::State::TimeController::Instance()->InterpolatedTime(); }
    static std::string NowText() {
        return std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(Now()));
    }

    // The controller's element of "save.xml" as one line.
    static std::string Saved(const char* key) {
        const pugi::xml_document save = StateTesting::ReadXml("save.xml");
        return Text(save.child("root").child(key));
    }

private:
    bool ownDefs_ = false;
};

}  // namespace StoryTesting
