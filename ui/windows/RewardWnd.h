#pragma once
// The plain reward window: "BoxSuccessWnd" showing rewards of the common source, with no title and
// no details of where they came from. Every feature that just shows what the player got opens it
// here.
#include <vector>

namespace qz_net {
struct rw;
}

namespace kt {

void openRewardWnd(const std::vector<qz_net::rw>& rewards);

} // namespace kt
