#pragma once
#include <string>
#include <utility>

#include "core/xml/XmlRecords.h"
#include "common/OrderedDict.h"
#include "state/defs/DefsDict.h"
#include "state/defs/story/DialogueInfo.h"
#include "state/defs/story/DialogueState.h"

namespace Velmoran::State {

// Whether one dialogue has been shown.
struct DialogueProgress {
    std::string Id;
    DialogueState State = DialogueState::NOT_SHOWN;  // "state", by its exact name

    DialogueProgress() = default;
    explicit DialogueProgress(std::string id) : Id(std::move(id)) {}
};

namespace Dialogues {

// The element "dialogues": one child "dialogues" per dialogue, in the order
// the records were made.
struct State {
    OrderedDict<DialogueProgress> Progress;

    // A record without an id or of a dialogue `defined` does not hold is
    // dropped, logged; a missing or unknown "state" is NOT_SHOWN, logged.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<DialogueInfo>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Dialogues
}  // namespace Velmoran::State
