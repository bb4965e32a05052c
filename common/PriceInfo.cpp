/*
 * Stores a pair of currency amounts as XML attributes and derives new prices from it. Sums and
 * differences are taken in 64 bits and cut back to 32 by Wrap, whereas scaled amounts go through
 * ToInt, which holds them at the range's ends. Load is the exception to deriving: it overwrites
 * both amounts in place and returns the same object.
 */
#include "common/PriceInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::Common {
namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// A product beyond the int range is held at the range's end (and one that is
// not a number reads as 0) rather than being undefined.
int32_t ToInt(float value) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The largest int has no exact float form, so the limit is the next power of two, and the
    // check includes equality.
    constexpr float kTwoTo31 = 2147483648.0f;
    if (value >= kTwoTo31) return std::numeric_limits<int32_t>::max();
    if (value <= -kTwoTo31) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

PriceInfo& PriceInfo::Load(pugi::xml_node element) {
    soft_ = XmlUtils::GetAttrValue(element, "softCurrency", int32_t{0});
    hard_ = XmlUtils::GetAttrValue(element, "hardCurrency", int32_t{0});
    return *this;
}

void PriceInfo::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "softCurrency", soft_);
    XmlUtils::AddAttrValue(element, "hardCurrency", hard_);
}

PriceInfo PriceInfo::Max(int32_t softCurrency, int32_t hardCurrency) const {
    return {std::max(softCurrency, soft_), std::max(hardCurrency, hard_)};
}

// Rounding is toward negative infinity: 25 times 1.5 gives 37, but -25 times 1.5 gives -38.
// Amounts above 16777216 may already lose units on becoming floats.
PriceInfo PriceInfo::GetFloorMultiplication(float multiplier) const {
    return {ToInt(std::floor(static_cast<float>(soft_) * multiplier)),
            ToInt(std::floor(static_cast<float>(hard_) * multiplier))};
}

PriceInfo PriceInfo::GetCeilMultiplication(float multiplier) const {
    return {ToInt(std::ceil(static_cast<float>(soft_) * multiplier)),
            ToInt(std::ceil(static_cast<float>(hard_) * multiplier))};
}

PriceInfo operator+(const PriceInfo& a, const PriceInfo& b) {
    return {Wrap(int64_t{a.soft_} + b.soft_), Wrap(int64_t{a.hard_} + b.hard_)};
}

PriceInfo operator-(const PriceInfo& a, const PriceInfo& b) {
    return {Wrap(int64_t{a.soft_} - b.soft_), Wrap(int64_t{a.hard_} - b.hard_)};
}

std::string PriceInfo::ToString() const {
    std::string text = "(";
    text.append(std::to_string(soft_)).append(",").append(std::to_string(hard_)).append(")");
    return text;
}

std::size_t PriceInfo::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

}  // namespace Velmoran::State::Common
