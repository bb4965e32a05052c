#pragma once
#include <string_view>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// The desktop's stand-in pictures, made by the game itself from a sprite's
// name, so every name the content uses shows something:
// - an item colour in the name ("apple", "pumpkin", ...) gives a rounded
//   shape in that colour;
// - a powerup kind ("bomb", "rocket_h", "rocket_v", "bat", "lamp") gives a
//   shape of its own, and so do a glint's band ("glint"), a praise
//   pop-up's burst ("burst"), the pet owl ("owl"), the in-level boosters
//   ("witch_hat", "magic_wand", "witch_potion") and the booster buttons'
//   "padlock", "badge_plus" and "booster_rings";
// - the hints' finger, arrows, entry arrows, exit marks and powerup and combo
//   rings ("finger", "arrow", "entry_arrow", "exit_mark", "hint_powerup",
//   "hint_combo") give shapes of their own, drawn pointing up;
// - the win-streak dial's pieces ("dial/ring", "dial/back", "dial/nest",
//   "dial/tier_<n>") and the daily-task pop-up have shapes of their own;
// - cells, panels, plates, rows, buttons, frames and backgrounds are flat
//   plates;
// - "blocker/<label>" is a see-through tinted plate showing the label (a
//   look of a joined set, "blocker/jelly#6", as its kind);
// - anything else is a grey plate showing the name.
class PlaceholderArt {
public:
    // The side of a shape's picture in pixels; plates are stretched to size.
    static constexpr int kSize = 128;

    // `font` draws the names of the fallback plates; it must outlive this object.
    explicit PlaceholderArt(TTF_Font* font) : font_(font) {}

    // A new RGBA picture for the sprite `name`; null only if SDL cannot make one.
    SurfacePtr Draw(std::string_view name) const;

    static constexpr std::string_view kBlockerPrefix = "blocker/";

private:
    SurfacePtr DrawBlocker(std::string_view label) const;
    SurfacePtr DrawNamePlate(std::string_view name) const;
    // The name written over the middle of `plate`.
    SurfacePtr Label(SurfacePtr plate, std::string_view name) const;

    TTF_Font* font_;
};

}  // namespace Engine::Desktop
