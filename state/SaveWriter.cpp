#include "state/SaveWriter.h"

#include <atomic>
#include <exception>
#include <utility>

#include <pthread.h>

#include "core/xml/SaveSlot.h"

namespace Quenzal::State {

namespace XmlUtils = Utils::XmlUtils;

namespace {

// Forks this process has gone through, counted in each child as it starts:
// asking it costs no system call, unlike the process id, and a writer is
// asked on every frame.
std::atomic<unsigned> forks{0};

unsigned ForksSoFar() {
    static const bool counting = [] {
        pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)counting;
    return forks.load(std::memory_order_relaxed);
}

}  // namespace

SaveWriter::SaveWriter() : owner_(ForksSoFar()), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::Write(std::string name, std::unique_ptr<pugi::xml_document> document) {
    if (InForkedChild()) {
        results_.push_back(Perform(Job{std::move(name), std::move(document)}));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        for (Job& waiting : queue_) {
            if (waiting.name != name) continue;
            waiting.document = std::move(document);
            return;
        }
        queue_.push_back(Job{std::move(name), std::move(document)});
    }
    wake_.notify_one();
}

void SaveWriter::Flush() {
    if (InForkedChild()) return DrainOnThisThread();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    if (InForkedChild()) return std::exchange(results_, {});
    const std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

bool SaveWriter::HasWork() const {
    if (InForkedChild()) return !queue_.empty() || !results_.empty();
    const std::lock_guard lock(mutex_);
    return !queue_.empty() || busy_ || !results_.empty();
}

// The queue is emptied before the thread ends, so a quit loses no save.
void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        Result result = Perform(job);
        lock.lock();
        results_.push_back(std::move(result));
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

// A forked child (the kill tests fork the running game) has no writer
// thread, and its lock may have been copied held: it writes on its own
// thread without the lock.
bool SaveWriter::InForkedChild() const { return ForksSoFar() != owner_; }

void SaveWriter::DrainOnThisThread() {
    while (!queue_.empty()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        results_.push_back(Perform(job));
    }
}

// A save the reader would refuse must not replace the last good one.
SaveWriter::Result SaveWriter::Perform(const Job& job) {
    Result result{job.name, Outcome::Written, {}};
    try {
        const std::string text = XmlUtils::SaveSlot::TextOf(*job.document, false);
        if (text.size() > XmlUtils::MaxSaveBytes) {
            result.outcome = Outcome::TooLarge;
        } else if (!XmlUtils::SaveSlot(job.name).WriteText(text, true, &result.error)) {
            result.outcome = Outcome::Failed;
        }
    } catch (const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.error = e.what();
    }
    return result;
}

}  // namespace Quenzal::State
