/*
 * Drives a file handler from the frame loop, flushing it periodically and ending its session on
 * removal.
 */
#include "core/logging/FileTraceKeeper.h"

#include "core/logging/FileTraceHandler.h"
#include "platform/Time.h"

namespace Quenzal::Utils::Logger {

void FileTraceKeeper::OnUpdate() {
    // Checked before adding, so the flush comes one update after the sum passes Interval.
    if (timer_ > Interval) {
        timer_ = 0;
        if (handler_) handler_->TryToWriteAll();
    } else {
        timer_ += Engine::Time::UnscaledDeltaTime();
    }
}

void FileTraceKeeper::OnRemoved() {
    if (handler_) handler_->DeInit();
    handler_.reset();
    Component::OnRemoved();
}

}  // namespace Quenzal::Utils::Logger
