/*
 * Turns the definitions document into one holder: it obtains the XML, finds the root, fills each
 * section from its own child element and finally walks the whole tree for the longest unlimited
 * span. The sections do not depend on each other, but that last pass needs the boosters already
 * loaded. Failures differ by stage: no document throws, a document without a root gives a holder
 * with default values, and a record that throws ends the load.
 */
#include "state/defs/DefsHolder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/config/VelmoranConfigs.h"
#include "core/xml/XmlDocuments.h"
#include "state/defs/DefsXml.h"
#include "state/defs/economy/SingleRewardItemInfo.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

// Dictionary records that take their id when they are made.
template <class T>
auto WithId() {
    // Adapts a record's id constructor to the two-argument call that the dictionary loader makes,
    // dropping the index.
    return [](const std::string& id, int) { return T(id); };
}

// A build constant picks the source, so the bundled asset is no fallback when a remote load fails.
// The function is not a template, so both branches have to compile whichever way the constant is
// set.
std::unique_ptr<pugi::xml_document> LoadDocument() {
    if constexpr (Configs::UseRemoteDefs) return XmlUtils::LoadXmlDocumentFromUrl(Configs::RemoteDefsUrl());
    return XmlUtils::LoadXmlDocumentFromAssets("Configs/Defs");
}

using Quenzal::State::Common::TimeDelta;

// The unlimited span one reward grants; zero for the other kinds.
TimeDelta UnlimitedSpanOf(const SingleRewardItemInfo& reward) {
    using Game::Rewards::RewardType;
    constexpr std::int64_t kMinuteMs = 60 * 1000;
    // A negative count becomes 0, and 64 bits keep the products below from overflowing: 1000 hours
    // are 1000 * 60 * 60,000 = 3,600,000,000 ms, too much for a 32-bit int.
    const std::int64_t count = std::max(reward.Count, 0);
    switch (reward.RewardType) {
        // This kind counts hours and the ones below count minutes: a count of 2 gives 7,200,000 ms
        // here but 120,000 ms there.
        case RewardType::UNLIMITED_LIVES: return TimeDelta::FromMsLong(count * 60 * kMinuteMs);
        case RewardType::UNLIMITED_LIVES_MINUTES:
        case RewardType::UNLIMITED_BOMBS_MINUTES:
        case RewardType::UNLIMITED_ROCKETS_MINUTES:
        case RewardType::UNLIMITED_LAMPS_MINUTES: return TimeDelta::FromMsLong(count * kMinuteMs);
        default: return TimeDelta::Zero;
    }
}

// Every element below `root` with a "reward_type" is one reward, whichever
// list holds it. A walk without recursion, so that depth costs no stack.
template <class Visit>
void ForEachReward(pugi::xml_node root, const Visit& visit) {
    // Visits a node, then goes down to its first child, or else climbs to the nearest ancestor
    // that has a next sibling. With a(b) and c below the root, the order is a, b, c; the climb
    // from c ends at the root and stops the loop. The root itself is not visited.
    for (pugi::xml_node node = root.first_child(); node && node != root;) {
        if (node.type() == pugi::node_element && node.attribute("reward_type")) visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Stepping on from the root would leave the subtree, so a climb that reached it keeps the
        // node there for the loop condition to see.
        if (node != root) node = node.next_sibling();
    }
}

// Takes the maximum over two sources, since a booster's opening span comes from its loaded record
// and not from a reward element. The result is zero when neither grants anything.
TimeDelta LongestUnlimitedGrantIn(pugi::xml_node root, const DefsDict<BoosterInfo>& boosters) {
    TimeDelta longest = TimeDelta::Zero;
    ForEachReward(root, [&longest](pugi::xml_node reward) {
        longest = std::max(longest, UnlimitedSpanOf(SingleRewardItemInfo::FromNode(reward)));
    });
    for (const auto& [name, booster] : boosters) longest = std::max(longest, booster.StartUnlimitedTime);
    return longest;
}

}  // namespace

std::unique_ptr<DefsHolder> DefsHolder::CreateFromAssets() {
    // The document is freed when this function returns, so no record may keep an XML node from it.
    const auto document = LoadDocument();
    if (!document) throw std::runtime_error("DefsHolder. Can't load assets defs!");
    return CreateFromDocument(*document);
}

std::unique_ptr<DefsHolder> DefsHolder::CreateFromDocument(const pugi::xml_document& document) {
    auto holder = std::make_unique<DefsHolder>();
    // Without a root the caller still gets a holder, not null, with its lists and dictionaries
    // empty.
    if (pugi::xml_node root = XmlUtils::SelectSingleNode(document, "root")) holder->Load(root);
    return holder;
}

// Each section is assigned whole, so a second load replaces the earlier contents instead of adding
// to them. If a section throws, the ones before it are already replaced and the ones after it are
// untouched.
DefsHolder& DefsHolder::Load(pugi::xml_node root) {
    Version = XmlUtils::GetAttrValue(root, "version", "");
    Common = DefsXml::LoadChild<CommonInfo>(root, "common");
    Levels = DefsXml::LoadList<LevelInfo>(root, "levels", "level");
    LevelScenes = DefsXml::LoadDict<LevelSceneInfo>(root, "level_scenes", "level_scene", WithId<LevelSceneInfo>());
    Fields = DefsXml::LoadDict<LevelFieldInfo>(root, "fields", "field", WithId<LevelFieldInfo>());
    MapQuests = DefsXml::LoadDict<QuestInfo>(root, "map_quests", "quest", WithId<QuestInfo>());
    Maps = DefsXml::LoadDict<MapDataInfo>(root, "maps", "map", WithId<MapDataInfo>());
    Purchases = DefsXml::LoadDict<PurchaseInfo>(root, "purchases", "purchase", WithId<PurchaseInfo>());
    // Tutorials also take their index among the tutorial elements. For the ids a, b, a the final
    // record of a has index 2, though it keeps the first place in the dictionary.
    Tutorials = DefsXml::LoadDict<TutorialInfo>(
        root, "tutorials", "tutorial", [](const std::string& id, int index) { return TutorialInfo(id, index); });
    Boosters = DefsXml::LoadDict<BoosterInfo>(root, "boosters", "booster", WithId<BoosterInfo>());
    // Reads the same parent element as the line above; the child name alone separates sets from
    // single boosters.
    BoosterSets = DefsXml::LoadDict<BoosterSetInfo>(root, "boosters", "booster_set", WithId<BoosterSetInfo>());
    RewardPacks =
        DefsXml::LoadDict<RewardPackItemInfo>(root, "daily_rewards_packs", "rewards", WithId<RewardPackItemInfo>());
    DialogueCharacters =
        DefsXml::LoadDict<DialogueCharacterInfo>(root, "characters", "character", WithId<DialogueCharacterInfo>());
    Dialogues = DefsXml::LoadDict<DialogueInfo>(root, "dialogues", "dialogue", WithId<DialogueInfo>());
    RateUs = DefsXml::LoadChild<RateUsInfo>(root, "rate_us");
    MapButtonsInfo = DefsXml::LoadChild<MapElementsInfo>(root, "map_elements");
    WitchCinemaVariants = DefsXml::LoadList<WitchCinemaInfo>(root, "witch_cinema_variants", "witch_cinema");
    // Inside the holder the member's name hides the type of the same name, hence the namespace
    // qualifier here and on similar lines below.
    ChestInfo = DefsXml::LoadChild<State::ChestInfo>(root, "map_chests");
    MapPetsInfo = DefsXml::LoadChild<MapPetDefs>(root, "map_pets");
    TaksInfo = DefsXml::LoadDict<TaskInfo>(root, "tasks", "task", WithId<TaskInfo>());
    OffersInfo = DefsXml::LoadDict<OfferInfo>(root, "offers", "offer", WithId<OfferInfo>());
    AdsInfo = DefsXml::LoadChild<State::AdsInfo>(root, "ads");
    DailyTasksDefs = DefsXml::LoadChild<State::DailyTasksDefs>(root, "daily_tasks");
    EpisodesDefs = DefsXml::LoadDict<State::EpisodesDefs>(root, "episodes_rewards", "episode",
                                                          WithId<State::EpisodesDefs>());
    DailyRewardsInfo = DefsXml::LoadChild<State::DailyRewardsInfo>(root, "daily_rewards");
    TrippleOfferInfo = DefsXml::LoadChild<State::TrippleOfferInfo>(root, "tripple_offer");
    DailyOffer = DefsXml::LoadChild<DailyOfferDefs>(root, "daily_offer");
    // Must stay after the boosters are loaded, or their opening spans would be left out.
    LongestUnlimitedGrant = LongestUnlimitedGrantIn(root, Boosters);
    return *this;
}

}  // namespace Velmoran::State
