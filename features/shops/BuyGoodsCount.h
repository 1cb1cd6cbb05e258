#pragma once
// The count window's parameters for league normal-shop goods: the unit price and the goods as the
// count window reads them (their cost, day's limit and today's purchases).
#include "core/Args.h"
#include "protocol/records.h"

#include <cstdint>
#include <vector>

namespace kt {

Args leagueNormalCountParams(int32_t price, const std::vector<qz_net::rw>& cost, int32_t dayLimit, int32_t todayBought);

} // namespace kt
