#pragma once
#include "core/xml/XmlRecords.h"
#include "common/OrderedDict.h"
#include "state/defs/DefsDict.h"
#include "state/defs/tutorial/TutorialInfo.h"

namespace Velmoran::State::Tutorial {

// Whether one tutorial has been saved as finished.
struct TutorialState {
    bool IsFinished = false;
};

// The element "tutorial": "analitics_id" and one child "tutorial" ("id",
// "value") per tutorial that was ever asked to begin or marked finished.
struct State {
    OrderedDict<TutorialState> Tutorials;
    int AnaliticsId = -1;  // the funnel position; -1 for a new player

    // A broken element keeps what reads: an unreadable "analitics_id" is -1,
    // an unreadable "value" false, and a child without an "id" or of a
    // tutorial `defined` does not hold is dropped, each with a logged error.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<TutorialInfo>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Tutorial
