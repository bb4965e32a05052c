/*
 * Plays animations on numbered tracks, each with its own clock, one current entry and a queue of
 * entries with start times on that clock. SetAnimation and AddAnimation fill a track, and OnUpdate
 * hands scaled game time to Step, which advances the current entry, reports its completions and
 * moves the queue along. Entries that leave a track by replacement or by the queue go through Drop
 * into a small store, from which MakeEntry takes them again.
 */
#include "platform/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Time.h"
#include "platform/animation/ClipTable.h"

namespace Engine {

// A copy starts from its starting animation, not from the original's tracks.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : ClonableComponent(other),
      clipSet_(other.clipSet_),
      startingAnimation_(other.startingAnimation_),
      startingLoop_(other.startingLoop_),
      defaultMix_(other.defaultMix_),
      timeScale_(other.timeScale_),
      color_(other.color_) {}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
}

void SkeletonAnimation::OnBegin() {
    ClonableComponent::OnBegin();
    // An animation already set on track 0 before this point is kept.
    if (!startingAnimation_.empty() && !Current(0)) SetAnimation(0, startingAnimation_, startingLoop_);
}

float SkeletonAnimation::AnimationDuration(const std::string& animation) const {
    return AnimationClips::Table().SkeletonAnimationLength(clipSet_, animation);
}

TrackEntryHandle SkeletonAnimation::MakeEntry(const std::string& animation, bool loop) {
    TrackEntryHandle entry;
    // A count of 1 means only dropped_ holds the entry. A caller's handle, or the next of an
    // earlier entry, raises it, and making such an entry over would change an animation somebody
    // still refers to.
    for (TrackEntryHandle& kept : dropped_)
        if (kept && kept.use_count() == 1) {
            entry = std::move(kept);
            // Made over as new, its name's storage kept.
            std::string name = std::move(entry->animation);
            *entry = {};
            entry->animation = std::move(name);
            break;
        }
    if (!entry) entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->duration = AnimationDuration(animation);
    entry->mixDuration = defaultMix_;
    return entry;
}

// Into an empty place first: an entry dropped while its own completion
// runs is held there too for a moment, and is free again once that ends.
// Only when none is empty does an entry still held elsewhere give way.
void SkeletonAnimation::Drop(TrackEntryHandle entry) {
    if (!entry) return;
    auto place = std::find(dropped_.begin(), dropped_.end(), nullptr);
    if (place == dropped_.end())
        place = std::find_if(dropped_.begin(), dropped_.end(), [](const auto& kept) { return kept.use_count() > 1; });
    // When all four places hold entries that are free for reuse, this one is not kept and is
    // released on return.
    if (place != dropped_.end()) *place = std::move(entry);
}

TrackEntryHandle SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    Track& t = tracks_[track];
    // The old entries are dropped before MakeEntry runs, so the new one can be made over one of
    // them.
    for (Queued& queued : t.queue) Drop(std::move(queued.entry));
    t.queue.clear();
    Drop(std::move(t.current));
    t.current = MakeEntry(animation, loop);
    t.currentStart = t.clock;
    return t.current;
}

TrackEntryHandle SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    Track& t = tracks_[track];
    auto entry = MakeEntry(animation, loop);
    const TrackEntryHandle last = t.queue.empty() ? t.current : t.queue.back().entry;
    if (!last) {
        // Nothing plays: it starts after the delay.
        t.queue.push_back({entry, t.clock + std::max(0.0f, delay)});
        return entry;
    }
    const double lastStart = t.queue.empty() ? t.currentStart : t.queue.back().startAt;
    // For a last entry that starts at 2 and lasts 1.5, a delay of 0.5 gives 2.5, a delay of 0
    // gives 3.5 and a delay of -0.5 gives 3.
    const double startAt = delay > 0 ? lastStart + delay : lastStart + last->duration + delay;
    last->next = entry;
    // A start already past becomes the present, so a loop beyond its first play gives way at the
    // next step instead of finishing its round.
    t.queue.push_back({entry, std::max(startAt, t.clock)});
    return entry;
}

TrackEntryHandle SkeletonAnimation::Current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

// The clock goes with the track: the next animation set on this index starts on a new track at 0.
void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

void SkeletonAnimation::OnUpdate() {
    ClonableComponent::OnUpdate();
    const double dt = Time::DeltaTime() * timeScale_;
    // A time scale of 0 holds the tracks still, and so does a negative one: nothing plays
    // backwards.
    if (dt <= 0) return;
    for (auto& [index, track] : tracks_) Step(track, dt);
}

void SkeletonAnimation::Step(Track& track, double dt) {
    const double end = track.clock + dt;
    while (true) {
        // The step is cut at the next queued start, so each entry gets only its share: with dt 0.3
        // and a start 0.1 ahead, the current entry gets 0.1 and the next 0.2.
        const double until = track.queue.empty() ? end : std::min(end, track.queue.front().startAt);
        // This extra handle keeps the entry alive, and its count above 1, while onComplete runs,
        // even if the callback sets another animation on the track.
        if (TrackEntryHandle entry = track.current) {
            const double before = entry->trackTime;
            entry->trackTime += (until - track.clock) * entry->timeScale;
            if (entry->duration > 0) {
                // Completions passed: every loop of a looping entry, the first play of another.
                const double done = std::floor(entry->trackTime / entry->duration + 1e-9);
                const double had = std::floor(before / entry->duration + 1e-9);
                // With a duration of 0.5 and trackTime going from 0.4 to 1.1, had is 0 and done is
                // 2: a looping entry completes twice, another once.
                for (double n = had; n < done && (entry->loop || n < 1); ++n)
                    if (entry->onComplete) entry->onComplete(*entry);
            }
        }
        track.clock = until;
        if (track.queue.empty() || track.queue.front().startAt > end) break;
        Drop(std::exchange(track.current, track.queue.front().entry));
        track.currentStart = track.queue.front().startAt;
        track.queue.erase(track.queue.begin());
    }
}

}  // namespace Engine
