#pragma once
#include "app/content/CacheCleanUtility.h"

namespace Quenzal::Utils {

// Makes the content loader and the bundle holder, each on an object that
// survives scene loads, unless they are there already, and hands the loader
// the cache cleaner. Builds with content bundles on make them once the
// runtime runs.
void AddContentBundles(CacheCleanUtility& cleaner);

}  // namespace Quenzal::Utils
