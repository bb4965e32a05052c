/*
 * Keeps one object for each reported cell blocker and plays the differences between two reports as
 * tweens. A sync collects the new looks, keeps or builds the object of each, and then compares the
 * old look with the new to start breaks, shakes and fades. Looks and objects are parallel lists,
 * so an index found by cell also leads to its picture. Pushes arrive between syncs and act on the
 * list last shown.
 */
#include "match/view/CellBlockerViews.h"

#include <algorithm>
#include <string>

#include "match/view/BlockerLabel.h"
#include "match/view/NeighborLooks.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SpriteTweens.h"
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
constexpr float kShortest = 0.1f;       // no break plays quicker than this
constexpr float kClip = 0.5f;           // the break clip after a drawn wait (jelly, leaf)
constexpr float kScrubWait = 0.5f;      // dirt goes half a second after its touch
constexpr float kBurstScale = 1.2f, kPopScale = 1.25f, kCandyGone = 0.15f;
constexpr float kDenyDegrees = 12, kBlowOffRise = 0.35f, kBlowOffDegrees = 60;
constexpr float kYarnPiece = 0.18f;     // of a cell: the width of a border, the size of a corner

const char* const kYarnPieceNames[YarnPieceCount] = {
    "border_top", "border_bot", "border_right", "border_left", "inner_top_right", "inner_top_left",
    "inner_bot_right", "inner_bot_left", "outer_top_right", "outer_top_left", "outer_bot_right", "outer_bot_left"};

// The far edges are exclusive: a blocker at column 2 with width 2 covers columns 2 and 3, not 4.
bool Covers(const CellBlockerLook& look, PositionInfo pos) {
    return look.Pos.Col <= pos.Col && pos.Col < look.Pos.Col + look.Width && look.Pos.Row <= pos.Row &&
           pos.Row < look.Pos.Row + look.Height;
}

// Kind and lower left cell are the identity across reports, so a blocker that changes either
// counts as a new one.
bool SameBlocker(const CellBlockerLook& a, const CellBlockerLook& b) { return a.Id == b.Id && a.Pos == b.Pos; }

// What is drawn from the start, leaving out what plays over time.
bool SameDrawing(const CellBlockerLook& a, const CellBlockerLook& b) {
    // A lost layer needs a new drawing because the sprite is picked by Layers. Shakes, shade and
    // yarn pieces are left out, as PlayChanges applies them to the object already standing.
    return SameBlocker(a, b) && a.Width == b.Width && a.Height == b.Height && a.Layers == b.Layers &&
           a.OverItems == b.OverItems && a.JoinsNeighbours == b.JoinsNeighbours && a.HiddenPicture == b.HiddenPicture;
}

// Length and order count too. One blocker leaving the list therefore redraws the others, which
// lets jellies beside it take a new outline.
bool SameDrawings(const std::vector<CellBlockerLook>& a, const std::vector<CellBlockerLook>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameDrawing);
}

// Midway between the lower left and upper right cells. For a single cell both ends are the same,
// and a blocker two wide lies on the border between its cells.
Engine::Vec2 Centre(const Field& field, const CellBlockerLook& look) {
    const Engine::Vec2 low = field.GetCellWorldPos(look.Pos);
    const Engine::Vec2 high = field.GetCellWorldPos({look.Pos.Col + look.Width - 1, look.Pos.Row + look.Height - 1});
    return (low + high) * 0.5f;
}

// Where a yarn piece lies in its cell and how large it is.
struct PiecePlace {
    Engine::Vec2 at, size;
};

// The number is the bit of the piece, in the order of kYarnPieceNames. With a cell of size 1, half
// is 0.5 and edge 0.18, so a border's centre lies at 0.41 and its outer side at 0.41 + 0.09 = 0.5,
// flush with the cell. Inner and outer corners share their four places; the default takes 7 and
// 11.
PiecePlace PlaceOf(int piece) {
    const float half = Field::CellSize / 2, edge = Field::CellSize * kYarnPiece;
    const float in = half - edge / 2;
    const Engine::Vec2 corner{edge, edge};
    switch (piece) {
        case 0: return {{0, in}, {Field::CellSize, edge}};
        case 1: return {{0, -in}, {Field::CellSize, edge}};
        case 2: return {{in, 0}, {edge, Field::CellSize}};
        case 3: return {{-in, 0}, {edge, Field::CellSize}};
        case 4: case 8: return {{in, in}, corner};
        case 5: case 9: return {{-in, in}, corner};
        case 6: case 10: return {{in, -in}, corner};
        default: return {{-in, -in}, corner};
    }
}

// Every picture of a blocker's object fades to `alpha`.
void FadeAll(Engine::GameObject& view, float alpha, float duration, float delay) {
    for (auto* sprite : view.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        // An earlier fade on the same sprite would go on writing its alpha against the new one.
        Engine::Tweens::Kill(*sprite);
        Engine::Tweens::Fade(*sprite, alpha, duration)->SetDelay(delay);
    }
}

Engine::SpriteRenderer* Shade(Engine::GameObject& view) {
    Engine::GameObject* shade = view.FindChild("Shade");
    return shade == nullptr ? nullptr : shade->GetComponent<Engine::SpriteRenderer>();
}

}  // namespace

void CellBlockerViews::Sync(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board) {
    looks.Collect(scratch_);
    // The comparison takes in every field, so a raised shake count alone is enough to go on.
    if (built_ && scratch_ == shown_) return;
    // This must be settled before the swaps, while shown_ still holds the old looks.
    const bool redraw = !built_ || !SameDrawings(shown_, scratch_);
    built_ = true;
    // The swaps hand the lists round without copying: before_ and previous_ now hold the old looks
    // and objects under the same indices, shown_ the new looks, and scratch_ a used buffer that
    // the next Collect clears.
    before_.swap(shown_);
    shown_.swap(scratch_);
    previous_.swap(objects_);
    objects_.assign(shown_.size(), {});
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const CellBlockerLook& look = shown_[i];
        const auto found = std::find_if(before_.begin(), before_.end(),
                                        [&](const CellBlockerLook& b) { return SameBlocker(b, look); });
        const CellBlockerLook* before = found == before_.end() ? nullptr : &*found;
        Engine::Ref<Engine::GameObject>* kept =
            before ? &previous_[static_cast<std::size_t>(found - before_.begin())] : nullptr;
        // A blocker whose break plays keeps its picture through any redraw.
        if (kept && kept->Get() && (!redraw || before->Breaking)) objects_[i] = std::move(*kept);
        else objects_[i] = &Build(looks, field, board, look, before);
        // Kept and rebuilt objects both show the old state here, so the same comparison plays the
        // changes on either.
        if (Engine::GameObject* view = objects_[i].Get()) PlayChanges(before, look, *view);
    }
    // What remains belongs to blockers that are gone or were redrawn. Kept objects were moved out
    // above, so this loop relies on a moved-from Ref being empty.
    for (auto& object : previous_)
        if (auto* o = object.Get()) Engine::Destroy(*o);
    previous_.clear();
}

// Reads shown_, which Sync has already filled with the new looks before it builds. A jelly whose
// break is playing still counts as a neighbour.
bool CellBlockerViews::IsJellyAt(PositionInfo pos) const {
    for (const CellBlockerLook& look : shown_)
        if (look.JoinsNeighbours && Covers(look, pos)) return true;
    return false;
}

int CellBlockerViews::IndexAt(PositionInfo pos) const {
    int under = -1;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // A breaking blocker is passed over, so a push goes to whatever else lies on the cell.
        if (!Covers(shown_[i], pos) || shown_[i].Breaking) continue;
        if (shown_[i].OverItems) return static_cast<int>(i);
        // The first floor is only remembered, since a locker may come later in the list. With a
        // floor at index 0 and a locker at index 3, the answer is 3.
        if (under < 0) under = static_cast<int>(i);
    }
    return under;
}

void CellBlockerViews::Push(PositionInfo pos, Engine::Vec2 force, float delay) {
    const int index = IndexAt(pos);
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size()) return;
    Engine::GameObject* object = objects_[static_cast<std::size_t>(index)].Get();
    // A push is dropped while the object is tweening, so it can't disturb a shake or a break in
    // progress.
    if (object == nullptr || Engine::Tweens::IsTweening(*object)) return;
    const CellBlockerLook& look = shown_[static_cast<std::size_t>(index)];
    // A force of length 200 gives 200 * 0.05 / 100 = 0.1 world units.
    const Engine::Vec2 nudge = force * (kNudgePer100 / 100);
    Engine::Tweens::PunchPosition(*object, {nudge.x, nudge.y, 0}, NudgeDuration, 4)->SetDelay(delay);
    if (look.ReactsFrom <= 0 || force.Length() < look.ReactsFrom) return;
    // Shake ends the nudge begun above and takes its place, while the squash of the other kinds
    // runs alongside it.
    if (look.Break == BlockerBreak::Burst) {
        Shake(*object, delay);
        Note("shake", look);
    } else {
        Engine::Tweens::PunchScale(*object, {kReactionSquash, -kReactionSquash, 0}, ReactionDuration, 3)
            ->SetDelay(delay);
        Note("force", look);
    }
}

// Drawn as it stood before, when it stood, so that what changed since plays.
Engine::GameObject& CellBlockerViews::Build(const ICellBlockerLooks& looks, const Field& field,
                                            Engine::GameObject& board, const CellBlockerLook& look,
                                            const CellBlockerLook* before) {
    const Engine::Vec2 centre = Centre(field, look);
    // Only the outer rim is inset: a blocker two cells wide measures 2 - 1 + 0.94 = 1.94 cells,
    // with no gap in the middle.
    const Engine::Vec2 size{Field::CellSize * (static_cast<float>(look.Width) - 1 + Inset),
                            Field::CellSize * (static_cast<float>(look.Height) - 1 + Inset)};
    const int order = look.OverItems ? BoardOrder::CellBlockerAbove : BoardOrder::CellBlockerBelow;
    auto& view = AddSprite(board, "Blocker " + look.Id + " " + look.Pos.ToString(),
                           BlockerSprite(look.Id, look.Layers), size, centre, order);
    if (look.JoinsNeighbours) AddJelly(view.Object(), look);
    if (look.HiddenPicture) AddPicture(view.Object(), looks, look, centre, field);
    // If the shade was 0.2 and is now 0.6, a rebuilt chest starts at 0.2 and PlayChanges fades it
    // on to 0.6.
    if (look.Break == BlockerBreak::Empty) AddShade(view.Object(), (before ? *before : look).CandiesShade);
    if (look.IsYarn) {
        const CellBlockerLook& drawn = before ? *before : look;
        // A yarn that has not grown in is built with a clear body and no pieces, ready for the
        // fade that a later report starts.
        if (!drawn.Appeared) view.SetAlpha(0);
        AddYarnPieces(view.Object(), drawn.Appeared ? drawn.YarnPieces : 0);
    }
    return view.Object();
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
    // Without a matching look the plain sprite given by Build stays.
    if (const auto index = ChangeSpriteByNeighbors::GetSprite(n, JellyLooks); renderer && index)
        renderer->SetSprite(BlockerSprite(look.Id, look.Layers) + "#" + std::to_string(*index));
    const CellDiagonalPatches::Patches patches = CellDiagonalPatches::Choose(n);
    // The patch's centre lies half its size inside the cell's edge, so its outer sides meet the
    // cell's corner.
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
    // The whole picture is switched off because the parts below replace it. The object stays as
    // their parent, which is why their positions are taken relative to its centre.
    if (auto* renderer = view.GetComponent<Engine::SpriteRenderer>()) renderer->SetEnabled(false);
    for (int dc = 0; dc < look.Width; ++dc)
        for (int dr = 0; dr < look.Height; ++dr) {
            const PositionInfo pos{look.Pos.Col + dc, look.Pos.Row + dr};
            auto& part = AddSprite(view, "Part " + pos.ToString(), BlockerSprite(look.Id),
                                   {Field::CellSize * Inset, Field::CellSize * Inset},
                                   field.GetCellWorldPos(pos) - centre, BoardOrder::CellBlockerBelow);
            // Lockers are asked about only while building. One dropping out of the list changes
            // the drawings, and the redraw that follows shows its cell clear.
            if (looks.HasCellLocker(pos)) part.SetAlpha(kBlurredAlpha);
        }
}

// All twelve pieces, those not `shown` hidden.
void CellBlockerViews::AddYarnPieces(Engine::GameObject& view, uint16_t shown) {
    const int order = view.GetComponent<Engine::SpriteRenderer>()->SortingOrder();
    for (int piece = 0; piece < YarnPieceCount; ++piece) {
        const PiecePlace place = PlaceOf(piece);
        // PlayChanges later finds each piece by this name, so both must build it alike. The order
        // rises by group: borders lie 1 above the body, inner corners 2 and outer corners 3.
        auto& sprite = AddSprite(view, std::string("Yarn ") + kYarnPieceNames[piece],
                                 std::string("blocker/yarn_") + kYarnPieceNames[piece], place.size, place.at,
                                 order + 1 + piece / 4);
        // A mask of 5 has bits 0 and 2 set and shows the top and right borders.
        sprite.SetEnabled((shown & (1u << piece)) != 0);
    }
}

// Made even at alpha 0, so that a later change of shade has a sprite to fade.
void CellBlockerViews::AddShade(Engine::GameObject& view, float alpha) {
    auto& shade = AddSprite(view, "Shade", "blocker/chest_shade_plate_dark", {Field::CellSize, Field::CellSize}, {},
                            BoardOrder::CellBlockerAbove + 1);
    shade.SetAlpha(alpha);
}

void CellBlockerViews::PlayChanges(const CellBlockerLook* before, const CellBlockerLook& look,
                                   Engine::GameObject& view) {
    // The break starts only on the step into Breaking, and later reports of the same state don't
    // restart it. A blocker first seen while breaking plays it too.
    if (look.Breaking && !(before && before->Breaking)) PlayBreak(look, view);
    // A new blocker has nothing to compare with. A breaking one stops here because Shake and Deny
    // would kill its break tweens.
    if (before == nullptr || look.Breaking) return;
    // Counts are compared, not replayed: going from 2 to 4 between two syncs plays one shake.
    if (look.Shakes > before->Shakes) {
        Shake(view, look.Break == BlockerBreak::Burst ? CandyShakeDelay : 0);
        Note("shake", look);
    }
    if (look.MissTaps > before->MissTaps && look.MissTap == MissTapReaction::Shake) {
        Shake(view, 0);
        Note("shake", look);
    }
    if (look.MissTaps > before->MissTaps && look.MissTap == MissTapReaction::Deny) {
        Deny(view);
        Note("deny", look);
    }
    if (look.CandiesShade != before->CandiesShade)
        if (auto* shade = Shade(view)) {
            Engine::Tweens::Kill(*shade, true);
            Engine::Tweens::Fade(*shade, look.CandiesShade, ShadeFade);
            Note("shade", look);
        }
    if (!look.IsYarn) return;
    // A yarn that has not appeared counts as having no pieces, so on appearing all its pieces are
    // gained and fade in with the body.
    const uint16_t was = before->Appeared ? before->YarnPieces : 0;
    const uint16_t now = look.Appeared ? look.YarnPieces : 0;
    if (look.Appeared && !before->Appeared) {
        if (auto* body = view.GetComponent<Engine::SpriteRenderer>())
            Engine::Tweens::Fade(*body, 1, YarnFadeIn)->SetDelay(YarnFadeDelay);
        Note("appear", look);
    }
    for (int piece = 0; piece < YarnPieceCount; ++piece) {
        // From a mask of 3 to a mask of 6, bit 0 is lost, bit 2 is gained, and bit 1 is left as it
        // is.
        const bool gained = (now & (1u << piece)) && !(was & (1u << piece));
        const bool lost = !(now & (1u << piece)) && (was & (1u << piece));
        Engine::GameObject* part = view.FindChild(std::string("Yarn ") + kYarnPieceNames[piece]);
        auto* sprite = part ? part->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr || (!gained && !lost)) continue;
        Engine::Tweens::Kill(*sprite);
        // A lost piece vanishes at once. A gained one is enabled but starts clear, so nothing
        // shows until its delayed fade.
        sprite->SetEnabled(gained);
        if (!gained) continue;
        sprite->SetAlpha(0);
        Engine::Tweens::Fade(*sprite, 1, YarnFadeIn)->SetDelay(YarnFadeDelay);
    }
}

void CellBlockerViews::PlayBreak(const CellBlockerLook& look, Engine::GameObject& view) {
    const float seconds = std::max(look.BreakSeconds, kShortest);
    // The drawn wait of a jelly or a leaf comes before its clip.
    const float clip = std::min(seconds, kClip);
    // Nudges and shakes end first, before the break sets its own scale, place or turn.
    Engine::Tweens::Kill(view, true);
    switch (look.Break) {
        case BlockerBreak::Pop:
            Engine::Tweens::Scale(view, kPopScale, seconds);
            FadeAll(view, 0, seconds, 0);
            break;
        case BlockerBreak::Burst:
            Engine::Tweens::Scale(view, kBurstScale, seconds);
            // The fade is delayed by the whole swell, so the candy begins to go only at full size.
            FadeAll(view, 0, kCandyGone, seconds);
            break;
        case BlockerBreak::Empty:
            Shake(view, 0);
            FadeAll(view, 0, seconds, 0);
            break;
        // With 0.8 seconds the dirt waits 0.5 and fades over 0.3. With 0.4 it waits 0.4 and fades
        // over the minimum of 0.1.
        case BlockerBreak::Scrub: FadeAll(view, 0, std::max(seconds - kScrubWait, kShortest), std::min(kScrubWait, seconds)); break;
        case BlockerBreak::Melt:
            // The clip fills the end of the break: 0.8 seconds give a wait of 0.3 and a clip of
            // 0.5, while 0.3 seconds give no wait and a clip of 0.3.
            Engine::Tweens::Scale(view, 0.6f, clip)->SetDelay(seconds - clip);
            FadeAll(view, 0, clip, seconds - clip);
            break;
        case BlockerBreak::BlowOff: {
            const Engine::Vec3 at = view.LocalPosition();
            Engine::Tweens::LocalMove(view, {at.x, at.y + kBlowOffRise, at.z}, clip)->SetDelay(seconds - clip);
            Engine::Tweens::LocalRotate(view, kBlowOffDegrees, clip)->SetDelay(seconds - clip);
            FadeAll(view, 0, clip, seconds - clip);
            break;
        }
        case BlockerBreak::ComeClear:
            // Blurred parts become whole at once and stay so until the closing fade. The disabled
            // base picture also gets full alpha but remains off.
            for (auto* sprite : view.GetComponentsInChildren<Engine::SpriteRenderer>()) sprite->SetAlpha(1);
            FadeAll(view, 0, clip, seconds - clip);
            break;
    }
    Note("break", look);
}

void CellBlockerViews::Shake(Engine::GameObject& view, float delay) {
    // Earlier tweens on the object are ended so that shakes don't add up. Callers that start a
    // tween on the same object and want to keep it must do so after this call.
    Engine::Tweens::Kill(view, true);
    Engine::Tweens::ShakePosition(view, ShakeDuration, {.strength = {ShakeStrength, ShakeStrength, 0}})
        ->SetDelay(delay);
}

// A shake of the head: a turn each way and back.
void CellBlockerViews::Deny(Engine::GameObject& view) {
    Engine::Tweens::Kill(view, true);
    // Three turns share the length of one shake, about 0.083 seconds each, and the last brings the
    // picture back to zero degrees.
    const float step = ShakeDuration / 3;
    auto deny = Engine::Tweens::NewSequence();
    // The target ties the sequence to the object, so that Kill and IsTweening on the object take
    // it into account.
    deny->SetTarget(view);
    deny->Append(Engine::Tweens::LocalRotate(view, kDenyDegrees, step))
        .Append(Engine::Tweens::LocalRotate(view, -kDenyDegrees, step))
        .Append(Engine::Tweens::LocalRotate(view, 0, step));
}

void CellBlockerViews::Note(const char* what, const CellBlockerLook& look) {
    if (Played)
        Played(std::string(what) + " " + look.Id + " " + std::to_string(look.Pos.Col) + "," + std::to_string(look.Pos.Row));
}

}  // namespace Velmoran::Game::Match
