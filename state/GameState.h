#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "state/IStateController.h"
#include "state/SaveDocument.h"
#include "state/SaveWriter.h"

namespace Quenzal::State {

// The one container of all state controllers. It registers them under their
// save keys, drives them through the start-up passes, forwards the frame tick
// and the application's focus and pause changes, and writes the whole state
// to the two save documents after changes.
class GameState {
public:
    // A scoped hold on one of the game state's batch counts: taken when the
    // group is opened, given back when it is closed or destroyed (closing
    // twice has no further effect).
    class Group {
    public:
        ~Group() { Close(); }
        Group(Group&& other) noexcept
            : owner_(std::exchange(other.owner_, nullptr)), count_(other.count_) {}
        Group& operator=(Group&&) = delete;
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        void Close();

    private:
        friend class GameState;
        Group(GameState& owner, int GameState::*count);

        GameState* owner_;
        int GameState::*count_;
    };
    // Save batch: while any is open nothing is written; closing the outermost
    // one saves once (local first, then global when the local write worked).
    using UnsaveGroup = Group;
    // Cheat batch: only counted, never saves.
    using CheatGroup = Group;

    // The one container, or null before it is created.
    static GameState* Instance() { return instance_; }

    GameState();
    virtual ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Save-format version: of the last document read while loading, the
    // running build's once start-up has finished.
    int CurrentStateVersion = 0;
    // Application version number: of the document being loaded while
    // loading, the running build's from the first post-load pass on.
    int Version = 0;

    // Reads one save document and hands each controller its element.
    virtual GameState& Load(SaveDocument which);
    // Throws every controller away and registers and loads new ones.
    virtual void Reload(bool reset_profile);
    // The start-up passes.
    virtual void InitialActions();

    void Init();
    void PostInit();
    void PostLoad(SaveDocument which);
    void OnDefsChange();
    void Update();
    void OnAppFocus(bool yesno);
    void OnAppPause(bool yesno);

    // Both documents, each built and handed to the save writer whatever the
    // other's result; true when both were handed over. The writer writes
    // them off the main thread; a document whose write failed stays unsaved
    // and is written again on a later frame (waiting 1 s, then twice as long
    // each time up to a minute), at focus loss and at quit, until it succeeds.
    bool Save();
    bool SaveLocalOnly();
    bool SaveGlobalOnly();
    // A document whose last finished write failed has not been written since.
    bool HasUnsaved() const { return unsaved_[0] || unsaved_[1]; }
    // Every change so far is on disk: nothing unsaved and nothing still with
    // the writer.
    bool IsAllWritten() const { return !HasUnsaved() && !writer_->HasWork(); }
    // Waits until every document handed over is written or has failed, and
    // takes in the results; true when nothing is left unsaved.
    bool FlushSaves();
    // Waits for the writer, writes again whatever a failed save left unsaved
    // and waits for that too (at focus loss, at quit).
    void SaveUnsaved();
    UnsaveGroup BeginUnsaveGroup() { return Group(*this, &GameState::unsaveCount_); }
    CheatGroup BeginCheatGroup() { return Group(*this, &GameState::cheatCount_); }

    bool IsUnsaveMode() const { return unsaveCount_ > 0; }
    bool IsCheatMode() const { return cheatCount_ > 0; }
    // A save written by a newer client was loaded, so nothing is written.
    // "Feature" stands for "future"; the spelling is kept on purpose.
    bool IsFromFeature() const { return fromFeature_; }
    bool IsFirstSession() const { return isFirstSession_; }

    // The controllers in registration order.
    const std::vector<std::pair<std::string, std::unique_ptr<IStateController>>>& Controllers() const {
        return controllers_;
    }

    // Replaces the global save with a downloaded or prepared save text and
    // rebuilds every controller from it. A text that is not a readable save
    // of a client this build can read, or is beyond the save limit, is
    // refused before anything is written; a refusal or a failed write is
    // logged, the current state saved, and false returned.
    bool ReplaceSave(const std::string& newState);
    // Hands the upload text to the cloud save, only while signed in and never
    // while a newer client's save holds the state at its initial values.
    void SaveRemote();

    // Null when the document could not be built.
    std::unique_ptr<pugi::xml_document> GenerateStateXmlDoc(SaveDocument which);
    // The global document as unindented XML text (the cloud save's form);
    // empty when it could not be built.
    std::string GenerateStateText();

    static void DeleteSaveFiles(SaveDocument which);
    static std::string GetStatePath(SaveDocument which);
    static std::string GetStateName(SaveDocument which);

protected:
    // Constructs a controller of type C owned by this container under `key`.
    template <class C>
    void Register(const std::string& key) {
        // A controller without an update of its own stays out of the frame's pass.
        constexpr bool updates = !std::is_same_v<decltype(&C::Update), void (IStateController::*)()>;
        Register(key, std::make_unique<C>(*this), updates);
    }
    // A key registered twice is a programming error (std::logic_error).
    // `updates`: the controller has work in Update.
    void Register(const std::string& key, std::unique_ptr<IStateController> controller, bool updates = true);

private:
    bool IsSavingAllowed() const;
    // Hands the document to the writer; a document that could not be built
    // counts as a failed write at once. False then.
    bool HandToWriter(std::unique_ptr<pugi::xml_document> document, SaveDocument which);
    // Logs and records the results of the writes finished since the last call.
    void TakeWriteResults();
    // Records a write's result; a failure schedules the next attempt.
    bool NoteWrite(SaveDocument which, bool saved);
    // Hands over again whatever is unsaved and schedules the next attempt.
    void RetryUnsaved();
    void LoadControllers(pugi::xml_node root, SaveDocument which);
    void WriteControllerElement(pugi::xml_node root, const std::string& key, IStateController& controller,
                                SaveDocument which);
    // Each controller writes what it keeps beside the save; a failure costs
    // only its own.
    void SaveBesideDocument();
    // A group gave its count back; the last save batch to close saves.
    void CloseGroup(int GameState::*count);

    inline static GameState* instance_ = nullptr;

    int cheatCount_ = 0;
    int unsaveCount_ = 0;
    bool fromFeature_ = false;
    bool isFirstSession_ = false;
    // Per document (local, global): its last write failed.
    bool unsaved_[2] = {false, false};
    // When the next attempt is due, and the wait after it, in real seconds.
    double retryAt_ = 0;
    double retryWait_ = 1;
    // Set while the start-up passes before the post-load ones run: a save
    // then would write a document only partly loaded.
    bool loadPassesRunning_ = false;
    std::vector<std::pair<std::string, std::unique_ptr<IStateController>>> controllers_;
    // Those of them with work in Update, in the same order.
    std::vector<IStateController*> updating_;
    // The game's writer (Outlet<SaveWriter>, which outlives every game
    // state), or without one a writer of this game state's own that takes
    // the preferences too.
    std::optional<SaveWriter> ownWriter_;
    SaveWriter* writer_ = nullptr;
};

}  // namespace Quenzal::State
