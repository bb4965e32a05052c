#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "state/StateController.h"
#include "state/download/ISaveBackend.h"
#include "state/download/State.h"

namespace Quenzal::State {

// The cloud save (save key "download_controller"): uploads the save, takes
// the downloaded copy, shows both side by side in the save-conflict window
// and carries out the player's choice. Once a choice is made, later
// downloads are ignored until the player signs out. The backend is reached
// through Outlet<ISaveBackend>, the window through
// Outlet<ISaveConflictWindow>.
class DownloadController : public StateController<DownloadController> {
public:
    // The name under which the backend keeps the save.
    static constexpr const char* SAVE_NAME = "states";

    using StateController::StateController;

    void Init() override;
    void Reset() override;
    void Load(pugi::xml_node node) override { state_.Load(node); }
    void Save(pugi::xml_node elem) override { state_.Save(elem); }

    bool IsResolved() const { return state_.IsResolved; }
    // The downloaded text waiting for the player's choice; empty when none.
    const std::string& LastLoadedSave() const { return lastLoadedSave_; }

    // A social id that is not a decimal number is refused and logged.
    void SaveDownloadByFbId(const std::string& fbId);
    void SaveDownloadByAppleId(const std::string& appleId);
    void OnSaveDownloaded(const BackendReply& reply);
    void UploadSave(const std::string& stateData, int stateVersion);
    static void OnSaveUploaded(const BackendReply& reply);

    // Keeps the local save and uploads it over the cloud copy.
    void ResolveUsingLocalSave();
    // Replaces the local save by the downloaded one and uploads that. A
    // refused or failed replacement ends here: no event and no upload, so the
    // cloud copy is never overwritten by the state it should have replaced.
    // The game state is rebuilt, so this controller is gone on return.
    void ResolveUsingRemoteSave();
    // Signed out: the next download asks the player again.
    void LogoutProfile();

private:
    void OnResolveSaveConflicts(const Tovask::Events::ResolveSaveConflicts_UsingRemoteSave&);
    static ISaveBackend::ReplyCallback DownloadReply();

    Download::State state_;
    std::string lastLoadedSave_;
    Events::Subscription resolveSaveConflicts_;
};

}  // namespace Quenzal::State
