#pragma once
// Bounded retries. One operation is tried at most a set number of times, with a pause after each
// failed try that doubles up to a cap, and it always ends in exactly one answer to whoever asked:
// the value of the try that gave one, or, once the tries are spent, why the last one failed. A
// caller that gives up silently leaves its own caller waiting for ever (an overlay that never
// comes down, a purchase nobody hears of again), which is why the end is not optional here.
//
// The caller chooses the clock the pauses run on (game time, real time, a queue of its own), and
// what a try is: a try reports once through its handle, and a try that can tell its answer is
// final (a refusal, say) reports it as a value rather than a failure. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace kt {

// At most `attempts` tries in all, the pause after failed try n (1 for the first) being
// `firstDelay` doubled n - 1 times, at most `maxDelay` seconds. A pause of 0 starts the next try
// at once, inside the report of the failed one.
struct RetryPolicy {
    int attempts = 1;
    float firstDelay = 1.0f;
    float maxDelay = 30.0f;
    float delayAfter(int n) const;
    bool mayRetry(int triesMade) const { return triesMade < attempts; }
};

// How a retried operation ended.
template <class T = std::monostate> struct RetryEnd {
    std::optional<T> value; // what the try that succeeded gave; none once every try failed
    int tries = 0;          // tries made
    std::string failure;    // why the last try failed, when none succeeded
    explicit operator bool() const { return value.has_value(); }
};

template <class T = std::monostate> class Retry {
    struct State;

public:
    // Where one try reports. Only the first report of the try under way counts; a later one, or
    // one of a try already replaced, is ignored. Copies report for the same try.
    class Try {
    public:
        // 1 for the first try.
        int number() const { return m_number; }
        void done(T value) const { m_state->report(m_number, std::move(value), {}); }
        void done() const requires std::is_same_v<T, std::monostate> { done(T{}); }
        void failed(std::string why) const { m_state->report(m_number, std::nullopt, std::move(why)); }

    private:
        friend class Retry;
        Try(std::shared_ptr<State> state, int number) : m_state(std::move(state)), m_number(number) {}
        std::shared_ptr<State> m_state;
        int m_number;
    };

    using Attempt = std::function<void(const Try&)>;
    // Runs `next` after `seconds` (never asked for a pause of 0, which does not wait).
    using Wait = std::function<void(float seconds, std::function<void()> next)>;
    using End = std::function<void(RetryEnd<T>)>;

    // Starts the first try now. A try that throws counts as failed with the exception's text.
    static void run(RetryPolicy policy, Wait wait, Attempt attempt, End end) {
        auto s = std::make_shared<State>();
        s->policy = policy;
        s->wait = std::move(wait);
        s->attempt = std::move(attempt);
        s->end = std::move(end);
        State::start(s);
    }

private:
    struct State : std::enable_shared_from_this<State> {
        RetryPolicy policy;
        Wait wait;
        Attempt attempt;
        End end;
        int current = 0;
        bool reported = false;
        bool ended = false;

        static void start(const std::shared_ptr<State>& s) {
            const int n = ++s->current;
            s->reported = false;
            // A copy: a try that reports at once ends the retry, which lets go of `attempt`.
            Attempt attempt = s->attempt;
            try {
                attempt(Try(s, n));
            } catch (const std::exception& e) {
                if (s->ended) {
                    throw; // the end's own failure, inside a try that answered at once: the caller's
                }
                s->report(n, std::nullopt, e.what());
            }
        }

        void report(int n, std::optional<T> value, std::string why) {
            if (ended || reported || n != current) {
                return;
            }
            reported = true;
            if (value) {
                finish(RetryEnd<T>{std::move(value), n, {}});
                return;
            }
            if (!policy.mayRetry(n)) {
                finish(RetryEnd<T>{std::nullopt, n, std::move(why)});
                return;
            }
            // The state lives on in the next try's handle or in the pending wait.
            std::shared_ptr<State> self = this->shared_from_this();
            const float pause = policy.delayAfter(n);
            if (pause <= 0.0f || !wait) {
                start(self);
                return;
            }
            Wait w = wait;
            w(pause, [self] { start(self); });
        }

        void finish(RetryEnd<T> result) {
            ended = true;
            End e = std::move(end);
            // What the tries held goes with the end, so nothing they captured outlives it.
            end = nullptr;
            attempt = nullptr;
            wait = nullptr;
            if (e) {
                e(std::move(result));
            }
        }
    };
};

} // namespace kt
