/*
 * Builds hero records from short specs and prepares the fixture that the hero tests share. A
 * HeroSpec passes through heroRec to become the message record a test hands to the roster.
 * HeroTest brings up the item fixture first, then names the player, installs hooks that log roster
 * changes as text, and feeds three hero kinds. Its teardown runs the other way round.
 */
#pragma once
// The hero feature on the item feature's test set-up: the line-up and attack types of the item
// hooks, the hero hooks recorded, and small makers of hero records and their tables.
#include "features/heroes/HeroServices.h"
#include "features/items/tests/ItemTestSupport.h"

#include "protocol/records.h"

#include <string>
#include <vector>

namespace kt::testing {

inline qz_net::kvobject kv64(int32_t key, int64_t value) {
    return qz_net::kvobject(static_cast<uint32_t>(key), qz_net::KvValue(value));
}
inline qz_net::kvobject kvText(int32_t key, const std::string& value) {
    return qz_net::kvobject(static_cast<uint32_t>(key), qz_net::KvValue(value));
}

// Tests fill this by position, so the field order matters: {2, 2, 103, 90, 3} is id 2, type 2,
// proto 103, level 90, upgrade 3.
struct HeroSpec {
    int64_t id = 0;
    int32_t type = 2;
    int32_t proto = 0;
    int32_t level = 1;
    int32_t upgrade = 0;
    int32_t model = 0;
};

inline qz_net::ho heroRec(const HeroSpec& s) {
    qz_net::ho h;
    h.objectid = s.id;
    // The type is narrowed to 8 bits and the level to 16, so a level above 32767 does not survive.
    h.attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(static_cast<uint8_t>(s.type))),
               qz_net::kvobject(AttrKeyDefine::ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(s.level))),
               kv(AttrKeyDefine::ATTR_PROTOID, s.proto), kv(AttrKeyDefine::ATTR_UPGRADE_LEVEL, s.upgrade),
               kv(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, s.model)};
    return h;
}

class HeroTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_NAME, std::string("Me"));
        auto& h = HeroHooks::get();
        // The hook passes the new value before the old one, but the entry reads old->new. A key
        // that was absent leaves the old side blank, as in "attr 2 3950 ->4".
        h.updateOnRoleAttrChange = [this](int64_t id, int32_t key, const World::AttrValue& n,
                                          const World::AttrValue& o) {
            record("attr " + std::to_string(id) + " " + std::to_string(key) + " " + o.toString() + "->" + n.toString());
        };
        h.updateTipVisible = [this](RoleDefine::RoleTipUpdateType t) {
            record("tip " + std::to_string(static_cast<int32_t>(t)));
        };
        // Three kinds: 101 of 5 stars (physical), 102 of 3 stars (magical), 103 of 6 stars.
        tables.feed(R"({"servant_hero_proto": {
            "101": {"name": "Aria", "star": 5, "attack_type": 1},
            "102": {"name": "Bors", "star": 3, "attack_type": 2},
            "103": {"name": "Cato", "star": 6, "attack_type": 1}}})");
    }
    // The hooks capture this fixture, so they are dropped before it is destroyed.
    void TearDown() override {
        HeroHooks::reset();
        ItemTest::TearDown();
    }
};

} // namespace kt::testing
