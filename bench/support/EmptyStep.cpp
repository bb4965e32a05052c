/*
 * Gives the virtual steps empty bodies, compiled apart from their callers.
 */
#include "bench/support/EmptyStep.h"

namespace Bench {

EmptyStep::~EmptyStep() = default;
void EmptyStep::Update() {}
void EmptyStep::LateUpdate() {}

}  // namespace Bench
