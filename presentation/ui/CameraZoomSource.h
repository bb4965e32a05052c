#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Tovask::Helpers {

// A camera controller that zooms its camera (the map's scrollable camera):
// its listeners hear every new orthographic size.
class CameraZoomSource {
public:
    using Listener = std::function<void(float orthographicSize)>;

    CameraZoomSource() = default;
    // A copy (an instantiated camera) starts with no listeners of its own.
    CameraZoomSource(const CameraZoomSource&) {}
    CameraZoomSource& operator=(const CameraZoomSource&) { return *this; }
    virtual ~CameraZoomSource() = default;

    // The id to remove it by.
    int AddZoomListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveZoomListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

protected:
    void NotifyZoom(float orthographicSize) {
        auto listeners = listeners_;  // a listener may remove itself
        for (auto& [id, listener] : listeners) listener(orthographicSize);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace Tovask::Helpers
