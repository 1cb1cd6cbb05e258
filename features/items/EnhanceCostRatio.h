#pragma once
// The factor an equipment's slot and grade put on an enhancement cost, shared by the price of the
// next level and the refund of the levels already bought so that the two never drift apart.
#include <cstdint>
#include <optional>

namespace kt::items_detail {

// `amount` times the slot's and then the grade's cost rate (per mille), in single precision and
// in that order; the callers round it their own way. None, logged, when the slot or the grade has
// no ratio row.
std::optional<float> enhanceCostRatioApplied(float amount, int32_t slot, int32_t growth);

} // namespace kt::items_detail
