#include "match/rules/blockers/CellBlockerKind.h"

#include <array>

namespace Velmoran::Game::Match {

namespace {

// One row per kind, in the enum's order:
//   M I FT FF | TM NM NC P U | cTM cNM cEX | SM SP
CellBlockerFlags Row(const char (&bits)[15]) {
    CellBlockerFlags f;
    bool* fields[] = {&f.CanMatchOnRegion,      &f.CanInsertOnRegion,     &f.CanFallToRegion,
                      &f.CanFallFromRegion,     &f.IsTouchableByThisMatch, &f.IsTouchableByNearMatch,
                      &f.IsTouchableByNearClear, &f.IsTouchableByPowerup,  &f.IsTouchableByUnlock,
                      &f.IsConsumeThisMatch,    &f.IsConsumeNearMatch,    &f.IsConsumeExplosion,
                      &f.IsSpreadsByMatch,      &f.IsSpreadsByPowerup};
    for (int i = 0; i < 14; ++i) *fields[i] = bits[i] == '1';
    return f;
}

const std::array<CellBlockerTraits, 12> Traits = {{
    //   M I FT FF TM NM NC P U cTM cNM cEX SM SP
    {Row("11110000100000")},                                  // Bear: reached only by unlocking
    {Row("00000101000100")},                                  // Box
    {Row("00000101000000"), BreakDelay::None, true, true},    // Candy: shakes
    {Row("10101001011100"), BreakDelay::None, true, false},   // Chain: denies
    {Row("00000000100000")},                                  // Chest (open): reached only by unlocking
    {Row("00000101011100")},                                  // ChestClosed
    {Row("00000001011100")},                                  // ChestLocked
    {Row("11111001000000")},                                  // Dirty
    {Row("00000111010100")},                                  // Ice: the one kind hit by a neighbouring clear
    {Row("11111001000000"), BreakDelay::Drawn, false, true},  // Jelly
    {Row("11111001000000"), BreakDelay::Drawn},               // Leaf
    {Row("11110000000011")},                                  // Yarn: never hit, only spreads
}};

}  // namespace

const CellBlockerTraits& TraitsOf(CellBlockerKind kind) { return Traits[static_cast<std::size_t>(kind)]; }

}  // namespace Velmoran::Game::Match
