#include "state/tutorial/State.h"

#include <string>

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlLists.h"

namespace Velmoran::State::Tutorial {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

void LogBroken(const std::string& what) { Log::TraceError(LogTag::Tutorial, "Tutorial save: " + what); }

}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    if (XmlUtils::HasAttrValue(node, "analitics_id") && !XmlUtils::TryGetAttrValue(node, "analitics_id", AnaliticsId)) {
        AnaliticsId = -1;
        LogBroken("\"analitics_id\" is no number; the funnel starts anew");
    }
    XmlUtils::Detail::ForEachChild(node, "tutorial", [&](XmlUtils::XmlElement child) {
        std::string id;
        if (!XmlUtils::TryGetAttrValue(child, "id", id) || id.empty()) {
            LogBroken("an entry without \"id\" is dropped");
            return;
        }
        TutorialState record;
        if (XmlUtils::HasAttrValue(child, "value") && !XmlUtils::TryGetAttrValue(child, "value", record.IsFinished))
            LogBroken("'" + id + "' has no readable \"value\"; it is not finished");
        Tutorials.Set(id, record);
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "analitics_id", AnaliticsId);
    for (const auto& [id, record] : Tutorials) {
        XmlUtils::XmlElement child = elem.append_child("tutorial");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", record.IsFinished);
    }
}

}  // namespace Velmoran::State::Tutorial
