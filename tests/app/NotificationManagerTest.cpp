/*
 * Checks that notification requests turn into the right calls on the platform center. A recording
 * center turns each Add and Remove into a line of text, so a test can compare whole call
 * sequences, and counts Pump separately. The fixture publishes that center through an outlet,
 * creates the game state, then adds the manager and binds it as the state's notifications outlet.
 * One test calls the manager directly; the other starts from the lives controller and follows the
 * request through the outlet to the center.
 */
#include "app/NotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/INotificationCenter.h"
#include "state/VelmoranGameState.h"
#include "state/lives/LivesController.h"
#include "state/links/Outlet.h"
#include "state/links/SceneOutlet.h"
#include "state/locale/LocaleController.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Quenzal::State::Common::TimeDelta;
using Tovask::Tools::NotificationManager;

struct RecordedCenter : Engine::INotificationCenter {
    void Add(const Engine::LocalNotification& n) override {
        heard.push_back("add " + std::to_string(n.id) + " " + std::to_string(n.delaySeconds) + " " + n.title + " / " +
                        n.body + " [" + n.icon + ", " + n.largeIcon + "]");
    }
    void Remove(int id) override { heard.push_back("remove " + std::to_string(id)); }
    void Pump() override { ++pumps; }
    std::vector<std::string> heard;
    int pumps = 0;
};

// The manager over a recorded center, with the game state's texts, bound to
// the state's notifications outlet as the game binds it.
class NotificationManagerTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

    NotificationManagerTest() {
        // The outlet takes a raw pointer while the fixture keeps ownership through its shared_ptr.
        // The destructor therefore destroys the state first and then clears the outlet, all before
        // the center member itself is released.
        Velmoran::State::Outlet<Engine::INotificationCenter>::Set(center.get());
        Container::TryCreate();
        manager = &Engine::GameObject::Create("[NotificationManager]")->AddComponent<NotificationManager>();
        Velmoran::State::BindWhileAlive<Velmoran::State::INotifications>(*manager);
    }
    ~NotificationManagerTest() override {
        Container::Destroy();
        Velmoran::State::Outlet<Engine::INotificationCenter>::Set(nullptr);
    }
    static std::string Text(const std::string& key) { return Quenzal::State::LocaleController::Instance()->Trans(key); }

    std::shared_ptr<RecordedCenter> center = std::make_shared<RecordedCenter>();
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, SchedulesByIdWithTheTextsOfTheLanguageAndTheIconsInWholeSeconds) {
    // Delays are cut down to whole seconds: 59,900 ms gives 59, not 60, and 3,600,000 ms gives
    // 3600. The negative delay in the third call schedules nothing and instead removes id 1, the
    // id the lives notification was added under.
    manager->ScheduleLivesNotification(TimeDelta::FromMsLong(59'900));
    manager->ScheduleDailyNotification(TimeDelta::FromMsLong(3'600'000));
    manager->ScheduleLivesNotification(TimeDelta::FromMsLong(-5'000));
    const std::string body = Text("notifications/live_description") + " [notify_icon_small, notify_icon_big]";
    EXPECT_EQ(center->heard, (std::vector<std::string>{"add 1 59 " + Text("notifications/live_title") + " / " + body,
                                                       "add 2 3600 " + Text("notifications/daily_title") + " / " + body,
                                                       "remove 1"}));
    // The expected strings come from the same lookup the manager uses, so a missing key would
    // yield equal text on both sides and still match. This check rules that out for the daily
    // title.
    EXPECT_NE(Text("notifications/daily_title"), Quenzal::State::LocaleController::MissingText);
    Frames(3);
    EXPECT_EQ(center->pumps, 3);
}

TEST_F(NotificationManagerTest, LosingALifeSchedulesTheFullLivesNotification) {
    EXPECT_EQ(Velmoran::State::Outlet<Velmoran::State::INotifications>::Get(), manager);
    auto* lives = Quenzal::State::LivesController::Instance();
    ASSERT_NE(lives, nullptr);
    lives->DropLive();
    ASSERT_FALSE(center->heard.empty());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // delay and texts are left open because they depend on the state's lives settings.
    EXPECT_EQ(center->heard.back().rfind("add 1 ", 0), 0u) << center->heard.back();
}

}  // namespace
}  // namespace AppTesting
