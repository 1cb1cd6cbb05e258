// A team battle as its leader plays it, from the main city against the loopback peer, on the
// shipped team level: the team of the player and two invited friends starts the peer's
// three-against-one battle in the level's instance, on that instance's own map, whose attacking
// teams are the members' own, each led by its member's lord. The player's lord is the unit of the
// lord record (its hero id), not of the role: its skill button casts its skill, the cast is
// recorded for the report, and the buttons go off for good once the lord falls.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/KeyBoard.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/tests/TeamWorldTestSupport.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/RowLookup.h"
#include "tables/growth_misc.h"
#include "tables/wild_map.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kt {
namespace {

using testing::release;

constexpr int32_t TEAM_LEVEL = peer::TeamAnswers::TEAM_LEVEL;
constexpr int64_t FRIEND = 5150;
constexpr int32_t ARROW_RAIN = 2;
constexpr uint32_t ATTR_HP = 4004;
constexpr uint32_t ATTR_MAX_HP = 4005;
constexpr uint8_t LORD_PLACE = 5;
constexpr int64_t FRAIL = 2000;

// Sets a figure of a unit, in the value type the server sent it in.
void setFigure(std::vector<qz_net::kvobject>& figures, uint32_t key, int64_t value) {
    for (qz_net::kvobject& f : figures) {
        if (f.key == key) {
            f.value = f.value.get_if<int64_t>() ? qz_net::KvValue(value) : qz_net::KvValue(static_cast<int32_t>(value));
        }
    }
}

// The program's team battle with each team its lord alone, the first one (the player's, at the
// first battle position) frail: the Goblin King turns first to that team and fells its lord while
// the other teams fight on.
qz_net::battle_data_init_s2c teamBattle() {
    qz_net::battle_data_init_s2c b = peer::TeamAnswers::teamBattle();
    EXPECT_EQ(b.attack.size(), 3u);
    for (qz_net::team_bdata& team : b.attack) {
        std::erase_if(team.members, [](const qz_net::hero_bdata& unit) { return unit.location != LORD_PLACE; });
        EXPECT_EQ(team.members.size(), 1u) << "team " << int{team.index} << " has its lord";
    }
    if (!b.attack.empty()) {
        for (qz_net::hero_bdata& lord : b.attack.front().members) {
            setFigure(lord.hero_info.attrs, ATTR_HP, FRAIL);
            setFigure(lord.hero_info.effect_attrs, ATTR_MAX_HP, FRAIL);
        }
    }
    return b;
}

class TeamLordEndToEndTest : public testing::TeamPeerTest {
protected:
    void SetUp() override {
        TeamPeerTest::SetUp();
        twoFriends(FRIEND);
        team->with([&](peer::PeerTeamWorld& w) {
            w.live = teamBattle();
            w.attackersAreTheMembers = true;
        });
        // The battle screen's skill buttons and the battle map's templates come from the content.
        useShippedContent();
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

    // The team window on the shipped team level, then the team: created from the list's button,
    // both friends invited, then started.
    const auto* level = Proto::findRow<Proto::wild_outpost_proto>(TEAM_LEVEL, Proto::mayLack);
    ASSERT_TRUE(level) << "the content ships no team level " << TEAM_LEVEL;
    MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();
    mgr.Open_MutilPlayerWnd(TEAM_LEVEL, true);
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_showTeamList; })) << trace();
    auto button = [&](std::string_view path) { return mgr.m_wnd->gameObject()->findChild(path); };
    engine::GameObject* title = button("Left/title/titleName");
    ASSERT_TRUE(title && title->GetComponent<engine::ui::UILabel>());
    EXPECT_NE(title->GetComponent<engine::ui::UILabel>()->text().find(level->name), std::string::npos);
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

    // On the shipped level's instance and that instance's map, whose template holds a camera point
    // per attacking team: the camera stands at the one of the lord's team.
    EXPECT_EQ(flow.p_data.p_protoId, level->instanceId);
    const auto* instance = Proto::findRow<Proto::instance_proto>(level->instanceId, Proto::mayLack);
    ASSERT_TRUE(instance);
    const SceneManager& scenes = Global::use<SceneManager>();
    EXPECT_EQ(scenes.SceneId(), instance->map_id);
    ASSERT_TRUE(scenes.prefabRoot() && !scenes.prefabRoot()->isBlank());
    engine::GameObject* point = scenes.prefabRoot()->findChild("MapPoints/CameraP1");
    ASSERT_TRUE(point);
    ASSERT_TRUE(Global::use<CameraManager>().worldCamera());
    EXPECT_EQ(Global::use<CameraManager>().worldCamera()->transform()->position(), point->transform()->position());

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
