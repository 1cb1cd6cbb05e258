// The technology records as the server's messages change them, and what the manager tells the
// rest of the client when a research starts and a level is reached.
#include "features/tech/tests/TechTestSupport.h"

#include "features/tech/TechInfoWnd.h"
#include "features/tech/TechLevelUpWnd.h"
#include "features/tech/TechWindows.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using EventCenterType = EventCenterDefine::EventCenterType;

class TechManagerTest : public testing::TechTest {
protected:
    void SetUp() override {
        TechTest::SetUp();
        tables.feed(R"({"tech_proto": {"105": {"namekey": "TECH_NAME_102", "type": 1},
                                       "106": {"namekey": "TECH_NAME_106", "type": 2},
                                       "107": {"namekey": "TECH_NAME_107", "type": 1}}})");
        for (auto type : {EventCenterType::TECH_START_GRADE, EventCenterType::TECH_FINISH_GRADE}) {
            m_conns += EventCenterManager::Instance()->connect(type, [this, type](const Args& a) {
                record(std::string(type == EventCenterType::TECH_START_GRADE ? "start " : "finish ") +
                       std::to_string(argAt<int32_t>(a, 0, -1)));
            });
        }
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    engine::Connections m_conns;
};

TEST_F(TechManagerTest, RecordsFollowTheServersMessagesAndStayTheSameObjects) {
    initTechs({testing::techRec(105, 3), testing::techRec(106, 1)});
    TechVoPtr held = tech().getTechDataByTechId(105);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->getLevelUpProtoKey(), 105 * 10000 + 4);

    // An update of an unknown id changes nothing; an add of it inserts it.
    qz_net::tech_update_s2c up;
    up.data = testing::techRec(107, 2);
    receive(up);
    EXPECT_FALSE(tech().getTechDataByTechId(107));
    qz_net::tech_add_s2c add;
    add.data = testing::techRec(107, 2);
    receive(add);
    ASSERT_TRUE(tech().getTechDataByTechId(107));

    // An add of a stored id is an update of the object a window holds.
    add.data = testing::techRec(105, 4, 2);
    receive(add);
    EXPECT_EQ(tech().getTechDataByTechId(105), held);
    EXPECT_EQ(held->p_level, 4);
    EXPECT_TRUE(held->getIsInConstructQueue());

    // By type, in arrival order; deleted records go.
    auto hero = tech().getTechDataByType(1);
    ASSERT_EQ(hero.size(), 2u);
    EXPECT_EQ(hero[0]->p_id, 105);
    EXPECT_EQ(hero[1]->p_id, 107);
    qz_net::tech_delete_s2c del;
    del.id = 105;
    receive(del);
    EXPECT_FALSE(tech().getTechDataByTechId(105));

    // A reinit makes new records; the window's old one keeps its values.
    qz_net::tech_reinit_s2c re;
    re.list = {testing::techRec(105, 9)};
    receive(re);
    EXPECT_NE(tech().getTechDataByTechId(105), held);
    EXPECT_EQ(held->p_level, 4);
    EXPECT_FALSE(tech().getTechDataByTechId(106));

    // A record made from an id alone.
    TechVo alone(7);
    EXPECT_TRUE(alone.getIsEmptyTech());
    EXPECT_EQ(alone.p_level, 0);
    EXPECT_EQ(alone.getLevelUpProtoKey(), 7 * 10000 + 1);
}

TEST_F(TechManagerTest, ALevelReachedRaisesTheEventAndTipsWithTheStoredLevel) {
    initTechs({testing::techRec(105, 4)});
    qz_net::tech_upgrade_success_s2c done;
    done.id = 105;
    receive(done);
    EXPECT_EQ(seen, std::vector<std::string>{"finish 105"});
    EXPECT_EQ(tips(), std::vector<std::string>{"Research complete: Tempered Steel is now level 4"});

    // No record: the event still comes, the tip does not.
    seen.clear();
    done.id = 999;
    receive(done);
    EXPECT_EQ(seen, std::vector<std::string>{"finish 999"});
    EXPECT_TRUE(tips().empty());

    seen.clear();
    qz_net::tech_start_upgrade_s2c start;
    start.id = 106;
    receive(start);
    EXPECT_EQ(seen, std::vector<std::string>{"start 106"});
}

TEST_F(TechManagerTest, TheFiveWindowsAreRegisteredAndARecordArgumentIsCheckedByType) {
    for (auto name :
         {WndNameDefine::TECHBUILDINGWND_WND_NAME, WndNameDefine::TECHHEROLIST_WND_NAME,
          WndNameDefine::TECH_LEVELUP_WND_NAME, WndNameDefine::TECH_INFO_WND_NAME, WndNameDefine::TECH_DETAIL_WND}) {
        EXPECT_FALSE(pw->registFunc(
            name, [](const auto&, const Args&) -> BaseWnd* { return nullptr; }, [](const Args&) {}))
            << name << " was not registered by the manager";
    }
    auto vo = std::make_shared<TechVo>(105);
    openWnd(WndNameDefine::TECH_LEVELUP_WND_NAME, {vo});
    ASSERT_TRUE(tech().m_levelupwnd);
    EXPECT_EQ(tech().m_levelupwnd->m_techdata, vo);
    openWnd(WndNameDefine::TECH_INFO_WND_NAME, {std::string("not a record")});
    ASSERT_TRUE(tech().m_techinfownd);
    EXPECT_FALSE(tech().m_techinfownd->m_techdata);
    pw->hide(WndNameDefine::TECH_LEVELUP_WND_NAME, {});
    EXPECT_FALSE(tech().m_levelupwnd);
}

} // namespace
} // namespace kt
