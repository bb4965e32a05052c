#pragma once

namespace Quenzal::Utils {

// Makes the content loader and the bundle holder, each on an object that
// survives scene loads, unless they are there already. Builds with content
// bundles on make them once the runtime runs.
void AddContentBundles();

}  // namespace Quenzal::Utils
