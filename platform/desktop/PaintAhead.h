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

// Pictures painted ahead on a thread of their own, in the order given, so
// that the frame that first shows one only copies it. A picture asked for
// before its turn is painted at once by the asker; one being painted is
// waited for. Painters run off the main thread: they touch no font, no
// renderer and nothing the caller changes while this object lives.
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

private:
    enum State : int { kWaiting, kPainting, kPainted };
    struct Picture {
        Painter painter;
        std::atomic<int> state{kWaiting};
        SurfacePtr surface;
    };

    // Paints `picture` unless another thread took it first.
    void Paint(Picture& picture);
    void PaintAll(const std::stop_token& stop);

    std::vector<std::unique_ptr<Picture>> pictures_;
    std::mutex mutex_;
    std::condition_variable painted_;
    std::jthread painter_;  // last: it stops and joins before the pictures go
};

}  // namespace Engine::Desktop
