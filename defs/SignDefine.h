#pragma once
// Monthly sign-in: accumulated-reward states and the ways a reward is taken.
#include <cstdint>

namespace kt {

class SignDefine {
public:
    static constexpr int32_t SIGNALLSINGTAG = 0;

    enum class SignAccRewardType : int32_t {
        HADGET = 1,
        CANGET = 2,
        CANNOTGET = 3,
    };

    // Signing, signing a missed day, and taking an accumulated reward.
    enum class SignGetRewardFormType : int32_t {
        SIGN = 1,
        REPAIRSIGN = 2,
        ACCREWARD = 3,
    };
};

} // namespace kt
