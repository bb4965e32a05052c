#include "match/view/CellBlockerViews.h"

#include <string>

#include "match/view/BlockerLabel.h"
#include "match/view/NeighborLooks.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {

constexpr float kPatchSize = 0.22f;
constexpr float kBlurredAlpha = 0.35f;
// World units a push of 100 nudges a blocker by.
constexpr float kNudgePer100 = 0.05f;
constexpr float kReactionSquash = 0.18f;

bool Covers(const CellBlockerLook& look, PositionInfo pos) {
    return look.Pos.Col <= pos.Col && pos.Col < look.Pos.Col + look.Width && look.Pos.Row <= pos.Row &&
           pos.Row < look.Pos.Row + look.Height;
}

Engine::Vec2 Centre(const Field& field, const CellBlockerLook& look) {
    const Engine::Vec2 low = field.GetCellWorldPos(look.Pos);
    const Engine::Vec2 high = field.GetCellWorldPos({look.Pos.Col + look.Width - 1, look.Pos.Row + look.Height - 1});
    return (low + high) * 0.5f;
}

}  // namespace

void CellBlockerViews::Sync(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board) {
    looks.Collect(scratch_);
    if (built_ && scratch_ == shown_) return;
    shown_.swap(scratch_);
    Build(looks, field, board);
}

bool CellBlockerViews::IsJellyAt(PositionInfo pos) const {
    for (const CellBlockerLook& look : shown_)
        if (look.JoinsNeighbours && Covers(look, pos)) return true;
    return false;
}

int CellBlockerViews::IndexAt(PositionInfo pos) const {
    int under = -1;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (!Covers(shown_[i], pos)) continue;
        if (shown_[i].OverItems) return static_cast<int>(i);
        if (under < 0) under = static_cast<int>(i);
    }
    return under;
}

void CellBlockerViews::Push(PositionInfo pos, Engine::Vec2 force, float delay) {
    const int index = IndexAt(pos);
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size()) return;
    Engine::GameObject* object = objects_[static_cast<std::size_t>(index)].Get();
    if (object == nullptr || Engine::Tweens::IsTweening(*object)) return;
    const CellBlockerLook& look = shown_[static_cast<std::size_t>(index)];
    const Engine::Vec2 nudge = force * (kNudgePer100 / 100);
    Engine::Tweens::PunchPosition(*object, {nudge.x, nudge.y, 0}, NudgeDuration, 4)->SetDelay(delay);
    if (look.ReactsFrom > 0 && force.Length() >= look.ReactsFrom)
        Engine::Tweens::PunchScale(*object, {kReactionSquash, -kReactionSquash, 0}, ReactionDuration, 3)
            ->SetDelay(delay);
}

void CellBlockerViews::Build(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board) {
    built_ = true;
    for (auto& object : objects_)
        if (auto* o = object.Get()) Engine::Destroy(*o);
    objects_.clear();
    for (const CellBlockerLook& look : shown_) {
        const Engine::Vec2 centre = Centre(field, look);
        const Engine::Vec2 size{Field::CellSize * (static_cast<float>(look.Width) - 1 + Inset),
                                Field::CellSize * (static_cast<float>(look.Height) - 1 + Inset)};
        const int order = look.OverItems ? BoardOrder::CellBlockerAbove : BoardOrder::CellBlockerBelow;
        auto& view = AddSprite(board, "Blocker " + look.Id + " " + look.Pos.ToString(),
                               BlockerSprite(look.Id, look.Layers), size, centre, order);
        if (look.JoinsNeighbours) AddJelly(view.Object(), look);
        if (look.HiddenPicture) AddPicture(view.Object(), looks, look, centre, field);
        objects_.push_back(&view.Object());
    }
}

void CellBlockerViews::AddJelly(Engine::GameObject& view, const CellBlockerLook& look) {
    const PositionInfo p = look.Pos;
    const NeighborFlags n{.up = IsJellyAt({p.Col, p.Row + 1}),
                          .down = IsJellyAt({p.Col, p.Row - 1}),
                          .left = IsJellyAt({p.Col - 1, p.Row}),
                          .right = IsJellyAt({p.Col + 1, p.Row}),
                          .upLeft = IsJellyAt({p.Col - 1, p.Row + 1}),
                          .upRight = IsJellyAt({p.Col + 1, p.Row + 1}),
                          .downLeft = IsJellyAt({p.Col - 1, p.Row - 1}),
                          .downRight = IsJellyAt({p.Col + 1, p.Row - 1})};
    auto* renderer = view.GetComponent<Engine::SpriteRenderer>();
    if (const auto index = ChangeSpriteByNeighbors::GetSprite(n, JellyLooks); renderer && index)
        renderer->SetSprite(BlockerSprite(look.Id, look.Layers) + "#" + std::to_string(*index));
    const CellDiagonalPatches::Patches patches = CellDiagonalPatches::Choose(n);
    const float at = Field::CellSize / 2 - kPatchSize / 2;
    const auto patch = [&](const std::optional<std::string_view>& picture, float x, float y) {
        if (picture)
            AddSprite(view, "Patch", "cell/jelly_patch_" + std::string(*picture), {kPatchSize, kPatchSize}, {x, y},
                      renderer ? renderer->SortingOrder() + 1 : BoardOrder::CellBlockerBelow);
    };
    patch(patches.upLeft, -at, at);
    patch(patches.upRight, at, at);
    patch(patches.downLeft, -at, -at);
    patch(patches.downRight, at, -at);
}

// One part per covered cell, clear or blurred by whether a locker lies on it.
void CellBlockerViews::AddPicture(Engine::GameObject& view, const ICellBlockerLooks& looks,
                                  const CellBlockerLook& look, Engine::Vec2 centre, const Field& field) {
    if (auto* renderer = view.GetComponent<Engine::SpriteRenderer>()) renderer->SetEnabled(false);
    for (int dc = 0; dc < look.Width; ++dc)
        for (int dr = 0; dr < look.Height; ++dr) {
            const PositionInfo pos{look.Pos.Col + dc, look.Pos.Row + dr};
            auto& part = AddSprite(view, "Part " + pos.ToString(), BlockerSprite(look.Id),
                                   {Field::CellSize * Inset, Field::CellSize * Inset},
                                   field.GetCellWorldPos(pos) - centre, BoardOrder::CellBlockerBelow);
            if (looks.HasCellLocker(pos)) part.SetAlpha(kBlurredAlpha);
        }
}

}  // namespace Velmoran::Game::Match
