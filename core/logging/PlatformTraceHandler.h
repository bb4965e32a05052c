#pragma once
#include "core/logging/ITraceHandler.h"
#include "core/logging/LogItemExt.h"

namespace Quenzal::Utils::Logger {

// Writes lines into the platform log. Lines of tag System, which are the
// platform's own messages coming back, are dropped.
class PlatformTraceHandler final : public ITraceHandler {
public:
    void Init() override {}
    void Trace(LogTag tag, LogSeverity level, std::string_view message) override;
    void Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context, std::string_view message) override;
    std::string DisplayName() const override { return "PlatformLogger"; }

private:
    static void Write(const LogItemExt& item);
};

}  // namespace Quenzal::Utils::Logger
