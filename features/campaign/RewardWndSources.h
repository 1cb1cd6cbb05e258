#pragma once
// The shared reward windows ("BoxSuccessWnd", "BoxSuccesswithTitleWnd") tell the source of their
// rewards when they close: the source type is their first open argument (RewardGetDefine), and the
// feature that owns a source waiting for its window registers its answer at set-up (the lucky
// wheel, the server gift, the bought packs, the gold egg). The other sources want nothing when their
// window closes and are declared so here. Closing a window of a type that is neither answered nor
// declared is reported as unanswered and does nothing.
#include <cstdint>
#include <functional>
#include <source_location>

namespace kt {

class RewardWndSources {
public:
    using OnClosed = std::function<void()>;

    // Replaces an earlier answer of the type; a type has one owner (the ServiceCatalog notes who
    // registers it, from the caller's line, and names a second owner).
    static void add(int32_t type, OnClosed onClosed, std::source_location where = std::source_location::current());
    static void remove(int32_t type);
    static bool has(int32_t type);
    // A reward window of `type` closed: runs the type's answer. An answer that throws is logged.
    static void closed(int32_t type);
    // The source types whose window closes with nothing to tell.
    static bool wantsNoAnswer(int32_t type);
    // Every registration dropped (tests).
    static void clear();
};

// The answers as they stand now; the returned call puts exactly those back.
std::function<void()> saveRewardWndSources();

} // namespace kt
