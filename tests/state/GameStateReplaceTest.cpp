/*
 * Puts a new save text into a running game state through ReplaceSave and checks both the files and
 * the loaded probes afterwards. Each test writes save.xml before Start, so that the state loads
 * it. The probes' values then tell which text is live: 1, 2, 3 for the local one and 7, 8, 9 for
 * the remote one. Fault injectors are set after Start, either to watch the file steps or to make
 * one of them fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utils/Base64.h"
#include "core/xml/SaveSlot.h"
#include "platform/Files.h"
#include "tests/state/GameStateTest.h"
#include "tests/state/SaveFiles.h"

namespace StateTesting {
namespace {

using GameStateReplaceTest = GameStateTest;

// The element names are the probes' keys: alpha is read by Probe<0>, beta by Probe<1> and gamma by
// Probe<2>.
const std::string kLocalSave = SaveText("<alpha value='1'/><beta value='2'/><gamma value='3'/>");
const std::string kRemoteSave = SaveText("<alpha value='7'/><beta value='8'/><gamma value='9'/>");

TEST_F(GameStateReplaceTest, ADownloadedSaveReplacesTheStateAndTheLocalFilesGo) {
    WriteFile("save.xml", kLocalSave);
    Start();
    ASSERT_EQ(Probe<0>::Instance()->value, 1);
    // ReadFile flushes first, so this is the backup left after the start's own saves.
    const std::string backup = ReadFile("save.xml.bac");
    // What the rebuild's first write finds: the local files gone, the new
    // text in place and the backup as it was. The writer's thread asks, so
    // it reads the files directly.
    std::string seenAtRebuild;
    bool deleted = false;
    Engine::Files::SetFaultInjector([&](std::string_view step) {
        deleted = deleted || step == "delete";
        // `deleted` stays true from the first delete on, and the filled string shuts out later
        // opens, so one moment is sampled.
        if (deleted && step == "open" && seenAtRebuild.empty())
            seenAtRebuild = std::to_string(Engine::Files::Exists("localSave.xml")) +
                            std::to_string(Engine::Files::Exists("localSave.xml.bac")) + "|" +
                            (Engine::Files::Exists("save.xml") && Engine::Files::ReadAllText("save.xml") == kRemoteSave ? "new"
                                                                                                          : "old") +
                            "|" + (Engine::Files::ReadAllText("save.xml.bac") == backup ? "kept" : "changed");
        return false;
    });

    EXPECT_TRUE(state->ReplaceSave(kRemoteSave));
    // The string above is filled on the writer's thread; the flush makes sure that write has
    // happened before it is compared.
    state->FlushSaves();

    EXPECT_EQ(seenAtRebuild, "00|new|kept");
    EXPECT_EQ(Probe<0>::Instance()->value, 7);
    EXPECT_EQ(Probe<2>::Instance()->value, 9);
    EXPECT_EQ(ReadXml("save.xml").child("root").child("beta").attribute("value").as_int(), 8);
    EXPECT_TRUE(Engine::Files::Exists("localSave.xml"));  // written again by the rebuild
}

struct BadText {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string text;
};

class RefusedTextTest : public GameStateReplaceTest, public ::testing::WithParamInterface<BadText> {};

// Nothing is written from the text: the state stays, is saved again, and
// the backup still holds the last good save.
TEST_P(RefusedTextTest, IsRefusedBeforeAnythingIsWritten) {
    WriteFile("save.xml", kLocalSave);
    Start();

    EXPECT_FALSE(state->ReplaceSave(GetParam().text));

    EXPECT_TRUE(LoggedContaining("GameState.ReplaceSave() Error: "));
    EXPECT_EQ(Probe<1>::Instance()->value, 2);
    EXPECT_EQ(ReadXml("save.xml").child("root").child("beta").attribute("value").as_int(), 2);
    EXPECT_EQ(ReadXml("save.xml.bac").child("root").child("beta").attribute("value").as_int(), 2);
    EXPECT_TRUE(Engine::Files::Exists("localSave.xml"));
}

// Truncated loses three characters, so its closing "</root>" ends as "</ro". NewerClient is well
// formed and differs by its client number, 2000100 against 2000001. Oversized passes the limit
// because the padding alone already has MaxSaveBytes characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    ::testing::Values(BadText{"NotXml", "this is not a save"}, BadText{"Empty", ""},
                      BadText{"Truncated", kRemoteSave.substr(0, kRemoteSave.size() - 3)},
                      BadText{"WronglyRooted", "<save><alpha value='7'/></save>"},
                      BadText{"NewerClient", SaveText("<alpha value='7'/>", "2000100")},
                      BadText{"Oversized", SaveText("<alpha value='7'/>" +
                                                    std::string(Quenzal::Utils::XmlUtils::MaxSaveBytes, ' '))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateReplaceTest, AFailedWriteKeepsTheSaveAndTheState) {
    WriteFile("save.xml", kLocalSave);
    Start();
    Engine::Files::SetFaultInjector([](std::string_view step) { return step == "rename"; });

    EXPECT_FALSE(state->ReplaceSave(kRemoteSave));

    // ReadXml below flushes the saves first; with the injector still set, their renames would fail
    // as well.
    Engine::Files::SetFaultInjector({});
    EXPECT_TRUE(LoggedContaining("GameState.ReplaceSave() Error: Injected failure"));
    EXPECT_EQ(Probe<0>::Instance()->value, 1);
    EXPECT_EQ(ReadXml("save.xml").child("root").child("alpha").attribute("value").as_int(), 1);
}

TEST_F(GameStateReplaceTest, AReplacementClearsANewerClientsSaveAndAnEncodedTextIsAccepted) {
    WriteFile("save.xml", SaveText("<alpha value='5'/>", "2000100"));
    Start();
    ASSERT_TRUE(state->IsFromFeature());

    EXPECT_TRUE(state->ReplaceSave(Quenzal::Utils::Base64::Encode(kRemoteSave)));

    EXPECT_FALSE(state->IsFromFeature());
    EXPECT_EQ(Probe<0>::Instance()->value, 7);
}

TEST_F(GameStateReplaceTest, TheUploadTextIsTheUnindentedGlobalDocumentAndReplacesBackToTheSameState) {
    WriteFile("save.xml", kRemoteSave);
    Start();

    const std::string text = state->GenerateStateText();

    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_TRUE(text.starts_with("<root client=\"2000001\""));
    // Changed after the text was generated, so the 7 below can only come from loading that text.
    Probe<0>::Instance()->value = 3;
    ASSERT_TRUE(state->ReplaceSave(text));
    EXPECT_EQ(Probe<0>::Instance()->value, 7);
}

}  // namespace
}  // namespace StateTesting
