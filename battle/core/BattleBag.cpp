/*
 * Reads and writes numbers in an attribute bag. The readers look the key up once and pass the
 * found pointer to the inline readers, which come back here to convert a value of another kind; a
 * conversion that throws ends as a logged 0.
 */
#include "battle/core/BattleBag.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

namespace kt::BattleBag {

int32_t int32Of(const World::BaseData& bag, int32_t key) {
    return int32At(bag.find(key), key);
}

int64_t int64Of(const World::BaseData& bag, int32_t key) {
    return int64At(bag.find(key), key);
}

int32_t int32Converted(const World::AttrValue& v, int32_t key) {
    try {
        return v.toInt32();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("battle unit: attribute {} is not a 32-bit number ({}); 0 is used", key, e.what());
        return 0;
    }
}

int64_t int64Converted(const World::AttrValue& v, int32_t key) {
    try {
        return v.toInt64();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("battle unit: attribute {} is not a whole number ({}); 0 is used", key, e.what());
        return 0;
    }
}

void write(World::BaseData& bag, int32_t key, World::AttrValue value) {
    if (!bag.has(key)) {
        bag.init(key, World::AttrValue());
    }
    bag.update(key, std::move(value));
}

int32_t creatureType(const World::BaseData& bag) {
    const World::AttrValue* v = bag.find(AttrKeyDefine::ATTR_TYPE);
    const auto* b = v ? v->get_if<uint8_t>() : nullptr;
    // No conversion is tried here: a type stored as `int32_t` 3 also reads as 0, without a log.
    return b ? *b : 0;
}

} // namespace kt::BattleBag
