/*
 * Drives the game state against real files in the data folder: a test plants a save, a backup or a
 * write fault, starts the state, then checks the probe values, the log and what is on disk
 * afterwards. Planted files must exist before the start, because loading happens there, and
 * start-up also writes both documents once the load is done. A save is first built in memory and
 * then handed to a writer, so a build failure shows in the result of the save call, while a write
 * failure shows in the later flush.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/utils/Base64.h"
#include "platform/Files.h"
#include "tests/state/GameStateTest.h"
#include "tests/state/SaveFiles.h"

namespace StateTesting {
namespace {

using ::testing::ElementsAre;

using GameStateFilesTest = GameStateTest;

// The three values differ from one another and from -1, the value a probe holds when nothing was
// loaded, so a check tells which element reached which controller.
const std::string kGoodSave = SaveText("<alpha value='5'/><beta value='6'/><gamma value='7'/>");

TEST_F(GameStateFilesTest, BothDocumentsCarryTheHeaderAndOneElementPerKeyInRegistrationOrder) {
    Start();
    // The 12 must turn up in save.xml alone: the probe writes its value to the global document,
    // and its element in localSave.xml has no such attribute.
    Probe<1>::Instance()->value = 12;
    ASSERT_TRUE(state->Save());

    for (const char* name : {"save.xml", "localSave.xml"}) {
        pugi::xml_document document = ReadXml(name);
        pugi::xml_node root = document.document_element();
        ASSERT_STREQ(root.name(), "root") << name;
        // Joins the first, second and last attribute names into one string, which pins their order
        // in a single comparison.
        EXPECT_EQ(std::string(root.first_attribute().name()) + root.first_attribute().next_attribute().name() +
                      root.last_attribute().name(),
                  "clientversionstate_version");
        EXPECT_EQ(root.attribute("client").as_int(), 2000001);
        EXPECT_EQ(root.attribute("version").as_int(), 1);
        EXPECT_EQ(root.attribute("state_version").as_int(), 3140000);
        // Five elements of the state's own controllers come before the three probes, in both
        // documents.
        EXPECT_THAT(ChildNames(root),
                    ElementsAre("locale", "lives", "pause", "settings", "time", "alpha", "beta", "gamma"));
    }
    EXPECT_EQ(ReadXml("save.xml").child("root").child("beta").attribute("value").as_int(), 12);
    EXPECT_FALSE(ReadXml("localSave.xml").child("root").child("beta").attribute("value"));
}

struct ClientCase {
    // Raw attribute text pasted into the root tag, so a case can also leave the client number out
    // or malform it.
    const char* header;
    bool refused;
};

class NewerClientTest : public GameStateFilesTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(NewerClientTest, OnlySavesOfANewerClientAreRefusedAndThenNothingIsWritten) {
    const std::string save = std::string("<root ") + GetParam().header + "><alpha value='5'/></root>";
    WriteFile("save.xml", save);
    Start();

    EXPECT_EQ(state->IsFromFeature(), GetParam().refused);
    // A refused save leaves the probe at -1 although the file holds alpha 5; an accepted one
    // delivers the 5.
    EXPECT_EQ(Probe<0>::Instance()->value, GetParam().refused ? -1 : 5);
    if (GetParam().refused) {
        EXPECT_FALSE(state->Save());
        // Compared byte for byte after start-up and an explicit save, since either could have
        // overwritten the newer client's progress.
        EXPECT_EQ(ReadFile("save.xml"), save);
        EXPECT_FALSE(Engine::Files::Exists("localSave.xml"));
        EXPECT_TRUE(LoggedContaining("GameState.Load(feature)"));
    }
}

// The running client writes 2000001, yet 2000099 still loads and 2000100 is refused: a higher
// number alone is not enough, and these two cases pin the boundary. A header without a client
// number loads as well.
INSTANTIATE_TEST_SUITE_P(Clients, NewerClientTest,
                         ::testing::Values(ClientCase{"client='2000099'", false},
                                           ClientCase{"client='2000100'", true},
                                           ClientCase{"client='3140000' version='1'", true},
                                           ClientCase{"version='1'", false},
                                           // Not a plain number: logged and no newer client's.
                                           ClientCase{"client='3e6'", false},
                                           ClientCase{"client='3140000.5'", false}));

TEST_F(GameStateFilesTest, ARebuildReadsTheFilesAgainAfterANewerClientsSaveWasReplaced) {
    WriteFile("save.xml", SaveText("<alpha value='5'/>", "2000100"));
    Start();
    ASSERT_TRUE(state->IsFromFeature());

    WriteFile("save.xml", kGoodSave);
    // The refusal must not outlive the file that caused it: the rebuild has to clear the flag and
    // read the replaced save, which brings alpha to 5.
    state->Reload(false);

    EXPECT_FALSE(state->IsFromFeature());
    EXPECT_EQ(Probe<0>::Instance()->value, 5);
}

// A first start has no save to read: that is said once per document, as
// information, with no read failure reported.
TEST_F(GameStateFilesTest, AFirstStartWithoutSaveFilesIsNoFailure) {
    Start();

    EXPECT_TRUE(state->IsFirstSession());
    EXPECT_TRUE(LoggedContaining("GameState.Load(empty) Path"));
    // Checks the whole log of the start, so a failure reported by any step on the way would show
    // here.
    for (const LogLine& line : Logged()) {
        EXPECT_EQ(line.text.find("Exception"), std::string::npos) << line.text;
        EXPECT_EQ(line.type, Engine::LogType::Log) << line.text;
    }
}

TEST_F(GameStateFilesTest, AMissingSaveIsRestoredFromItsBackup) {
    // There is no save.xml at all, and gamma's 7 can come from the backup alone.
    WriteFile("save.xml.bac", kGoodSave);
    Start();

    EXPECT_FALSE(state->IsFirstSession());
    EXPECT_EQ(Probe<2>::Instance()->value, 7);
    EXPECT_TRUE(LoggedContaining("LoadXmlDocumentFromSave backup file used"));
}

TEST_F(GameStateFilesTest, ABase64SaveLoadsLikeThePlainDocument) {
    WriteFile("save.xml", Quenzal::Utils::Base64::Encode(kGoodSave));
    Start();

    EXPECT_EQ(Probe<1>::Instance()->value, 6);
}

struct BrokenSave {
    const char* name;
    const char* text;
};

class BrokenSaveTest : public GameStateFilesTest, public ::testing::WithParamInterface<BrokenSave> {};

// Start-up and the explicit save both write after the fallback. The backup must still hold gamma 7
// at the end, so the broken file may not be rotated over the one good copy.
TEST_P(BrokenSaveTest, FallsBackToTheBackupAndKeepsItsStateInTheNextSaves) {
    WriteFile("save.xml", GetParam().text);
    WriteFile("save.xml.bac", kGoodSave);
    Start();

    EXPECT_FALSE(state->IsFirstSession());
    EXPECT_EQ(Probe<0>::Instance()->value, 5);
    EXPECT_TRUE(LoggedContaining("save.xml"));
    ASSERT_TRUE(state->Save());
    EXPECT_EQ(ReadXml("save.xml").child("root").child("gamma").attribute("value").as_int(), 7);
    EXPECT_EQ(ReadXml("save.xml.bac").child("root").child("gamma").attribute("value").as_int(), 7);
}

TEST_P(BrokenSaveTest, WithoutABackupCountsAsAFirstSession) {
    WriteFile("save.xml", GetParam().text);
    Start();

    EXPECT_TRUE(state->IsFirstSession());
    EXPECT_EQ(Probe<0>::Instance()->value, -1);
    // The unusable file has been replaced by a proper document during start-up, without an
    // explicit save.
    EXPECT_TRUE(ReadXml("save.xml").child("root"));
}

// The truncated text contains a readable alpha of 1, so expecting 5 or -1 above also proves that a
// half-parsed document is not used. The wrongly rooted one is well-formed XML and fails on its
// root element's name alone.
INSTANTIATE_TEST_SUITE_P(Saves, BrokenSaveTest,
                         ::testing::Values(BrokenSave{"Truncated", "<root client='2000001'><alpha value='1'/"},
                                           BrokenSave{"Empty", ""},
                                           BrokenSave{"NotXml", "this is not a save"},
                                           BrokenSave{"WronglyRooted", "<save><alpha value='1'/></save>"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Not a file at all: opened as one, a FIFO would block and a device read without end.
struct OddSave {
    const char* name;
    // Creates the odd entry at the given path; a plain function pointer is enough because the
    // lambdas below capture nothing.
    void (*make)(const std::filesystem::path& path);
};

class OddSaveTest : public GameStateFilesTest, public ::testing::WithParamInterface<OddSave> {};

// The last read would not find gamma 7 unless the save had put a regular file where the pipe or
// link was.
TEST_P(OddSaveTest, FallsBackToTheBackupAndTheNextSaveReplacesIt) {
    GetParam().make(dataDir() / "save.xml");
    WriteFile("save.xml.bac", kGoodSave);
    Start();

    EXPECT_FALSE(state->IsFirstSession());
    EXPECT_EQ(Probe<0>::Instance()->value, 5);
    ASSERT_TRUE(state->Save());
    EXPECT_EQ(ReadXml("save.xml").child("root").child("gamma").attribute("value").as_int(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, OddSaveTest,
    ::testing::Values(OddSave{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      OddSave{"LinkToDevice",
                              [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateFilesTest, AControllerThatCannotReadItsSliceCostsNoOtherSliceAndSavesItsOwnState) {
    // The mode attribute and the deep child are things the probe does not write itself, so they
    // would give away an old slice copied back into the new save.
    const std::string beta = "<beta value='6' mode='odd'><deep x='1'/></beta>";
    WriteFile("save.xml", SaveText("<alpha value='5'/>" + beta + "<gamma value='7'/>"));
    ProbeSettings settings;
    settings.failLoadKey = "beta";
    Start(settings);

    EXPECT_EQ(Probe<0>::Instance()->value, 5);
    EXPECT_EQ(Probe<2>::Instance()->value, 7);
    EXPECT_TRUE(LoggedContaining("Key: 'beta' Error: unreadable slice"));
    // Set after the failed load; finding 99 in the file shows that the failure does not block this
    // controller's later saves.
    Probe<1>::Instance()->value = 99;
    ASSERT_TRUE(state->Save());
    pugi::xml_document saved = ReadXml("save.xml");
    // Never frozen: the controller's own state is what is saved.
    pugi::xml_node stored = saved.child("root").child("beta");
    EXPECT_EQ(stored.attribute("value").as_int(), 99);
    EXPECT_FALSE(stored.attribute("mode"));
    EXPECT_EQ(saved.child("root").child("gamma").attribute("value").as_int(), 7);
}

TEST_F(GameStateFilesTest, MissingElementsKeepTheInitialStateAndUnknownOnesAreDropped) {
    WriteFile("save.xml", SaveText("<zeta value='1'/><alpha value='5'/>"));
    Start();

    EXPECT_EQ(Probe<1>::Instance()->value, -1);
    // No save is asked for here: start-up has already rewritten the file, dropping zeta and adding
    // elements for the controllers the old file lacked.
    EXPECT_THAT(ChildNames(ReadXml("save.xml").child("root")),
                ElementsAre("locale", "lives", "pause", "settings", "time", "alpha", "beta", "gamma"));
}

struct WriteFault {
    const char* name;
    // Compared with the step name that the file layer passes to the fault injector; a match makes
    // that step fail.
    const char* step;
};

class WriteFaultTest : public GameStateFilesTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaultTest, AFailedWriteIsReportedAndLeavesTheLastSaveAndItsBackup) {
    Start();
    // Waits for the start-up writes, so that the save and backup read below are settled before the
    // fault is set.
    ASSERT_TRUE(state->FlushSaves());
    ASSERT_TRUE(state->Save());  // the one before becomes the backup
    const std::string save = ReadFile("save.xml");
    const std::string backup = ReadFile("save.xml.bac");
    const std::string step = GetParam().step;
    // The lambda keeps its own copy of the step name, because the injector is stored and called
    // later, during the writes.
    Engine::Files::SetFaultInjector([step](std::string_view at) { return at == step; });

    Probe<0>::Instance()->value = 3;
    EXPECT_TRUE(state->Save());  // handed to the writer, which fails
    // The save call returned true since handing over worked; the flush is where the failed write
    // becomes visible. The same pair is repeated for a global-only save.
    EXPECT_FALSE(state->FlushSaves());
    EXPECT_TRUE(state->SaveGlobalOnly());
    EXPECT_FALSE(state->FlushSaves());

    EXPECT_TRUE(LoggedContaining("GameState.SaveStateXmlDoc() Path"));
    EXPECT_EQ(ReadFile("save.xml"), save);
    EXPECT_EQ(ReadFile("save.xml.bac"), backup);
    Engine::Files::SetFaultInjector({});
    // The 3 was set before the failures and stayed in memory, so the first save after the fault is
    // lifted still carries it.
    EXPECT_TRUE(state->Save());
    EXPECT_EQ(ReadXml("save.xml").child("root").child("alpha").attribute("value").as_int(), 3);
}

TEST_P(WriteFaultTest, AFirstRunThatCannotWriteStillStarts) {
    const std::string step = GetParam().step;
    Engine::Files::SetFaultInjector([step](std::string_view at) { return at == step; });
    Start();

    EXPECT_TRUE(state->IsFirstSession());
    // The state version is brought up to 1 in memory even though no file could be written.
    EXPECT_EQ(state->CurrentStateVersion, 1);
    EXPECT_FALSE(Engine::Files::Exists("save.xml"));
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         ::testing::Values(WriteFault{"ReadOnlyFolder", "open"}, WriteFault{"FullDisk", "write"},
                                           WriteFault{"SyncFails", "fsync"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateFilesTest, ADocumentThatCannotBeBuiltIsReportedByEveryStepAndWritesNothing) {
    Start();
    ASSERT_TRUE(state->Save());
    const std::string save = ReadFile("save.xml");
    // Set after a good save, so there is a file whose survival can be checked. The fault hits
    // while the document is being built, before the writer is involved, so the save call itself
    // returns false.
    state->settings.failSaveKey = "beta";

    Probe<0>::Instance()->value = 3;
    EXPECT_FALSE(state->SaveGlobalOnly());

    EXPECT_TRUE(LoggedContaining("GameState.GenerateStateXmlDoc(localSave: False) Error: slice not writable"));
    EXPECT_TRUE(LoggedContaining("SaveXmlDocument exception: Name (save.xml)"));
    EXPECT_TRUE(LoggedContaining("GameState.SaveStateXmlDoc() Path"));
    EXPECT_EQ(ReadFile("save.xml"), save);
}

TEST_F(GameStateFilesTest, DeletingTheSaveFilesRemovesTheirCompanionsToo) {
    Start();
    ASSERT_TRUE(state->Save());
    // Planted by hand to stand for an interrupted write; the backup comes from the repeated saves
    // before it.
    WriteFile("save.xml.tmp", "partial");

    // A static call that takes one document, so localSave.xml must survive it.
    Quenzal::State::GameState::DeleteSaveFiles(Quenzal::State::SaveDocument::Global);

    for (const char* name : {"save.xml", "save.xml.tmp", "save.xml.bac"}) EXPECT_FALSE(Engine::Files::Exists(name));
    EXPECT_TRUE(Engine::Files::Exists("localSave.xml"));
}

TEST_F(GameStateFilesTest, AProfileResetStartsOver) {
    WriteFile("save.xml", kGoodSave);
    Start();
    ASSERT_FALSE(state->IsFirstSession());

    // True discards the profile, while false reads the files again: with false, alpha would come
    // back as 5 from the planted save.
    state->Reload(true);

    EXPECT_TRUE(state->IsFirstSession());
    EXPECT_EQ(Probe<0>::Instance()->value, -1);
}

}  // namespace
}  // namespace StateTesting
