/*
 * Drives one skeleton track from level events and from the completion of its own animations. An
 * event handler replaces what is playing and records a state; when the last non-looping animation
 * completes, OnComplete calls NextIdle, which returns to IDLE and picks another idle. The state
 * decides which later events may interrupt. Handlers also refresh lastEventTime_, the clock that
 * decides when an idle becomes a thinking one. Configure supplies the skeleton before any of this
 * can play.
 */
#include "match/pieces/witch/WitchAnimation.h"

#include "events/EventManager.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Velmoran::Game::Character {

using Quenzal::Events::EventManager;
using State = WitchAnimation::State;
namespace Events = Tovask::Events;

namespace {

constexpr int kTrack = 0;
// Of a thinking idle, the share of the long three-part one.
constexpr float kLongThinkingShare = 0.7f;

}  // namespace

void WitchAnimation::Configure(Engine::SkeletonAnimation& skeleton, Engine::GameObject* stick,
                               Engine::GameObject* extraParticlesStick, const std::vector<std::string>& disableStick,
                               const Match::MovesCounter* moves) {
    skeleton_ = &skeleton;
    moves_ = moves;
    stick_ = stick;
    extraParticlesStick_ = extraParticlesStick;
    disableStickAnimNames_ = {disableStick.begin(), disableStick.end()};
}

void WitchAnimation::OnActivated() { ListenToAll(true); }

void WitchAnimation::OnDeactivated() {
    ListenToAll(false);
    // Callbacks already attached to track entries stay there, so this flag is what makes them do
    // nothing.
    listensToCompletes_ = false;
}

// The first of each pair of idles is picked three times as often.
void WitchAnimation::OnBegin() {
    listensToCompletes_ = true;
    // The skeleton's starting animation leads into the idle cycle once it completes.
    if (Engine::SkeletonAnimation* skeleton = skeleton_.Get())
        if (const Engine::TrackEntryHandle entry = skeleton->Current(kTrack))
            entry->onComplete = [this](Engine::TrackEntry& e) { OnComplete(e); };
    // Starts the quiet time now; counted from the initial 0, the first idle could already be a
    // thinking one.
    Heard();
    normalIdles_ = {"anim_idle", "anim_idle", "anim_idle", "anim_idle_2"};
    confusedIdles_ = {"anim_idle_5_hodov", "anim_idle_5_hodov", "anim_idle_5_hodov", "anim_idle_5_hodov_2"};
}

template <class E>
void WitchAnimation::Listen(void (WitchAnimation::*handler)(const E&)) {
    // The event type is deduced from the handler's parameter, so the list in ListenToAll needs to
    // name only handlers.
    subscriptions_.push_back(EventManager::Subscribe<E>(this, handler));
}

void WitchAnimation::ListenToAll(bool on) {
    // Clearing first also when turning on keeps a repeated call from subscribing a handler twice.
    subscriptions_.clear();
    if (!on) return;
    Listen(&WitchAnimation::OnLevelStarted);
    Listen(&WitchAnimation::OnTutorialStarted);
    Listen(&WitchAnimation::OnTutorialCompleted);
    Listen(&WitchAnimation::OnBoosterActivated);
    Listen(&WitchAnimation::OnBoosterDeactivated);
    Listen(&WitchAnimation::OnBoosterUsed);
    Listen(&WitchAnimation::OnPowerupTapped);
    Listen(&WitchAnimation::OnComboActivated);
    Listen(&WitchAnimation::OnStartMove);
    Listen(&WitchAnimation::OnFinishMove);
    Listen(&WitchAnimation::OnGoalCompleted);
    Listen(&WitchAnimation::OnSublevelCompleted);
    Listen(&WitchAnimation::OnLevelCompleted);
    Listen(&WitchAnimation::OnExtraMovesAdded);
}

double WitchAnimation::Now() { return Engine::Time::TimeSinceStart(); }

bool WitchAnimation::IsConfused() const { return moves_ && moves_->IsMinimumMovesValue(); }

void WitchAnimation::ShowStickFor(const std::string& animation) {
    // The stick is visible by default and hidden just for the animations named in the configured
    // set.
    if (Engine::GameObject* stick = stick_.Get()) stick->SetActive(!disableStickAnimNames_.contains(animation));
}

void WitchAnimation::PlayOnce(const std::string& animation) { PlaySequence({animation}); }

// Plays the start once and queues the loop behind it with a delay of the start's duration. The
// loop then runs until another handler replaces it, as its completions don't lead to an idle.
void WitchAnimation::PlayLooped(const std::string& start, const std::string& loop) {
    Engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton) return;
    ShowStickFor(start);
    skeleton->SetAnimation(kTrack, start, false)->onComplete = [this](Engine::TrackEntry& e) { OnComplete(e); };
    skeleton->AddAnimation(kTrack, loop, true, skeleton->AnimationDuration(start))->onComplete =
        [this](Engine::TrackEntry& e) { OnComplete(e); };
}

// Each queued part starts once the one before it has played.
void WitchAnimation::PlaySequence(const std::vector<std::string>& animations) {
    Engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton || animations.empty()) return;
    ShowStickFor(animations.front());
    skeleton->SetAnimation(kTrack, animations.front(), false)->onComplete = [this](Engine::TrackEntry& e) {
        OnComplete(e);
    };
    // The delay is the duration of the part before, not the sum so far: the third part waits for
    // the second one's length, counted from the second one's start.
    for (size_t i = 1; i < animations.size(); ++i)
        skeleton->AddAnimation(kTrack, animations[i], false, skeleton->AnimationDuration(animations[i - 1]))
            ->onComplete = [this](Engine::TrackEntry& e) { OnComplete(e); };
}

void WitchAnimation::OnComplete(Engine::TrackEntry& entry) {
    if (!listensToCompletes_) return;
    // A queued part follows, so the sequence goes on and just the stick is switched to suit that
    // part.
    if (entry.next) {
        ShowStickFor(entry.next->animation);
        return;
    }
    // A looping entry completes at the end of each pass. Without this test the first pass of a
    // book or aiming loop would already fall back to an idle.
    if (!entry.loop) NextIdle();
}

void WitchAnimation::NextIdle() {
    state_ = State::IDLE;
    // This is checked when an idle is chosen, not on a timer, so the real pause may be longer than
    // the delay. With a delay of 6, an idle ending 5 seconds after the last event leads to another
    // ordinary one.
    if (Now() - lastEventTime_ > thinkingAnimDelay) {
        // Restarts the quiet time, so thinking idles don't follow one another directly unless they
        // outlast the delay themselves.
        Heard();
        PlayThinkingIdle();
        return;
    }
    const std::vector<std::string>& pool = IsConfused() ? confusedIdles_ : normalIdles_;
    // The pool is picked afresh for each idle, so a change in the moves left shows at the next
    // idle and doesn't cut the current one.
    PlayOnce(pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

void WitchAnimation::PlayThinkingIdle() {
    const bool longOne = Engine::Random::Value() < kLongThinkingShare;
    if (IsConfused()) {
        if (longOne) PlaySequence({"anim_5_hodov_palka_start", "anim_5_hodov_palka_idle", "anim_5_hodov_palka_final"});
        else PlayOnce("anim_idle_5_hodov_loooking_up");
        return;
    }
    if (longOne) PlaySequence({"anim_dumaet_start", "anim_dumaet_idle", "anim_dumaet_final"});
    else PlayOnce("anim_idle_happy_loooking_up");
}

void WitchAnimation::OnTutorialStarted(const Events::Level_TutorialStarted&) {
    PlayLooped("anim_book_start", "anim_book_idle");
    state_ = State::TUTOR_IDLE;
    Heard();
}

void WitchAnimation::OnTutorialCompleted(const Events::Level_TutorialCompleted&) {
    // If another reaction has replaced the book, there is no book to put away. The state stays
    // TUTOR_IDLE until the closing animation completes and NextIdle resets it.
    if (state_ == State::TUTOR_IDLE) PlayOnce("anim_book_final");
    Heard();
}

void WitchAnimation::OnBoosterActivated(const Events::Level_InLevelBoosterActivated&) {
    PlayLooped("anim_pricel_start", "anim_pricel_idle");
    state_ = State::BOOST_IDLE;
    Heard();
}

void WitchAnimation::OnBoosterDeactivated(const Events::Level_InLevelBoosterDeactivated&) {
    // Runs before the clock is refreshed, so aiming for longer than the delay can end in a
    // thinking idle.
    if (state_ == State::BOOST_IDLE) NextIdle();
    Heard();
}

void WitchAnimation::OnBoosterUsed(const Events::Level_InLevelBoosterUsed&) {
    // With the book still open, she closes it before finishing the booster's animation.
    if (state_ == State::TUTOR_IDLE) PlaySequence({"anim_book_final", "anim_pricel_final", "anim_idle_happy"});
    else PlaySequence({"anim_pricel_final", "anim_idle_happy"});
    // A deactivation that follows the use finds BOOST_USE instead of BOOST_IDLE, so it doesn't cut
    // this sequence short.
    state_ = State::BOOST_USE;
    Heard();
}

void WitchAnimation::OnPowerupTapped(const Events::Level_PowerupTapped&) {
    // A tap or combo gets a reaction only out of IDLE. Whichever comes first moves her to
    // POWERUP_USE, and the other just refreshes the clock until she is idle again.
    if (state_ == State::IDLE) {
        PlayOnce("anim_boost_anim");
        state_ = State::POWERUP_USE;
    }
    Heard();
}

void WitchAnimation::OnComboActivated(const Events::Level_PowerupsComboActivated&) {
    if (state_ == State::IDLE) {
        PlaySequence({"anim_big_booster", "anim_idle_happy"});
        state_ = State::POWERUP_USE;
    }
    Heard();
}

void WitchAnimation::OnWinMoment() {
    // The dance may cut off anything but the tutorial's book, which stays up until its own event
    // closes it.
    if (state_ != State::TUTOR_IDLE) {
        PlayOnce("anim_idle_happy_dance");
        state_ = State::WIN_IDLE;
    }
    Heard();
}

void WitchAnimation::OnLevelCompleted(const Events::Level_Completed& completed) {
    if (completed.Win) {
        if (Engine::GameObject* particles = extraParticlesStick_.Get()) particles->SetActive(true);
        PlayLooped("anim_winner_long", "anim_idle_happy");
        state_ = State::WIN_IDLE;
        // A win is final: with no subscriptions and completions ignored, neither a late event nor
        // an idle replaces the happy loop.
        ListenToAll(false);
        listensToCompletes_ = false;
    } else {
        // After a loss the subscriptions stay, so extra moves can still bring her back to idling.
        PlayLooped("anim_5_hodov_close_face_start", "anim_5_hodov_close_face_idle");
        state_ = State::LOSE_IDLE;
    }
    Heard();
}

void WitchAnimation::OnExtraMovesAdded(const Events::Level_ExtraMovesAdded&) {
    PlayOnce("anim_idle_happy");
    // Set at once rather than when the animation ends, so a powerup tapped meanwhile already gets
    // its reaction.
    state_ = State::IDLE;
    Heard();
}

}  // namespace Velmoran::Game::Character
