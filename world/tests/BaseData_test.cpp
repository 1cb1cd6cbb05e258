// The attribute bag: quiet init and loud update, listener order and identity, re-entrant updates,
// listeners that change the listeners, failing listeners kept at the bag's boundary, the constructors, and the value
// conversions.
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "protocol/kvobject.h"
#include "protocol/records.h"
#include "world/data/BaseData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;
using World::AttrListener;
using World::AttrValue;
using World::BaseData;
using World::ConvertError;
using A = AttrKeyDefine;

// The tests share one `calls` list: every listener made by `recorder` appends a line to it, so a
// single ElementsAre checks which listeners ran, in what order and with which values.
class BaseDataTest : public CoreTest {
protected:
    std::vector<std::string> calls;
    // A line reads name:key:old->new, so "a:7:2->3" is listener a being told that key 7 went from
    // 2 to 3. A null old value is spelled "null" here and does not go through toString. The lambda
    // keeps the bare `name` pointer and `this`, so the name has to outlive the listener, as the
    // literals passed in these tests do.
    AttrListener recorder(const char* name) {
        return AttrListener(name, [this, name](int32_t key, const AttrValue& o, const AttrValue& n) {
            calls.push_back(std::string(name) + ":" + std::to_string(key) + ":" + (o.isNull() ? "null" : o.toString()) +
                            "->" + n.toString());
        });
    }
};

// A target for listeners bound to an object and a method. Two watchers share the method and differ
// by address, which is what the removal tests rely on.
struct Watcher {
    int calls = 0;
    void onChange(int32_t, const AttrValue&, const AttrValue&) { ++calls; }
};

TEST_F(BaseDataTest, InitIsQuietUpdateAlwaysNotifiesInRegistrationOrder) {
    BaseData bag;
    // A key that was never set reads as null, zero or no string, depending on the getter; none of
    // these reads throws.
    EXPECT_TRUE(bag.get(7).isNull());
    EXPECT_EQ(bag.getValueInt32(7), 0);
    EXPECT_EQ(bag.getValueInt64(7), 0);
    EXPECT_EQ(bag.getValueString(7), std::nullopt);

    bag.init(7, AttrValue(int32_t{1}));
    bag.addUpdateListener(7, recorder("a"));
    bag.addUpdateListener(7, recorder("b"));
    // This init comes after both listeners are in place and must still be silent. It does replace
    // the value, which is why the first update below reports 2 as the old value and not 1.
    bag.init(7, AttrValue(int32_t{2}));
    EXPECT_TRUE(calls.empty());
    bag.update(7, AttrValue(int32_t{2})); // the same value still notifies
    bag.update(7, AttrValue(int32_t{3}));
    EXPECT_THAT(calls, ElementsAre("a:7:2->2", "b:7:2->2", "a:7:2->3", "b:7:2->3"));
}

TEST_F(BaseDataTest, UpdateOfAKeyNeverSetIsLoggedAndStillStoresAndNotifies) {
    BaseData bag;
    bag.addUpdateListener(42, recorder("a"));
    bag.update(42, AttrValue("x"));
    // There is no old value to hand over, so the listener gets a null one; code that reads the old
    // value has to cope with that.
    EXPECT_THAT(calls, ElementsAre("a:42:null->x"));
    EXPECT_EQ(bag.getValueString(42), "x");
    EXPECT_NE(logText().find("BaseData call update but not init! key: 42"), std::string::npos);
}

TEST_F(BaseDataTest, ListenersAreRemovedByIdentityOneRegistrationAtATime) {
    BaseData bag;
    bag.init(1, AttrValue(true));
    Watcher w;
    auto l = AttrListener::of(&w, &Watcher::onChange);
    bag.addUpdateListener(1, l);
    // Built separately from `l` but equal to it, since target and method are the same. It does not
    // replace the first registration: one update now calls `w` twice, and each removal takes away
    // one, so the total goes 2, 3 and then stays at 3.
    bag.addUpdateListener(1, AttrListener::of(&w, &Watcher::onChange));
    bag.update(1, AttrValue(false));
    EXPECT_EQ(w.calls, 2);
    bag.removeUpdateListener(1, l);
    bag.update(1, AttrValue(true));
    EXPECT_EQ(w.calls, 3);
    bag.removeUpdateListener(1, l);
    EXPECT_EQ(bag.listenerCount(1), 0u);
    bag.update(1, AttrValue(false));
    EXPECT_EQ(w.calls, 3);
    // Unknown keys and listeners that were never added change nothing; a new list starts fresh.
    bag.removeUpdateListener(99, l);
    Watcher other;
    bag.addUpdateListener(1, AttrListener::of(&other, &Watcher::onChange));
    // `l` names the same method on another object, so it must not match the registration of
    // `other`.
    bag.removeUpdateListener(1, l);
    bag.update(1, AttrValue(true));
    EXPECT_EQ(other.calls, 1);
}

TEST_F(BaseDataTest, ANestedUpdateRunsToTheEndAndLaterListenersKeepTheOuterValues) {
    BaseData bag;
    bag.init(5, AttrValue(int32_t{0}));
    bag.addUpdateListener(5, AttrListener("nest", [&](int32_t, const AttrValue&, const AttrValue& n) {
                              // Only the value 1 starts the nested update; without this condition
                              // the listener would set itself off again without end.
                              if (n.toInt32() == 1) {
                                  bag.update(5, AttrValue(int32_t{2}));
                              }
                          }));
    bag.addUpdateListener(5, recorder("later"));
    bag.update(5, AttrValue(int32_t{1}));
    // The outer update stores 1 and calls "nest", which stores 2 and has both listeners told 1->2
    // before it returns. Only then does "later" get the outer 0->1. The last call a listener hears
    // therefore need not carry the current value; the bag itself holds 2.
    EXPECT_THAT(calls, ElementsAre("later:5:1->2", "later:5:0->1"));
    EXPECT_EQ(bag.getValueInt32(5), 2);
}

TEST_F(BaseDataTest, AFailingListenerIsLoggedTheOthersStillRunAndTheValueStays) {
    BaseData bag;
    bag.init(3016, AttrValue(int32_t{10}));
    // The throwing listener stands first, so "battle" is reached only if update catches around
    // each single call and not around the whole walk.
    bag.addUpdateListener(3016, AttrListener("display", [](int32_t, const AttrValue&, const AttrValue&) {
                              throw std::runtime_error("head display broke");
                          }));
    bag.addUpdateListener(3016, recorder("battle"));
    EXPECT_NO_THROW(bag.update(3016, AttrValue(int32_t{25})));
    EXPECT_EQ(bag.getValueInt32(3016), 25);
    EXPECT_THAT(calls, ElementsAre("battle:3016:10->25"));
    EXPECT_NE(logText().find("head display broke"), std::string::npos);
}

TEST_F(BaseDataTest, EveryListenerRegisteredBeforeAChangeHearsItWhateverTheOthersDo) {
    // One that adds listeners (of this key and another) and one that removes itself, each ahead
    // of a listener that must still hear the change.
    BaseData bag;
    bag.init(9, AttrValue(int32_t{0}));
    bag.init(10, AttrValue(int32_t{0}));
    // Keeps the second update from registering the two recorders again, which would add lines to
    // the lists expected after later changes.
    bool added = false;
    bag.addUpdateListener(9, AttrListener("adder", [&](int32_t, const AttrValue&, const AttrValue&) {
                              if (!added) {
                                  added = true;
                                  bag.addUpdateListener(10, recorder("other-key"));
                                  bag.addUpdateListener(9, recorder("same-key"));
                              }
                          }));
    // Its address serves as the listener's identity; the value held there does not matter.
    static const char token = 0;
    // Declared first and assigned afterwards because the lambda refers to `self`: it needs the
    // finished listener to take its own registration out.
    AttrListener self(&token, nullptr);
    self = AttrListener(&token, [&](int32_t, const AttrValue&, const AttrValue&) {
        calls.push_back("self");
        bag.removeUpdateListener(9, self);
    });
    bag.addUpdateListener(9, self);
    bag.addUpdateListener(9, recorder("after"));

    bag.update(9, AttrValue(int32_t{1}));
    EXPECT_THAT(calls, ElementsAre("self", "after:9:0->1")); // the one added hears the next change
    // Left are "adder", "after" and "same-key"; "self" has gone.
    EXPECT_EQ(bag.listenerCount(9), 3u);
    calls.clear();
    bag.update(9, AttrValue(int32_t{2}));
    bag.update(10, AttrValue(int32_t{3}));
    EXPECT_THAT(calls, ElementsAre("after:9:1->2", "same-key:9:1->2", "other-key:10:0->3"));

    // A listener that removes the key's last registration ends the walk without harm.
    BaseData one;
    one.init(1, AttrValue(int32_t{0}));
    AttrListener last(&token, nullptr);
    last =
        AttrListener(&token, [&](int32_t, const AttrValue&, const AttrValue&) { one.removeUpdateListener(1, last); });
    one.addUpdateListener(1, last);
    one.update(1, AttrValue(int32_t{1}));
    EXPECT_EQ(one.listenerCount(1), 0u);
    one.update(1, AttrValue(int32_t{2}));
}

TEST_F(BaseDataTest, AListenerRemovedByAnEarlierOneIsNotCalledAfterItsRemoval) {
    // Its target may be gone with it (a window closed by the change).
    BaseData bag;
    bag.init(4, AttrValue(int32_t{0}));
    Watcher w;
    const auto watcher = AttrListener::of(&w, &Watcher::onChange);
    // Registered ahead of the watcher, so the removal happens when the walk has begun but has not
    // yet reached `w`. Walking a plain copy of the list without checking it again would still call
    // the watcher.
    bag.addUpdateListener(4, AttrListener("closer", [&](int32_t, const AttrValue&, const AttrValue&) {
                              bag.removeUpdateListener(4, watcher);
                          }));
    bag.addUpdateListener(4, watcher);
    bag.addUpdateListener(4, recorder("after"));
    bag.update(4, AttrValue(int32_t{1}));
    EXPECT_EQ(w.calls, 0);
    EXPECT_THAT(calls, ElementsAre("after:4:0->1"));
    EXPECT_EQ(bag.listenerCount(4), 2u);
}

TEST_F(BaseDataTest, ConstructorsFillTheBagQuietly) {
    qz_net::display_role role;
    role.roleid = 77;
    role.rolename = "Ana";
    role.role_title = 3;
    role.rolelevel = 40;
    role.icon = 5;
    role.frame = 6;
    BaseData shown(role);
    EXPECT_EQ(shown.getValueInt64(A::ATTR_ID), 77);
    EXPECT_EQ(shown.get(A::ATTR_ICON), AttrValue(int32_t{5}));
    EXPECT_EQ(shown.getValueString(A::ATTR_NAME), "Ana");
    EXPECT_EQ(shown.getValueInt32(A::ATTR_LEVEL), 40);

    std::vector<qz_net::kvobject> attrs;
    attrs.emplace_back(1004, qz_net::KvValue(uint8_t{1}));
    attrs.emplace_back(1000001, qz_net::KvValue(int64_t{9}));
    attrs.emplace_back(9001, qz_net::KvValue(std::vector<int32_t>{4, 5}));
    BaseData fromServer(attrs, 7, {});
    // The id is the 9 from the attribute list, not the 7 passed beside it.
    EXPECT_EQ(fromServer.getValueInt64(A::ATTR_ID), 9);
    EXPECT_TRUE(fromServer.IsHeroLord()); // an 8-bit 1, as the protocol decodes it
    // A list value has a text form but no number, so the same key reads well as a string and
    // throws as an int32.
    EXPECT_EQ(fromServer.getValueString(9001), "[4, 5]");
    EXPECT_THROW(fromServer.getValueInt32(9001), ConvertError);

    EXPECT_TRUE(BaseData::getValueByKeyFromKVObject(-1, attrs).isNull());
    // A second entry for a key already in the list: the search stops at the first match, so the
    // answer stays 1.
    attrs.emplace_back(1004, qz_net::KvValue(uint8_t{2}));
    EXPECT_EQ(BaseData::getValueByKeyFromKVObject(1004, attrs), AttrValue(uint8_t{1}));

    // The role-field constructor needs the hero table's row; without it the bag has no hero type.
    BaseData hero(12, "424242", 1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(hero.has(A::ATTR_HERO_TYPE));
    // With the hero type absent the question is answered with false and does not fail on the
    // missing value.
    EXPECT_FALSE(hero.IsHeroLord());
    EXPECT_EQ(hero.getValueString(A::ATTR_PROTOID), "424242");
    EXPECT_EQ(hero.getValueInt32(A::ATTR_SUPER_WEAK), 6);
    EXPECT_NE(logText().find("servant_hero_proto has no row 424242"), std::string::npos);
}

TEST(AttrValue, ConversionsFollowTheRuntimeRules) {
    struct Case {
        AttrValue v;
        int64_t asInt32;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The value just
    // short of -0.5 catches rounding done by subtracting a half and cutting off: in double that
    // sum becomes -1, while the right answer is 0. Text may have spaces around it or a plus sign,
    // and null counts as 0.
    for (const Case& c : {Case{AttrValue(true), 1}, Case{AttrValue(false), 0}, Case{AttrValue(uint8_t{200}), 200},
                          Case{AttrValue(int16_t{-5}), -5}, Case{AttrValue("  -17 "), -17}, Case{AttrValue("+8"), 8},
                          Case{AttrValue(2.5), 2}, Case{AttrValue(3.5), 4}, Case{AttrValue(-2.5), -2},
                          Case{AttrValue(0.5), 0}, Case{AttrValue(-0.49999999999999994), 0}, Case{AttrValue(1.5f), 2},
                          Case{AttrValue(int64_t{2147483647}), 2147483647}, Case{AttrValue(), 0}}) {
        EXPECT_EQ(c.v.toInt32(), c.asInt32) << c.v.toString();
    }
    auto kindOf = [](const AttrValue& v) {
        try {
            v.toInt32();
        } catch (const ConvertError& e) {
            return e.kind();
        }
        return ConvertError::Kind{-1};
    };
    EXPECT_EQ(kindOf(AttrValue(int64_t{2147483648})), ConvertError::Kind::Overflow);
    EXPECT_EQ(kindOf(AttrValue("99999999999")), ConvertError::Kind::Overflow);
    // The range is checked after rounding: 2147483647.5 goes to the even 2147483648, one past the
    // maximum, while -2147483648.5 further down rounds to INT32_MIN and fits. NaN is reported as
    // an overflow too.
    EXPECT_EQ(kindOf(AttrValue(2147483647.5)), ConvertError::Kind::Overflow);
    EXPECT_EQ(kindOf(AttrValue(std::nan(""))), ConvertError::Kind::Overflow);
    EXPECT_EQ(kindOf(AttrValue("12a")), ConvertError::Kind::Format);
    EXPECT_EQ(kindOf(AttrValue("")), ConvertError::Kind::Format);
    EXPECT_EQ(kindOf(AttrValue::fromKv(qz_net::KvValue(std::vector<int16_t>{1}))), ConvertError::Kind::InvalidCast);
    // The same digits that overflow 32 bits above fit into 64, so the limit belongs to the type
    // asked for and not to the text.
    EXPECT_EQ(AttrValue("99999999999").toInt64(), 99999999999);
    EXPECT_EQ(AttrValue(-2147483648.5).toInt32(), INT32_MIN);
    EXPECT_EQ(AttrValue(true).toString(), "True");
    EXPECT_EQ(AttrValue(0.1).toString(), "0.1");
    EXPECT_EQ(AttrValue(int64_t{-3}).toString(), "-3");
}

} // namespace
} // namespace kt::testing
