#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// Pictures painted ahead on a few threads of their own, taken in the order
// given, so that the frame that first shows one only copies it: one thread
// alone, on a busy machine, was still painting when the first level showed.
// A picture asked for before its turn is painted at once by the asker; one
// being painted is waited for. Painters run off the main thread: they touch
// no font, no renderer and nothing the caller changes while this object lives.
class PaintAhead {
public:
    using Painter = std::function<SurfacePtr()>;

    explicit PaintAhead(std::vector<Painter> painters);
    // Stops painting ahead and waits for the picture in hand.
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // A copy of picture `index`, its own to change; null when its painter
    // gave none. Any thread may ask.
    SurfacePtr Copy(std::size_t index);
    // Whether picture `index` is painted, so that a copy is had without waiting.
    bool IsPainted(std::size_t index) const;

private:
    enum State : int { kWaiting, kPainting, kPainted };
    struct Picture {
        Painter painter;
        std::atomic<int> state{kWaiting};
        SurfacePtr surface;
    };

    // Paints `picture` unless another thread took it first.
    void Paint(Picture& picture);
    // Paints the next picture no thread has taken until none is left.
    void PaintAll(const std::stop_token& stop);

    std::vector<std::unique_ptr<Picture>> pictures_;
    std::atomic<std::size_t> next_{0};  // the first picture no painting thread has taken
    std::mutex mutex_;
    std::condition_variable painted_;
    std::vector<std::jthread> painters_;  // last: they stop and join before the pictures go
};

}  // namespace Engine::Desktop
