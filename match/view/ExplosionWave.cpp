/*
 * Works out how the cells around a blast are pushed outwards, then places those pushes on a real
 * board. Around builds the list once, in offsets from the centre, so ApplyOnField can shift the
 * same list to different centres, leaving out cells the field lacks and adding AddDelay to each
 * delay.
 */
#include "match/view/ExplosionWave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match/model/Field.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {

bool Contains(std::span<const PositionInfo> region, PositionInfo pos) {
    return std::find(region.begin(), region.end(), pos) != region.end();
}

// The push a cell gets from the region cells around it; none when it touches none.
Engine::Vec2 PushOnto(std::span<const PositionInfo> region, PositionInfo pos) {
    Engine::Vec2 force{};
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if ((dc == 0 && dr == 0) || !Contains(region, {pos.Col - dc, pos.Row - dr})) continue;
            const bool side = dc == 0 || dr == 0;
            const float length = side ? 1.0f : std::sqrt(2.0f);
            // The step (1, 1) is sqrt(2) long, so dividing by the length makes a corner push 50
            // strong in total, about 35.4 on each axis.
            const float amount = (side ? ExplosionWave::SideForce : ExplosionWave::CornerForce) / length;
            force = force + Engine::Vec2{static_cast<float>(dc), static_cast<float>(dr)} * amount;
        }
    return force;
}

}  // namespace

ExplosionWave ExplosionWave::Around(std::span<const PositionInfo> region) {
    ExplosionWave wave;
    std::vector<PositionInfo> seen;
    for (PositionInfo cell : region)
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const PositionInfo pos{cell.Col + dc, cell.Row + dr};
                // Adjacent region cells share outer cells; each is taken once, since PushOnto
                // already sums over the whole region.
                if (Contains(region, pos) || Contains(seen, pos)) continue;
                seen.push_back(pos);
                // A diagonal step counts as one: offset (2, -1) is 2 away and waits 0.06 s.
                const float distance = static_cast<float>(std::max(std::abs(pos.Col), std::abs(pos.Row)));
                wave.Forces.push_back({pos, PushOnto(region, pos), distance * DelayPerCell});
            }
    return wave;
}

void ExplosionWave::ApplyOnField(PositionInfo center, const Field& field, std::vector<CellPush>& result) const {
    result.clear();
    for (const ExplosionForce& force : Forces) {
        const PositionInfo pos{center.Col + force.Offset.Col, center.Row + force.Offset.Row};
        if (field.HasWayCell(pos)) result.push_back({pos, force.Value, force.Delay + AddDelay});
    }
}

}  // namespace Velmoran::Game::Match
