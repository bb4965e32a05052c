#pragma once
// A plain object with two empty virtual steps, the reference for a frame
// loop's calls. The steps are defined in their own file, so a loop calling
// them can neither see their bodies nor know the objects' type: it calls
// each through the object's vtable, as the engine's frame calls components
// defined in other libraries.

namespace Bench {

class EmptyStep {
public:
    virtual ~EmptyStep();
    virtual void Update();
    virtual void LateUpdate();
};

}  // namespace Bench
