// The hero roster: which records an initialisation keeps and which is the lord, the changes an
// update records, the roster's lists, and the hero order with its ties.
#include "features/heroes/HeroInfoData.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/heroes/tests/OrderChecks.h"

#include "core/PlayerIds.h"
#include "features/player/MainLordManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

class HeroRosterTest : public HeroTest {
protected:
    HeroInfoData data;
};

TEST_F(HeroRosterTest, InitialisationKeepsTheFirstOfADuplicateAndFindsTheFirstLord) {
    struct Case {
        const char* name;
        std::vector<HeroSpec> heros;
        std::vector<int64_t> ids;
        int64_t lord; // 0: none
        int32_t followers;
    };
    const std::vector<Case> cases = {
        {"lord first", {{1, 1, 0}, {2, 2, 101}, {3, 2, 102}}, {1, 2, 3}, 1, 2},
        {"lord later", {{2, 2, 101}, {1, 1, 0}}, {2, 1}, 1, 1},
        {"two lords: the first", {{5, 1, 0}, {6, 1, 0}}, {5, 6}, 5, 1},
        {"two lords after a hero: the first", {{2, 2, 101}, {6, 1, 0}, {5, 1, 0}}, {2, 6, 5}, 6, 2},
        {"a duplicate: the first stays, the rest are filed",
         {{1, 1, 0}, {2, 2, 101}, {2, 2, 102}, {3, 2, 103}},
         {1, 2, 3},
         1,
         2},
        {"no lord", {{2, 2, 101}}, {2}, 0, 0},
        {"empty", {}, {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<qz_net::ho> msg;
        for (const HeroSpec& s : c.heros) {
            msg.push_back(heroRec(s));
        }
        data.initAssistantData(msg);
        EXPECT_EQ(data.getAllHeroId(), c.ids);
        auto lord = data.getLordData();
        EXPECT_EQ(lord ? lord->getValueInt64(A::ATTR_ID) : 0, c.lord);
        EXPECT_EQ(data.isLoader(c.lord), c.lord != 0);
        EXPECT_EQ(data.getAllFollowerNum(), c.followers);
        // Every other reader of the lord's id (the battle's own unit, the lord store) gets this
        // same record's.
        EXPECT_EQ(PlayerIds::lord().value(), c.lord);
        if (c.lord != 0) {
            EXPECT_EQ(Global::use<MainLordManager>().getMainLordData(), lord);
            EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt64(A::ATTR_ID), c.lord);
        }
    }
    EXPECT_NE(logText().find("hero 5 is a second lord record; hero 6 stays the player's lord"), std::string::npos);
    data.initAssistantData({heroRec({2, 2, 101}), heroRec({2, 2, 103})});
    EXPECT_EQ(data.getHeroDataById(2)->getValueString(A::ATTR_NAME), "Aria");
}

TEST_F(HeroRosterTest, TheLordRecordIsTheLordStoreAndCarriesThePlayersName) {
    data.initAssistantData({heroRec({1, 1, 0, 7}), heroRec({2, 2, 101})});
    auto lord = data.getLordData();
    EXPECT_EQ(Global::use<MainLordManager>().getMainLordData(), lord);
    EXPECT_EQ(lord->getValueString(A::ATTR_NAME), "Me");
    EXPECT_EQ(data.getHeroDataById(2)->getValueString(A::ATTR_NAME), "Aria");

    // An update of the lord reaches the store's listeners.
    int32_t heard = 0;
    Global::use<MainLordManager>().registerPropertyFunc(
        A::ATTR_LEVEL, World::AttrListener(this, [&](int32_t, const World::AttrValue&, const World::AttrValue& n) {
            heard = n.toInt32();
        }));
    data.updateAssistantData(1, {kv(A::ATTR_LEVEL, 8)});
    EXPECT_EQ(heard, 8);
    EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt32(A::ATTR_LEVEL), 8);

    // Heroes added later get their kind's name; a kind without a row has none.
    data.addAssistantData({heroRec({3, 2, 103}), heroRec({4, 2, 999})});
    EXPECT_EQ(data.getHeroDataById(3)->getValueString(A::ATTR_NAME), "Cato");
    EXPECT_FALSE(data.getHeroDataById(4)->getValueString(A::ATTR_NAME));
    // A hero already held keeps its record; the heroes after it are still added.
    data.addAssistantData({heroRec({5, 2, 101}), heroRec({3, 2, 101}), heroRec({6, 2, 101})});
    EXPECT_EQ(data.getAllHeroId(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data.getHeroDataById(3)->getValueString(A::ATTR_NAME), "Cato");
}

TEST_F(HeroRosterTest, AnUpdateRecordsFightForceFirstThenTheOtherRecordedKeysInOrder) {
    qz_net::ho h = heroRec({2, 2, 101});
    h.attrs.push_back(kv(A::ATTR_FORCE, 2147483647));
    h.attrs.push_back(kv64(A::ATTR_HPMAX, 0x1'0000'0005));
    h.attrs.push_back(kv64(A::ATTR_FIGHTFORCE, 1000));
    data.initAssistantData({h});
    seen.clear();

    data.updateAssistantData(2, {kv(A::ATTR_FORCE, -2147483647 - 1), kv(A::ATTR_MAGIC, 30), kv(3950, 4),
                                 kv64(A::ATTR_HPMAX, 3), kv64(A::ATTR_FIGHTFORCE, 900), kv(A::ATTR_ENDURANCE, 0)});
    const std::vector<ChangedAttrs> want = {
        {A::ATTR_FIGHTFORCE, -100}, {A::ATTR_FORCE, 1}, // 32-bit: the maximum plus one wraps to the minimum
        {A::ATTR_MAGIC, 30},                            // absent before: from 0
        {A::ATTR_HPMAX, -2},                            // the low 32 bits: 5 -> 3
        {A::ATTR_ENDURANCE, 0},                         // an unchanged value is recorded too
    };
    ASSERT_TRUE(data.getLastChangedAttr(2));
    EXPECT_EQ(*data.getLastChangedAttr(2), want);
    // Every key is stored and reported to the hero window, the unrecorded one too.
    EXPECT_EQ(data.getHeroDataById(2)->getValueInt32(3950), 4);
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[2], "attr 2 3950 ->4");

    data.updateAssistantData(2, {kv(3950, 5)});
    EXPECT_TRUE(data.getLastChangedAttr(2)->empty());
    data.clearCachedAttrs(2);
    EXPECT_FALSE(data.getLastChangedAttr(2));

    seen.clear();
    data.updateAssistantData(9, {kv(A::ATTR_FORCE, 1)});
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(data.getLastChangedAttr(9));
}

TEST_F(HeroRosterTest, ListsCountsAndModels) {
    positions = {{1, 5}, {2, 1}, {3, 2}};
    data.initAssistantData({heroRec({1, 1, 0, 9, 0, 70}), heroRec({2, 2, 101, 1, 0, 71}),
                            heroRec({3, 2, 101, 1, 0, 71}), heroRec({4, 2, 101, 1, 0, 72}),
                            heroRec({5, 2, 101, 1, 2, 73}), heroRec({6, 2, 102, 1, 0, 74})});
    EXPECT_EQ(data.getAllFollowerId(), (std::vector<int64_t>{2, 3, 4, 5, 6}));
    // Line-up models once each, the lord's included; heroes outside add nothing.
    EXPECT_EQ(data.getModelIdsBattle(), (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(data.getCountByProtoId(101), 4);
    EXPECT_EQ(data.getMaxAdvanceByProtoId(101), 2);
    EXPECT_EQ(data.getMaxAdvanceByProtoId(555), 0);
    // Material for hero 2: of the others of its kind, 3 stands in the line-up and 5 is advanced.
    EXPECT_EQ(data.getCanAdvanceCount(*data.getHeroDataById(2)), 1);
    EXPECT_EQ(data.getCanAdvanceCount(*data.getHeroDataById(4)), 0);
    // Only heroes of more than 4 stars can advance.
    std::vector<int64_t> advance;
    for (const auto& d : data.getAllCanAdvanceHeroData()) {
        advance.push_back(d->getValueInt64(A::ATTR_ID));
    }
    EXPECT_EQ(advance, (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(data.getRoleAttackType(6), 2);
    EXPECT_EQ(data.getRoleAttackType(2), 1);
    EXPECT_EQ(data.getRoleAttackType(1), 2); // the lord store's id
    EXPECT_EQ(data.getRoleAttackType(77), 0);

    data.updateAssistantData(2, {kv(A::ATTR_FORCE, 1)});
    data.deleteAssistantData({2, 42});
    EXPECT_FALSE(data.getHeroDataById(2));
    EXPECT_TRUE(data.getLastChangedAttr(2)); // the recorded list outlives the hero
}

TEST_F(HeroRosterTest, ShowOrderPutsTheLordFirstThenLineUpHeroes) {
    positions = {{1, 5}, {3, 1}, {4, 2}};
    data.initAssistantData(
        {heroRec({2, 2, 103, 90, 3}), heroRec({3, 2, 102, 1}), heroRec({1, 1, 0, 1}), heroRec({4, 2, 101, 5})});
    std::vector<int64_t> shown;
    for (int32_t i = 1; i <= 4; ++i) {
        shown.push_back(data.getHeroDataByShowOrder(i)->getValueInt64(A::ATTR_ID));
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 4, 3, 2})); // line-up 4 (5 stars) before 3 (3 stars)
    EXPECT_FALSE(data.getHeroDataByShowOrder(0));
    EXPECT_FALSE(data.getHeroDataByShowOrder(5));

    data.initAssistantData({heroRec({1, 1, 0})});
    EXPECT_EQ(data.getHeroDataByShowOrder(1)->getValueInt64(A::ATTR_ID), 1);
    EXPECT_FALSE(data.getHeroDataByShowOrder(2));
    EXPECT_TRUE(data.getAllFollowerId().empty());
    EXPECT_EQ(data.getAllFollowerNum(), 0);
}

TEST_F(HeroRosterTest, TheHeroOrderIsStrictWithDuplicateIdsAndMissingRecords) {
    positions = {{1, 5}, {3, 1}};
    // Table-only records carry their proto id as id, so equal ids on distinct records happen.
    auto rec = [](HeroSpec s) {
        qz_net::ho h = heroRec(s);
        return std::make_shared<World::BaseData>(h.attrs, h.objectid, std::vector<qz_net::kvobject>{});
    };
    std::vector<World::BaseDataPtr> list = {
        rec({101, 2, 101, 1}),  rec({101, 2, 101, 1}),
        rec({101, 2, 101, 3}),  rec({3, 2, 102, 1}),
        rec({1, 1, 0, 1}),      rec({7, 3, 103, 1}),
        rec({8, 2, 103, 1, 1}), nullptr,
        rec({101, 2, 101, 1}),  nullptr,
        rec({9, 2, 999, 1}),
    };
    EXPECT_TRUE(isStrictWeakOrder(list, RoleOrderLess{&heroOrder()}));
    EXPECT_EQ(heroCompare(list[0].get(), list[1].get()), 0);
    EXPECT_EQ(heroCompare(list[0].get(), list[0].get()), 0);
    EXPECT_EQ(heroCompare(list[0].get(), nullptr), -1);

    sortByHeroOrder(list);
    std::vector<int64_t> ids;
    for (const auto& d : list) {
        ids.push_back(d ? d->getValueInt64(A::ATTR_ID) : -1);
    }
    // Lord, line-up hero, advanced, then by star and level; a mount after heroes; holes last.
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 3, 8, 101, 101, 101, 101, 9, 7, -1, -1}));
    EXPECT_EQ(list[3]->getValueInt32(A::ATTR_LEVEL), 3);
}

} // namespace
} // namespace kt::testing
