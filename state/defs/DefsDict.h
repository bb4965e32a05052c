#pragma once
#include "common/OrderedDict.h"

namespace Velmoran::State {

// A dictionary section of the definitions, in document order of each id's
// first appearance.
template <class T>
using DefsDict = OrderedDict<T>;

}  // namespace Velmoran::State
