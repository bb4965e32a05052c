#pragma once
#include <cstddef>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/WorldTransform.h"

namespace Engine {

class Canvas;
class Graphic;

// A graphic of an active canvas, as it is drawn and hit.
struct CanvasElement {
    Graphic* graphic;
    const Canvas* sortingCanvas;  // the canvas whose order it draws in
    int order;                    // that canvas's sorting order
    float alpha;                  // the canvas groups' alphas multiplied
    bool blocksRaycasts;          // no group above lets hits through
    bool hasRect;                 // its object has a RectTransform
    Rect localRect;               // that rectangle, in the object's space
    WorldTransform transform;     // the object's place in the world
    std::size_t treeIndex = 0;    // its place in tree order

    bool Contains(Vec2 world) const { return hasRect && localRect.Contains(transform.InverseTransformPoint(world)); }
    Rect WorldRect() const;
};

// Every active and enabled graphic under the root canvases of the loaded
// scenes (persistent objects included), bottom first: by sorting order,
// then in tree order (a parent before its children, earlier siblings before
// later ones; scenes in load order).
std::vector<CanvasElement> CollectCanvasElements();
// The same into `out`, replacing what it held and keeping its storage.
void CollectCanvasElements(std::vector<CanvasElement>& out);

}  // namespace Engine
