#pragma once
#include <functional>

namespace Testing {

// Kills a forked copy of the test at each step of the disk in turn, from the
// first to `steps`: `prepare` runs here before each kill, then the copy runs
// `act`, which calls `arm` where the steps start counting (killed at its end
// if no step fell after). `done(step)` reads here what the kill left: true
// when the change is whole, false when there is none of it (a part of it is
// the test's own failure). Fails unless both were seen, so the kills fell
// before and after the save.
//
//   ForEachKillPoint(24, [&] { FreshProfile(); }, [&](const auto& arm) { Open(); arm(); Collect(); },
//                    [&](int step) { ... return taken; });
using KilledAct = std::function<void(const std::function<void()>& arm)>;
void ForEachKillPoint(int steps, const std::function<void()>& prepare, const KilledAct& act,
                      const std::function<bool(int step)>& done);

}  // namespace Testing
