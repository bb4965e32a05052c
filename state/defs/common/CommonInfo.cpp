/*
 * Fills the common game settings from one element, with two levels of strictness. Plain values,
 * lists and dictionaries fall back to defaults or stay empty when their element is absent, while
 * six sections must be present or the load stops with an error that names the missing one. The
 * definitions holder calls this only if the document has a common element, so without one the
 * required sections are not checked either.
 */
#include "state/defs/common/CommonInfo.h"

#include <string_view>

#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

// Turns a null lookup into an error at once, so the section readers below receive an existing
// element.
pugi::xml_node RequiredChild(pugi::xml_node element, std::string_view name) {
    pugi::xml_node child = XmlUtils::SelectSingleNode(element, name);
    if (!child) {
        throw DefsXml::XmlError("CommonInfo. Required element '" + std::string(name) + "' is missing in " +
                                DefsXml::Describe(element));
    }
    return child;
}

}  // namespace

CommonInfo& CommonInfo::Load(pugi::xml_node element) {
    MaxLives = XmlUtils::GetAttrValue(element, "max_lives", 0);
    // An absent element gives a newly made default, not the value this object held before.
    RestoreLiveTime = DefsXml::LoadChild<Quenzal::State::Common::TimeDelta>(element, "restore_live_time");
    StartBalance = DefsXml::LoadChild<Common::PriceInfo>(element, "start_balance");
    RestoreLivePrice = DefsXml::LoadChild<Common::PriceInfo>(element, "restore_live_price");
    // From here to the difficulty adjustment the order decides which missing section is reported,
    // as the first one throws.
    LevelRewards = LevelRewardsInfo::FromNode(RequiredChild(element, "level_rewards"));
    FortuneWheel = FortuneWheelInfo::FromNode(RequiredChild(element, "fortune_wheel"));
    WinStreak = WinStreakInfo::FromNode(RequiredChild(element, "win_streak"));
    PiggyBank = PiggyBankInfo::FromNode(RequiredChild(element, "piggy_bank"));
    WelcomeBack = WelcomeBackInfo::FromNode(RequiredChild(element, "welcome_back"));
    DifficultyAdjustment = DifficultyAdjustmentInfo::FromNode(RequiredChild(element, "difficulty_adjustment"));
    ExperimentalFeatures = DefsXml::LoadChild<ExperimentalFeaturesInfo>(element, "experimental_features");
    MatchExclamations = DefsXml::LoadList<MatchExclamationInfo>(element, "match_exclamations", "exclamation");
    // The order of the elements is kept, and each needs a non-empty id.
    AnomaliesBreakOrder = DefsXml::LoadIds(element, "anomalies_break_order", "anomaly");
    FieldItems = DefsXml::LoadDict<FieldItemInfo>(element, "field_items", "item",
                                                  [](const std::string& id, int) { return FieldItemInfo(id); });
    Anomalies = DefsXml::LoadDict<AnomalyInfo>(element, "anomalies", "anomaly",
                                               [](const std::string& id, int) { return AnomalyInfo(id); });
    UnlimitedLivesVariants =
        DefsXml::LoadList<UnlimitedLivesInfo>(element, "unlimited_lives_variants", "unlimited_lives_offer");
    return *this;
}

}  // namespace Velmoran::State
