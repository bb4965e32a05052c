/*
 * Plays a drag as a press, evenly spaced moves and a release: from 0 to 10 in 4 steps it moves to
 * 2.5, 5, 7.5 and 10.
 */
#include "platform/InputSource.h"

namespace Engine {

void NullInputSource::Drag(Vec2 from, Vec2 to, int steps, int finger) {
    Press(from, finger);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps), finger);
    Release(to, finger);
}

}  // namespace Engine
