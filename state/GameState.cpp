/*
 * Owns the state controllers and takes them through loading, updating and saving. Reload registers
 * the controllers, and InitialActions runs the init, load and post-load passes over them. Save
 * documents go to a SaveWriter whose results are collected later; a failed write leaves its
 * document marked unsaved, and Update tries it again after a growing wait. Saving is refused
 * during the load passes, while an unsave group is open and while fromFeature_ is set.
 */
#include "state/GameState.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/Prefs.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "core/config/Configs.h"
#include "core/config/VersionUtility.h"
#include "state/StateController.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"
#include "state/pause/PauseController.h"
#include "state/settings/SettingsController.h"
#include "state/time/TimeController.h"
#include "state/download/DownloadController.h"
#include "state/lives/LivesController.h"
#include "state/social/SocialFacebookController.h"

namespace Quenzal::State {

using Utils::Log;
using Utils::LogTag;

// The member pointer selects which of the owner's counters this group holds up; Close lowers the
// same one.
GameState::Group::Group(GameState& owner, int GameState::*count) : owner_(&owner), count_(count) { ++(owner.*count); }

// A group that outlives its container (a scene torn down after the game
// state at quit) has nothing left to close.
void GameState::Group::Close() {
    // Clearing the pointer first makes a second Close do nothing. The old value is compared with
    // the live instance before it is followed, since it may dangle.
    GameState* owner = std::exchange(owner_, nullptr);
    if (owner != nullptr && owner == instance_) owner->CloseGroup(count_);
}

GameState::GameState() {
    if (instance_) throw std::logic_error("GameState. Instance already created!");
    instance_ = this;
    // A writer offered through the outlet is shared and used as it is. Only without one does this
    // state make its own and route the preferences to it.
    writer_ = Velmoran::State::Outlet<SaveWriter>::Get();
    if (writer_) return;
    writer_ = &ownWriter_.emplace();
    // The preferences reach the disk in turn with the saves, off the main thread.
    if (Engine::Runtime::Exists())
        Engine::Prefs::SetWriter([this](const std::string& name, std::string text) {
            writer_->WriteText(name, std::move(text));
        });
}

GameState::~GameState() {
    // Only a state with its own writer took the preferences over, so only that one gives them
    // back, and it does so before the flush.
    if (ownWriter_ && Engine::Runtime::Exists()) Engine::Prefs::SetWriter({});
    FlushSaves();
    // These are raw pointers into controllers_, so they go before the controllers they point to.
    updating_.clear();
    controllers_.clear();
    if (instance_ == this) instance_ = nullptr;
}

void GameState::Register(const std::string& key, std::unique_ptr<IStateController> controller, bool updates) {
    const bool taken = std::any_of(controllers_.begin(), controllers_.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    if (taken) throw std::logic_error("GameState. Key already registered: " + key);
    // The raw pointer has to be taken before the move below empties the unique_ptr.
    if (updates) updating_.push_back(controller.get());
    controllers_.emplace_back(key, std::move(controller));
}

void GameState::Reload(bool reset_profile) {
    Log::TraceFormat(LogTag::State, "GameState.Reload() ResetProfile: '{0}'", reset_profile);
    // The files are read (or deleted) next: nothing may still be on its way.
    FlushSaves();
    if (reset_profile) {
        DeleteSaveFiles(SaveDocument::Local);
        DeleteSaveFiles(SaveDocument::Global);
    }
    fromFeature_ = false;
    // Each controller is reset while all the others still exist; destruction starts only after
    // this loop.
    for (auto& [key, controller] : controllers_) controller->Reset();
    updating_.clear();
    controllers_.clear();

    // The order of registration is the order in which the passes visit the controllers.
    Register<LocaleController>("locale");
    Register<LivesController>("lives");
    Register<PauseController>("pause");
    Register<SettingsController>("settings");
    Register<TimeController>("time");
}

void GameState::InitialActions() {
    // Blocks saving until both documents are read, so a half-loaded state cannot replace the
    // files. The flag is also cleared on an exception, or saving would stay off afterwards.
    loadPassesRunning_ = true;
    try {
        Init();
        PostInit();
        Load(SaveDocument::Local);
        Load(SaveDocument::Global);
    } catch (...) {
        loadPassesRunning_ = false;
        throw;
    }
    loadPassesRunning_ = false;
    PostLoad(SaveDocument::Local);
    PostLoad(SaveDocument::Global);
    CurrentStateVersion = Configs::CurrentStateVersion;
}

void GameState::Init() {
    for (auto& [key, controller] : controllers_) controller->Init();
}

void GameState::PostInit() {
    for (auto& [key, controller] : controllers_) controller->PostInit();
}

void GameState::PostLoad(SaveDocument which) {
    Version = Utils::VersionUtility::FromAppVersion();
    // While this group is open, saves requested by the controllers are refused; closing the last
    // open group runs one Save for both documents.
    auto batch = BeginUnsaveGroup();
    for (auto& [key, controller] : controllers_) {
        if (which == SaveDocument::Local)
            controller->PostLocalLoad();
        else
            controller->PostLoad();
    }
}

void GameState::OnDefsChange() {
    auto batch = BeginUnsaveGroup();
    for (auto& [key, controller] : controllers_) controller->OnDefsChange();
}

void GameState::Update() {
    for (IStateController* controller : updating_) controller->Update();
    // Results come in before the retry check, so a document that has just been written is not
    // written again.
    TakeWriteResults();
    if (HasUnsaved() && Engine::Time::RealtimeSinceStartup() >= retryAt_) RetryUnsaved();
}

void GameState::OnAppFocus(bool yesno) {
    for (auto& [key, controller] : controllers_) controller->OnAppFocus(yesno);
    // Comes after the controllers have been told, so a save they start on losing the focus is
    // flushed here too.
    if (!yesno) SaveUnsaved();
    Events::EventManager::Fire(Events::State_AppFocus{yesno});
}

void GameState::OnAppPause(bool yesno) {
    for (auto& [key, controller] : controllers_) controller->OnAppPause(yesno);
}

bool GameState::Save() {
    // Both calls are made before the results are combined, so a failed local save does not skip
    // the global one.
    const bool local = SaveLocalOnly();
    const bool global = SaveGlobalOnly();
    return local && global;
}

namespace {
constexpr double kFirstRetryWait = 1;
constexpr double kLongestRetryWait = 60;
}  // namespace

// The first failure schedules an attempt a second later; each failed
// attempt doubles the wait for the next.
bool GameState::NoteWrite(SaveDocument which, bool saved) {
    const bool wasUnsaved = HasUnsaved();
    unsaved_[which == SaveDocument::Local ? 0 : 1] = !saved;
    // A second document that fails joins the schedule already running instead of restarting it.
    if (!saved && !wasUnsaved) {
        retryWait_ = kFirstRetryWait;
        retryAt_ = Engine::Time::RealtimeSinceStartup() + retryWait_;
    }
    return saved;
}

// A retry's own result comes later; until then the document counts as
// unsaved, so the wait grows as if it failed again.
void GameState::RetryUnsaved() {
    if (unsaved_[0]) SaveLocalOnly();
    if (unsaved_[1]) SaveGlobalOnly();
    // The waits run 1, 2, 4, 8, 16 and 32 seconds, then stay at 60.
    retryWait_ = std::min(retryWait_ * 2, kLongestRetryWait);
    retryAt_ = Engine::Time::RealtimeSinceStartup() + retryWait_;
}

// Waits for the pending writes, gives failed documents one immediate attempt and waits for that
// too. What still fails is left to the retries in Update.
void GameState::SaveUnsaved() {
    if (FlushSaves()) return;
    RetryUnsaved();
    FlushSaves();
}

bool GameState::FlushSaves() {
    // Blocks until the writer is done, so the results taken next cover every write handed over so
    // far.
    writer_->Flush();
    TakeWriteResults();
    return !HasUnsaved();
}

bool GameState::SaveLocalOnly() {
    // A refused save also returns false, but nothing reaches the writer and the unsaved marks stay
    // as they were.
    if (!IsSavingAllowed()) return false;
    return HandToWriter(GenerateStateXmlDoc(SaveDocument::Local), SaveDocument::Local);
}

bool GameState::SaveGlobalOnly() {
    if (!IsSavingAllowed()) return false;
    auto document = GenerateStateXmlDoc(SaveDocument::Global);
    if (document) SaveBesideDocument();
    return HandToWriter(std::move(document), SaveDocument::Global);
}

void GameState::SaveRemote() {
    if (fromFeature_) return;
    auto* social = StateController<SocialFacebookController>::Instance();
    auto* download = StateController<DownloadController>::Instance();
    if (social == nullptr || download == nullptr || !social->IsLogged()) return;
    const std::string text = GenerateStateText();
    // An empty text is not uploaded.
    if (!text.empty()) download->UploadSave(text, Version);
}

bool GameState::IsSavingAllowed() const { return !fromFeature_ && unsaveCount_ == 0 && !loadPassesRunning_; }

void GameState::CloseGroup(int GameState::*count) {
    // With two nested groups the count goes from 2 to 1 without saving, then from 1 to 0 with a
    // Save. Other counters closed through here do not save.
    if (--(this->*count) == 0 && count == &GameState::unsaveCount_) Save();
}

}  // namespace Quenzal::State
