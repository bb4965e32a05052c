/*
 * Checks a price made of a soft and a hard amount: reading and saving XML attributes, arithmetic,
 * affordability, scaling by a factor, text, equality and hashing. The two amounts are handled
 * independently in the arithmetic, while affordability and equality need both to agree. Sums wrap
 * at the 32-bit limits, but scaled amounts are held at them, and the cases keep these two
 * behaviours apart.
 */
#include "common/PriceInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <unordered_set>

#include <pugixml.hpp>

namespace {

using Velmoran::State::Common::PriceInfo;

// Returns the price by value, since the document it is read from ends with this call.
PriceInfo Parse(const char* xml) {
    pugi::xml_document document;
    document.load_string(xml);
    return PriceInfo().Load(document.first_child());
}

TEST(PriceInfoTest, LoadsAmountsAndTakesZeroForWhatDoesNotParse) {
    EXPECT_EQ(Parse(R"(<p softCurrency="x" hardCurrency="25"/>)"), PriceInfo(0, 25));
    // Spaces around the number and a comma between thousands are accepted, so " 1,000 " reads as
    // 1000, and negative amounts are kept.
    EXPECT_EQ(Parse(R"(<p softCurrency="-3" hardCurrency=" 1,000 "/>)"), PriceInfo(-3, 1000));
    EXPECT_EQ(Parse("<p/>"), PriceInfo::Zero());
}

TEST(PriceInfoTest, SavesSoftThenHardAndReadsBack) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("price");
    PriceInfo(7, -150).Save(element);
    EXPECT_STREQ(element.first_attribute().name(), "softCurrency");
    EXPECT_STREQ(element.first_attribute().value(), "7");
    EXPECT_STREQ(element.attribute("hardCurrency").value(), "-150");
    EXPECT_EQ(PriceInfo().Load(element), PriceInfo(7, -150));
}

TEST(PriceInfoTest, ArithmeticNeitherClampsNorOverflows) {
    EXPECT_EQ(PriceInfo(0, 10) - PriceInfo(0, 15), PriceInfo(0, -5));
    EXPECT_EQ(PriceInfo(1, 2) + PriceInfo(10, 20), PriceInfo(11, 22));
    // 2147483647 + 1 wraps to the int minimum; the expected value is written as a subtraction
    // because the literal 2147483648 does not fit an int.
    EXPECT_EQ(PriceInfo(0, 2147483647) + PriceInfo::FromHardCurrency(1), PriceInfo(0, -2147483647 - 1));
    // The larger value is taken per amount: 5 over 3 for soft, 2 over 0 for hard.
    EXPECT_EQ(PriceInfo(3, 2).Max(5, 0), PriceInfo(5, 2));
    EXPECT_EQ(PriceInfo::FromSoftCurrency(4), PriceInfo(4, 0));
    EXPECT_TRUE(PriceInfo().IsZero());
    EXPECT_FALSE(PriceInfo(0, 1).IsZero());
}

TEST(PriceInfoTest, IsEnoughNeedsBothAmounts) {
    EXPECT_FALSE(PriceInfo(0, 10).IsEnough(PriceInfo(0, 15)));
    EXPECT_TRUE(PriceInfo(0, 10).IsEnough(PriceInfo(0, 10)));
    // A surplus of 100 hard cannot pay for 1 missing soft.
    EXPECT_FALSE(PriceInfo(0, 100).IsEnough(PriceInfo(1, 0)));
}

TEST(PriceInfoTest, MultiplicationRoundsDownOrUp) {
    EXPECT_EQ(PriceInfo(0, 7).GetFloorMultiplication(1.5f), PriceInfo(0, 10));
    EXPECT_EQ(PriceInfo(0, 7).GetCeilMultiplication(1.5f), PriceInfo(0, 11));
    // -7 x 0.5 is -3.5: the floor goes away from zero to -4 and the ceiling below goes to -3, so
    // neither is a plain truncation.
    EXPECT_EQ(PriceInfo(-7, 4).GetFloorMultiplication(0.5f), PriceInfo(-4, 2));
    EXPECT_EQ(PriceInfo(-7, 4).GetCeilMultiplication(0.5f), PriceInfo(-3, 2));
    // A product past the int range is held at its end.
    EXPECT_EQ(PriceInfo(0, 2000000000).GetCeilMultiplication(2.0f).HardCurrency(), 2147483647);
    EXPECT_EQ(PriceInfo(-2000000000, 0).GetFloorMultiplication(2.0f).SoftCurrency(), -2147483647 - 1);
    // The largest amount times one reaches 2^31 in single precision: still the int maximum.
    EXPECT_EQ(PriceInfo(0, 2147483647).GetFloorMultiplication(1.0f).HardCurrency(), 2147483647);
}

TEST(PriceInfoTest, TextEqualityAndHashAgree) {
    EXPECT_EQ(PriceInfo(0, 150).ToString(), "(0,150)");
    EXPECT_EQ(PriceInfo(-1, 2).ToString(), "(-1,2)");
    EXPECT_EQ(PriceInfo(1, 2).GetHashCode(), PriceInfo(1, 2).GetHashCode());
    EXPECT_NE(PriceInfo(1, 2), PriceInfo(2, 1));
    // The set drops the repeated price only if equal prices also hash alike.
    const std::unordered_set<PriceInfo> set{PriceInfo(1, 2), PriceInfo(1, 2), PriceInfo(2, 1)};
    EXPECT_EQ(set.size(), 2u);
    // An absent price equals only another absent one.
    EXPECT_NE(std::optional<PriceInfo>(PriceInfo()), std::optional<PriceInfo>());
    EXPECT_EQ(std::optional<PriceInfo>(), std::optional<PriceInfo>());
}

}  // namespace
