#include "ui/windows/RewardWnd.h"

#include "core/Global.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "protocol/records.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

void openRewardWnd(const std::vector<qz_net::rw>& rewards) {
    Global::use<PopWindowManager>().open(
        WndNameDefine::BOX_REWARD_SUCCESS_WND,
        Args{static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON), rewards, Args{}});
}

} // namespace kt
