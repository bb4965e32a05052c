#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/DefsDict.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/economy/BoosterInfo.h"
#include "state/defs/economy/BoosterSetInfo.h"
#include "state/defs/economy/ChestInfo.h"
#include "state/defs/economy/DailyOfferDefs.h"
#include "state/defs/economy/DailyTasksDefs.h"
#include "state/defs/economy/OfferInfo.h"
#include "state/defs/economy/PurchaseInfo.h"
#include "state/defs/economy/RateUsInfo.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/TrippleOfferInfo.h"
#include "state/defs/field/LevelFieldInfo.h"
#include "state/defs/level/LevelInfo.h"
#include "state/defs/level/LevelSceneInfo.h"
#include "state/defs/map/DailyRewardsInfo.h"
#include "state/defs/map/MapDataInfo.h"
#include "state/defs/map/MapElementsInfo.h"
#include "state/defs/map/MapPetDefs.h"
#include "state/defs/map/QuestInfo.h"
#include "state/defs/services/AdsInfo.h"
#include "state/defs/services/WitchCinemaInfo.h"
#include "state/defs/story/DialogueCharacterInfo.h"
#include "state/defs/story/DialogueInfo.h"
#include "state/defs/story/EpisodesDefs.h"
#include "state/defs/story/TaskInfo.h"
#include "state/defs/tutorial/TutorialInfo.h"

namespace Velmoran::State {

// The whole definitions document as one graph, read once and never changed.
// Every section below is a direct child of the document's "root": a single
// element, a list "parent/child" or a dictionary "parent/child" by "id"
// (only the first parent element of a name is read).
struct DefsHolder {
    std::string Version;                                   // attribute "version" of the root
    CommonInfo Common;                                     // "common"
    std::vector<LevelInfo> Levels;                         // "levels" / "level"
    DefsDict<LevelSceneInfo> LevelScenes;                  // "level_scenes" / "level_scene"
    DefsDict<LevelFieldInfo> Fields;                       // "fields" / "field"
    DefsDict<PurchaseInfo> Purchases;                      // "purchases" / "purchase"
    DefsDict<TutorialInfo> Tutorials;                      // "tutorials" / "tutorial"
    DefsDict<QuestInfo> MapQuests;                         // "map_quests" / "quest"
    DefsDict<MapDataInfo> Maps;                            // "maps" / "map"
    DefsDict<BoosterInfo> Boosters;                        // "boosters" / "booster"
    DefsDict<BoosterSetInfo> BoosterSets;                  // "boosters" / "booster_set"
    DefsDict<RewardPackItemInfo> RewardPacks;              // "daily_rewards_packs" / "rewards"
    DefsDict<DialogueCharacterInfo> DialogueCharacters;    // "characters" / "character"
    DefsDict<DialogueInfo> Dialogues;                      // "dialogues" / "dialogue"
    RateUsInfo RateUs;                                     // "rate_us"
    MapElementsInfo MapButtonsInfo;                        // "map_elements"
    std::vector<WitchCinemaInfo> WitchCinemaVariants;      // "witch_cinema_variants" / "witch_cinema"
    State::ChestInfo ChestInfo;                            // "map_chests"
    MapPetDefs MapPetsInfo;                                // "map_pets"
    DefsDict<TaskInfo> TaksInfo;                           // "tasks" / "task"
    DefsDict<OfferInfo> OffersInfo;                        // "offers" / "offer"
    State::AdsInfo AdsInfo;                                // "ads"
    State::DailyTasksDefs DailyTasksDefs;                  // "daily_tasks"
    DefsDict<State::EpisodesDefs> EpisodesDefs;            // "episodes_rewards" / "episode"
    State::DailyRewardsInfo DailyRewardsInfo;              // "daily_rewards"
    State::TrippleOfferInfo TrippleOfferInfo;              // "tripple_offer"
    DailyOfferDefs DailyOffer;                             // "daily_offer"
    // The longest unlimited span (lives or a booster) that one reward or
    // one booster's opening anywhere in the document grants.
    Quenzal::State::Common::TimeDelta LongestUnlimitedGrant;

    // The resource "Configs/Defs" (or the remote copy when the build asks for
    // it). A missing, empty or malformed resource throws
    // "DefsHolder. Can't load assets defs!".
    static std::unique_ptr<DefsHolder> CreateFromAssets();
    // From a parsed document: its first "root" child, or nothing without one.
    static std::unique_ptr<DefsHolder> CreateFromDocument(const pugi::xml_document& document);

    // Reads the sections in the document's order. A record that cannot read
    // itself throws (std::exception) and the load stops.
    DefsHolder& Load(pugi::xml_node root);
};

}  // namespace Velmoran::State
