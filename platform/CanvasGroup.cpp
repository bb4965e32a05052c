#include "platform/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace Engine
