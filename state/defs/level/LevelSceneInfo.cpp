/*
 * Reads the scene name and the background ids; Id is left alone, because the constructor takes it.
 */
#include "state/defs/level/LevelSceneInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

LevelSceneInfo& LevelSceneInfo::Load(pugi::xml_node element) {
    SceneName = DefsXml::XmlUtils::GetAttrValue(element, "scene_name", "");
    BackgroundVariants = DefsXml::LoadIds(element, "variants", "background");
    return *this;
}

}  // namespace Velmoran::State
