/*
 * Lets a test describe a mount by what differs from the defaults: horseOf starts a spec, chained
 * setters adjust it, and horseRec turns it into a protocol record. MountsTest::initHorses packs
 * such records into one horse_init_s2c message and passes it to receive. The manager is installed
 * in SetUp, so a derived fixture must call that first before it uses ride() or initHorses.
 */
#pragma once
// The mounts on the tavern's test set-up: the mount manager in the registry, and makers of the
// server's mount records.
#include "features/mounts/RideManager.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/fly/FlyWordManager.h"

#include "protocol/mount.h"

namespace kt::testing {

struct HorseSpec {
    int64_t id = 0;
    int32_t proto = 0;
    int32_t level = 1;
    int32_t advance = 0;
    int32_t ridden = 0;
    int32_t weak = 0;
    int32_t superWeak = 0;
    std::vector<std::pair<int32_t, int32_t>> skills; // slot, level
    std::vector<std::pair<int32_t, int32_t>> more;   // further attributes: key, value

    // The comma operator assigns first and then yields the spec itself, so calls chain, as in
    // horseOf(11, 951).lv(3).rid(1). The result is a reference: copy it when the chain starts from
    // a temporary.
    HorseSpec& lv(int32_t v) { return level = v, *this; }
    HorseSpec& adv(int32_t v) { return advance = v, *this; }
    HorseSpec& rid(int32_t v) { return ridden = v, *this; }
    HorseSpec& wk(int32_t v) { return weak = v, *this; }
    HorseSpec& swk(int32_t v) { return superWeak = v, *this; }
    HorseSpec& skill(int32_t slot, int32_t v) { return skills.emplace_back(slot, v), *this; }
    HorseSpec& attr(int32_t key, int32_t v) { return more.emplace_back(key, v), *this; }
};

inline HorseSpec horseOf(int64_t id, int32_t proto) {
    HorseSpec s;
    s.id = id;
    s.proto = proto;
    return s;
}

inline qz_net::horse horseRec(const HorseSpec& s) {
    qz_net::horse h;
    h.horseid = s.id;
    h.attrs = {kv(AttrKeyDefine::ATTR_PROTOID, s.proto),
               kv(AttrKeyDefine::ATTR_LEVEL, s.level),
               kv(AttrKeyDefine::ATTR_UPGRADE_LEVEL, s.advance),
               kv(AttrKeyDefine::ATTR_RIDE, s.ridden),
               kv(AttrKeyDefine::ATTR_WEAK, s.weak),
               kv(AttrKeyDefine::ATTR_SUPER_WEAK, s.superWeak)};
    // Appended after the six standard attributes without replacing any: attr(ATTR_LEVEL, 5) on a
    // default spec leaves two level entries, 1 and then 5.
    for (auto [key, value] : s.more) {
        h.attrs.push_back(kv(key, value));
    }
    for (auto [slot, level] : s.skills) {
        qz_net::horse_skill k;
        k.index = slot;
        k.level = level;
        h.skills.push_back(k);
    }
    return h;
}

class MountsTest : public RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        // The tip manager outlives a test; tips an earlier test left must not count here.
        Global::use<FlyWordManager>().m_tipsList.clear();
        Global::install<RideManager>();
    }
    RideManager& ride() { return *Global::get<RideManager>(); }
    void initHorses(const std::vector<HorseSpec>& specs) {
        qz_net::horse_init_s2c m;
        for (const HorseSpec& s : specs) {
            m.horses.push_back(horseRec(s));
        }
        receive(m);
    }
    // Keeps the order of the bags, so a test can compare the result with an expected sort order.
    static std::vector<int64_t> ids(const RideBags& bags) {
        std::vector<int64_t> out;
        for (const auto& b : bags) {
            out.push_back(b->getValueInt64(AttrKeyDefine::ATTR_ID));
        }
        return out;
    }
};

} // namespace kt::testing
