#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/logging/ITraceHandler.h"

namespace Quenzal::Utils::Logger {

// Hands every line to each of its members, in order.
class CompositeTraceHandler final : public ITraceHandler {
public:
    explicit CompositeTraceHandler(std::vector<std::shared_ptr<ITraceHandler>> handlers);

    void Init() override;
    void Trace(LogTag tag, LogSeverity level, std::string_view message) override;
    void Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context, std::string_view message) override;
    // "[" + the members' names joined by ", " + "]", built once.
    std::string DisplayName() const override;

private:
    std::vector<std::shared_ptr<ITraceHandler>> handlers_;
    mutable std::optional<std::string> name_;
};

}  // namespace Quenzal::Utils::Logger
