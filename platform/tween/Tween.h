#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace Engine {

class Sequence;

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

// A timed change, stepped by the engine in the tween phase of each frame on
// game (scaled) time unless told to use real time. A new tween starts on the
// first tween phase after it was made, so it can be configured, or placed in
// a sequence, in the same call; its time counts from that frame, as a
// routine's wait does.
//
// Its span is a leading delay, then its duration once per loop. The values it
// tweens from are read when the delay is over. A finished tween is killed
// (auto-kill) unless that was switched off; one whose target is destroyed
// is killed at its next step, without a word. A killed tween is inert: its
// controls do nothing and it never runs again. Tweens are shared-owned: the
// engine keeps a tween while it lives, callers keep handles as they like.
//
// The setters are meant for the call that makes the tween; once it has
// started, changing its span has undefined timing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kEndless = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops >= 1, or kEndless (inside a sequence an endless tween plays once).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetId(std::string id);
    Tween& SetTarget(TweenTarget target);
    Tween& OnStart(std::function<void()> callback);     // once, when its delay is over
    Tween& OnComplete(std::function<void()> callback);  // each time it reaches its end
    Tween& OnKill(std::function<void()> callback);

    // Kills it; with `complete`, it first jumps to its end (see Complete).
    // A tween inside a sequence is controlled by its sequence only.
    void Kill(bool complete = false);
    // Jumps to the end values at once. Without callbacks, the callbacks placed
    // inside (inserted or appended callbacks of a sequence, the start and
    // complete callbacks of its tweens) are skipped; the tween's own complete
    // callback still runs. An endless tween ends its current loop.
    void Complete(bool withCallbacks = true);

    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return completed_; }
    // Started (its delay is over) and neither finished nor killed.
    bool IsPlaying() const { return started_ && !completed_ && !killed_; }
    bool IsNested() const { return parent_ != nullptr; }
    const std::string& Id() const { return id_; }
    const TweenTarget& Target() const { return target_; }
    float Delay() const { return delay_; }
    float Duration() const { return static_cast<float>(LoopLength()); }  // one loop
    int Loops() const { return loops_; }
    // Delay plus every loop; infinite for an endless tween.
    double SpanLength() const;

protected:
    explicit Tween(float duration);
    // Reads the values to tween from, when the delay is over.
    virtual void OnStartup() {}
    // Shows the tween at the eased fraction `e` of one loop (0 start, 1 end).
    virtual void Apply(float /*e*/) {}
    // Shows the tween at time `t` of its loops (0 .. loops x loop length).
    virtual void Render(double t, bool callbacks);
    double LoopLength() const { return duration_; }
    void SetLoopLength(double seconds) { duration_ = seconds; }
    // The loop and the fraction of it at time `t`, yoyo turned around.
    void LoopAt(double t, int& loop, double& fraction) const;
    Ease GetEase() const { return ease_; }
    LoopType GetLoopType() const { return loopType_; }
    bool Killed() const { return killed_; }
    // Whether its target is destroyed; such a tween ends quietly, as a
    // scene's objects often go while their tweens still run.
    bool TargetGone() const;

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to `position` seconds from the start of its span.
    void Goto(double position, bool callbacks);
    // One frame of the engine's tween phase.
    void Advance(double dt);

    float delay_ = 0;
    double duration_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Default;
    bool autoKill_ = true;
    bool unscaled_ = false;
    std::string id_;
    TweenTarget target_;
    std::function<void()> onStart_, onComplete_, onKill_;

    Sequence* parent_ = nullptr;
    std::int64_t createdFrame_ = 0;
    double position_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace Engine
