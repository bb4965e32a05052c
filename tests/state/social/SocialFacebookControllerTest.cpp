#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/download/CloudSaveTest.h"

namespace CloudTesting {
namespace {

using StateTesting::ReadXml;

using SocialFacebookControllerTest = CloudSaveTest;

TEST_F(SocialFacebookControllerTest, WithoutALoginServiceThePlayerIsSignedOutAndCannotSignIn) {
    // Taken away before Start(), so the game state comes up with no service at all.
    Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Set(nullptr);
    Start();

    EXPECT_FALSE(Social().IsLogged());
    Social().TryLogin();

    EXPECT_EQ(events.loginFailed, 1);
    EXPECT_EQ(ErrorsLogged("cant log with permession: no login service"), 1u);
    EXPECT_TRUE(backend.downloads.empty());
}

TEST_F(SocialFacebookControllerTest, ASignInAsksOnlyForTheIdAndFetchesTheCloudCopy) {
    Start();
    EXPECT_FALSE(Social().IsLogged());
    EXPECT_TRUE(backend.downloads.empty());
    sdk.loginSucceeds = true;
    sdk.userId = "98765";

    Social().TryLogin();

    EXPECT_EQ(sdk.permissionsAsked, (std::vector<std::vector<std::string>>{{"public_profile"}}));
    EXPECT_EQ(sdk.graphPaths, std::vector<std::string>{"/me?fields=id"});
    EXPECT_EQ(Social().CurrentUserFacebookId(), "98765");
    EXPECT_EQ(events.loginDone, 1);
    ASSERT_EQ(backend.downloads.size(), 1u);
    EXPECT_EQ(backend.downloads[0].path, "/savedata/getByFbId/98765/states");
    EXPECT_EQ(SavedElement(ReadXml("save.xml"), "social_facebook_controller").attribute("user_id").as_string(),
              std::string("98765"));
}

TEST_F(SocialFacebookControllerTest, SignInFailures) {
    Start();

    sdk.loginSucceeds = false;  // the player cancelled
    Social().TryLogin();
    EXPECT_EQ(events.loginFailed, 1);

    // A login that cannot start ends in the same event as a cancelled one, and the service's own
    // text is carried into the log.
    sdk.loginStartError = "no dialog";
    Social().TryLogin();
    EXPECT_EQ(events.loginFailed, 2);
    EXPECT_EQ(ErrorsLogged("cant log with permession: no dialog"), 1u);

    sdk.loginStartError.clear();
    sdk.loginSucceeds = true;  // signed in, but the query gives no id
    Social().TryLogin();
    EXPECT_EQ(ErrorsLogged("fb id == null"), 1u);
    // Without an id the sign-in is not announced as done and nothing is downloaded, yet the
    // service already counts the player as signed in.
    EXPECT_EQ(events.loginDone, 0);
    EXPECT_TRUE(backend.downloads.empty());

    Social().TryLogin();  // now signed in: only logged
    EXPECT_TRUE(LoggedContaining("AlreadyLogged"));
    // Three requests for four calls: the last call stops before it asks for permissions.
    EXPECT_EQ(sdk.permissionsAsked.size(), 3u);
}

// Whatever the service answers goes into a request path only as a number.
TEST_F(SocialFacebookControllerTest, AnIdThatIsNotANumberIsNeverAskedFor) {
    // The id stands between slashes in the download path, so text with slashes and dots would name
    // another path. It is logged and no request is made.
    SignedInAs("12/../../admin");
    Start();

    EXPECT_TRUE(backend.downloads.empty());
    EXPECT_EQ(ErrorsLogged("not a number"), 1u);
}

TEST_F(SocialFacebookControllerTest, SigningOutForgetsTheIdAndTheChoice) {
    SignedInAs("1234567");
    Start();
    backend.AnswerWithSave(CloudSave(2, 1, 5));
    // Settling the choice first gives the sign-out something to undo.
    Download().ResolveUsingLocalSave();
    ASSERT_TRUE(Download().IsResolved());

    Social().TryLogout();

    EXPECT_EQ(sdk.logouts, 1);
    EXPECT_EQ(events.logouts, 1);
    EXPECT_FALSE(Social().IsLogged());
    EXPECT_TRUE(Social().CurrentUserFacebookId().empty());
    const pugi::xml_document saved = ReadXml("save.xml");
    EXPECT_STREQ(SavedElement(saved, "social_facebook_controller").attribute("user_id").as_string(), "");
    // The default of true makes a missing attribute fail the check, so the flag must really be
    // saved as false.
    EXPECT_FALSE(SavedElement(saved, "download_controller").attribute("is_resolved").as_bool(true));

    // Signed in again: the cloud copy is offered again.
    sdk.loginSucceeds = true;
    Social().TryLogin();
    backend.AnswerWithSave(CloudSave(2, 1, 5));
    // One showing for each answer: the second appears only because signing out cleared the
    // resolved flag.
    EXPECT_EQ(window.shown.size(), 2u);
}

TEST_F(SocialFacebookControllerTest, TheServiceStartsOnceARunAndAFailedStartIsLogged) {
    sdk.initSucceeds = false;
    SignedInAs("1234567");
    Start();
    EXPECT_TRUE(LoggedContaining("Failed to Initialize the Facebook SDK"));
    EXPECT_TRUE(backend.downloads.empty());

    sdk.initSucceeds = true;
    Start();
    EXPECT_EQ(backend.downloads.size(), 1u);
    const int activations = sdk.activations;

    Start();  // a later game state of the same run
    // The failed start and the successful one make 2. The third game state finds the service
    // running, so it only activates it once more and does not repeat the download.
    EXPECT_EQ(sdk.inits, 2);
    EXPECT_EQ(sdk.activations, activations + 1);
    EXPECT_EQ(backend.downloads.size(), 1u);
}

}  // namespace
}  // namespace CloudTesting
