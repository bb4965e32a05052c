/*
 * Builds the board's tiles out of layered sprites and keeps references to the parts that change
 * later. Build makes a tile object per cell, dresses it from the neighbour data, adds a hidden
 * hint and impact sprite, and stores all three in cells_ under the column and row. ShowHint and
 * ShowImpactFx then find their sprite through TryGetCellBkgr, so before Build they do nothing.
 */
#include "match/view/FieldCellsBuilder.h"

#include "match/view/CellNeighbors.h"
#include "match/view/CellTileDress.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kImpactFlash = 0.3f;

void AddBorder(Engine::GameObject& tile, const char* name, const CellTileDress::Border& border) {
    if (border.Shown) AddSprite(tile, name, "cell/border", border.Size, border.Center, BoardOrder::Border);
}

void AddCorner(Engine::GameObject& tile, const char* name, const char* sprite, bool shown, float x, float y) {
    // Half the mean of the inner and outer sizes, which centres the corner piece in the band
    // between the two edges. With sizes of 100 and 120, say, the edges lie 50 and 60 from the
    // middle and the corner goes at 55. The x and y arguments are only signs that choose the
    // quadrant.
    constexpr float at = (CellTileDress::InnerSize + (CellTileDress::OuterSize - CellTileDress::InnerSize) / 2) / 2;
    if (shown)
        AddSprite(tile, name, sprite, {CellTileDress::CornerSize, CellTileDress::CornerSize}, {x * at, y * at},
                  BoardOrder::Corner);
}

void Dress(Engine::GameObject& tile, const CellTileDress& dress) {
    const float inner = CellTileDress::InnerSize;
    AddSprite(tile, "Plate", dress.DarkPlate ? "cell/plate_dark" : "cell/plate_light", {inner, inner}, {},
              BoardOrder::Plate);
    AddBorder(tile, "BorderTop", dress.Top);
    AddBorder(tile, "BorderBot", dress.Bot);
    AddBorder(tile, "BorderLeft", dress.Left);
    AddBorder(tile, "BorderRight", dress.Right);
    AddCorner(tile, "InnerCornerTopLeft", "cell/corner_inner", dress.Inner.TopLeft, -1, 1);
    AddCorner(tile, "InnerCornerTopRight", "cell/corner_inner", dress.Inner.TopRight, 1, 1);
    AddCorner(tile, "InnerCornerBotLeft", "cell/corner_inner", dress.Inner.BotLeft, -1, -1);
    AddCorner(tile, "InnerCornerBotRight", "cell/corner_inner", dress.Inner.BotRight, 1, -1);
    AddCorner(tile, "OuterCornerTopLeft", "cell/corner_outer", dress.Outer.TopLeft, -1, 1);
    AddCorner(tile, "OuterCornerTopRight", "cell/corner_outer", dress.Outer.TopRight, 1, 1);
    AddCorner(tile, "OuterCornerBotLeft", "cell/corner_outer", dress.Outer.BotLeft, -1, -1);
    AddCorner(tile, "OuterCornerBotRight", "cell/corner_outer", dress.Outer.BotRight, 1, -1);
}

}  // namespace

void FieldCellsBuilder::Build(const Field& field, Engine::GameObject& board) {
    // The parts are laid out in the dress's own units; this scale makes the inner plate exactly
    // one cell wide, so neighbouring plates meet and whatever reaches past InnerSize overlaps the
    // next cell.
    const float scale = Field::CellSize / CellTileDress::InnerSize;
    for (const auto& [pos, neighbors] : GetAllNeighborsData(field.Info())) {
        auto& tile = *Engine::GameObject::Create("Cell " + pos.ToString(), &board);
        const Engine::Vec2 at = field.GetCellWorldPos(pos);
        tile.SetLocalPosition({at.x, at.y, 0});
        tile.SetLocalScale({scale, scale, 1});
        Dress(tile, CellTileDress::For(pos, neighbors));
        const float inner = CellTileDress::InnerSize;
        auto& hint = AddSprite(tile, "HintFx", "cell/hint", {inner, inner}, {}, BoardOrder::Hint);
        hint.SetEnabled(false);
        auto& impact = AddSprite(tile, "ImpactFx", "fx/impact", {inner, inner}, {}, BoardOrder::Effect);
        // Hidden by alpha and left enabled, because ShowImpactFx changes only the alpha; the hint
        // is switched by its enabled flag instead.
        impact.SetAlpha(0);
        cells_[{pos.Col, pos.Row}] = {&tile, &hint, &impact};
    }
}

// On false `tile` is left as it was. An entry whose object reference is empty counts as no tile.
bool FieldCellsBuilder::TryGetCellBkgr(PositionInfo pos, Tile& tile) const {
    const auto found = cells_.find({pos.Col, pos.Row});
    if (found == cells_.end() || !found->second.object) return false;
    tile = found->second;
    return true;
}

void FieldCellsBuilder::ShowHint(PositionInfo pos, bool on) {
    Tile tile;
    if (TryGetCellBkgr(pos, tile) && tile.hint) tile.hint->SetEnabled(on);
}

void FieldCellsBuilder::ShowImpactFx(PositionInfo pos) {
    Tile tile;
    if (!TryGetCellBkgr(pos, tile) || !tile.impact) return;
    Engine::SpriteRenderer& flash = *tile.impact;
    // A fade still running from an earlier impact would go on pulling the alpha down, so it ends
    // before the flash restarts at 0.8.
    Engine::Tweens::Kill(flash);
    flash.SetAlpha(0.8f);
    Engine::Tweens::Fade(flash, 0, kImpactFlash);
}

}  // namespace Velmoran::Game::Match
