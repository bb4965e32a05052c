/*
 * Checks what the manager passes to the publisher SDK when its component is added to a game
 * object, and what it does afterwards. The fixture restarts the engine with a known bundle id and
 * resets the SDK singleton; a test then sets the build kind and assets, calls Start and reads the
 * recorded start parameters or the captured log. The build kind and assets have to be set before
 * Start, because the parameters are filled in there.
 */
#include "services/sdk/PallixManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Asset.h"
#include "platform/GameObject.h"
#include "platform/PallixService.h"
#include "platform/Resources.h"
#include "tests/support/EngineTest.h"

namespace ServicesTesting {
namespace {

using Velmoran::Tools::PallixManager;

// The SDK service and the development flag outlive a test, so both are put back at its end.
class PallixManagerTest : public Testing::EngineTest {
protected:
    PallixManagerTest() {
        Engine::RuntimeOptions options = Options();
        // Comes back as the AppleAppId expected in the first test.
        options.product.bundleId = "com.example.game";
        Restart(std::move(options));
        Pallix::PallixService::getInstance().Reset();
    }
    ~PallixManagerTest() override {
        Pallix::PallixService::getInstance().Reset();
        Engine::Application::SetDevelopmentBuild(false);
    }
    static void Start() { Engine::GameObject::Create("[PallixManager]")->AddComponent<PallixManager>(); }
    // Dereferences the recorded parameters, so the SDK must have been started before.
    static const Pallix::PallixServiceParams& Params() {
        return *Pallix::PallixService::getInstance().StartedWith();
    }
};

TEST_F(PallixManagerTest, StartsTheSdkOnceWithTheKeysOfTheSettingNeverLogged) {
    EXPECT_FALSE(PallixManager::IsInitialized());
    Start();
    ASSERT_TRUE(PallixManager::IsInitialized());
    EXPECT_EQ(Params().AppId, "417");
    EXPECT_EQ(Params().AppSecret, "Rm5_Tx2!Lw8@Kp4_Vz7!Nh3@Jc6_Fb9!");
    EXPECT_TRUE(Params().CrashReportEnabled);
    EXPECT_FALSE(Params().TestDevice);
    EXPECT_FALSE(Params().Debug);
    EXPECT_TRUE(Params().AndroidExtraOptions.LocalPushNotificationsEnabled);
    EXPECT_TRUE(Params().IOSExtraOptions.AutomaticPaymentTracking);
    const auto& external = *Pallix::PallixService::getInstance().ExternalStartedWith();
    EXPECT_EQ(external.SennlogParams.AppId, "58017364029517463081");
    EXPECT_TRUE(external.SennlogParams.ForwardMetrics);
    EXPECT_EQ(external.AppsFlyerParams.AppsFlyerDevKey, "Hq7TnWb2RzKd9YmPf4LsXc");
    EXPECT_EQ(external.AppsFlyerParams.AppleAppId, "com.example.game");
    EXPECT_FALSE(external.AppsFlyerParams.Debug);
    // The beginning of the secret is enough to search for, as a line with the whole secret
    // contains it too.
    for (const auto& line : Logged())
        for (const std::string key : {"Rm5_Tx2", "58017364029517463081", "Hq7TnWb2RzKd9YmPf4LsXc"})
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;

    // A development build would turn Debug on, so a flag still false after the second Start shows
    // that the first parameters were kept.
    Engine::Application::SetDevelopmentBuild(true);
    Start();
    EXPECT_FALSE(Params().Debug) << "started once";
}

TEST_F(PallixManagerTest, ADevelopmentBuildTurnsTheDebugFlagsOnAndAMissingSettingIsLogged) {
    Engine::Application::SetDevelopmentBuild(true);
    // The text is not valid XML; the SDK still starts, with an empty AppId and one logged error.
    Engine::Resources::RegisterAsset("Configs/PallixSettings", std::make_shared<Engine::TextAsset>("<broken"));
    Start();
    ASSERT_TRUE(PallixManager::IsInitialized());
    EXPECT_TRUE(Params().Debug);
    EXPECT_TRUE(Pallix::PallixService::getInstance().ExternalStartedWith()->SennlogParams.Debug);
    EXPECT_EQ(Params().AppId, "");
    EXPECT_EQ(ErrorsLogged("Publisher SDK: no settings"), 1u);
}

// The server's data go to the SDK's log; losing the focus checks the SDK's
// integration in a development build only.
TEST_F(PallixManagerTest, ServerDataAreLoggedAndAFocusLossChecksTheIntegrationInADevelopmentBuild) {
    Start();
    // Counts over the whole log, which keeps growing, so each case below compares the count before
    // and after.
    const auto checks = [this] {
        std::size_t count = 0;
        for (const auto& line : Logged()) count += line.text == "Publisher SDK: integration checked";
        return count;
    };
    struct Case {
        bool development;
        std::size_t checks;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.development ? "development" : "release");
        Engine::Application::SetDevelopmentBuild(c.development);
        const std::size_t before = checks();
        // The focus is lost and regained, and the pair together may add one check at most.
        Engine::Application::SetFocus(false);
        Engine::Application::SetFocus(true);
        EXPECT_EQ(checks() - before, c.checks);
    }
    Pallix::PallixService::getInstance().DeliverServerData(R"({"ab":1})");
    EXPECT_TRUE(LoggedContaining(R"([Pallix] Received server data: {"ab":1})"));
}

}  // namespace
}  // namespace ServicesTesting
