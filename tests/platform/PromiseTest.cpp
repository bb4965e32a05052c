/*
 * Checks how an outcome travels along a chain of promises: a value goes from step to step, a
 * returned promise is waited for, and a rejection passes over steps until a Catch. Steps run
 * inside the call that settles the promise, so the results are checked straight after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Promise.h"

namespace {

using Engine::Promise;

TEST(PromiseTest, ThenChainsValuesAndFollowsReturnedPromises) {
    Promise<int> source;
    Promise<std::string> inner;
    std::string seen;
    source.Then([](int v) { return v * 2; })
        .Then([&](int v) {
            seen = std::to_string(v);
            // The last step now waits for inner: resolving source with 21 gives "42", and "+later"
            // follows once inner resolves.
            return inner;
        })
        .Then([&](const std::string& text) { seen += "+" + text; });

    source.Resolve(21);
    EXPECT_EQ(seen, "42");
    inner.Resolve("later");
    EXPECT_EQ(seen, "42+later");
}

TEST(PromiseTest, SettlesOnceAndStepsAddedLaterRunAtOnce) {
    Promise<int> p;
    p.Resolve(1);
    // The first outcome wins, and both later calls are ignored without an error.
    p.Resolve(2);
    p.Reject(std::make_exception_ptr(std::runtime_error("late")));
    ASSERT_TRUE(p.IsResolved());
    EXPECT_EQ(p.Value(), 1);
    int seen = 0;
    p.Then([&](int v) { seen = v; });
    EXPECT_EQ(seen, 1);
}

TEST(PromiseTest, ARejectionSkipsStepsUntilCatchAndAThrowingStepRejects) {
    std::vector<std::string> steps;
    std::string caught;
    Promise<void> source;
    source.Then([&] {
              steps.push_back("first");
              // The exception does not escape from Resolve; it becomes the rejection of the
              // promise that Then returned.
              throw std::runtime_error("broken");
          })
        .Then([&] { steps.push_back("skipped"); })
        .Catch([&](const std::exception_ptr& e) { caught = Engine::ErrorMessage(e); });

    source.Resolve();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_EQ(caught, "broken");
}

TEST(PromiseTest, SequenceRunsEachStepAfterThePreviousResolvedAndStopsAtARejection) {
    std::vector<int> started;
    Promise<void> first;
    auto done = Promise<void>::Sequence({
        [&] {
            started.push_back(1);
            return first;
        },
        [&] {
            started.push_back(2);
            return Promise<void>::Rejected(std::runtime_error("no"));
        },
        [&] {
            started.push_back(3);
            return Promise<void>::Resolved();
        },
    });
    // Sequence starts its first step itself. The second waits for first, and its rejection ends
    // the run with 3 not started.
    EXPECT_EQ(started, std::vector<int>{1});
    first.Resolve();
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    ASSERT_TRUE(done.IsRejected());
    EXPECT_EQ(Engine::ErrorMessage(done.Error()), "no");
}

}  // namespace
