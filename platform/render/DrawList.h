#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/ui/RichText.h"

namespace Engine {

class GameObject;
class Material;

// One thing drawn in a frame.
struct DrawItem {
    enum class Kind {
        Sprite,  // a sprite renderer in the world, or a mesh's plane (without a sprite)
        Image,   // a canvas image (a plain rectangle without a sprite)
        Label,   // a canvas text
    };
    Kind kind{};
    std::string object{};       // the object's name
    const GameObject* source{}; // valid during the frame it was built in
    std::string sprite{};       // Sprite and Image
    // Label: the visible runs, colours included, with "\n" where lines break.
    std::vector<TextRun> text{};
    std::string font{};
    float fontSize = 0;  // Label: the size the text is drawn at, fitted to its rectangle
    Vec2 textSize{};     // Label: its whole text's lines, in UI units
    Rect worldRect{};   // world units for sprites; UI units for canvas items
    Rect screenRect{};  // pixels from the screen's lower left corner; a turned item's bounds
    // What is drawn is `unturnedRect` (screen pixels) turned anticlockwise by
    // `rotation` degrees about `pivot` (the object's place on the screen).
    Rect unturnedRect{};
    float rotation = 0;
    Vec2 pivot{};
    Color color{};      // the final colour: tint and canvas-group alpha applied
    // How much of the picture is drawn (0 to 1): across from the left, or
    // around its centre clockwise from the top.
    enum class Fill { Horizontal, Radial };
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    bool preserveAspect = false;  // Image: drawn in its picture's shape inside the rectangle
    const Material* material = nullptr;
    // What the material makes of it (see MaterialLook): the parts of the
    // unturned rectangle left undrawn, as fractions of it from its lower
    // left corner; the render texture drawn in place of the sprite; and the
    // render texture, laid over the whole screen, whose alpha it is drawn
    // through. Empty: none.
    std::vector<Rect> holes{};
    std::string texture{};
    std::string mask{};
    int layerValue = 0;  // sprites: the sorting layer's value
    int order = 0;       // sprites: the order in the layer; canvas items: the canvas's sorting order

    // Label: where its whole text is drawn, in screen pixels, unturned: its
    // lines centred in the rectangle.
    Rect TextRect() const;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// What a camera with a target texture draws into it: the sprites and planes
// on the layers it sees, bottom first, with the texture's pixels from its
// lower left corner for screen pixels.
struct TextureDraw {
    std::string texture;
    int width = 0, height = 0;
    std::vector<DrawItem> items;
    friend bool operator==(const TextureDraw&, const TextureDraw&) = default;
};

// What a frame shows, bottom first: the sprites and planes on the layers the
// main camera sees, by sorting layer value, then order in the layer, then
// tree order; then the canvas
// items above them by canvas sorting order, then tree order. Hidden things
// (inactive, disabled, fully transparent) are left out. The textures the
// cameras with a target draw into come with it, drawn before its items.
class DrawList {
public:
    DrawList() = default;
    explicit DrawList(std::vector<DrawItem> items) : items_(std::move(items)) {}

    const std::vector<DrawItem>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const std::vector<TextureDraw>& Textures() const { return textures_; }
    // The first (lowest) item of the object with this name, or null.
    const DrawItem* Find(std::string_view object) const;
    // Its place from the bottom, or -1.
    int IndexOf(std::string_view object) const;
    // Whether `upper` is drawn and drawn above `lower` (or `lower` is not drawn).
    bool IsAbove(std::string_view upper, std::string_view lower) const;
    // The topmost item covering a screen point, or null.
    const DrawItem* TopmostAt(Vec2 screen) const;
    // Whether the two show the same: the same items in the same order, and the same textures.
    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    friend class DrawListBuilder;
    std::vector<DrawItem> items_;
    std::vector<TextureDraw> textures_;
};

// The draw list of the loaded scenes as they are now.
DrawList BuildDrawList();

}  // namespace Engine
