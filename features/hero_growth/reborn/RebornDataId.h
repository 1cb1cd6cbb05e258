#pragma once
// The id of a chosen hero or item, 0 when nothing is chosen.
#include "defs/AttrKeyDefine.h"
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt::reborn::detail {

inline int64_t idOf(const World::BaseDataPtr& d) {
    return d ? d->getValueInt64(AttrKeyDefine::ATTR_ID) : 0;
}

} // namespace kt::reborn::detail
