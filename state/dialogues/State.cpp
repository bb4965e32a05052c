#include "state/dialogues/State.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"
#include "core/xml/XmlLists.h"

namespace Velmoran::State::Dialogues {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    XmlUtils::Detail::ForEachChild(node, "dialogues", [&](XmlUtils::XmlElement child) {
        DialogueProgress record(XmlUtils::GetNotEmptyStringAttr(child, "id"));
        if (!XmlUtils::TryGetAttrValue(child, "state", record.State))
            throw XmlUtils::XmlError("Dialogue '" + record.Id + "' has no known state");
        const std::string id = record.Id;
        Progress.Set(id, std::move(record));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : Progress) {
        XmlUtils::XmlElement child = elem.append_child("dialogues");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "state", record.State);
    }
}

}  // namespace Velmoran::State::Dialogues
