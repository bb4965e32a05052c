#pragma once
#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "common/SceneTypes.h"

namespace Quenzal::Common {

// Creating and replacing tween sequences, and a few ready-made item and click
// animations shared by windows, the board, the map and the tutorials. A
// sequence is always finished and killed before it is replaced, so two
// animations never fight over one object.
class TweenHelper {
public:
    // A new empty sequence; it starts playing on the next tween update.
    // `owner` names who asks and changes nothing.
    static Engine::SequenceHandle CreateSequence(const void* owner = nullptr);
    // Null in, null out. Otherwise finishes the sequence at once when
    // `complete` (the callbacks placed inside it run only `withCallbacks`),
    // kills it and returns null, to be stored over the old handle.
    static Engine::SequenceHandle ResetSequence(const Engine::SequenceHandle& seq, bool complete = true,
                                                bool withCallbacks = false);
    static Engine::SequenceHandle ReplaceSequence(const void* owner, const Engine::SequenceHandle& seq,
                                                  bool complete = true, bool withCallbacks = false);

    // Appends a move of `item` to `end`'s world position over speedScale x
    // 0.5 s (through `mid` on a Catmull-Rom curve when given) and, at the same
    // start, a scale to `end`'s local scale with out-elastic easing.
    static void SendItemTo(Engine::Sequence& seq, Engine::GameObject& item, const Engine::GameObject& end,
                           const Engine::GameObject* mid, float speedScale = 1);
    // The same move over 0.5 s, inserted at `delay`, without the scale.
    static void SendItemToInsert(Engine::Sequence& seq, Engine::GameObject& item, const Engine::GameObject& end,
                                 const Engine::GameObject* mid, float delay);
    // A reward burst: the object shows, rises by `height` over 1 s while it
    // shakes, fades out (with a canvas group) and deactivates.
    static void DoRewardEffect(Engine::GameObject& effect, float height);
    static Engine::SequenceHandle PlayClickAnimation(Engine::GameObject& target);
    // Before a new scene: playing tweens are reported, then every tween is
    // killed and memory is cleaned.
    static void CheckSequences(Velmoran::State::SceneTypes sceneType);
};

}  // namespace Quenzal::Common
