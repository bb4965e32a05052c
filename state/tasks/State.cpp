#include "state/tasks/State.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"
#include "core/xml/XmlLists.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Task {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    XmlUtils::Detail::ForEachChild(node, "reward_received", [&](XmlUtils::XmlElement child) {
        TaskProgress record(XmlUtils::GetNotEmptyStringAttr(child, "id"));
        if (XmlUtils::HasAttrValue(child, "state") && !XmlUtils::TryGetAttrValue(child, "state", record.State))
            throw XmlUtils::XmlError("Task '" + record.Id + "' has an unknown state '" +
                                     child.attribute("state").value() + "'");
        record.ReceivedStars = ReadSavedAttr(child, "stars", 0, "Task.State");
        const std::string id = record.Id;
        Progress.Set(id, std::move(record));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : Progress) {
        XmlUtils::XmlElement child = elem.append_child("reward_received");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "state", record.State);
        XmlUtils::AddAttrValue(child, "stars", record.ReceivedStars);
    }
}

}  // namespace Velmoran::State::Task
