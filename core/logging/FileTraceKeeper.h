#pragma once
#include <memory>

#include "platform/Component.h"

namespace Quenzal::Utils::Logger {

class FileTraceHandler;

// Lives on the "[FileLogger]" object, which survives scene loads: flushes its
// handler's queue about every `Interval` seconds of real (unscaled) time, and
// writes the closing line when the object goes away.
class FileTraceKeeper : public Engine::Component {
public:
    float Interval = 3;

    void Init(std::shared_ptr<FileTraceHandler> handler) { handler_ = std::move(handler); }

protected:
    void OnUpdate() override;
    void OnRemoved() override;

private:
    std::shared_ptr<FileTraceHandler> handler_;
    float timer_ = 0;
};

}  // namespace Quenzal::Utils::Logger
