#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

namespace Quenzal::State {

// Writes save documents durably on a thread of its own, so the main thread
// never waits for the disk. Documents are written in the order they were
// handed in; one handed in while an older one of the same file still waits
// takes the older one's place, so only the newest is written. Each finished
// write leaves a result the main thread collects (the writer logs nothing).
//
//   SaveWriter writer;
//   writer.Write("save.xml", std::move(document));
//   writer.Flush();                        // both now on disk, or failed
//   for (auto& result : writer.TakeResults()) ...
class SaveWriter {
public:
    enum class Outcome { Written, TooLarge, Failed };
    struct Result {
        std::string name;
        Outcome outcome = Outcome::Written;
        // Why the write failed (Failed only).
        std::string error;
    };

    SaveWriter();
    // Waits for every document handed in.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a document over for the save file `name`, the replaced version
    // kept as its backup.
    void Write(std::string name, std::unique_ptr<pugi::xml_document> document);
    // Returns once every document handed in so far is written or has failed.
    void Flush();
    // The results finished since the last call, in the order written.
    std::vector<Result> TakeResults();
    // A document still waits, is being written, or its result is not taken.
    bool HasWork() const;

private:
    struct Job {
        std::string name;
        std::unique_ptr<pugi::xml_document> document;
    };

    void Run();
    static Result Perform(const Job& job);
    bool InForkedChild() const;
    void DrainOnThisThread();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Result> results_;
    bool busy_ = false;
    bool stopping_ = false;
    unsigned owner_;  // the process's count of forks when the writer was made
    std::thread thread_;
};

}  // namespace Quenzal::State
