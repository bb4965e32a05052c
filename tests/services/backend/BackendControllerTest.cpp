/*
 * Drives a consent and cloud-save client over real HTTPS against a fake backend on the loopback
 * address, checking both what the server received and what the client then believes. Each test
 * makes a decision or a save call, then pumps engine frames, because requests, replies and retries
 * only show once frames run. Two clocks matter: frame steps move game time, so minute-long waits
 * pass quickly, while a wall-clock guard bounds each wait. Scripted replies are used up in order
 * before the fake backend answers normally again, which is how a test stages failures followed by
 * recovery.
 */
#include "services/backend/BackendController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Asset.h"
#include "platform/Resources.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/http/CurlHttpClient.h"
#include "services/backend/Md5.h"
#include "state/links/Outlet.h"
#include "tests/services/backend/FakeBackend.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/download/DownloadController.h"
#include "state/links/ISaveConflictWindow.h"
#include "state/links/OutletBinding.h"
#include "state/social/LocalLoginSdk.h"
#include "tests/support/EngineTest.h"

namespace ServicesTesting {
namespace {

using Testing::ScriptedReply;
using Velmoran::PolicyStateType;
using Velmoran::Backend::BackendConfig;
using Velmoran::Backend::BackendController;
using Velmoran::Backend::Md5Sum;

// Notes the address before answering, so an open that is refused still shows up in the list.
struct RecordedLinks : Engine::ILinkOpener {
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return browser;
    }
    std::vector<std::string> opened;
    bool browser = true;
};

// The client against the fake backend on 127.0.0.1, trusting the run's
// certificate, with the advertising-id answer already in.
class BackendControllerTest : public Testing::EngineTest {
protected:
    // The body runs after every member is initialised, which matters because Make hands the links
    // member to the client and needs the backend's certificate and address.
    BackendControllerTest() : backend(dataDir()) { controller = Make(backend.CaFile().string(), backend.BaseUrl()); }

    // Can be called again within a test to get a second client with another certificate or
    // address, each on a game object of its own. Only the Release entry takes the given address,
    // so a client that picked the QA entry would never reach the fake backend.
    BackendController* Make(const std::string& caFile, const std::string& url) {
        BackendConfig config;
        config.termsUrl = "https://pages.test/terms";
        config.privacyUrl = "https://pages.test/privacy";
        config.serverConfigs = {{"QA", "https://127.0.0.1:1", "QaKey000001", ""},
                                {"Release", url, FakeBackend::KEY, ""}};
        auto* made = &Engine::GameObject::Create("[Backend]")->AddComponent<BackendController>();
        made->Init(config, {std::make_shared<Engine::CurlHttpClient>(Engine::CurlHttpClient::Options{caFile}), links});
        // Requests wait for this answer, so a client made without it would send nothing.
        made->SetAdvertisingInfo({"ad-1234", true, "", true});
        return made;
    }

    // Runs frames until the condition holds; the guard only ends a hung test.
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 60) {
        // The guard counts real seconds while dt is game time: a wait with dt 1.0 can cross
        // minutes of game time well inside the 20 seconds.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < guard) Frames(1, dt);
        // Asks once more after the loop, so a timeout comes back as false. The condition therefore
        // has to be repeatable and free of side effects.
        return done();
    }
    // True from the given count upwards, so it shows that a request arrived but not that no
    // further one did; tests that need an exact number also compare the size of the list.
    bool Heard(const std::string& path, std::size_t count) {
        return RunUntil([&] { return backend.Requests(path).size() >= count; });
    }
    // The flag is static in the controller, so it belongs to no single client, and this function
    // can be passed directly as the condition of RunUntil.
    static bool UpToDate() { return BackendController::BackendUpToDate(); }

    FakeBackend backend;
    std::shared_ptr<RecordedLinks> links = std::make_shared<RecordedLinks>();
    BackendController* controller = nullptr;
};

TEST_F(BackendControllerTest, AnAcceptedPolicyIsUploadedWithItsTokenAndKeyOrder) {
    controller->AcceptPolicy();
    ASSERT_TRUE(RunUntil(UpToDate));
    const auto requests = backend.Requests("/policy/accept");
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query, "");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    const std::string deviceId = Engine::Application::DeviceUniqueId();
    const std::string time = std::to_string(BackendController::UpdateTimestamp());
    // Compared as raw text instead of parsed JSON, since parsing would hide a change in key order
    // or number format.
    EXPECT_EQ(request.body, R"({"deviceId":")" + deviceId + R"(","platform":2,"time":)" + time +
                                R"(,"idfa":"ad-1234","idfaError":"","appVersion":")" +
                                Engine::Application::Version() + R"("})");
    // The token is the MD5 of device id, time and key joined without separators, so the time in
    // the body and the one in the token have to be the same value.
    EXPECT_EQ(request.headers.at("token"), Md5Sum(deviceId + time + FakeBackend::KEY));
    EXPECT_EQ(controller->PolicyState(), PolicyStateType::Accepted);
    // The backend's user id 1: its eight bytes, little-endian, in Base64.
    EXPECT_EQ(Engine::Files::ReadAllText("user"), "AQAAAAAAAAA=");
    EXPECT_EQ(controller->UserId(), 1);
    // Neither the key nor the ids reach the log.
    for (const auto& line : Logged()) {
        EXPECT_EQ(line.text.find(FakeBackend::KEY), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(deviceId), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("ad-1234"), std::string::npos) << line.text;
    }
}

TEST_F(BackendControllerTest, ARejectionCarriesNoIds) {
    // Replaces the fixture's answer with one that has no id and the second field false. With the
    // error text empty, that is what turns into TRACKING_DISABLED below; the accepted upload, with
    // the field true, sends an empty error.
    controller->SetAdvertisingInfo({"", false, "", true});
    controller->RejectPolicy();
    ASSERT_TRUE(RunUntil(UpToDate));
    const auto requests = backend.Requests("/policy/reject");
    ASSERT_EQ(requests.size(), 1u);
    const auto body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body["deviceId"], "");
    EXPECT_EQ(body["idfa"], "");
    EXPECT_EQ(body["idfaError"], "TRACKING_DISABLED");
    EXPECT_EQ(controller->PolicyState(), PolicyStateType::Rejected);
}

TEST_F(BackendControllerTest, TheStatusCheckSendsItsIdsInTheBodyOnlyOnceAccepted) {
    controller->CheckNewPolicy();
    // An absence cannot be waited for, so thirty frames give a wrong request the chance to appear.
    // No decision has been made yet, hence no status check may go out.
    Frames(30);
    EXPECT_TRUE(backend.server.Requests().empty());

    controller->AcceptPolicy();
    ASSERT_TRUE(RunUntil(UpToDate));
    // Makes the next status answer visible: the state moves from Accepted to Outdated once the
    // reply has been handled.
    backend.SetAcceptedLastPolicy(false);
    controller->CheckNewPolicy();
    ASSERT_TRUE(RunUntil([&] { return controller->PolicyState() == PolicyStateType::Outdated; }));
    const auto request = backend.Requests("/policy/status").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query, "");
    // The ordered type keeps the keys as sent. Plain nlohmann::json sorts them, and the expected
    // order happens to be alphabetical, so the check would then pass for any order.
    const auto body = nlohmann::ordered_json::parse(request.body);
    std::vector<std::string> keys;
    for (const auto& [key, _] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"deviceId", "idfa", "time"}));
    EXPECT_EQ(request.headers.at("token"),
              Md5Sum(body["deviceId"].get<std::string>() + std::to_string(body["time"].get<long long>()) +
                     FakeBackend::KEY));
}

TEST_F(BackendControllerTest, AStatus404MakesAnUpToDateAcceptanceGoUpAgain) {
    controller->AcceptPolicy();
    ASSERT_TRUE(RunUntil(UpToDate));
    backend.Script("/policy/status", {404, "{}"});
    controller->CheckNewPolicy();
    // The second upload is awaited before the flag, which may still be true from the first one and
    // would end the wait at once.
    ASSERT_TRUE(Heard("/policy/accept", 2));
    EXPECT_TRUE(RunUntil(UpToDate));
    EXPECT_EQ(backend.Requests("/policy/status").size(), 1u);
}

TEST_F(BackendControllerTest, AFailedStatusCheckRetriesAfterAMinuteOrWhenAskedAgain) {
    controller->AcceptPolicy();
    ASSERT_TRUE(RunUntil(UpToDate));
    // The first check gets the 500 and the second the unreadable 200; the third finds no script
    // left and gets the real answer, which says the policy is outdated.
    backend.Script("/policy/status", {500, "oops"});
    backend.Script("/policy/status", {200, "{broken"});
    backend.SetAcceptedLastPolicy(false);
    controller->CheckNewPolicy();
    ASSERT_TRUE(RunUntil([&] { return LoggedContaining("Check new policy failed: status 500"); }));
    // 59 seconds stay just short of the one-minute wait, and the two further seconds below bring
    // it to 61 and past it.
    Frames(59, 1.0);
    EXPECT_EQ(backend.Requests("/policy/status").size(), 1u);
    Frames(2, 1.0);
    ASSERT_TRUE(RunUntil([&] { return ErrorsLogged("GDPR.responseMessage exception") == 1; }));
    // A 200 whose body cannot be read changes nothing: the acceptance stands and another check is
    // left waiting.
    EXPECT_EQ(controller->PolicyState(), PolicyStateType::Accepted);
    // Asked again while it waits: one check, at once.
    controller->CheckNewPolicy();
    // The second call must not add a request: the 500, the broken reply and one joint check make
    // the three counted below.
    controller->CheckNewPolicy();
    ASSERT_TRUE(RunUntil([&] { return controller->PolicyState() == PolicyStateType::Outdated; }));
    EXPECT_EQ(backend.Requests("/policy/status").size(), 3u);
}

TEST_F(BackendControllerTest, NothingIsSentBeforeTheAdvertisingIdAnswered) {
    controller->SetAdvertisingInfo({});
    controller->AcceptPolicy();
    // Two minutes of game time, so the decision is shown to be held back and not merely slow.
    Frames(120, 1.0);
    EXPECT_TRUE(backend.server.Requests().empty());
    // An answer without an id is still an answer, and it releases the decision made earlier
    // without a second AcceptPolicy.
    controller->SetAdvertisingInfo({"", false, "", true});
    EXPECT_TRUE(Heard("/policy/accept", 1));
}

// Each failure retries after 60 s, then 120 s; the backend counts as up to
// date only after a readable reply.
struct FailureCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and wants each name to be unique.
    const char* name;
    ScriptedReply reply;
};

class BackendFailureTest : public BackendControllerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BackendFailureTest, RetriesWithABackoffAndMarksUpToDateOnlyAfterAReadableReply) {
    // Scripted twice so that the first two attempts fail alike and the third gets the backend's
    // normal reply.
    backend.Script("/policy/accept", GetParam().reply);
    backend.Script("/policy/accept", GetParam().reply);
    controller->AcceptPolicy();
    ASSERT_TRUE(Heard("/policy/accept", 1));
    // Heard only tells that the server has the request; these short frames let the client take in
    // the reply before time is moved in large steps.
    Frames(5);
    EXPECT_FALSE(UpToDate());
    // After the first failure 59 s bring no retry and 61 s do. After the second, 100 s are too few
    // for the doubled wait, and 125 s are enough.
    Frames(59, 1.0);
    EXPECT_EQ(backend.Requests("/policy/accept").size(), 1u);
    Frames(2, 1.0);
    ASSERT_TRUE(Heard("/policy/accept", 2));
    Frames(5);
    Frames(100, 1.0);
    EXPECT_EQ(backend.Requests("/policy/accept").size(), 2u) << "the second wait is 120 s";
    Frames(25, 1.0);
    ASSERT_TRUE(Heard("/policy/accept", 3));
    EXPECT_TRUE(RunUntil(UpToDate));
}

// Malformed is a 200 with a body that does not parse, so the status alone is not success. NotFound
// is retried with the same waits as the others, unlike a 404 on the status check, which sends the
// acceptance up again.
INSTANTIATE_TEST_SUITE_P(
    Replies, BackendFailureTest,
    ::testing::Values(FailureCase{"ServerError", {500, "oops"}}, FailureCase{"NotFound", {404, "{}"}},
                      FailureCase{"Malformed", {200, "{not json"}}, FailureCase{"Dropped", {200, "", true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendControllerTest, OneUploadAtATimeAndALaterDecisionGoesOutAfterIt) {
    // The last flag holds this reply back until Release, which keeps the first upload open while
    // further decisions are made.
    backend.Script("/policy/accept", {200, R"({"status":"ok","data":{"id":1},"errorDto":[]})", false, true});
    controller->AcceptPolicy();
    ASSERT_TRUE(Heard("/policy/accept", 1));
    Frames(1, 5.0);
    // Both decisions fall into the open upload. Only the latest state goes out afterwards, so the
    // rejection in between never reaches the backend.
    controller->RejectPolicy();
    controller->AcceptPolicy();
    Frames(30);
    EXPECT_EQ(backend.server.Requests().size(), 1u);
    backend.server.Release();
    ASSERT_TRUE(Heard("/policy/accept", 2));
    EXPECT_TRUE(RunUntil(UpToDate));
    EXPECT_TRUE(backend.Requests("/policy/reject").empty());
}

TEST_F(BackendControllerTest, AServerWithAnotherCertificateIsRefused) {
    Testing::TestCertificate stranger(dataDir(), "stranger.pem");
    // This client trusts only the stranger's certificate, so the TLS handshake fails before any
    // HTTP request is sent and the server's list stays empty.
    auto* wary = Make(stranger.PemFile().string(), backend.BaseUrl());
    wary->AcceptPolicy();
    EXPECT_TRUE(RunUntil([&] { return LoggedContaining("Upload policy state failed: transport failure"); }));
    EXPECT_TRUE(backend.server.Requests().empty());
    EXPECT_FALSE(UpToDate());
    // The sign-in counts a backend it cannot reach as offline.
    EXPECT_FALSE(wary->IsReachable());
    // Reachability is kept per client: the fixture's own has sent nothing yet and still counts as
    // reachable, while the failed one does not.
    EXPECT_TRUE(controller->IsReachable());
}

TEST_F(BackendControllerTest, ASaveGoesUpAndComesBackByItsSocialId) {
    // The slash in the social id is deliberate: it must stay inside one path segment of the
    // download address, as 10%2F20.
    Quenzal::State::RequestSaveDataDto record{3, "3.14.0", "device 1", "", 1767000000, "states", "10/20", "", "<s/>"};
    std::optional<Quenzal::State::BackendReply> uploaded;
    // The callback writes to a local variable by reference, so the test has to see the reply
    // before it goes on.
    ASSERT_TRUE(controller->SaveUpload(record, [&](const auto& reply) { uploaded = reply; }));
    ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }));
    EXPECT_TRUE(uploaded->IsSuccess) << uploaded->Text;
    const auto upload = backend.Requests("/savedata/set").at(0);
    EXPECT_EQ(upload.body, R"({"stateVersion":3,"appVersion":"3.14.0","deviceId":"device 1","idfa":"",)"
                           R"("time":1767000000,"saveName":"states","fbId":"10/20","appleId":"","data":"<s/>"})");

    std::optional<Quenzal::State::BackendReply> downloaded;
    controller->SaveDownloadByFacebookId("10/20", "states", [&](const auto& reply) { downloaded = reply; });
    ASSERT_TRUE(RunUntil([&] { return downloaded.has_value(); }));
    const auto download = backend.Requests("/savedata/getByFbId").at(0);
    EXPECT_EQ(download.method, "GET");
    EXPECT_EQ(download.path, "/savedata/getByFbId/10%2F20/states");
    // The token is built from the plain id and save name, 10/20states plus the key, and not from
    // the percent-encoded path.
    EXPECT_EQ(download.headers.at("token"), Md5Sum(std::string("10/20states") + FakeBackend::KEY));
    ASSERT_TRUE(downloaded->IsSuccess) << downloaded->Text;
    EXPECT_EQ(nlohmann::json::parse(downloaded->Text)["data"]["data"], "<s/>");

    // A blank save name is not part of the address; an unknown save is a 404.
    std::optional<Quenzal::State::BackendReply> apple;
    controller->SaveDownloadByAppleId("a b", "   ", [&](const auto& reply) { apple = reply; });
    ASSERT_TRUE(RunUntil([&] { return apple.has_value(); }));
    EXPECT_EQ(backend.Requests("/savedata/getByAppleId").at(0).path, "/savedata/getByAppleId/a%20b");
    EXPECT_FALSE(apple->IsSuccess);
    // A refusal by status is an unsuccessful reply with an empty Exception, which lets callers
    // tell it from an exception.
    EXPECT_TRUE(apple->Exception.empty());
}

// Signed in, the cloud save's requests carry the login's token for the
// backend to check with the social network; signed out they carry none.
TEST_F(BackendControllerTest, TheCloudSaveSendsTheSocialLoginsTokenWhileSignedIn) {
    Quenzal::State::LocalLoginSdk login;
    login.accessToken = "social-token-1";
    // Declared after the login, so it is destroyed first and does not outlive the object it refers
    // to.
    Velmoran::State::OutletBinding<Quenzal::State::ILoginSdk> binding{login};
    const Quenzal::State::RequestSaveDataDto record{3, "3.14.0", "device 1", "", 1767000000, "states", "10", "", "<s/>"};
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        login.loggedIn = signedIn;
        // The count before the upload is the index of the request about to be made: 0 in the
        // signed-out pass, 1 in the signed-in one.
        const std::size_t sent = backend.Requests("/savedata/set").size();
        std::optional<Quenzal::State::BackendReply> uploaded, downloaded;
        ASSERT_TRUE(controller->SaveUpload(record, [&](const auto& reply) { uploaded = reply; }));
        ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }));
        controller->SaveDownloadByFacebookId("10", "states", [&](const auto& reply) { downloaded = reply; });
        ASSERT_TRUE(RunUntil([&] { return downloaded.has_value(); }));
        for (const auto& request : {backend.Requests("/savedata/set").at(sent), backend.Requests("/savedata/getByFbId").back()}) {
            const auto header = request.headers.find("authorization");
            if (signedIn) {
                // Has to be an ASSERT, because the next line dereferences the iterator.
                ASSERT_NE(header, request.headers.end()) << request.path;
                EXPECT_EQ(header->second, "Bearer social-token-1");
            } else {
                EXPECT_EQ(header, request.headers.end()) << request.path;
            }
        }
    }
    EXPECT_TRUE(backend.Requests("/policy/set").empty() ||
                backend.Requests("/policy/set").front().headers.count("authorization") == 0)
        << "the consent carries no social token";
}

// The cloud save end to end: a save of another device goes up to the
// backend, comes back over HTTPS by the social id, is offered against the
// local one and, chosen, replaces the game.
TEST_F(BackendControllerTest, ACloudSaveComesBackOverHttpsAndReplacesTheGame) {
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
    using Velmoran::State::StateMainValues;
    // Only keeps the offered values and decides nothing, so the test can look at the game between
    // the offer and the choice.
    struct Conflict : Velmoran::State::ISaveConflictWindow {
        void Show(const StateMainValues&, const StateMainValues& cloud, const std::string&) override { remote = cloud; }
        std::optional<StateMainValues> remote;
    } window;
    Velmoran::State::OutletBinding<Velmoran::State::ISaveConflictWindow> windowBinding{window};
    Velmoran::State::OutletBinding<Quenzal::State::ISaveBackend> saveBinding{*controller};
    Container::TryCreate();
    auto* balance = Velmoran::State::BalanceController::Instance();
    balance->SetHardCurrency(777);
    // The save text is taken while the balance is 777, then the local game goes to 5. A 777 seen
    // later can therefore only come from the downloaded save.
    const std::string cloudSave = Container::InstanceT()->GenerateStateText();
    balance->SetHardCurrency(5);

    const Quenzal::State::RequestSaveDataDto record{3, "3.14.0", "device 2", "", 1767000000, "states", "10", "", cloudSave};
    std::optional<Quenzal::State::BackendReply> uploaded;
    ASSERT_TRUE(controller->SaveUpload(record, [&](const auto& reply) { uploaded = reply; }));
    ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }));
    ASSERT_TRUE(uploaded->IsSuccess) << uploaded->Text;

    Quenzal::State::DownloadController::Instance()->SaveDownloadByFbId("10");
    ASSERT_TRUE(RunUntil([&] { return window.remote.has_value(); }));
    EXPECT_EQ(window.remote->Balance.HardCurrency(), 777);
    EXPECT_EQ(balance->GetHardCurrency(), 5) << "nothing replaced before the player chooses";
    Quenzal::State::DownloadController::Instance()->ResolveUsingRemoteSave();
    Frames(2);
    // Looks the controller up anew, so the check does not rely on the earlier pointer surviving
    // the replacement of the game.
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), 777);
    Container::Destroy();
}

TEST_F(BackendControllerTest, AnUploadWithoutADeviceIdIsRefusedAndNothingSent) {
    // Two spaces count as no device id. The refusal comes back at once as false with a logged
    // error, so no callback is needed.
    Quenzal::State::RequestSaveDataDto record{3, "3.14.0", "  ", "", 1767000000, "states", "1", "", "<s/>"};
    EXPECT_FALSE(controller->SaveUpload(record, nullptr));
    EXPECT_EQ(ErrorsLogged("Bad values in save upload request."), 1u);
    Frames(30);
    EXPECT_TRUE(backend.server.Requests().empty());
}

TEST_F(BackendControllerTest, WithoutAnAddressTheClientIsOffAndSaysSoOnce) {
    // An empty Release address switches the client off; it does not fall back to the QA entry. The
    // decision is still kept locally, and a download still gets its callback, with a failed reply,
    // so a caller is not left waiting.
    auto* off = Make(backend.CaFile().string(), "");
    off->AcceptPolicy();
    off->CheckNewPolicy();
    std::optional<Quenzal::State::BackendReply> reply;
    off->SaveDownloadByFacebookId("1", "states", [&](const auto& r) { reply = r; });
    Frames(60);
    EXPECT_TRUE(backend.server.Requests().empty());
    EXPECT_EQ(off->PolicyState(), PolicyStateType::Accepted);
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->IsSuccess);
    int said = 0;
    // Each matching line adds one. Two policy calls and a download were made, yet the message may
    // appear a single time.
    for (const auto& line : Logged()) said += line.text.find("the backend client is off") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(BackendControllerTest, TheEntrySceneReachesTheConsentThroughTheClient) {
    // The free functions in Consent find the client through this outlet, so it has to be set
    // before they are called.
    Velmoran::State::Outlet<Velmoran::IConsentBackend>::Set(controller);
    Velmoran::Consent::AcceptPolicy();
    EXPECT_EQ(Velmoran::Consent::PolicyState(), PolicyStateType::Accepted);
    EXPECT_TRUE(Heard("/policy/accept", 1));
    // Clears the pointer before the fixture goes away. The checks above are EXPECTs, which do not
    // leave the test on failure, so this line is still reached.
    Velmoran::State::Outlet<Velmoran::IConsentBackend>::Set(nullptr);
}

TEST_F(BackendControllerTest, TheShippedSettingsLeaveTheClientOffAndBrokenOnesAreLogged) {
    const BackendConfig shipped = BackendConfig::Load();
    EXPECT_FALSE(shipped.GetServerConfig(BackendController::BUILD_TYPE).has_value());
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(shipped.privacyUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(shipped.termsUrl.rfind("https://", 0), 0u);

    // Registered after the shipped settings were read, because from here on Load finds this text
    // at the same path. Broken settings give an empty server list and one logged error instead of
    // an exception.
    Engine::Resources::RegisterAsset(BackendConfig::SETTINGS_PATH, std::make_shared<Engine::TextAsset>("<broken"));
    EXPECT_TRUE(BackendConfig::Load().serverConfigs.empty());
    EXPECT_EQ(ErrorsLogged("Backend: the settings"), 1u);
}

TEST_F(BackendControllerTest, TermsAndPrivacyOpenTheirPagesAndTellWhenNoBrowserTookThem) {
    EXPECT_TRUE(controller->OpenTerms());
    EXPECT_TRUE(controller->OpenPrivacy());
    // Compared before the refusing round, whose addresses would be added to the same list.
    EXPECT_EQ(links->opened, (std::vector<std::string>{"https://pages.test/terms", "https://pages.test/privacy"}));
    // The client and the fixture share this object, so the change takes effect on a client that is
    // already set up.
    links->browser = false;
    EXPECT_FALSE(controller->OpenTerms());
    EXPECT_FALSE(controller->OpenPrivacy());
}

}  // namespace
}  // namespace ServicesTesting
