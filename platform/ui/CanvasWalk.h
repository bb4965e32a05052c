#pragma once
#include <cstddef>
#include <vector>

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
};

// Every active and enabled graphic under the root canvases of the loaded
// scenes (persistent objects included), bottom first: by sorting order,
// then in tree order (a parent before its children, earlier siblings before
// later ones; scenes in load order).
std::vector<CanvasElement> CollectCanvasElements();

}  // namespace Engine
