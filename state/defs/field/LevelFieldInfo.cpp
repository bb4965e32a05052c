/*
 * Reads a board shape's frame size, cells, entries and exits, each list from its own child name.
 * Id is not read here: it comes from the constructor, so build the record with its id before
 * loading.
 */
#include "state/defs/field/LevelFieldInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

LevelFieldInfo& LevelFieldInfo::Load(pugi::xml_node element) {
    Cols = DefsXml::XmlUtils::GetAttrValue(element, "cols", 0);
    Rows = DefsXml::XmlUtils::GetAttrValue(element, "rows", 0);
    Cells = DefsXml::LoadList<CellInfo>(element, "cell");
    Spawns = DefsXml::LoadPositions(element, "spawn");
    Destinations = DefsXml::LoadPositions(element, "destination");
    return *this;
}

}  // namespace Velmoran::State
