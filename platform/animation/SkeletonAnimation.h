#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/SkeletonData.h"
#include "platform/render/Color.h"

namespace Engine {

// One animation on a track of a skeleton.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    float duration = 0;     // one play, from the clip table
    float mixDuration = 0;  // the cross-fade into it (recorded; the stand-in draws nothing)
    bool noBlend = false;
    float timeScale = 1;
    double trackTime = 0;   // how far it has played
    // Each time it completes a play (every loop for a looping one).
    std::function<void(TrackEntry&)> onComplete;
    // The entry queued after this one, while there is one.
    std::shared_ptr<TrackEntry> next;
};

using TrackEntryHandle = std::shared_ptr<TrackEntry>;

// A stand-in for a skeletal animation: tracks of animations timed by the
// clip table of its template (see ClipTable), stepped on game time times its
// time scale. Setting an animation replaces what the track plays and what is
// queued; adding one queues it: after `delay` seconds counted from the start
// of the entry before it, or, with a delay of 0 or less, when that entry has
// played once (plus the delay). Nothing is drawn but its colour's alpha is
// kept, for fades.
class SkeletonAnimation : public ClonableComponent<SkeletonAnimation> {
public:
    static constexpr float kDefaultMix = 0.35f;

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::string& ClipSet() const { return clipSet_; }
    void SetClipSet(std::string templatePath) { clipSet_ = std::move(templatePath); }
    const std::string& StartingAnimation() const { return startingAnimation_; }
    bool StartingLoop() const { return startingLoop_; }
    void SetStartingAnimation(std::string name, bool loop = true);

    TrackEntryHandle SetAnimation(int track, const std::string& animation, bool loop);
    TrackEntryHandle AddAnimation(int track, const std::string& animation, bool loop, float delay);
    TrackEntryHandle Current(int track) const;
    void ClearTrack(int track);
    float AnimationDuration(const std::string& animation) const;
    SkeletonData Data() const { return SkeletonData(clipSet_); }
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    struct Queued {
        TrackEntryHandle entry;
        double startAt;  // on the track's clock
    };
    struct Track {
        TrackEntryHandle current;
        double currentStart = 0;
        // A few at most: a vector keeps its room, where a deque's push and pop
        // make and free its blocks as the queue moves along.
        std::vector<Queued> queue;
        double clock = 0;
    };
    // A new entry, made over a dropped one that nobody holds when there is one.
    TrackEntryHandle MakeEntry(const std::string& animation, bool loop);
    // Keeps a dropped entry to be made over (while it is held elsewhere it is only kept).
    void Drop(TrackEntryHandle entry);
    void Step(Track& track, double dt);

    std::string clipSet_;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    float defaultMix_ = kDefaultMix;
    float timeScale_ = 1;
    Color color_ = Color::White();
    std::map<int, Track> tracks_;
    // Entries dropped from the tracks: an idle cycle plays on without allocating.
    std::array<TrackEntryHandle, 4> dropped_;
};

}  // namespace Engine
