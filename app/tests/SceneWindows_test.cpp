// The windows a player meets only in a scene of their own, or only in a battle, looked at as the
// player meets them, on the fixture the walk and the tour share (the assembled client on the
// package's content, booted into the main city against the loopback peer): the guild boss's scene,
// the guild escort's map, the guild war's map with a round shown from its beginning to its result
// and the war's end, the throne's scene, the role creation of an account without a role, the battle
// screen of an outpost fight with boosts on both sides and their panels open, and the line-up with
// a hero at every position and its skill panel open. Each is reached by the request the player's
// way sends, answered by the peer, waited for at rest, run through the screen check with its lists
// dragged, and left as the player leaves it; a window that does not come fails naming it.
#include "app/tests/UnlockedCity.h"
#include "app/tests/walk/WalkWays.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/testing/EscortHarness.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/testing/WarRounds.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "features/mainui/MainUIPanels.h"
#include "protocol/guild_war_battle.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "tools/peer/GuildWarAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace kt {
namespace scene_windows_test {

using W = WndNameDefine;

// How long a scene change may take, in real time.
constexpr int SCENE_MS = 30000;
// The shipped guild boss, war point and throne holder's lord.
constexpr int32_t BOSS = 1;
constexpr int32_t POINT = 1;
constexpr int32_t LORD_PROTO = 1;
// The content's one league flag: its background and emblem.
constexpr int32_t LEAGUE_FLAG = 10001;
// Another guild's van on the escort map, and the shipped goods its crew carries.
constexpr int64_t OTHER_VAN = 501;
constexpr int32_t ESCORT_GOODS = 1;
// The shipped main field and its first outpost; the shipped attribute boost.
constexpr int32_t FIELD = 2;
constexpr int32_t OUTPOST = 101;
constexpr int32_t BOOST = 1;
// The shipped main field's outpost fought by a team.
constexpr int32_t TEAM_OUTPOST = 401;
// The shipped hero, the skill of the shipped learned-skill group, and the line-up's positions.
constexpr int32_t ARIA = 1;
constexpr int32_t GROUP_SKILL = 2;
constexpr int32_t POSITIONS = 4;
// More rows than the lists of these windows show at once.
constexpr int ROWS = 12;

class SceneWindowsTest : public testing::UnlockedCity {
protected:
    template <class Family, class World> void arrange(const std::function<void(World&)>& fn) {
        Family* f = families->find<Family>();
        ASSERT_TRUE(f) << "the peer has no " << Family::family.name;
        f->with(fn);
    }

    static bool inScene(int32_t id) {
        return Global::use<SceneManager>().SceneId() == id && !Global::use<SceneManager>().isLoading();
    }

    // Waits for the window, open in its scene (`there`), and looks at it at rest with its lists
    // dragged; false, with a line naming it, when it does not come.
    bool reach(const std::string& name, const std::function<bool()>& there, int realMs = SCENE_MS) {
        if (!runUntil([&] { return there() && pw->isOpen(name) && pw->getWndByname(name) && settled(); }, realMs)) {
            m_report += "\n  " + name + ": not reached (scene " +
                        std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
            return false;
        }
        lookAtWindow(name);
        if (!lookedAt(name)) {
            m_report += "\n  " + name + ": shows no control a player can touch";
        }
        return true;
    }
    bool lookedAt(const std::string& what) const {
        return std::any_of(screen.boundSeen.begin(), screen.boundSeen.end(),
                           [&](const std::string& key) { return key.starts_with(what + " "); });
    }

    // The city again once the player left a scene, with what its way back reopened closed as the
    // player closes it.
    void backInCity(const std::string& from) {
        if (!runUntil([&] { return inMainCity() && settled(); }, SCENE_MS)) {
            m_report += "\n  " + from + ": the city did not show again (scene " +
                        std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        closeAllButMainScreen();
    }

    // What the looks found, and the log lines a normal run does not write.
    void expectClean() {
        for (const std::string& line : newFaults()) {
            m_report += "\n  log: " + line;
        }
        EXPECT_TRUE(m_report.empty()) << "the scene windows:" << m_report;
        EXPECT_TRUE(listFaults.empty()) << "lists that a player's drag does not scroll to their last rows:"
                                        << listReport();
        EXPECT_TRUE(screen.clean()) << "of the " << screen.boundSeen.size()
                                    << " shown objects bound to a tap, press, drag or touch:" << screen.faults();
        std::cout << "looked at " << screen.boundSeen.size() << " bound objects, " << listsDragged
                  << " lists dragged\n";
    }

    std::string m_report;
};

// The guild's boss button enters the boss scene, whose window ranks the damage dealt; its close
// leads home.
TEST_F(SceneWindowsTest, TheGuildBossSceneShowsItsWindowAndItsCloseLeadsHome) {
    arrange<peer::GuildBossAnswers, peer::PeerGuildBossWorld>([](peer::PeerGuildBossWorld& w) {
        w.bosses = {BOSS};
        w.hpPercent = 60;
        w.selfDamage = 1200;
        for (int i = 1; i <= ROWS; ++i) {
            qz_net::g_boss_d_rank r;
            r.role = testing::displayRole(4200 + i, "Striker " + std::to_string(i), 30);
            r.damage = 2000 - 100 * i;
            w.others.push_back(r);
        }
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    GuildBossManager& boss = Global::use<GuildBossManager>();
    boss.send_guild_boss_enter_map_c2s();
    const std::string name(W::GUILDBOSS_UIWND_NAME);
    if (reach(name, [&] { return inScene(GuildBossManager::BOSS_SCENE) && !boss.p_isLoading; })) {
        close(name);
        backInCity(name);
    }
    expectClean();
}

// The guild's escort entry enters the escort map with another guild's van on it; the map's close
// leads back to the guild hall.
TEST_F(SceneWindowsTest, TheGuildEscortMapShowsItsWindowAndItsCloseLeadsHome) {
    arrange<peer::GuildEscortAnswers, peer::PeerGuildEscortWorld>(
        [](peer::PeerGuildEscortWorld& w) { w.cargos = {testing::otherGuildVan(OTHER_VAN, ESCORT_GOODS)}; });
    ASSERT_TRUE(bootIntoCity()) << trace();
    GuildEscortManager& escort = Global::use<GuildEscortManager>();
    escort.applyGoCargoMap(true);
    const std::string name(W::GUILDESCORT_WND_NAME);
    if (reach(name, [&] { return inScene(GuildEscortManager::ESCORT_SCENE) && escort.p_isInEscort; })) {
        if (escort.data().p_carDatas.size() != 1) {
            m_report += "\n  " + name + ": the map shows " + std::to_string(escort.data().p_carDatas.size()) +
                        " vans, not the other guild's one";
        }
        close(name);
        backInCity(name);
    }
    expectClean();
}

// The guild's war button enters the war map; the round of its point is shown from the window that
// begins it to its result, whose close asks for what follows: the war's end. The end's close
// leaves the show for the war map, whose close leads home.
TEST_F(SceneWindowsTest, TheGuildWarMapARoundFromItsBeginningToItsResultAndTheWarsEndShowTheirWindows) {
    arrange<peer::GuildWarAnswers, peer::PeerGuildWarWorld>([](peer::PeerGuildWarWorld& w) {
        w.points = {testing::warPoint(POINT, 77, "Wolves")};
        peer::PeerGuildWarRound round = testing::fightingRound(POINT);
        round.overview.attack_guild.guildname = "Wolves";
        round.overview.defense_guild.guildname = "Ravens";
        for (int32_t room = 1; room <= 3; ++room) {
            qz_net::g_war_b_overview f;
            f.room = room;
            f.section = 1;
            f.attack = testing::warFighter(10 + room, 1, 1000, 700, 1);
            f.defense = testing::warFighter(20 + room, 2, 900, 0, 0);
            f.battle_time = 10;
            round.overview.list.push_back(f);
        }
        round.end.protoid = POINT;
        round.end.last_index = 1;
        round.end.final_win_guild.guildname = "Wolves";
        round.end.apply_begin_sec = 600;
        w.rounds[POINT] = round;
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    GuildBattleManager& war = Global::use<GuildBattleManager>();
    war.send_guild_war_query_map_c2s();
    const std::string map(W::GUILDBATTLE_UI_WND_NAME);
    if (!reach(map, [&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) {
        expectClean();
        return;
    }
    // The point's ongoing round, as the war's notice leads the player to it.
    war.send_guild_war_check_ongoing_battle_c2s(POINT);
    const std::string begin(W::GUILDBATTLE_BEGIN_WND_NAME);
    reach(begin, [&] { return inScene(GuildBattleManager::SHOW_SCENE); });
    const std::string result(W::GUILDBATTLE_RESULT_NAME);
    if (reach(
            result, [&] { return inScene(GuildBattleManager::SHOW_SCENE); }, 60000)) {
        // The round was the war's last: what follows it is the war's end.
        arrange<peer::GuildWarAnswers, peer::PeerGuildWarWorld>(
            [](peer::PeerGuildWarWorld& w) { w.rounds[POINT].stage = peer::PeerGuildWarRound::Stage::Ended; });
        close(result);
        const std::string end(W::GUILDBATTLE_END_WND_NAME);
        if (reach(end, [&] { return inScene(GuildBattleManager::SHOW_SCENE); })) {
            close(end);
        }
    }
    if (reach(map, [&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) {
        close(map);
        backInCity(map);
    }
    expectClean();
}

// The throne's request enters the king's scene, whose window shows the holder; its close leads to
// the war map, and the camp's way home to the city.
TEST_F(SceneWindowsTest, TheThroneShowsTheKingsWindowAndItsCloseLeadsToTheWarMap) {
    arrange<peer::LeagueWarAnswers, peer::PeerLeagueWarWorld>([](peer::PeerLeagueWarWorld& w) {
        w.god = testing::displayRole(990, "Rex", 40);
        w.godProtoid = LORD_PROTO;
        w.godLeague.id = 501;
        w.godLeague.name = "Lanterns";
        w.godLeague.flag = LEAGUE_FLAG;
        w.godLeague.force = 1;
        w.godForce = 1;
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    Global::use<MainLandManager>().send_mainland_query_god_c2s();
    const std::string name(W::LEAGUEWAR_KINGUI_WND);
    if (reach(name, [&] { return inScene(LeagueWarManager::KING_SCENE_ID); })) {
        close(name);
        if (!runUntil([&] { return inScene(LeagueWarManager::LEAGUE_WAR_SCENE_ID) && settled(); }, SCENE_MS)) {
            m_report += "\n  " + name + ": its close did not lead to the war map";
        } else if (!press(mainScreen() ? mainScreen()->button(HudNode::LeftCamp, "backTownBtn") : nullptr)) {
            m_report += "\n  the war map: shows no way home";
        } else {
            backInCity("the war map");
        }
    }
    expectClean();
}

// An account without a role meets the role creation on its way in; the player's create goes on
// into the world with the role.
TEST_F(SceneWindowsTest, AnAccountWithoutARoleMeetsTheRoleCreation) {
    {
        std::lock_guard lock(world.mu);
        world.roles.clear();
        world.newUsersWithoutRole = true;
    }
    useShippedContent();
    boot();
    const std::string name(W::CREATE_ROLE);
    CreateRoleWnd* wnd = nullptr;
    const auto ready = [&] {
        wnd = Global::get<CreateRoleManager>() ? Global::use<CreateRoleManager>().m_createRoleWnd.get() : nullptr;
        return wnd && wnd->m_loadNum == 0 && !Global::use<LoadingManager>().isInSceneLoading();
    };
    if (reach(name, ready)) {
        if (!press(wnd->m_createBtn ? wnd->m_createBtn->gameObject() : nullptr)) {
            m_report += "\n  " + name + ": shows no create button";
        } else if (!runUntil([&] { return loggedIn() && settled() && !wndOpen(name); }, SCENE_MS)) {
            m_report += "\n  " + name + ": the create did not lead into the world";
        }
    }
    expectClean();
}

// An outpost's fight whose sides both hold boosts: the battle screen shows each side's boost
// button, and each button opens its side's panel of boost cells.
// A tap on the field's team outpost opens the team window of that outpost over the field; its close
// leaves the player in the field.
TEST_F(SceneWindowsTest, TheFieldsTeamOutpostShowsItsTeamWindowOverTheField) {
    ASSERT_TRUE(bootIntoCity()) << trace();
    ASSERT_TRUE(intoField(FIELD, SCENE_MS)) << trace();
    FiledManager& field = Global::use<FiledManager>();
    // What the outpost's tap calls.
    Global::use<MutilPlayerInstanceManager>().Open_MutilPlayerWnd(TEAM_OUTPOST, false);
    const std::string name(W::MUTILPLAYER_INSTANCE_WND_NAME);
    if (reach(name, [&] { return field.IsInField(); })) {
        close(name);
        if (!runUntil([&] { return !pw->isOpen(name) && field.IsInField() && settled(); }, SCENE_MS)) {
            m_report += "\n  " + name + ": its close did not leave the player in the field";
        }
    }
    expectClean();
}

TEST_F(SceneWindowsTest, TheBattleScreenShowsBothSidesBoostsAndTheirPanels) {
    arrange<peer::BattleAnswers, peer::PeerBattleWorld>([](peer::PeerBattleWorld& w) {
        w.live = peer::BattleAnswers::outpostBattle();
        w.live.attack.front().add_effect_ids = {BOOST};
        w.live.defense.front().add_effect_ids = {BOOST};
        w.attackersAreTheRole = true;
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    ASSERT_TRUE(intoField(FIELD, SCENE_MS)) << trace();
    FiledManager& field = Global::use<FiledManager>();
    Global::use<OutPostManager>().send_outpost_challenge_c2s(OUTPOST);
    BattleUIWnd* screenWnd = nullptr;
    // The screen as the fight shows it once the first wave's banner has crossed the screen.
    const auto ready = [&] {
        BattleHud* hud = Global::use<UICenterManager>().getBattleWnd();
        screenWnd = hud ? hud->gameObject()->GetComponent<BattleUIWnd>() : nullptr;
        if (!screenWnd || !screenWnd->getIsReady() || !screenWnd->attrAddTip() ||
            !screenWnd->attrAddTip()->getIsReady() || !hud->gameObject()->activeInHierarchy() || !settled()) {
            return false;
        }
        engine::GameObject* banner = screenWnd->gameObject()->findChild("toppanel/wavenode");
        return Global::use<BattleManager>().m_statu == BattleMgrStatu::FIGHTING && banner &&
               !banner->activeInHierarchy();
    };
    const std::string name = "the battle screen";
    if (!runUntil(ready, SCENE_MS)) {
        m_report += "\n  " + name + ": not reached (showing:" + showing(*pw) + ")";
    } else {
        engine::GameObject* root = screenWnd->gameObject();
        const engine::Ref<BattleAttrAddTip> tip(screenWnd->attrAddTip());
        look(name, root);
        dragLists(name, root);
        for (bool left : {true, false}) {
            const std::string side = left ? "the attackers' boosts" : "the defenders' boosts";
            engine::GameObject* btn = tip && tip->form(left) ? tip->form(left)->findChild("attrBtn") : nullptr;
            if (!press(btn)) {
                m_report += "\n  " + name + ": shows no button of " + side;
                continue;
            }
            if (!tip || !tip->info(left) || !tip->info(left)->activeInHierarchy()) {
                m_report += "\n  " + name + ": the button of " + side + " opens no panel";
                continue;
            }
            look(name + " [" + side + "]", root);
            if (tip->itemPos(left) && tip->itemPos(left)->childCount() == 0) {
                m_report += "\n  " + name + ": the panel of " + side + " shows no boost";
            }
            // The panel closes as it opened, so the other side's lies over nothing of it.
            press(btn);
        }
    }
    // The fight to its end, and the result's way back to the field and home.
    OutPostManager& outposts = Global::use<OutPostManager>();
    const auto leave = [&]() -> engine::GameObject* {
        return outposts.m_resultWnd && pw->isOpen("FieldResultWnd")
                   ? testing::buttonAt(outposts.m_resultWnd->gameObject(), "bottom/sureBtn")
                   : nullptr;
    };
    if (!playBattle([&] { return leave() && leave()->activeInHierarchy(); }) || !press(leave())) {
        m_report += "\n  " + name + ": the fight did not end with its result's way back";
    } else if (!runUntil(
                   [&] {
                       return Global::use<BattleManager>().m_statu == BattleMgrStatu::NULL_STATU && field.IsInField() &&
                              !field.isLoading() && settled();
                   },
                   SCENE_MS)) {
        m_report += "\n  " + name + ": the fight did not lead back to the field";
    }
    expectClean();
}

// The bottom row's line-up button opens the line-up with a hero at every position; its skill
// button opens the panel of the lord's learned skills.
TEST_F(SceneWindowsTest, TheLineUpWithAHeroAtEveryPositionAndItsSkillPanelOpen) {
    std::vector<int64_t> heroIds;
    arrange<peer::HeroAnswers, peer::PeerHeroWorld>([&](peer::PeerHeroWorld& w) {
        for (int32_t i = 1; i <= POSITIONS; ++i) {
            qz_net::ho hero;
            hero.objectid = 7000 + i;
            hero.attrs = {{1004, qz_net::KvValue(uint8_t(2))},
                          {2002, qz_net::KvValue(int16_t(10 + i))},
                          {3014, qz_net::KvValue(int32_t(ARIA))},
                          {4001, qz_net::KvValue(int64_t(7))}};
            w.heroes.push_back(hero);
            heroIds.push_back(hero.objectid);
        }
        // The lord has learned the skill of the content's learned-skill group.
        qz_net::magic_skill learned;
        learned.skillid = GROUP_SKILL;
        w.lordSkills.push_back(learned);
    });
    arrange<peer::LineupAnswers, peer::PeerLineupWorld>([&](peer::PeerLineupWorld& w) {
        for (int32_t p = 1; p <= POSITIONS; ++p) {
            w.fields[p] = heroIds[static_cast<size_t>(p - 1)];
        }
    });
    ASSERT_TRUE(bootIntoCity()) << trace();
    for (int32_t p = 1; p <= POSITIONS; ++p) {
        ASSERT_EQ(Global::use<EmBattleManager>().getHeroIdByfieldId(p), heroIds[static_cast<size_t>(p - 1)])
            << "position " << p;
    }
    const std::string name(W::EMBATTLE_WND_NAME);
    if (!press(mainScreen()->button(HudNode::BottomRow, "embattleBtn"))) {
        m_report += "\n  the main screen: shows no line-up button";
    } else if (reach(
                   name, [] { return true; }, 15000)) {
        auto* wnd = pw->getWndByname(name)->gameObject()->GetComponent<EmBattleWnd>();
        engine::GameObject* skillBtn = wnd ? wnd->gameObject()->findChild("top/lefttag/changeskillBtn") : nullptr;
        if (!press(skillBtn)) {
            m_report += "\n  " + name + ": shows no skill button";
        } else if (!wnd->getIsShowAllSkill()) {
            m_report += "\n  " + name + ": its skill button opens no skill panel";
        } else {
            lookAtWindow(name);
            // The panel lists the lord's learned skills, in their group.
            std::vector<QVGridList*> lists;
            if (engine::GameObject* panel = wnd->gameObject()->findChild("content/allskill")) {
                panel->GetComponentsInChildren(lists);
            }
            const bool listed = std::any_of(lists.begin(), lists.end(), [](QVGridList* g) {
                return g->getDatas() && !g->getDatas()->empty() && !g->GetAllCells().empty();
            });
            if (!listed) {
                m_report += "\n  " + name + ": its skill panel lists no learned skill";
            }
        }
        close(name);
    }
    expectClean();
}

} // namespace scene_windows_test
} // namespace kt
