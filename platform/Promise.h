#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

template <class T>
class Promise;

namespace PromiseDetail {
template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {
    using Value = T;
};
// What a step returning R settles its chained promise with: a plain value,
// or the value of a returned promise.
template <class R>
struct StepResult {
    using Value = R;
};
template <class T>
struct StepResult<Promise<T>> {
    using Value = T;
};
// What a step F gives when called with the value of a Promise<T>.
template <class T, class F>
struct StepOf {
    using Type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct StepOf<void, F> {
    using Type = std::invoke_result_t<F&>;
};
}  // namespace PromiseDetail

// The message of a rejection: what() of a standard exception, else a fixed text.
inline std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Unknown error";
}

// A value (or, for Promise<void>, just completion) that arrives later: resolved
// once with a value or rejected once with an error; whatever comes after the
// first settling is ignored. Copies share one state. Steps chained with Then
// and Catch run on the thread that settles the promise (the main thread),
// at once when it is settled already; an exception thrown by a step rejects
// the promise the step returned.
//
//   loader.DownloadBundle("windows")
//       .Then([](std::shared_ptr<IBundleWrapper2> bundle) { return bundle->LoadAssetAsync<TextAsset>("a"); })
//       .Catch([](const std::exception_ptr& e) { Log(ErrorMessage(e)); });
template <class T>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Promise() : state_(std::make_shared<State>()) {}

    static Promise Rejected(std::exception_ptr error) {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }
    template <class E>
    static Promise Rejected(E error) {
        return Rejected(std::make_exception_ptr(std::move(error)));
    }
    static Promise Resolved()
        requires std::is_void_v<T>
    {
        Promise p;
        p.Resolve();
        return p;
    }
    template <class V>
        requires(!std::is_void_v<T>)
    static Promise Resolved(V&& value) {
        Promise p;
        p.Resolve(std::forward<V>(value));
        return p;
    }

    void Resolve()
        requires std::is_void_v<T>
    {
        Settle(std::monostate{}, nullptr);
    }
    template <class V>
        requires(!std::is_void_v<T>)
    void Resolve(V&& value) {
        Settle(Stored(std::forward<V>(value)), nullptr);
    }
    void Reject(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::runtime_error("Unknown error"));
        Settle(std::nullopt, std::move(error));
    }

    bool IsPending() const { return !state_->settled; }
    bool IsResolved() const { return state_->settled && !state_->error; }
    bool IsRejected() const { return state_->settled && state_->error != nullptr; }
    // The error of a rejected promise, else null.
    std::exception_ptr Error() const { return state_->error; }
    // The value of a resolved promise; throws std::logic_error otherwise.
    const Stored& Value() const {
        if (!IsResolved()) throw std::logic_error("Promise is not resolved");
        return *state_->value;
    }

    // Runs `step` with the value once resolved. A step returning a promise is
    // followed by it; the result is a promise of what the step gives. A
    // rejection passes on to the result without running the step.
    template <class F>
    auto Then(F step) const {
        using R = typename PromiseDetail::StepOf<T, F>::Type;
        using Next = Promise<typename PromiseDetail::StepResult<R>::Value>;
        Next next;
        OnSettled([step = std::move(step), next](const std::optional<Stored>& value,
                                                 const std::exception_ptr& error) mutable {
            if (error) return next.Reject(error);
            try {
                if constexpr (std::is_void_v<T>)
                    Next::Run(next, [&] { return step(); });
                else
                    Next::Run(next, [&] { return step(*value); });
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // Runs `handler` with the error once rejected; the result resolves after
    // the handler ran (or when this promise resolved) and rejects when the
    // handler throws.
    template <class F>
    Promise<void> Catch(F handler) const {
        Promise<void> next;
        OnSettled([handler = std::move(handler), next](const std::optional<Stored>&,
                                                       const std::exception_ptr& error) mutable {
            if (!error) return next.Resolve();
            try {
                handler(error);
                next.Resolve();
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // Calls `callback(value-or-nullopt, error-or-null)` once settled.
    void OnSettled(std::function<void(const std::optional<Stored>&, const std::exception_ptr&)> callback) const {
        if (state_->settled) return callback(state_->value, state_->error);
        state_->callbacks.push_back(std::move(callback));
    }

    // Runs the steps one after another, each when the previous one resolved;
    // the first rejection ends the sequence with that error.
    static Promise<void> Sequence(std::vector<std::function<Promise<void>()>> steps)
        requires std::is_void_v<T>
    {
        Promise<void> chain = Promise<void>::Resolved();
        for (auto& step : steps) chain = chain.Then(std::move(step));
        return chain;
    }

private:
    template <class>
    friend class Promise;

    struct State {
        bool settled = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::function<void(const std::optional<Stored>&, const std::exception_ptr&)>> callbacks;
    };

    // Settles `next` with what `make` gives: a value, completion, or a promise to follow.
    template <class Make>
    static void Run(Promise& next, Make make) {
        using R = std::invoke_result_t<Make&>;
        if constexpr (PromiseDetail::IsPromise<R>::value) {
            make().OnSettled([next](const auto& value, const std::exception_ptr& error) mutable {
                if (error) return next.Reject(error);
                if constexpr (std::is_void_v<T>)
                    next.Resolve();
                else
                    next.Resolve(*value);
            });
        } else if constexpr (std::is_void_v<R>) {
            make();
            next.Resolve();
        } else {
            next.Resolve(make());
        }
    }

    void Settle(std::optional<Stored> value, std::exception_ptr error) {
        if (state_->settled) return;
        state_->settled = true;
        state_->value = std::move(value);
        state_->error = std::move(error);
        // Keep the state alive and take the callbacks first: a callback may
        // drop the last copy of this promise or chain onto it.
        auto state = state_;
        auto callbacks = std::move(state->callbacks);
        state->callbacks.clear();
        for (auto& callback : callbacks) callback(state->value, state->error);
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
