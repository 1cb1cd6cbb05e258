#pragma once
// The tavern on the window framework's blank layouts: the bag and the line-up of the item tests,
// the tavern manager in the registry, its upward calls recorded, a wall clock the test sets, and
// small makers of hero records and table rows.
#include "features/items/tests/ItemTestSupport.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"

#include "defs/AttrKeyDefine.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "world/data/BaseData.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kt::testing {

inline constexpr int64_t kClock = 1700000000;

inline World::BaseDataPtr heroRecord(int64_t id, int32_t proto, int32_t level = 1, int32_t advance = 0,
                                     int32_t kind = 2) {
    auto d = std::make_shared<World::BaseData>();
    d->init(AttrKeyDefine::ATTR_ID, World::AttrValue(id));
    d->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(kind));
    d->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(proto));
    d->init(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(level));
    d->init(AttrKeyDefine::ATTR_UPGRADE_LEVEL, World::AttrValue(advance));
    return d;
}

// A layout under content/Prefabs/UI/<folder>/, parsed; the error names what failed.
inline Expected<engine::AssetRef<engine::GameObject>> uiLayout(const std::string& folder, const std::string& name) {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/Prefabs/UI/" + folder + "/" + name + ".prefab");
    std::stringstream ss;
    ss << in.rdbuf();
    return engine::PrefabIO::parse(folder + "/" + name, ss.str());
}

// A layout of the tavern's own under content/Prefabs/UI/Bar/.
inline Expected<engine::AssetRef<engine::GameObject>> barLayout(const std::string& name) {
    return uiLayout("Bar", name);
}

class RecruitingTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        setClock(kClock);
        Global::install<NewBarManager>();
        auto& h = NewBarHooks::get();
        h.getTenRecruitDisCount = [this](int32_t) { return discount; };
        h.getScoreTableTipsVisible = [this] { return scoreTableTip; };
        h.activityUpdateTipVisible = [this](int32_t kind) { record("activity tip " + std::to_string(kind)); };
        PlayerHooks::get().updateBuildingTipVisibleByBuildingType = [this](int32_t type, int32_t loc) {
            record("building tip " + std::to_string(type) + " " + std::to_string(loc));
        };
    }
    void TearDown() override {
        NewBarHooks::reset();
        engine::Time::useSystemWallClock();
        ItemTest::TearDown();
    }
    static void setClock(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    NewBarManager& bar() { return *Global::newbarMgr; }
    NewBarData& barData() { return Global::newbarMgr->data(); }

    int32_t discount = 1000;
    bool scoreTableTip = false;
};

} // namespace kt::testing
