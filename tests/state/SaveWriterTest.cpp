/*
 * Drives a SaveWriter without a game state and checks the files and the results it returns.
 * HandOverHeld stops the writer's thread inside its first file step, so documents handed in
 * meanwhile are certain to be waiting until Release. Flush then waits for the writing to finish,
 * and TakeResults tells how each write ended. Two promises carry the signals between the test and
 * the writer's thread.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/xml/SaveSlot.h"
#include "platform/Files.h"
#include "state/SaveWriter.h"
#include "tests/support/EngineTest.h"

// The save writer's thread: documents written in order, a newer one taking
// the place of an older one of the same file that still waits, failures
// reported, and nothing lost when it ends.
namespace StateTesting {
namespace {

using Quenzal::State::SaveWriter;
using Outcome = SaveWriter::Outcome;

// Ownership goes to the writer with the pointer, so the test cannot touch a document that the
// other thread is writing.
std::unique_ptr<pugi::xml_document> Document(const std::string& value) {
    auto document = std::make_unique<pugi::xml_document>();
    document->append_child("root").append_attribute("value") = value.c_str();
    return document;
}

// A text without the root element or its attribute gives an empty string, so a comparison fails
// instead of crashing.
std::string Saved(const std::string& name) {
    pugi::xml_document document;
    document.load_string(Engine::Files::ReadAllText(name).c_str());
    return document.child("root").attribute("value").value();
}

std::vector<std::string> Names(const std::vector<SaveWriter::Result>& results) {
    std::vector<std::string> names;
    for (const auto& result : results) names.push_back(result.name);
    return names;
}

class SaveWriterTest : public Testing::EngineTest {
protected:
    ~SaveWriterTest() override { Engine::Files::SetFaultInjector({}); }

    // Hands "a1" over for "a.xml" and returns once the writer is held in
    // that write's first file step, where it waits until Release().
    void HandOverHeld(SaveWriter& writer) {
        Engine::Files::SetFaultInjector([this, first = true](std::string_view) mutable {
            // Only the first step may block: a promise can be set once, and a second set_value
            // would throw. For the same reason a test can call HandOverHeld only once.
            if (std::exchange(first, false)) {
                held_.set_value();
                release_.get_future().wait();
            }
            return false;
        });
        writer.Write("a.xml", Document("a1"));
        held_.get_future().wait();
    }
    // Must come before Flush or the writer's end, which would otherwise wait for a thread that is
    // itself waiting.
    void Release() { release_.set_value(); }

private:
    std::promise<void> held_;
    std::promise<void> release_;
};

TEST_F(SaveWriterTest, WritesInOrderAndANewerDocumentReplacesAWaitingOneOfTheSameFile) {
    SaveWriter writer;
    HandOverHeld(writer);
    writer.Write("b.xml", Document("b1"));
    writer.Write("a.xml", Document("a2"));
    // Takes the place of a2, which never reaches the disk: three results come back for four
    // documents, and the backup holds a1.
    writer.Write("a.xml", Document("a3"));
    Release();
    writer.Flush();

    const auto results = writer.TakeResults();
    EXPECT_EQ(Names(results), (std::vector<std::string>{"a.xml", "b.xml", "a.xml"}));
    for (const auto& result : results) EXPECT_EQ(result.outcome, Outcome::Written) << result.error;
    EXPECT_EQ(Saved("a.xml"), "a3");
    EXPECT_EQ(Saved("a.xml.bac"), "a1");
    EXPECT_EQ(Saved("b.xml"), "b1");
    EXPECT_TRUE(writer.TakeResults().empty());
}

TEST_F(SaveWriterTest, AFailedOrOversizedWriteIsReportedAndKeepsTheEarlierVersion) {
    SaveWriter writer;
    writer.Write("a.xml", Document("a1"));
    writer.Flush();
    Engine::Files::SetFaultInjector([](std::string_view step) { return step == "fsync"; });
    writer.Write("a.xml", Document("a2"));
    // The value alone fills the limit and the markup exceeds it. The outcome is TooLarge although
    // fsync still fails, so the size is judged before that step.
    writer.Write("b.xml", Document(std::string(Quenzal::Utils::XmlUtils::MaxSaveBytes, 'x')));
    writer.Flush();

    const auto results = writer.TakeResults();
    // Stops the test here if an entry is missing, as the lines below index the list; results[0] is
    // the first, successful write.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].outcome, Outcome::Failed);
    EXPECT_NE(results[1].error.find("fsync"), std::string::npos) << results[1].error;
    EXPECT_EQ(results[2].outcome, Outcome::TooLarge);
    EXPECT_EQ(Saved("a.xml"), "a1");
    EXPECT_FALSE(Engine::Files::Exists("b.xml"));
}

TEST_F(SaveWriterTest, EndingWaitsForWhatWasHandedIn) {
    {
        SaveWriter writer;
        HandOverHeld(writer);
        writer.Write("a.xml", Document("a2"));
        // Without a Flush, the closing brace alone has to see a2 written.
        Release();
    }
    EXPECT_EQ(Saved("a.xml"), "a2");
}

}  // namespace
}  // namespace StateTesting
