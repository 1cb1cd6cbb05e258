#pragma once
// Reading a unit's attribute bag in the battle: a value that is absent counts 0, and one that
// does not convert is logged and counts 0, so a strange value from the server cannot stop a step.
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt::BattleBag {

int32_t int32Of(const World::BaseData& bag, int32_t key);
int64_t int64Of(const World::BaseData& bag, int32_t key);
// Every other kind of value than the one the battle stores a number with: converted, or logged.
int32_t int32Converted(const World::AttrValue& value, int32_t key);
int64_t int64Converted(const World::AttrValue& value, int32_t key);

// The same for a value found before (`BaseData::find`); `key` only names it in the log. The kind
// the battle stores its numbers with is read in place: these run many times per step.
inline int32_t int32At(const World::AttrValue* value, int32_t key) {
    if (!value) {
        return 0;
    }
    const int32_t* i = value->get_if<int32_t>();
    return i ? *i : int32Converted(*value, key);
}
inline int64_t int64At(const World::AttrValue* value, int32_t key) {
    if (!value) {
        return 0;
    }
    const int64_t* i = value->get_if<int64_t>();
    return i ? *i : int64Converted(*value, key);
}
// Writes a value whether or not the bag holds the key yet (a unit's bag from the battle data may
// lack its state, HP or AP): an absent key is created, and the key's listeners see the write as
// any other, from a null old value.
void write(World::BaseData& bag, int32_t key, World::AttrValue value);
// The object kind (`ATTR_TYPE`), kept as a byte; absent or of another kind it is 0, a monster.
int32_t creatureType(const World::BaseData& bag);

} // namespace kt::BattleBag
