/*
 * Fills an episode definition from its XML element; only the rewards pack is mandatory.
 */
#include "state/defs/story/EpisodesDefs.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

EpisodesDefs& EpisodesDefs::Load(pugi::xml_node element) {
    ReqStars = DefsXml::XmlUtils::GetAttrValue(element, "req_stars", ReqStars);
    Reward = DefsXml::LoadChild<Common::PriceInfo>(element, "reward");
    const pugi::xml_node rewards = DefsXml::XmlUtils::SelectSingleNode(element, "rewards");
    // The message names the episode by ID, which Load never reads: the constructor must have set
    // it.
    if (!rewards) throw DefsXml::XmlError("Defs. Episode '" + ID + "' has no rewards");
    RewardPack.Load(rewards);
    return *this;
}

}  // namespace Velmoran::State
