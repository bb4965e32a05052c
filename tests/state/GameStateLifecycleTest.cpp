/*
 * Follows a game state from start-up through ticks, focus changes and definition changes to a
 * rebuild, using the journal that the probe controllers write to. Start-up runs one pass at a time
 * over the controllers in registration order: init, post-init, both loads, then two post-load
 * passes that each end in a save. Saves are refused until the loads are over, so a half-loaded
 * state cannot reach the files. A rebuild goes through the same passes with new controllers, and a
 * second container or a second controller of one type is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "tests/state/GameStateTest.h"
#include "tests/state/SaveFiles.h"

namespace StateTesting {
namespace {

using Quenzal::State::GameState;
using ::testing::ElementsAre;

using GameStateLifecycleTest = GameStateTest;

TEST_F(GameStateLifecycleTest, StartUpRunsEveryPassOverAllControllersInRegistrationOrder) {
    // The local elements carry no values, so the 3 expected in gamma at the end can only come from
    // save.xml.
    WriteFile("localSave.xml", SaveText("<alpha/><beta/><gamma/>"));
    WriteFile("save.xml", SaveText("<alpha value='1'/><beta value='2'/><gamma value='3'/>"));
    auto& s = Start();

    // Keeps the entries that begin with "alpha.", which gives the order of the passes; the order
    // of the controllers within a pass is checked separately below.
    std::vector<std::string> passes;
    for (const auto& entry : s.journal)
        if (entry.rfind("alpha.", 0) == 0) passes.push_back(entry);
    // Each post-load pass ends in a save of both documents.
    EXPECT_THAT(passes, ElementsAre("alpha.Init", "alpha.PostInit", "alpha.LocalLoad", "alpha.Load",
                                    "alpha.PostLocalLoad", "alpha.LocalSave", "alpha.Save", "alpha.PostLoad",
                                    "alpha.LocalSave", "alpha.Save"));
    EXPECT_THAT(s.Calls("Load"), ElementsAre("alpha.Load", "beta.Load", "gamma.Load"));
    EXPECT_THAT(s.Calls("PostLoad"), ElementsAre("alpha.PostLoad", "beta.PostLoad", "gamma.PostLoad"));
    EXPECT_EQ(StateTesting::Probe<2>::Instance()->value, 3);
}

TEST_F(GameStateLifecycleTest, ControllersLoadWithTheSavedVersionAndPostLoadWithTheRunningOne) {
    // The saved 3130000 differs from the running 3140000, so the probe can record which one was
    // current in each pass. Version 0 in the file likewise has to become 1 once start-up is over.
    WriteFile("save.xml", "<root client='2000001' version='0' state_version='3130000'><alpha/></root>");
    auto& s = Start();

    EXPECT_EQ(Probe<0>::Instance()->versionAtLoad, 3130000);
    EXPECT_EQ(Probe<0>::Instance()->versionAtPostLoad, 3140000);
    EXPECT_EQ(s.Version, 3140000);
    EXPECT_EQ(s.CurrentStateVersion, 1);
    EXPECT_FALSE(s.IsFirstSession());
}

TEST_F(GameStateLifecycleTest, FirstRunLoadsNothingAndTheTwoPostLoadPassesWriteBothFiles) {
    auto& s = Start();

    EXPECT_TRUE(s.IsFirstSession());
    EXPECT_TRUE(s.Calls("Load").empty());
    EXPECT_TRUE(s.Calls("LocalLoad").empty());
    EXPECT_EQ(s.Calls("Save").size(), 6u);  // three controllers, two passes
    // The default of -1 in the version check tells a missing attribute from a stored 0.
    for (const char* name : {"save.xml", "localSave.xml"}) {
        pugi::xml_document document = ReadXml(name);
        pugi::xml_node root = document.child("root");
        ASSERT_TRUE(root) << name;
        // Written while start-up still ran: the version read, none here.
        EXPECT_EQ(root.attribute("version").as_int(-1), 0) << name;
    }
}

TEST_F(GameStateLifecycleTest, SavesAskedForWhileTheLoadPassesRunAreRefusedUntilPostLoad) {
    const std::string stored = SaveText("<alpha value='1'/><beta value='2'/><gamma value='3'/>");
    WriteFile("save.xml", stored);
    ProbeSettings settings;
    // Alpha loads first, so a save allowed at that moment would write beta and gamma without their
    // stored 2 and 3.
    settings.saveDuringLoadKey = "alpha";
    auto& s = Start(settings);

    EXPECT_FALSE(Probe<0>::Instance()->saveResultDuringLoad);
    // The first write comes after every controller loaded, so even the first
    // backup holds the whole stored state.
    EXPECT_EQ(ReadXml("save.xml.bac").child("root").child("gamma").attribute("value").as_int(), 3);
    EXPECT_TRUE(s.Save());
}

TEST_F(GameStateLifecycleTest, AFailingPostLoadStillClosesItsBatchAndSavesThenEndsTheStartUp) {
    ProbeSettings settings;
    settings.failPostLoadKey = "beta";
    // Built by hand because the start-up itself is expected to throw here, and the state has to
    // stay available for the checks after it.
    state = std::make_unique<ProbeGameState>(settings);

    EXPECT_THROW(state->Reload(false), std::runtime_error);

    EXPECT_FALSE(state->IsUnsaveMode());
    EXPECT_EQ(state->Calls("PostLoad").size(), 2u);  // gamma is skipped
    // Three entries come from the local post-load pass and three from the failing one: the batch
    // closes while the exception passes through, and its save still covers gamma, whose post-load
    // never ran.
    EXPECT_EQ(state->Calls("Save").size(), 6u);      // both post-load passes saved
    EXPECT_TRUE(ReadXml("save.xml").child("root"));
    EXPECT_TRUE(state->Save());
}

TEST_F(GameStateLifecycleTest, TickFocusAndPauseReachEveryControllerInOrder) {
    auto& s = Start();
    // Writes into the same journal as the controllers, so one comparison shows that the event goes
    // out after the last controller's Blur and before the first Pause.
    struct Listener {
        std::vector<std::string>* journal;
        void OnFocus(const Quenzal::Events::State_AppFocus& e) { journal->push_back(e.Focus ? "event.Focus" : "event.Blur"); }
    } listener{&s.journal};
    const Quenzal::Events::Subscription heard =
        Quenzal::Events::EventManager::Subscribe<Quenzal::Events::State_AppFocus>(&listener, &Listener::OnFocus);
    s.TakeJournal();

    s.Update();
    s.OnAppFocus(false);
    s.OnAppPause(true);

    EXPECT_THAT(s.journal, ElementsAre("alpha.Update", "beta.Update", "gamma.Update", "alpha.Blur", "beta.Blur",
                                       "gamma.Blur", "event.Blur", "alpha.Pause", "beta.Pause", "gamma.Pause"));
}

TEST_F(GameStateLifecycleTest, DefinitionChangesRunInOneBatchThatSavesOnce) {
    auto& s = Start();
    s.TakeJournal();

    // The three changes come first and the saves last, local document before global; a save per
    // controller would mix the entries.
    s.OnDefsChange();

    EXPECT_THAT(s.journal, ElementsAre("alpha.OnDefsChange", "beta.OnDefsChange", "gamma.OnDefsChange",
                                       "alpha.LocalSave", "beta.LocalSave", "gamma.LocalSave", "alpha.Save",
                                       "beta.Save", "gamma.Save"));
}

TEST_F(GameStateLifecycleTest, RebuildReplacesEveryControllerAndReloadsTheFiles) {
    auto& s = Start();
    Probe<0>::Instance()->value = 7;
    // Marks the old probe, as a new one starts with true. Reading true after the rebuild proves
    // the object was replaced, while the 7 proves its value came back through the file.
    Probe<0>::Instance()->saveResultDuringLoad = false;  // session state, never saved
    ASSERT_TRUE(s.Save());
    s.TakeJournal();

    s.Reload(false);

    ASSERT_NE(Probe<0>::Instance(), nullptr);
    EXPECT_TRUE(Probe<0>::Instance()->saveResultDuringLoad);
    EXPECT_EQ(Probe<0>::Instance()->value, 7);
    EXPECT_EQ(s.Calls("Init").size(), 3u);
    // The three probes plus the five controllers of the state's own; a larger number would mean
    // old ones were left in the list.
    EXPECT_EQ(s.Controllers().size(), 8u);
}

TEST_F(GameStateLifecycleTest, SecondContainerOrControllerOfOneTypeIsRefused) {
    auto& s = Start();

    // The first container is still alive, so constructing a temporary second one is enough to
    // trigger the refusal.
    EXPECT_THROW(ProbeGameState{}, std::logic_error);
    try {
        // Caught by hand instead of with EXPECT_THROW, because the message has to name the
        // controller type as well.
        Probe<1> duplicate(s);
        FAIL() << "a second controller of one type was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "StateController<Probe<1>>. Instance already created!");
    }
    // Neither failed construction may unregister or replace the container that was there first.
    EXPECT_EQ(GameState::Instance(), &s);
}

}  // namespace
}  // namespace StateTesting
