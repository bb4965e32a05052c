#include "match/view/ItemFace.h"

#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kBreath = 1.03f, kOpenEyes = 1.08f, kPop = 1.15f, kSquash = 0.85f;

const std::string kIdle = "idle", kIdleOpenEyes = "idle_open_eyes", kMissTap = "miss_tap", kOpenEyesClip = "open_eyes";

std::string AfterMerge(int index) { return "after_merge_" + std::to_string(index + 1); }

}  // namespace

ItemFace& ItemFace::AddTo(Engine::GameObject& body) {
    auto& skeleton = body.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet(ClipSet);
    auto& face = body.AddComponent<ItemFace>();
    face.skeleton_ = &skeleton;
    face.body_ = body.GetComponent<Engine::SpriteRenderer>();
    if (auto* sprite = face.body_.Get()) face.size_ = sprite->Size();
    return face;
}

// The pose shown ends at once: the next one starts from the body's rest size.
void ItemFace::Rest() {
    Engine::Tweens::Kill(*this);
    if (auto* body = body_.Get()) body->SetSize(size_);
}

void ItemFace::StartIdle(float delay) {
    auto* skeleton = skeleton_.Get();
    if (skeleton == nullptr) return;
    Rest();
    skeleton->ClearTrack(0);
    // One breath, then it rests: a board waiting for the player stands still.
    skeleton->AddAnimation(0, kIdle, false, delay);
}

void ItemFace::StartOpenEyesIdle() {
    if (auto* skeleton = skeleton_.Get()) skeleton->SetAnimation(0, kIdleOpenEyes, true);
}

bool ItemFace::IsOpenEyesIdle() const {
    const auto* skeleton = skeleton_.Get();
    const Engine::TrackEntryHandle current = skeleton ? skeleton->Current(0) : nullptr;
    return current && current->animation == kIdleOpenEyes;
}

void ItemFace::PlayMissTap() {
    auto* skeleton = skeleton_.Get();
    if (skeleton == nullptr) return;
    skeleton->SetAnimation(0, kMissTap, false);
    skeleton->AddAnimation(0, kIdle, true, 0);
}

void ItemFace::PlayMatch(float delay, Engine::RandomStream& random) {
    auto* skeleton = skeleton_.Get();
    if (skeleton == nullptr) return;
    Rest();
    skeleton->ClearTrack(0);
    skeleton->AddAnimation(0, kOpenEyesClip, false, delay);
    skeleton->AddAnimation(0, AfterMerge(random.Range(0, AfterMergeCount)), false, 0);
}

// A queued animation shows its pose once the track has reached it; a looped one at every turn.
void ItemFace::OnLateUpdate() {
    const auto* skeleton = skeleton_.Get();
    const Engine::TrackEntryHandle current = skeleton ? skeleton->Current(0) : nullptr;
    if (!current || current == posed_) return;
    posed_ = current;
    TakePose(current->animation, current->duration, current->loop);
}

void ItemFace::TakePose(const std::string& animation, float duration, bool loop) {
    pose_ = animation;
    auto* body = body_.Get();
    if (body == nullptr || duration <= 0) return;
    Rest();
    // At rest it only breathes up and down, keeping its width in the cell.
    if (animation == kIdle) Breathe({1, kBreath}, duration, loop);
    else if (animation == kIdleOpenEyes) Breathe({kOpenEyes, kOpenEyes}, duration, loop);
    else if (animation == kOpenEyesClip) Breathe({kPop, kPop}, duration, loop);
    else if (animation == kMissTap) {
        // Squeezed from the sides, then from the top.
        auto squeeze = Engine::Tweens::NewSequence();
        squeeze->SetTarget(*this);
        Engine::Ref<Engine::SpriteRenderer> sprite(body);
        const Engine::Vec2 rest = size_;
        const auto to = [sprite, rest](Engine::Vec2 scale, float seconds) {
            return Engine::Tweens::To<Engine::Vec2>(
                [sprite] { return sprite ? sprite->Size() : Engine::Vec2{}; },
                [sprite](Engine::Vec2 size) {
                    if (auto* s = sprite.Get()) s->SetSize(size);
                },
                {rest.x * scale.x, rest.y * scale.y}, seconds);
        };
        squeeze->Append(to({kSquash, kPop}, duration / 3))
            .Append(to({kPop, kSquash}, duration / 3))
            .Append(to({1, 1}, duration / 3));
    } else {
        Breathe({kPop, kSquash}, duration, loop);
    }
}

// Out to `scale` of its size over half the animation and back over the
// other half; a looped one goes on breathing while it plays.
void ItemFace::Breathe(Engine::Vec2 scale, float duration, bool loop) {
    Engine::Ref<Engine::SpriteRenderer> sprite(body_.Get());
    const Engine::Vec2 rest = size_;
    auto breath = Engine::Tweens::To<float>(
        [] { return 0.0f; },
        [sprite, rest, scale](float t) {
            if (auto* s = sprite.Get())
                s->SetSize({rest.x * (1 + (scale.x - 1) * t), rest.y * (1 + (scale.y - 1) * t)});
        },
        1.0f, duration / 2);
    breath->SetEase(Engine::Ease::InOutSine);
    breath->SetLoops(loop ? Engine::Tween::kEndless : 2, Engine::LoopType::Yoyo);
    breath->SetTarget(*this);
}

}  // namespace Velmoran::Game::Match
