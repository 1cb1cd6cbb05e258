#include "ui/windows/RewardWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "protocol/records.h"
#include "ui/windows/PopWindowManager.h"

#include <utility>

namespace kt {

void openRewardWnd(const std::vector<qz_net::rw>& rewards) {
    openRewardWnd(RewardKind::FROM_COMMON, rewards);
}

void openRewardWnd(RewardKind kind, const std::vector<qz_net::rw>& rewards, RewardWndExtras extras) {
    const auto windows = Global::get<PopWindowManager>();
    if (!windows) {
        // Only after the session's clean-up: there is nothing left to show the rewards on.
        LoggerHelper::InfoF("reward window: no window manager; {} rewards of kind {} are not shown", rewards.size(),
                            static_cast<int32_t>(kind));
        return;
    }
    // The window reads the kind, the rewards and the details in that order; the heroes and the
    // rare marks follow only when there are any.
    Args args{static_cast<int32_t>(kind), rewards, std::move(extras.typeparams)};
    if (!extras.heroes.empty() || !extras.rare.empty()) {
        args.emplace_back(std::move(extras.heroes));
    }
    if (!extras.rare.empty()) {
        args.emplace_back(std::move(extras.rare));
    }
    windows->open(WndNameDefine::BOX_REWARD_SUCCESS_WND, args);
}

} // namespace kt
