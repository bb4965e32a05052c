#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <pugixml.hpp>

namespace Velmoran::State::Common {

// An amount in the game's two currencies: a price, a reward or the balance.
// The gold the player sees is the hard currency. Amounts are fixed when the
// price is built and may be negative; every derived price is a new value.
class PriceInfo {
public:
    PriceInfo() = default;
    PriceInfo(int32_t softCurrency, int32_t hardCurrency) : soft_(softCurrency), hard_(hardCurrency) {}

    static PriceInfo Zero() { return {}; }
    static PriceInfo FromSoftCurrency(int32_t value) { return {value, 0}; }
    static PriceInfo FromHardCurrency(int32_t value) { return {0, value}; }

    int32_t SoftCurrency() const { return soft_; }
    int32_t HardCurrency() const { return hard_; }

    // Reads "softCurrency" and "hardCurrency" (0 when missing or unparsable).
    PriceInfo& Load(pugi::xml_node element);
    void Save(pugi::xml_node element) const;

    bool IsZero() const { return soft_ == 0 && hard_ == 0; }
    bool IsEnough(const PriceInfo& other) const { return soft_ >= other.soft_ && hard_ >= other.hard_; }
    // Each amount raised to at least the given value.
    PriceInfo Max(int32_t softCurrency, int32_t hardCurrency) const;
    // Both amounts multiplied in single precision, rounded down / up.
    PriceInfo GetFloorMultiplication(float multiplier) const;
    PriceInfo GetCeilMultiplication(float multiplier) const;

    // Wrap around on overflow, never clamp.
    friend PriceInfo operator+(const PriceInfo& a, const PriceInfo& b);
    friend PriceInfo operator-(const PriceInfo& a, const PriceInfo& b);
    friend bool operator==(const PriceInfo&, const PriceInfo&) = default;

    // "(soft,hard)": a price of 150 gold prints as "(0,150)".
    std::string ToString() const;
    // The hash of the text form, so it agrees with equality.
    std::size_t GetHashCode() const;

private:
    int32_t soft_ = 0;
    int32_t hard_ = 0;
};

}  // namespace Velmoran::State::Common

template <>
struct std::hash<Velmoran::State::Common::PriceInfo> {
    std::size_t operator()(const Velmoran::State::Common::PriceInfo& p) const noexcept { return p.GetHashCode(); }
};
