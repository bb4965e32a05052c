/*
 * A do-nothing handler that lets the logger hold a valid object when no output is chosen, so
 * callers need no special case.
 */
#pragma once
#include "core/logging/ITraceHandler.h"

namespace Quenzal::Utils::Logger {

// Drops every line.
class EmptyTraceHandler final : public ITraceHandler {
public:
    void Init() override {}
    void Trace(LogTag, LogSeverity, std::string_view) override {}
    void Trace(LogTag, LogSeverity, const Engine::GameObject*, std::string_view) override {}
    std::string DisplayName() const override { return "Quenzal.Utils.Logger.EmptyTraceHandler"; }
};

}  // namespace Quenzal::Utils::Logger
