#pragma once
#include <array>
#include <span>

#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The cells of one match, at most a row plus a column of the largest board.
class MatchCells {
public:
    static constexpr int Capacity = 64;

    void Clear() { count_ = 0; }
    void Add(State::Common::PositionInfo pos) { cells_[static_cast<std::size_t>(count_++)] = pos; }
    int Count() const { return count_; }
    bool Contains(State::Common::PositionInfo pos) const {
        for (int i = 0; i < count_; ++i)
            if (cells_[static_cast<std::size_t>(i)] == pos) return true;
        return false;
    }
    std::span<const State::Common::PositionInfo> Cells() const { return {cells_.data(), static_cast<std::size_t>(count_)}; }
    auto begin() const { return Cells().begin(); }
    auto end() const { return Cells().end(); }

private:
    std::array<State::Common::PositionInfo, Capacity> cells_{};
    int count_ = 0;
};

}  // namespace Velmoran::Game::Match
