/*
 * Runs the music, sound and tutorial switches through a real game state that keeps them in two
 * stores, save.xml and the preferences. Each test starts the state, flips switches or prepares the
 * stores, then compares the events heard with what the stores hold. A change is announced at once,
 * while the preferences follow only when the global document is written, so a held batch delays
 * them. The last test counts disk syncs and therefore flushes the save writer before each count.
 */
#include "state/settings/SettingsController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "events/records/StateEvents.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "state/StateController.h"
#include "tests/state/GameStateTest.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/SyncCount.h"
#include "tests/support/HeardEvents.h"

namespace StateTesting {
namespace {

using Quenzal::Events::Settings_MusicChange;
using Quenzal::Events::Settings_SoundChange;
using Quenzal::State::SettingsController;
using Quenzal::State::StateController;
using Testing::HeardEvents;

constexpr const char* kMusicPref = "Settings_MusicOn_Pref";
constexpr const char* kSoundsPref = "Settings_SoundsOn_Pref";

class SettingsControllerTest : public GameStateTest {
protected:
    static SettingsController& Settings() { return *StateController<SettingsController>::Instance(); }
    // In pugixml a missing child gives a null node whose attributes read as empty text, so a save
    // without settings fails the comparison instead of crashing.
    static pugi::xml_node SavedSettings(const pugi::xml_document& save) { return save.child("root").child("settings"); }

    // Both listeners are members, so they exist before a test calls Start() and also hear what is
    // announced during start-up.
    HeardEvents<Settings_MusicChange> music;
    HeardEvents<Settings_SoundChange> sounds;
};

TEST_F(SettingsControllerTest, AFreshInstallStartsSilentWithTutorialsAndAnnouncesNothing) {
    Start();
    EXPECT_FALSE(Settings().MusicOn());
    EXPECT_FALSE(Settings().SoundsOn());
    EXPECT_TRUE(Settings().IsTutorialsEnabled());
    EXPECT_TRUE(music.records.empty());
    EXPECT_TRUE(sounds.records.empty());
    // The start-up saves mirror the switches into the preferences.
    EXPECT_EQ(Engine::Prefs::GetInt(kMusicPref, -1), 0);
}

TEST_F(SettingsControllerTest, PreferencesWinOverTheSaveWhichWinsOverTheDefault) {
    struct Case {
        std::optional<int> preference;
        const char* attribute;  // the save's "music", null for none
        bool musicOn;
    };
    // The first two rows set the preference against the save, the third leaves the save alone to
    // decide, and the fourth falls back to off. The 7 shows that a nonzero preference other than 1
    // also reads as on.
    const std::vector<Case> cases = {
        {1, "False", true}, {0, "True", false}, {std::nullopt, "True", true}, {std::nullopt, nullptr, false},
        {7, nullptr, true},
    };
    for (const auto& c : cases) {
        // Preferences outlive a game state: without this, the value left by one row would win over
        // the next row's attribute.
        Engine::Prefs::DeleteAll();
        if (c.preference) Engine::Prefs::SetInt(kMusicPref, *c.preference);
        const std::string attribute = c.attribute ? std::string(" music='") + c.attribute + "'" : "";
        WriteFile("save.xml", SaveText("<settings" + attribute + " sounds='True' tutorials='False'/>"));
        // Cleared before Start(), because the announcements counted below are made while the state
        // starts.
        music.records.clear();
        sounds.records.clear();
        Start();

        const std::string what = std::to_string(c.preference.value_or(-1)) + "/" + (c.attribute ? c.attribute : "-");
        EXPECT_EQ(Settings().MusicOn(), c.musicOn) << what;
        EXPECT_TRUE(Settings().SoundsOn()) << what;
        EXPECT_FALSE(Settings().IsTutorialsEnabled()) << what;
        // A save with a settings element announces each switch once, even one that is off or has
        // no attribute. A fresh install announces nothing.
        ASSERT_EQ(music.records.size(), 1u) << what;
        EXPECT_EQ(music.records[0].Enabled, c.musicOn) << what;
        ASSERT_EQ(sounds.records.size(), 1u) << what;
        EXPECT_TRUE(sounds.records[0].Enabled) << what;
        state.reset();
    }
}

TEST_F(SettingsControllerTest, ASwitchIsAnnouncedAndSavedToTheFileAndThePreferences) {
    Start();
    Settings().SetMusicOn(true);
    Settings().SetSoundsOn(true);
    Settings().DisableTutorials();

    ASSERT_EQ(music.records.size(), 1u);
    EXPECT_TRUE(music.records[0].Enabled);
    ASSERT_EQ(sounds.records.size(), 1u);
    EXPECT_TRUE(sounds.records[0].Enabled);
    const pugi::xml_document save = ReadXml("save.xml");
    EXPECT_STREQ(SavedSettings(save).attribute("music").value(), "True");
    EXPECT_STREQ(SavedSettings(save).attribute("sounds").value(), "True");
    EXPECT_STREQ(SavedSettings(save).attribute("tutorials").value(), "False");
    // Reads the file itself and not the preferences interface, which proves that the values
    // reached the disk and not just memory.
    const auto stored = nlohmann::json::parse(Engine::Files::ReadAllText("prefs.json"));
    EXPECT_EQ(stored.value(kMusicPref, -1), 1);
    EXPECT_EQ(stored.value(kSoundsPref, -1), 1);

    // The second state knows only what the first one stored, so this shows that the choices
    // survive a restart.
    state.reset();
    Start();
    EXPECT_TRUE(Settings().MusicOn());
    EXPECT_FALSE(Settings().IsTutorialsEnabled());
    Settings().ForceEnableTutorials();
    EXPECT_TRUE(Settings().IsTutorialsEnabled());
}

TEST_F(SettingsControllerTest, PreferencesAreWrittenOnlyWithTheGlobalSave) {
    Start();
    {
        // While the group is held, the event still goes out but the save waits, so the preference
        // keeps its start-up 0. Leaving the scope releases the save.
        auto batch = state->BeginUnsaveGroup();
        Settings().SetMusicOn(true);
        EXPECT_EQ(music.records.size(), 1u);
        EXPECT_EQ(Engine::Prefs::GetInt(kMusicPref), 0);
    }
    EXPECT_EQ(Engine::Prefs::GetInt(kMusicPref), 1);
}

// Building the document (as for an upload) only reads the state; the
// preferences follow when the document is about to be written.
TEST_F(SettingsControllerTest, BuildingTheGlobalDocumentWritesNoPreference) {
    Start();
    auto batch = state->BeginUnsaveGroup();
    Settings().SetMusicOn(true);

    const auto document = state->GenerateStateXmlDoc(Quenzal::State::SaveDocument::Global);

    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(SavedSettings(*document).attribute("music").value(), "True");
    EXPECT_EQ(Engine::Prefs::GetInt(kMusicPref), 0);
    // Closed by hand, so that the delayed save runs while the test can still check its result.
    batch.Close();
    EXPECT_EQ(Engine::Prefs::GetInt(kMusicPref), 1);
}

// Each durable write syncs the file's data and its folder once, on the save
// writer's thread: the main thread never waits for the disk.
TEST_F(SettingsControllerTest, ASaveWritesThePreferencesOnlyWhenTheyChangedAndOffTheMainThread) {
    Start();
    // The start-up writes have to be finished before counting starts, or their syncs would be
    // added to the first total.
    state->FlushSaves();
    SyncCount syncs;
    ASSERT_TRUE(state->Save());
    state->FlushSaves();
    // Each file costs two syncs, so two documents make 4, and a changed preferences file raises
    // that to 6 below.
    EXPECT_EQ(syncs.All(), 4);  // the two documents

    syncs.Reset();
    Settings().SetMusicOn(true);
    state->FlushSaves();
    EXPECT_EQ(syncs.All(), 6);  // the preferences, then the two documents

    syncs.Reset();
    // Setting the same value again still saves the documents, but the preferences are unchanged
    // and cost no sync.
    Settings().SetMusicOn(true);
    state->FlushSaves();
    EXPECT_EQ(syncs.All(), 4);  // the preferences are already on disk
    EXPECT_EQ(syncs.OnTheMainThread(), 0);
}

}  // namespace
}  // namespace StateTesting
