/*
 * Fans each call out to a fixed list of handlers, one after another in list order, on the caller's
 * thread. The handlers are shared, and none of the pointers may be null, since they are called
 * unchecked.
 */
#include "core/logging/CompositeTraceHandler.h"

namespace Quenzal::Utils::Logger {

CompositeTraceHandler::CompositeTraceHandler(std::vector<std::shared_ptr<ITraceHandler>> handlers)
    : handlers_(std::move(handlers)) {}

void CompositeTraceHandler::Init() {
    for (auto& handler : handlers_) handler->Init();
}

void CompositeTraceHandler::Trace(LogTag tag, LogSeverity level, std::string_view message) {
    for (auto& handler : handlers_) handler->Trace(tag, level, message);
}

void CompositeTraceHandler::Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context,
                                  std::string_view message) {
    for (auto& handler : handlers_) handler->Trace(tag, level, context, message);
}

std::string CompositeTraceHandler::DisplayName() const {
    // The list never changes after construction, so the cached name stays right; an empty list
    // gives "[]".
    if (!name_) {
        std::string name = "[";
        for (std::size_t i = 0; i < handlers_.size(); ++i) name += (i ? ", " : "") + handlers_[i]->DisplayName();
        name_ = name + "]";
    }
    return *name_;
}

}  // namespace Quenzal::Utils::Logger
