/*
 * Provides the fixture and fakes for tests of cloud saves and social login. The fixture places its
 * login service, backend and conflict window in the outlets, and Start then builds a game state
 * that finds them there. Requests and shown conflicts pile up in plain vectors that a test
 * inspects, and it answers a download by calling the stored callback. CloudSave produces save text
 * with chosen progress, stars and gold to serve as the remote side.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/download/DownloadController.h"
#include "state/download/ISaveBackend.h"
#include "state/download/SaveDownloadPath.h"
#include "state/links/ISaveConflictWindow.h"
#include "state/links/Outlet.h"
#include "state/social/LocalLoginSdk.h"
#include "state/social/SocialFacebookController.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

// The whole game state with the content's definitions, the local login
// service and a backend that keeps every request and answers only when the
// test says so.
namespace CloudTesting {

using Quenzal::State::BackendReply;
using Quenzal::State::DownloadController;
using Quenzal::State::SocialFacebookController;
using Velmoran::State::StateMainValues;

// Downloads wait with their callbacks until a test answers them, while uploads are recorded and
// answered at once with uploadReply.
struct FakeSaveBackend : Quenzal::State::ISaveBackend {
    struct Download {
        std::string path;
        ReplyCallback reply;
    };

    void SaveDownloadByFacebookId(const std::string& id, const std::string& name, ReplyCallback reply) override {
        // If no path can be built from the id and name, the request is still recorded, with an
        // empty path, so a test can see that it was made.
        downloads.push_back({Quenzal::State::SaveDownloadPath("/savedata/getByFbId/", id, name).value_or(""),
                             std::move(reply)});
    }
    void SaveDownloadByAppleId(const std::string& id, const std::string& name, ReplyCallback reply) override {
        downloads.push_back({Quenzal::State::SaveDownloadPath("/savedata/getByAppleId/", id, name).value_or(""),
                             std::move(reply)});
    }
    bool SaveUpload(const Quenzal::State::RequestSaveDataDto& record, ReplyCallback reply) override {
        uploads.push_back(record);
        // The callback may be empty, hence the check. It runs before this method returns, so the
        // caller gets its answer while still inside its own call.
        if (reply) reply(uploadReply);
        return true;
    }

    // Answers the last download with a successful envelope around `save`.
    void AnswerWithSave(const std::string& save, const std::string& serverTime = "2026-12-20T10:00:00Z") {
        // The save travels as a JSON string inside the envelope, and dump() escapes its quotes.
        const nlohmann::json envelope = {{"status", 200},
                                         {"data", {{"id", 7}, {"data", save}, {"serverTime", serverTime}}}};
        Answer({"", true, envelope.dump()});
    }
    // Needs at least one recorded download, as back() on an empty vector is undefined. The entry
    // is not removed, so a second answer goes to the same request until a newer one arrives.
    void Answer(const BackendReply& reply) { downloads.back().reply(reply); }

    std::vector<Download> downloads;
    std::vector<Quenzal::State::RequestSaveDataDto> uploads;
    // Tests that need a failing upload change this beforehand, since the reply goes out during the
    // upload call.
    BackendReply uploadReply{"", true, "{}"};
};

// Stores its own copies of the values of each conflict shown, so they can be compared after the
// call has ended.
struct RecordingWindow : Velmoran::State::ISaveConflictWindow {
    struct Shown {
        StateMainValues local;
        StateMainValues remote;
        std::string time;
    };
    void Show(const StateMainValues& local, const StateMainValues& remote, const std::string& time) override {
        shown.push_back({local, remote, time});
    }
    std::vector<Shown> shown;
};

// Counts the social and conflict events.
struct EventCounter {
    EventCounter() {
        using namespace Tovask::Events;
        using Quenzal::Events::EventManager;
        heard_.push_back(EventManager::Subscribe<Social_LoginDone>(this, &EventCounter::OnLoginDone));
        heard_.push_back(EventManager::Subscribe<Social_LoginFailed>(this, &EventCounter::OnLoginFailed));
        heard_.push_back(EventManager::Subscribe<Social_Logout>(this, &EventCounter::OnLogout));
        heard_.push_back(
            EventManager::Subscribe<ResolveSaveConflicts_UsingRemoteSave>(this, &EventCounter::OnRemoteChosen));
    }
    // The handlers are subscribed with this object's address, so a copy would have counters that
    // no event raises.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    void OnLoginDone(const Tovask::Events::Social_LoginDone&) { ++loginDone; }
    void OnLoginFailed(const Tovask::Events::Social_LoginFailed&) { ++loginFailed; }
    void OnLogout(const Tovask::Events::Social_Logout&) { ++logouts; }
    void OnRemoteChosen(const Tovask::Events::ResolveSaveConflicts_UsingRemoteSave&) { ++remoteChosen; }

    int loginDone = 0;
    int loginFailed = 0;
    int logouts = 0;
    int remoteChosen = 0;

private:
    std::vector<Quenzal::Events::Subscription> heard_;
};

// A save of this client holding only a balance and progress: the first
// `completed` levels of the content's ten completed, the next one active,
// `stars` on map_01.
inline std::string CloudSave(int completed, int stars, int gold, const std::string& client = "2000001") {
    std::string levels;
    for (int i = 1; i <= 10; ++i) {
        // With completed = 3, levels 1 to 3 are COMPLETED, level 4 is ACTIVE and 5 to 10 are
        // DISABLED. With 0 the first level is active, and with 10 none is.
        const char* state = i <= completed ? "COMPLETED" : i == completed + 1 ? "ACTIVE" : "DISABLED";
        char id[16];
        // The number is padded to three digits, as in level_004_01; these 12 characters and the
        // terminator fit the buffer.
        std::snprintf(id, sizeof id, "level_%03d_01", i);
        levels += std::string("<levels_progress id=\"") + id + "\" state=\"" + state + "\" play_attempts=\"1\"/>";
    }
    return StateTesting::SaveText("<balance start_balance_applied=\"True\" softCurrency=\"0\" hardCurrency=\"" +
                                      std::to_string(gold) + "\"/><progress>" + levels +
                                      "<player_progress current_map_id=\"map_01\" infinity_mode_level_id=\"\">"
                                      "<crystals id=\"map_01\" value=\"" +
                                      std::to_string(stars) + "\"/></player_progress></progress>",
                                  client);
}

// Base for the cloud tests. A test first prepares the files and the login, then calls Start, and
// can call it again to play a restart, as the fakes and their records outlive the game state.
class CloudSaveTest : public Testing::EngineTest {
protected:
    CloudSaveTest() {
        StateTesting::EnableStateLogging();
        using Quenzal::Utils::LogTag;
        Quenzal::Utils::Log::SetActiveTags({LogTag::State, LogTag::Utils, LogTag::Common, LogTag::Social, LogTag::Loading});
        // The outlets receive addresses of this fixture's members, and all of them are set before
        // any state is built.
        Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Set(&sdk);
        Velmoran::State::Outlet<Quenzal::State::ISaveBackend>::Set(&backend);
        Velmoran::State::Outlet<Velmoran::State::ISaveConflictWindow>::Set(&window);
    }
    ~CloudSaveTest() override {
        // The state goes first, while the fakes are still in place for it. The outlets outlive the
        // fixture, so they are cleared to leave no pointer to a destroyed member.
        state.reset();
        Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Set(nullptr);
        Velmoran::State::Outlet<Quenzal::State::ISaveBackend>::Set(nullptr);
        Velmoran::State::Outlet<Velmoran::State::ISaveConflictWindow>::Set(nullptr);
    }

    // Builds (or rebuilds, on the files written so far) the game state.
    Quenzal::State::GameState& Start() {
        // Destroys the old state before the new one is built; the assignment alone would construct
        // the second while the first still existed.
        state.reset();
        state = std::make_unique<Velmoran::State::VelmoranGameState>();
        state->Reload(false);
        return *state;
    }
    // A player already signed in as `id` when the game starts.
    void SignedInAs(const std::string& id) {
        // Has to come before Start to play a player who is signed in from the beginning.
        sdk.loggedIn = true;
        sdk.userId = id;
    }

    static DownloadController& Download() { return *DownloadController::Instance(); }
    static SocialFacebookController& Social() { return *SocialFacebookController::Instance(); }
    static int Gold() { return Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency(); }
    // The returned node points into the given document, which must outlive it. If an element is
    // missing the result is a null node, and chaining the calls is still valid in pugixml.
    static pugi::xml_node SavedElement(const pugi::xml_document& save, const char* name) {
        return save.child("root").child(name);
    }

    Quenzal::State::LocalLoginSdk sdk;
    FakeSaveBackend backend;
    RecordingWindow window;
    EventCounter events;
    // Declared after the fakes, so member destruction would also take it down before them.
    std::unique_ptr<Velmoran::State::VelmoranGameState> state;
};

}  // namespace CloudTesting
