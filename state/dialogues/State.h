#pragma once
#include <string>
#include <utility>

#include "core/xml/XmlRecords.h"
#include "common/OrderedDict.h"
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

    // A record without an id, or without a "state" naming a dialogue state,
    // raises XmlError.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Dialogues
}  // namespace Velmoran::State
