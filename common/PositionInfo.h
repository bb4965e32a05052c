#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "platform/Vector.h"

namespace Velmoran::State::Common {

// A 2D vector of integer coordinates "x" and "y" (a board offset or a cell
// vector of the engine).
template <class V>
concept IntegerVector2 = requires(const V& v) {
    requires std::integral<std::remove_cvref_t<decltype(v.x)>>;
    requires std::integral<std::remove_cvref_t<decltype(v.y)>>;
};

// A cell coordinate on the board: columns count from the left, rows from the
// bottom (a larger Row is higher on the screen).
struct PositionInfo {
    // What a coordinate reads as when its attribute is missing or unparsable:
    // no board cell has it, so an incomplete element lands off the board.
    static constexpr int32_t Missing = std::numeric_limits<int32_t>::min();

    int32_t Col = 0;
    int32_t Row = 0;

    constexpr PositionInfo() = default;
    constexpr PositionInfo(int32_t col, int32_t row) : Col(col), Row(row) {}
    constexpr PositionInfo(std::pair<int32_t, int32_t> colRow) : Col(colRow.first), Row(colRow.second) {}
    explicit PositionInfo(pugi::xml_node element);

    static PositionInfo FromNode(pugi::xml_node element) { return PositionInfo(element); }
    // Present only when the element exists and both coordinates parse.
    static std::optional<PositionInfo> NullableFromNode(pugi::xml_node element);
    void Save(pugi::xml_node element) const;

    // Manhattan distance.
    int32_t DistanceTo(const PositionInfo& other) const;
    // Orthogonal neighbour; diagonal cells are not neighbours.
    bool IsValidNearby(const PositionInfo& other) const { return DistanceTo(other) == 1; }

    bool Equals(const PositionInfo& other) const { return *this == other; }
    friend constexpr bool operator==(const PositionInfo&, const PositionInfo&) = default;

    // Col shifted left by ((Row + 16) & 31) bits in 32 bits: every position of
    // column 0 hashes to 0, so keyed maps rely on equality to tell them apart.
    int32_t GetHashCode() const;
    std::string ToString() const;

    explicit operator Engine::Vec2() const { return {static_cast<float>(Col), static_cast<float>(Row)}; }
    // x = Col, y = Row.
    template <IntegerVector2 V>
    operator V() const {
        V vector{};
        vector.x = Col;
        vector.y = Row;
        return vector;
    }

    // Moved by an offset in 32-bit wrap-around, so a position read as missing
    // moves without overflow and stays off the board.
    template <IntegerVector2 V>
    friend PositionInfo operator+(const PositionInfo& p, const V& offset) {
        return {WrapAdd(p.Col, static_cast<int32_t>(offset.x)), WrapAdd(p.Row, static_cast<int32_t>(offset.y))};
    }
    template <IntegerVector2 V>
    friend PositionInfo operator-(const PositionInfo& p, const V& offset) {
        return {WrapAdd(p.Col, WrapNegate(static_cast<int32_t>(offset.x))),
                WrapAdd(p.Row, WrapNegate(static_cast<int32_t>(offset.y)))};
    }

private:
    static constexpr int32_t WrapAdd(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static constexpr int32_t WrapNegate(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
};

}  // namespace Velmoran::State::Common

template <>
struct std::hash<Velmoran::State::Common::PositionInfo> {
    std::size_t operator()(const Velmoran::State::Common::PositionInfo& p) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(p.GetHashCode()));
    }
};
