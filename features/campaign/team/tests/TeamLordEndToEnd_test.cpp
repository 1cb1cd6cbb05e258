// A team battle as its leader plays it, from the main city against the loopback peer: the team of
// the player and two invited friends starts its three-against-one battle, whose attacking teams are
// the members' own, each led by its member's lord. The player's lord is the unit of the lord record
// (its hero id), not of the role: its skill button casts its skill, the cast is recorded for the
// report, and the buttons go off for good once the lord falls.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/KeyBoard.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Json.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/tests/TeamWorldTestSupport.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kt {
namespace {

using testing::release;
using testing::TEAM_LEVEL;

constexpr int64_t FRIEND = 5150;
constexpr int32_t TEAM_INSTANCE = 2;
constexpr int32_t TEAM_MAP = 90002;
constexpr int32_t ARROW_RAIN = 2;

engine::JsonValue& field(engine::JsonValue& object, std::string_view key) {
    for (auto& [name, value] : object.mutableMembers()) {
        if (name == key) {
            return value;
        }
    }
    return object.set(std::string(key), engine::JsonValue::object());
}

// A package table with rows set over its own.
std::string shippedWith(const std::string& table, const std::vector<std::pair<std::string, std::string>>& rows) {
    auto doc =
        engine::parseJson(testing::readText(std::string(KT_SOURCE_DIR) + "/content/GameData/" + table + ".bytes"));
    EXPECT_TRUE(doc) << table;
    if (!doc) {
        return "{}";
    }
    for (const auto& [id, row] : rows) {
        auto cells = engine::parseJson(row);
        EXPECT_TRUE(cells) << row;
        if (cells) {
            doc->set(id, std::move(*cells));
        }
    }
    engine::JsonValue all = engine::JsonValue::object();
    all.set(table, std::move(*doc));
    return engine::toJsonText(all);
}

// Three attacking teams, each its member's lord alone (at place 5), against the Goblin King, on
// the three-against-one map. The king turns first to the first team, which the player's position
// takes: its lord is frail, and has Arrow Rain to cast by hand.
qz_net::battle_data_init_s2c teamBattle() {
    auto doc = engine::parseJson(testing::coreFixture("bench_3v1.json"));
    EXPECT_TRUE(doc);
    doc->set("instance", engine::JsonValue(TEAM_INSTANCE));
    bool first = true;
    for (engine::JsonValue& team : field(*doc, "attack").mutableItems()) {
        engine::JsonValue lords = engine::JsonValue::array();
        for (engine::JsonValue& m : field(team, "members").mutableItems()) {
            if (!m.get("location") || m.get("location")->asInt() != 5) {
                continue;
            }
            if (first) {
                field(m, "attrs").set("4004", engine::JsonValue(600));
                field(m, "effect_attrs").set("4005", engine::JsonValue(600));
                engine::JsonValue skills = engine::JsonValue::array();
                skills.push(engine::JsonValue(ARROW_RAIN));
                m.set("skillids", std::move(skills));
            }
            lords.push(m);
        }
        team.set("members", std::move(lords));
        first = false;
    }
    auto in = readBattleInput(engine::toJsonText(*doc), *testing::contentTables());
    EXPECT_TRUE(in) << in.error().describe();
    return in ? testing::initMessage(*in) : qz_net::battle_data_init_s2c{};
}

class TeamLordEndToEndTest : public testing::TeamWorldTest {
protected:
    void SetUp() override {
        TeamWorldTest::SetUp();
        // The team instance and its map: the battle map's scene with the three-against-one layout.
        auto map =
            engine::parseJson(testing::readText(std::string(KT_SOURCE_DIR) + "/content/GameData/map_proto.bytes"));
        ASSERT_TRUE(map && map->get("13001"));
        tables.feed(shippedWith("map_proto", {{std::to_string(TEAM_MAP), engine::toJsonText(*map->get("13001"))}}));
        tables.feed(shippedWith("instance_proto", {{std::to_string(TEAM_INSTANCE),
                                                    R"({"type": 1, "level_limit": 1, "total_time": 180, "map_id": )" +
                                                        std::to_string(TEAM_MAP) + "}"}}));
        team->with([&](peer::PeerTeamWorld& w) {
            qz_net::group_f f;
            f.roleid = FRIEND;
            f.role.rolename = "Ally";
            f.fightforce = 900;
            qz_net::group_f g = f;
            g.roleid = FRIEND + 1;
            g.role.rolename = "Second";
            w.friends = {f, g};
            w.live = teamBattle();
            w.attackersAreTheMembers = true;
        });
        // The battle screen's skill buttons come from its shipped layout.
        assets->shipped = true;
    }
};

TEST_F(TeamLordEndToEndTest, ThePlayersLordOfATeamBattleCastsFromItsButtonAndItsFallTurnsTheButtonsOff) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const int64_t self = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
    const auto lordRecord = Global::use<HeroInfoManager>().getLordData();
    ASSERT_TRUE(lordRecord);
    const int64_t lordId = lordRecord->getValueInt64(AttrKeyDefine::ATTR_ID);
    ASSERT_NE(lordId, self) << "the lord's hero id is not the role id";
    team->with([&](peer::PeerTeamWorld& w) { w.selfId = self; });

    // The team: created from the list's button, both friends invited, then started.
    MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();
    mgr.Open_MutilPlayerWnd(TEAM_LEVEL, true);
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_showTeamList; })) << trace();
    auto button = [&](std::string_view path) { return mgr.m_wnd->gameObject()->findChild(path); };
    release(button("Right/bottom/teamlist/createBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getData().hasTeam() && mgr.m_wnd->p_showTeamInfo; })) << trace();
    release(button("Right/bottom/teaminfo/friendBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_invWnd && mgr.m_invWnd->m_grild; })) << trace();
    ASSERT_TRUE(runUntil([&] { return mgr.m_invWnd->m_grild->GetAllCells().size() == 2; })) << trace();
    for (QVBaseCell* cell : mgr.m_invWnd->m_grild->GetAllCells()) {
        release(cell->gameObject()->findChild("invBtn"));
    }
    ASSERT_TRUE(runUntil([&] { return mgr.getData().getTeamMembers().size() == 3; })) << trace();
    Global::use<PopWindowManager>().hide(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, {});
    release(button("Right/bottom/teaminfo/startBtn"));

    // In the fight, on its screen: the player's unit is the one of the lord record.
    BattleManager& flow = *Global::get<BattleManager>();
    BattleUIWnd* hud = nullptr;
    ASSERT_TRUE(playBattle([&] {
        BattleHud* shown = Global::use<UICenterManager>().getBattleWnd();
        hud = shown ? shown->gameObject()->GetComponent<BattleUIWnd>() : nullptr;
        return flow.p_battleType == BattleType::ONLINE3V1 && hud && hud->getIsReady() && flow.p_BattleCore &&
               flow.p_BattleCore->Statu() == BattleCoreEnums::BattleStatu::BATTLE;
    })) << trace();
    BattleCore& core = *flow.p_BattleCore;
    const BattleUnitPtr lord = core.getPlayerController();
    ASSERT_TRUE(lord) << "no unit of the battle is the player's lord";
    EXPECT_EQ(lord->id(), lordId);
    EXPECT_EQ(lord->p_teamIndex, 1);
    EXPECT_EQ(core.getPlayerControllerSkillids(), std::vector<int32_t>{ARROW_RAIN});
    ASSERT_EQ(hud->keyBoardCount(), 1u);
    KeyBoard* kb = hud->getKeyBoardBySkillId(ARROW_RAIN);
    ASSERT_TRUE(kb);

    // The player taps until the lord takes the skill up; the cast is recorded for the report.
    ASSERT_TRUE(playBattle([&] {
        if (!kb->isCasting() && !(kb->waitNode() && kb->waitNode()->activeSelf()) && !lord->isDead()) {
            kb->onClickSkill();
        }
        return kb->isCasting() || lord->isDead();
    })) << trace();
    ASSERT_TRUE(kb->isCasting()) << "the lord fell before its cast";
    const auto& actions = core.context().data().p_actions;
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const qz_net::skill_seq& a) {
        return a.skillid == ARROW_RAIN && a.teamIndex == 1;
    })) << "the cast is not in the battle's record";
    EXPECT_FALSE(kb->isSkillDisable());

    // The Goblin King fells the frail team; with its lord the buttons go off for good, while the
    // other teams fight on.
    ASSERT_TRUE(playBattle([&] { return lord->isDead() || !flow.p_BattleCore; })) << trace();
    ASSERT_TRUE(flow.p_BattleCore) << "the battle ended before the lord fell";
    EXPECT_TRUE(core.isPlayerControllerDead());
    EXPECT_TRUE(kb->isSkillDisable());
    EXPECT_EQ(core.castPlayerControllerSkill(ARROW_RAIN, false), -1);
}

} // namespace
} // namespace kt
