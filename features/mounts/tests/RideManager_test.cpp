// The mount manager: its handlers' effects on the store, the windows and the tavern, its lists in
// the common mount orders, and the windows' arguments.
#include "features/heroes/tests/OrderChecks.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "protocol/shared_records.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Checks the mount manager from three sides: its lists and comparisons, its handlers for server
// messages, and the argument rules of its windows. SetUp puts six mounts into the store and the
// expected id orders are read off that one set, so changing a mount or a star here shifts several
// lists at once. Messages go in through receive, and their effects are read back from the store,
// from the tips and from `seen`, which a recording window fills through a static pointer.
constexpr const char* RIDE_MANAGER_TABLES = R"({
  "servant_hero_proto": {"931": {"star": 3, "herotype": 3, "isshow": 1},
                         "951": {"star": 5, "herotype": 3, "isshow": 1},
                         "961": {"star": 6, "herotype": 3, "isshow": 1, "special_weight": 2},
                         "962": {"star": 6, "herotype": 3, "isshow": 0, "fromtype": 1, "special_weight": 2}}
})";

// A mount window that writes what the manager tells it into `log`.
class RecordingRideWnd : public RideWindow, public RideWndCalls {
public:
    // AddComponent builds the window without arguments, so the log is reached through a static. It
    // has to be set before the window is told anything, as the callbacks write through it
    // directly.
    static inline std::vector<std::string>* log = nullptr;
    // Writes how many ids came, not which: "delete 2" stands for two ids and not for mount 2.
    void onRideDelete(const std::vector<int64_t>& ids) override {
        log->push_back("delete " + std::to_string(ids.size()));
    }
    void updateRideCellState(int64_t id) override { log->push_back("cell " + std::to_string(id)); }
    void updateOnRideAttrChange(int64_t id, int32_t key, const World::AttrValue& n, const World::AttrValue&) override {
        log->push_back("attr " + std::to_string(id) + " " + std::to_string(key) + "=" + n.toString());
    }
    // Not looked at here.
    void OnRideSkillChange(const qz_net::horse_skill_up_s2c&) override {}
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c&) override {}
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c&) override {}
    void updateRideInfo(int64_t, const std::vector<qz_net::kvobject>&) override {}
    void onChooseTabbar(int32_t) override {}
};

class RideManagerTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_MANAGER_TABLES);
        RecordingRideWnd::log = &seen;
        // The mounts differ in what the orders look at: 1 is ridden, 2 has the lowest star, 3 has
        // an advance, 5 is awakened, and 4 and 6 are alike but for their proto.
        initHorses({
            testing::horseOf(1, 951).lv(5).rid(1),
            testing::horseOf(2, 931).lv(9),
            testing::horseOf(3, 951).lv(2).adv(1),
            testing::horseOf(4, 961).lv(1),
            testing::horseOf(5, 951).lv(2).wk(1),
            testing::horseOf(6, 962).lv(1),
        });
    }
    void TearDown() override {
        // The static outlives the test, so it is cleared and does not go on pointing at this
        // test's log.
        RecordingRideWnd::log = nullptr;
        MountsTest::TearDown();
    }
    // Reading empties the list, so a second call gives just the tips shown since the first.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    // Stands a recording window in for the mount window.
    void openRideWnd() {
        engine::GameObject* go = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
        // Set straight into the manager's slot without going through open, so neither a layout nor
        // open arguments are needed.
        ride().m_wnd = go->AddComponent<RecordingRideWnd>();
    }
};

// Mount 1 is ridden and appears in none of the lists. In the sell order 2 leads with star 3, then
// 5 comes before 3 because it is awakened, and 6 comes before 4 because they tie down to the level
// and the higher proto, 962, goes first. The transfer list like mount 3 holds 5, the one other 951
// that is not ridden.
TEST_F(RideManagerTest, ListsLeaveOutTheRiddenMountAndFollowTheirOrders) {
    struct Case {
        const char* list;
        RideBags got;
        std::vector<int64_t> expected;
    } cases[] = {
        // Lower star first, then awakened, advance, level, proto, id.
        {"sell", ride().GetAllCansellRide(), {2, 5, 3, 6, 4}},
        // Awakened first, then higher advance, star, level, proto.
        {"transfer", ride().getAllCanTransferRideBaseData(), {5, 3, 6, 4, 2}},
        {"transfer like 3", ride().getAllCanTransferRideBaseData(ride().getOneRideData(3)->p_horseData), {5}},
        {"unpack", ride().getAllCanUnPackRideBaseData(), {3}},
        {"direct transfer", ride().getAllCanDirectTransferRideBaseData(), {4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(c.got), c.expected) << c.list;
    }
    // Of the four rows in the table, 931, 951 and 961 have isshow 1 and 962 has 0.
    EXPECT_EQ(ride().GetCollectTotalNum(), 3);
    // Two bags of one id compare equal both ways; the ridden mount leads.
    auto one = ride().getOneRideData(1)->p_horseData;
    auto twin = testing::heroRecord(1, 951, 5, 0, 3);
    // The twin needs the ride mark as well: without it the ridden mount would lead and the two
    // could not compare equal.
    twin->init(A::ATTR_RIDE, World::AttrValue(int32_t{1}));
    EXPECT_EQ(RideManager::CompareFunc(one, twin), 0);
    EXPECT_EQ(RideManager::CompareFunc(twin, one), 0);
    EXPECT_EQ(RideManager::CompareFuncWithStar(twin, one), 0);
    EXPECT_LT(RideManager::CompareFunc(one, ride().getOneRideData(5)->p_horseData), 0);

    // Duplicate ids (table-only records share the proto id) keep all three orders strict.
    RideBags bags = ride().getAllRideBaseData();
    // Ids 3, 4 and 5 come round four times with differing contents: i = 0 gives id 3 as an
    // awakened 961 at level 1, i = 3 gives it as a 951 at level 2, and i = 9 repeats i = 3 in
    // full.
    for (int i = 0; i < 12; ++i) {
        auto b = testing::heroRecord(3 + i % 3, i % 2 ? 951 : 961, 1 + i % 2, 0, 3);
        b->init(A::ATTR_WEAK, World::AttrValue(int32_t{i % 4 == 0}));
        bags.push_back(b);
    }
    for (auto order : {&RideManager::CompareFunc, &RideManager::CompareFuncWithStar, &RideData::ComparewithCost}) {
        // Standard sorting needs a strict weak order; with a comparison that puts two records
        // before each other, its behaviour is undefined.
        EXPECT_TRUE(
            testing::isStrictWeakOrder(bags, [order](const auto& x, const auto& y) { return order(x, y) < 0; }));
    }
}

TEST_F(RideManagerTest, HandlersChangeTheStoreFirstAndTellOnlyAnOpenWindow) {
    qz_net::horse_add_s2c add;
    add.horse_list = {testing::horseRec(testing::horseOf(7, 931))};
    receive(add);
    EXPECT_TRUE(ride().getOneRideData(7));

    qz_net::horse_dismount_s2c off;
    off.horseid = 1;
    receive(off);
    EXPECT_EQ(tips(), std::vector<std::string>{"Mount removed"}) << "the tip shows with no window open";

    // The messages before this point had no window to tell, so `seen` is still empty here.
    openRideWnd();
    receive(off);
    qz_net::horse_update_s2c upd;
    upd.horseid = 2;
    upd.changed_attrs = {testing::kv(A::ATTR_LEVEL, 10)};
    receive(upd);
    upd.horseid = 99; // not in the store: ignored
    receive(upd);
    qz_net::horse_delete_s2c del;
    del.horseids = {2, 99};
    receive(del);
    EXPECT_FALSE(ride().getOneRideData(2));
    // The first dismount left no entry because it came before the window, and the update of 99
    // left none either. The delete counts both ids sent, although 99 was never in the store.
    EXPECT_EQ(seen, (std::vector<std::string>{"cell 1", "attr 2 2002=10", "delete 2"}));

    // Sent with its defaults, so nothing follows "Received " in the tip. The second dismount has
    // left its own tip in the list since the last reading, which is why the last entry is the one
    // compared.
    qz_net::horse_sell_success_s2c sold;
    receive(sold);
    EXPECT_EQ(tips().back(), "Mounts recycled. Received ");
}

// An argument that may be left out must still have the right type when it is given: the mount
// window takes an empty list but refuses a string in third place. A null mount is refused just
// like a missing one.
TEST_F(RideManagerTest, WindowsRefuseMissingOrMistypedArguments) {
    RideVoPtr vo = ride().getOneRideData(3);
    struct Case {
        std::string_view name;
        Args args;
        bool accepted;
    } cases[] = {
        {WndNameDefine::RIDE_WND_NAME, {}, true},
        {WndNameDefine::RIDE_WND_NAME, {int32_t{2}, int32_t{1}, std::string("no")}, false},
        {WndNameDefine::RIDE_INFO_WND_NAME, {}, false},
        {WndNameDefine::RIDE_INFO_WND_NAME, {vo}, true},
        {WndNameDefine::RIDE_INFO_WND_NAME, {RideVoPtr{}}, false},
        {WndNameDefine::RIDE_AWAKE_WND_NAME, {vo}, false},
        {WndNameDefine::RIDE_AWAKE_WND_NAME, {vo, int32_t{2}}, true},
        {WndNameDefine::RIDE_PRE_WND_NAME, {int32_t{3}}, false},
        {WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, {vo}, true},
        {WndNameDefine::RIDE_COLLECT_WND_NAME, {}, true},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so nothing read for one window carries over into the next.
        RideOpenData d;
        EXPECT_EQ(RideWindow::readOpenArgs(c.name, c.args, d), c.accepted) << c.name << " " << c.args.size();
    }
    // A close of a window that is not open does nothing.
    pw->hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});
    EXPECT_FALSE(ride().m_awakewnd);
    pw->open(WndNameDefine::RIDE_AWAKE_WND_NAME, {vo});
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    // A refused argument list does not keep the window from appearing: the manager holds it, but
    // m_openValid is false. The log counts arguments from 0, so argument 1 is the awakening type
    // missing after the mount.
    ASSERT_TRUE(ride().m_awakewnd);
    EXPECT_FALSE(ride().m_awakewnd->m_openValid);
    EXPECT_NE(logText().find("RideAwakeWnd: argument 1 is missing or not an integer"), std::string::npos);
    // Its success closes it.
    receive(qz_net::horse_weak_s2c{});
    frame();
    EXPECT_FALSE(ride().m_awakewnd);
}

} // namespace
} // namespace kt
