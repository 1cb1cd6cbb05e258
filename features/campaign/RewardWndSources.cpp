/*
 * Maps a reward source type to the callback that runs when that source's reward window closes. All
 * registrations share one static map, and the last one for a type stands. A close either runs the
 * callback, or, without a usable one, logs a line for the quiet types and reports the others to
 * the service catalog.
 */
#include "features/campaign/RewardWndSources.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"
#include "defs/RewardGetDefine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>

namespace kt {
namespace {

std::map<int32_t, RewardWndSources::OnClosed>& entries() {
    // Built on first use, so a registration made during static initialisation finds a ready map.
    static std::map<int32_t, RewardWndSources::OnClosed> e;
    return e;
}

template <class E> constexpr int32_t id(E type) {
    return static_cast<int32_t>(type);
}

} // namespace

void RewardWndSources::add(int32_t type, OnClosed onClosed, std::source_location where) {
    ServiceCatalog::noteKey("reward source type " + std::to_string(type), where);
    entries()[type] = std::move(onClosed);
}

void RewardWndSources::remove(int32_t type) {
    entries().erase(type);
}

bool RewardWndSources::has(int32_t type) {
    const auto it = entries().find(type);
    // An empty function may be stored, but counts as no answer here and in closed().
    return it != entries().end() && it->second;
}

void RewardWndSources::closed(int32_t type) {
    const auto it = entries().find(type);
    if (it == entries().end() || !it->second) {
        // The quiet list is read only when no answer is registered; a quiet type that has one
        // still runs it.
        if (wantsNoAnswer(type)) {
            LoggerHelper::DebugF("reward window {} closed: no source of that kind is waiting for it", type);
        } else {
            ServiceCatalog::reportUnanswered("reward source type " + std::to_string(type));
        }
        return;
    }
    // A copy: the answer may change the registrations.
    const OnClosed onClosed = it->second;
    try {
        onClosed();
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("reward window {} closed: its source's answer failed ({})", type, ex.what());
    }
}

bool RewardWndSources::wantsNoAnswer(int32_t type) {
    using T = RewardGetDefine::RewardGetType;
    using TT = RewardGetDefine::RewardWithTitleGetType;
    // Boxes, mail, racing, the daily box, level gifts, gift codes, used items, the common rewards,
    // the VIP experience and the plain titled window show their rewards and are done.
    static constexpr std::array quiet = {id(T::FROME_BOX),          id(T::FROM_EMAIL),      id(T::FROM_RACING),
                                         id(T::FROME_EVERYDAY_BOX), id(T::FROME_LEVELGIFT), id(T::FROM_GIFT_CODE),
                                         id(T::FROM_USE_ITEM),      id(T::FROM_COMMON),     id(T::FROM_VIP_EXP),
                                         id(TT::FROME_TITLE_COMMON)};
    return std::find(quiet.begin(), quiet.end(), type) != quiet.end();
}

void RewardWndSources::clear() {
    entries().clear();
}

std::function<void()> saveRewardWndSources() {
    // The map is copied at the call, and copied back on each run, so types added in between
    // disappear.
    return [saved = entries()] { entries() = saved; };
}

} // namespace kt
