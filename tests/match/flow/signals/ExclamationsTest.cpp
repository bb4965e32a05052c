/*
 * Checks which popup is shown as the number of matched items changes during a move. A tier's index
 * in the list is also the index of its popup, and the recorder keeps the indexes in the order they
 * were shown.
 */
#include "match/flow/signals/Exclamations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/logging/LoggingTest.h"

namespace {

using ::testing::ElementsAre;
using Velmoran::Game::Match::Exclamations;
using Velmoran::Game::Match::IExclamationsView;
using Velmoran::State::MatchExclamationInfo;

// ShowPopup does not check the index against the count, so a call past the last popup would turn
// up in `shown`.
class RecordingPopups final : public IExclamationsView {
public:
    explicit RecordingPopups(int count) : count_(count) {}
    int PopupCount() const override { return count_; }
    void ShowPopup(int index) override { shown.push_back(index); }
    std::vector<int> shown;

private:
    int count_;
};

std::vector<MatchExclamationInfo> Tiers(std::initializer_list<int> counts) {
    std::vector<MatchExclamationInfo> tiers;
    for (int count : counts) tiers.push_back(MatchExclamationInfo{count});
    return tiers;
}

class ExclamationsTest : public Testing::LoggingTest {};

TEST_F(ExclamationsTest, AMoveShowsEachHigherTierOnceAndTheNextMoveStartsAfresh) {
    const auto tiers = Tiers({8, 12, 16});
    RecordingPopups popups(3);
    Exclamations exclamations(tiers, popups);

    // 5 reaches no tier and the first 13 shows index 1, passing over index 0. The second 13 and
    // the 9 are not higher, and 17 shows index 2. After the move completes, 13 shows index 1
    // again.
    for (int matched : {5, 13, 13, 9, 17}) exclamations.CheckCurrentExclamation(matched);
    exclamations.HandleMoveComplete();
    exclamations.CheckCurrentExclamation(13);

    EXPECT_THAT(popups.shown, ElementsAre(1, 2, 1));
}

TEST_F(ExclamationsTest, ATierWithoutACountQualifiesForAnyAndOneWithoutAPopupIsLogged) {
    const auto tiers = Tiers({-1, 8, 12});
    RecordingPopups popups(2);
    Exclamations exclamations(tiers, popups);

    exclamations.CheckCurrentExclamation(0);
    // 12 reaches index 2, but there are just two popups, 0 and 1. The error is logged and no lower
    // popup takes its place.
    exclamations.CheckCurrentExclamation(12);

    EXPECT_THAT(popups.shown, ElementsAre(0));
    EXPECT_EQ(ErrorsLogged("Can't found ExclamationPopup index: 2"), 1u);
}

}  // namespace
