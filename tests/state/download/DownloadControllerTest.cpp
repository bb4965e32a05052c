/*
 * Plays a signed-in start against a backend and a window that record what they are asked, up to
 * the choice between the local save and the cloud copy. The download stays open until the test
 * answers it; the answer is then held as the last loaded save until one of the two resolve calls
 * uses or drops it. Tests compare the state in memory, the recorded uploads and events, and
 * save.xml, because a choice has to reach all of them. The sign-in comes before Start() wherever
 * the start itself has to ask for the cloud copy.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/xml/SaveSlot.h"
#include "platform/Application.h"
#include "tests/state/download/CloudSaveTest.h"

namespace CloudTesting {
namespace {

using StateTesting::ReadXml;
using StateTesting::WriteFile;

// A returning player, still signed in, whose cloud copy is further on.
class DownloadControllerTest : public CloudSaveTest {
protected:
    // Brings the controller to the point where both sides are shown and nothing is chosen yet. A
    // failed ASSERT in here returns from this helper only, and the calling test goes on.
    void StartWithConflict() {
        SignedInAs("1234567");
        Start();
        ASSERT_EQ(backend.downloads.size(), 1u);
        backend.AnswerWithSave(kRemote);
        ASSERT_EQ(window.shown.size(), 1u);
    }

    // Six completed levels, nine stars and 250 gold. The level index shown for it is 7, the level
    // after the completed ones.
    const std::string kRemote = CloudSave(6, 9, 250);
};

TEST_F(DownloadControllerTest, ASignedInStartAsksForTheCloudCopyAndShowsBothSides) {
    StartWithConflict();

    EXPECT_EQ(backend.downloads[0].path, "/savedata/getByFbId/1234567/states");
    const auto& shown = window.shown[0];
    // The local side is a fresh state with 1000 gold at level 1, so each of the three values
    // differs from the cloud side and a mix-up would show.
    EXPECT_EQ(shown.local.ToString(), "Stars:0 Gold:1000 LevelIndex:1");
    EXPECT_EQ(shown.remote.ToString(), "Stars:9 Gold:250 LevelIndex:7");
    EXPECT_EQ(shown.time, "2026-12-20T10:00:00Z");
    // The downloaded text is held unchanged, since taking the cloud copy later works from it.
    EXPECT_EQ(Download().LastLoadedSave(), kRemote);
    EXPECT_EQ(events.loginDone, 1);
    // as_string() gives a char pointer; the std::string on the other side makes this compare the
    // text and not two addresses.
    EXPECT_EQ(SavedElement(ReadXml("save.xml"), "social_facebook_controller").attribute("user_id").as_string(),
              std::string("1234567"));
}

TEST_F(DownloadControllerTest, KeepingTheLocalSaveUploadsItAndLaterDownloadsAreIgnored) {
    StartWithConflict();

    Download().ResolveUsingLocalSave();

    EXPECT_TRUE(Download().IsResolved());
    // Keeping the local save also drops the held cloud copy.
    EXPECT_TRUE(Download().LastLoadedSave().empty());
    ASSERT_EQ(backend.uploads.size(), 1u);
    const auto& record = backend.uploads[0];
    EXPECT_EQ(record.saveName, "states");
    EXPECT_EQ(record.fbId, "1234567");
    EXPECT_EQ(record.appVersion, Engine::Application::Version());
    EXPECT_EQ(record.deviceId, Engine::Application::DeviceUniqueId());
    EXPECT_EQ(record.stateVersion, state->Version);
    // The text is generated a second time here, so the check holds only while nothing in the state
    // changes after the upload.
    EXPECT_EQ(record.data, state->GenerateStateText());
    EXPECT_TRUE(LoggedContaining("Successfully uploaded"));
    // The flag has to be on disk, because the next start reads the state back from save.xml.
    EXPECT_TRUE(SavedElement(ReadXml("save.xml"), "download_controller").attribute("is_resolved").as_bool());

    // The next start asks again, but the answer no longer opens the window.
    Start();
    backend.AnswerWithSave(kRemote);
    // The count is still the one window from StartWithConflict().
    EXPECT_EQ(window.shown.size(), 1u);
}

TEST_F(DownloadControllerTest, TakingTheCloudCopyRebuildsFromItUploadsItAndMarksItResolved) {
    StartWithConflict();

    Download().ResolveUsingRemoteSave();

    EXPECT_EQ(events.remoteChosen, 1);
    // The cloud gold replaces the local 1000 and is not added to it.
    EXPECT_EQ(Gold(), 250);
    EXPECT_EQ(StateMainValues::FromCurrentState().ToString(), "Stars:9 Gold:250 LevelIndex:7");
    EXPECT_TRUE(Download().IsResolved());
    ASSERT_EQ(backend.uploads.size(), 1u);
    // The upload is compared by its parsed values, so the rebuilt state need not repeat the
    // downloaded text byte for byte.
    EXPECT_EQ(StateMainValues::FromXmlString(backend.uploads[0].data).ToString(), "Stars:9 Gold:250 LevelIndex:7");
    const pugi::xml_document saved = ReadXml("save.xml");
    EXPECT_TRUE(SavedElement(saved, "download_controller").attribute("is_resolved").as_bool());
    EXPECT_EQ(SavedElement(saved, "balance").attribute("hardCurrency").as_int(), 250);
}

// A copy written under another account (or with its gold, lives and clock
// garbled) is read by the save rules, and the account stays the signed-in one.
TEST_F(DownloadControllerTest, ACloudCopyKeepsTheSignedInAccountAndIsReadByTheSaveRules) {
    SignedInAs("1234567");
    Start();
    std::string foreign = CloudSave(6, 9, 250);
    // The 18 characters are the whole attribute with its quotes. If CloudSave() ever wrote it
    // differently, find() would give npos and replace() would throw, so the test could not pass on
    // an unaltered save.
    foreign.replace(foreign.find("hardCurrency=\"250\""), 18, "hardCurrency=\"-500\"");
    // Inserting before the last closing tag makes the new elements children of the root, where the
    // save's own sections are.
    foreign.insert(foreign.rfind("</root>"),
                   R"(<social_facebook_controller user_id="999"/><lives lives="999" unlimited="False"/>)");
    backend.AnswerWithSave(foreign);
    ASSERT_EQ(window.shown.size(), 1u);

    Download().ResolveUsingRemoteSave();

    EXPECT_EQ(events.remoteChosen, 1);
    // The gold of -500 ends as 0: neither a negative balance nor the local 1000 remains.
    EXPECT_EQ(Gold(), 0);
    // The account 999 from the copy must not win in any of three places: in memory, in the upload
    // and in save.xml.
    EXPECT_EQ(Quenzal::State::SocialFacebookController::Instance()->CurrentUserFacebookId(), "1234567");
    ASSERT_EQ(backend.uploads.size(), 1u);
    EXPECT_EQ(backend.uploads[0].fbId, "1234567");
    const pugi::xml_document saved = ReadXml("save.xml");
    EXPECT_STREQ(SavedElement(saved, "social_facebook_controller").attribute("user_id").value(), "1234567");
    // The 999 lives of the copy are cut to at most 5.
    EXPECT_LE(SavedElement(saved, "lives").attribute("lives").as_int(), 5);
}

// A cloud copy this build cannot take (here one of a newer client): the
// replacement refuses it, so nothing may claim it was taken, and the local
// state must not be uploaded over it.
TEST_F(DownloadControllerTest, ARefusedCloudCopyEndsTheResolutionWithoutEventOrUpload) {
    SignedInAs("1234567");
    Start();
    backend.AnswerWithSave(CloudSave(6, 9, 250, "9000001"));
    // A copy of a newer client still opens the window; it is refused only once the player chooses
    // it.
    ASSERT_EQ(window.shown.size(), 1u);

    Download().ResolveUsingRemoteSave();

    EXPECT_TRUE(LoggedContaining("GameState.ReplaceSave() Error"));
    EXPECT_EQ(events.remoteChosen, 0);
    EXPECT_TRUE(backend.uploads.empty());
    // The replacement is refused as a whole, so the local gold is untouched and the choice does
    // not count as made.
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(Download().IsResolved());
}

TEST_F(DownloadControllerTest, NothingIsUploadedWhileANewerClientsSaveIsLoaded) {
    // The file has to be written before Start(), which loads it.
    WriteFile("save.xml", CloudSave(3, 2, 40, "9000001"));
    SignedInAs("1234567");
    Start();
    // Without this precondition the empty upload list at the end would prove nothing.
    ASSERT_TRUE(state->IsFromFeature());
    backend.AnswerWithSave(kRemote);

    // Both ways to an upload are tried, through the choice and by a direct call.
    Download().ResolveUsingLocalSave();
    state->SaveRemote();

    EXPECT_TRUE(backend.uploads.empty());
}

TEST_F(DownloadControllerTest, ChoosingTheCloudCopyWithoutOneOnlyLogs) {
    SignedInAs("1234567");
    Start();
    // The reply is well formed and successful but carries no save. The window opens all the same,
    // with zeros on the cloud side.
    backend.Answer({"", true, R"({"status":200,"data":{"id":7}})"});
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].remote.ToString(), "Stars:0 Gold:0 LevelIndex:0");

    Download().ResolveUsingRemoteSave();

    EXPECT_EQ(ErrorsLogged("Can't ResolveUsingRemoteSave - there is no loaded save"), 1u);
    EXPECT_EQ(events.remoteChosen, 0);
    EXPECT_EQ(Gold(), 1000);
}

// One faulty reply and the error text it must log exactly once. The reply's fields are the
// exception text, the success flag and the body, which holds the status code when the server
// fails.
struct BadReply {
    const char* name;
    BackendReply reply;
    const char* logged;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadReply; otherwise the parameter is printed as raw bytes.
void PrintTo(const BadReply& bad, std::ostream* out) { *out << bad.name; }

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from the
// GoogleTest base class.
class BadReplyTest : public DownloadControllerTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadReplyTest, IsLoggedAndChangesNothing) {
    SignedInAs("1234567");
    Start();

    backend.Answer(GetParam().reply);

    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(Download().LastLoadedSave().empty());
    EXPECT_EQ(ErrorsLogged(GetParam().logged), 1u);
}

// Wraps the filler in a valid envelope, so that only its size can be refused. The wrapper adds 20
// characters to the given count.
std::string Oversized(std::size_t bytes) { return R"({"data":{"data":")" + std::string(bytes, 'x') + "\"}}"; }

// The two size rows meet different limits. A payload of twice MaxSaveBytes, plus its wrapper, is
// refused as a reply; one of MaxSaveBytes + 1 passes that check and is refused as a save. The row
// names become part of the test names, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplyTest,
    ::testing::Values(
        BadReply{"NoNetwork", {"connection refused", false, ""}, "on save downloaded exception connection refused"},
        BadReply{"ServerError", {"", false, "502"}, "on save downloaded fail status Code 502"},
        BadReply{"NotJson", {"", true, "<html>"}, "not a save envelope"},
        BadReply{"ReplyTooLarge", {"", true, Oversized(2 * Quenzal::Utils::XmlUtils::MaxSaveBytes)}, "larger than any save"},
        BadReply{"SaveTooLarge", {"", true, Oversized(Quenzal::Utils::XmlUtils::MaxSaveBytes + 1)}, "larger than the save limit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadControllerTest, ASecondDownloadBeforeTheChoiceReplacesTheFirst) {
    StartWithConflict();
    const std::string newer = CloudSave(8, 12, 80);

    // Nothing is resolved yet, so this answer opens a second window, unlike a download after the
    // choice.
    Download().SaveDownloadByFbId("1234567");
    backend.AnswerWithSave(newer);

    ASSERT_EQ(window.shown.size(), 2u);
    EXPECT_EQ(Download().LastLoadedSave(), newer);
}

TEST_F(DownloadControllerTest, OnlyASignedInPlayersSaveIsUploaded) {
    Start();
    state->SaveRemote();
    EXPECT_TRUE(backend.uploads.empty());

    // Signing in after the start is enough for the next upload; no restart is needed.
    SignedInAs("1234567");
    state->SaveRemote();
    ASSERT_EQ(backend.uploads.size(), 1u);
    EXPECT_EQ(backend.uploads[0].data, state->GenerateStateText());
}

TEST_F(DownloadControllerTest, UploadReplyFailuresAreLogged) {
    SignedInAs("1234567");
    Start();

    // The reply is set before each call that is to receive it. The first failure is logged by its
    // exception text, the second by its status code.
    backend.uploadReply = {"timeout", false, ""};
    state->SaveRemote();
    backend.uploadReply = {"", false, "500"};
    state->SaveRemote();

    EXPECT_EQ(ErrorsLogged("on save uploaded exception timeout"), 1u);
    EXPECT_EQ(ErrorsLogged("on save uploaded fail status Code 500"), 1u);
}

}  // namespace
}  // namespace CloudTesting
