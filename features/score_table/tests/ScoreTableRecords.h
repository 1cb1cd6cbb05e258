#pragma once
// The score table records the server sends, as the score table tests build them.
#include "protocol/records.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kt::testing {

// A prize of the pool at `index`: `count` of item `protoId`, rare or not.
inline qz_net::score_table_pool poolPrize(int32_t index, int32_t protoId, bool rare, int32_t count = 1) {
    return qz_net::score_table_pool(static_cast<uint8_t>(index), protoId, count, rare ? 1 : 0);
}

// A box of a sequence, opened once `number` of it are collected.
inline qz_net::score_table_seq_no_box sequenceBox(int32_t id, int32_t number) {
    qz_net::score_table_seq_no_box b;
    b.id = id;
    b.number = number;
    return b;
}

// A sequence of the heroes and mounts `ids`, with its boxes.
inline qz_net::score_table_seq_proto sequenceOf(int32_t id, std::vector<int32_t> ids,
                                                std::vector<qz_net::score_table_seq_no_box> boxes = {}) {
    qz_net::score_table_seq_proto s;
    s.seq_id = id;
    s.hero_horse_ids = std::move(ids);
    s.boxes = std::move(boxes);
    return s;
}

} // namespace kt::testing
