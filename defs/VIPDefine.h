#pragma once
// VIP levels: the amount added to the VIP value every day.
#include <cstdint>

namespace kt {

class VIPDefine {
public:
    static constexpr int32_t VIP_AUTO_ADD_EVERYDAY = 10;
};

} // namespace kt
