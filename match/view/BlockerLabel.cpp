#include "match/view/BlockerLabel.h"

namespace Velmoran::Game::Match {

std::string BlockerSprite(std::string_view id, int layers) {
    for (std::string_view prefix : {std::string_view("cell_"), std::string_view("item_")})
        if (id.starts_with(prefix) && id.size() > prefix.size()) id.remove_prefix(prefix.size());
    // A layer's own number ("ice_2") gives way to the count of layers left.
    if (const auto cut = id.find_last_of('_'); cut != std::string_view::npos && cut + 1 < id.size() &&
                                               id.find_first_not_of("0123456789", cut + 1) == std::string_view::npos)
        id = id.substr(0, cut);
    std::string sprite = "blocker/" + std::string(id);
    if (layers > 1) sprite += " " + std::to_string(layers);
    return sprite;
}

}  // namespace Velmoran::Game::Match
