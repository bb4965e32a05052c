#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace Quenzal::Utils {

// An authoring check on a scene object meant to make a sound: it reports an
// object without an audio source, a source without a mixer group or one
// without a clip. The kinds it carries name what makes the sound and how.
class AudioChecker : public Engine::ClonableComponent<AudioChecker> {
public:
    enum class SourceTypes : std::int32_t {
        Cup = 0, Plate = 1, Paper = 2, Sauce = 3, Order = 4, Garbage = 5, Default = 6, Soup = 7,
        Buns = 8, Fried = 9, Ingredient = 10, Berries = 11, Catsup = 12, Syrup = 13, Flavoring = 14,
    };
    enum class AudioTypes : std::int32_t { BeginDrag = 0, EndDrag = 1, Drop = 2, BeginFry = 3, Fry = 4, Ready = 5, Overcook = 6 };

    SourceTypes SourceType = SourceTypes::Default;
    AudioTypes AudioType = AudioTypes::BeginDrag;

protected:
    void OnBegin() override;
};

}  // namespace Quenzal::Utils
