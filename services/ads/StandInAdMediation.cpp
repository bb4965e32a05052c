/*
 * Plays a pretend video: a routine on a lasting object waits, then tells the listener given to
 * Start about the reward and the close. Start must come first, because without a listener no video
 * is available and a show request ends silently.
 */
#include "services/ads/StandInAdMediation.h"

#include "core/logging/Log.h"
#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/RoutineAwaiters.h"

namespace Tovask::Tools::Ad {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

// Hosts the videos' routines across scenes.
class VideoPlayer final : public Engine::Component {};

// The raw listener pointer is used after the wait, so the listener must outlive a playing video.
Engine::Routine PlayVideo(IAdMediationListener* listener) {
    co_await Engine::WaitForSeconds{StandInAdMediation::VIDEO_SECONDS};
    listener->OnRewardedVideoRewarded();
    listener->OnRewardedVideoClosed();
}

}  // namespace

void StandInAdMediation::Start(const std::string& /*appKey*/, IAdMediationListener& listener) {
    listener_ = &listener;
    Log::Trace(LogTag::Common, "Stand-in ad service started");
}

bool StandInAdMediation::IsRewardedVideoAvailable() const {
    return listener_ && Engine::Application::IsDevelopmentBuild();
}

void StandInAdMediation::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        if (listener_) listener_->OnRewardedVideoShowFailed("no video");
        return;
    }
    Log::TraceFormat(LogTag::Common, "Stand-in ad service plays a video for '{0}'", placement);
    if (!player_) {
        Engine::GameObject& holder = *Engine::GameObject::Create("[AdMediation]");
        // The holder has to outlive scene changes, or a video begun in one scene could not report
        // in the next.
        holder.DontDestroyOnLoad();
        player_ = &holder.AddComponent<VideoPlayer>();
    }
    player_->StartRoutine(PlayVideo(listener_));
}

}  // namespace Tovask::Tools::Ad
