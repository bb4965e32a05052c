#pragma once
#include <functional>
#include <string>

namespace Velmoran::Game::Purchases {

// A store product as a view shows and sells it: its id and the store's
// localized description and price.
class Product {
public:
    // Throws std::runtime_error while the store is not initialised or does
    // not know the product: views make products only while it is.
    explicit Product(std::string id);

    const std::string& Id() const { return id_; }
    const std::string& Description() const { return description_; }
    const std::string& Price() const { return price_; }

    // `callback` hears whether the purchase could start.
    void Buy(const std::function<void(bool)>& callback) const;

private:
    std::string id_;
    std::string description_;
    std::string price_;
};

}  // namespace Velmoran::Game::Purchases
