// The windows a player meets only in a scene of their own, or only in a battle, looked at as the
// player meets them, on the fixture the walk and the tour share (the assembled client on the
// package's content, booted into the main city against the loopback peer): the guild boss's scene,
// the guild escort's map, the guild war's map with a round shown from its beginning to its result
// and the war's end, the throne's scene, the role creation of an account without a role, the battle
// screen of an outpost fight with boosts on both sides and their panels open, and the line-up with
// a hero at every position and its skill panel open. Each is reached along the road the player
// takes (SceneSteps.h), waited for at rest, run through the screen check with its lists dragged,
// and left as the player leaves it; a window that does not come fails naming it.
#include "app/tests/SceneSteps.h"
#include "app/tests/walk/WalkWays.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/mainui/MainUIPanels.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/LordAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace kt {
namespace scene_windows_test {

using W = WndNameDefine;

// The shipped attribute boost.
constexpr int32_t BOOST = 1;
// The shipped main field's outpost fought by a team.
constexpr int32_t TEAM_OUTPOST = 401;
// The shipped hero, the skill of the shipped learned-skill group, and the line-up's positions.
constexpr int32_t ARIA = 1;
constexpr int32_t GROUP_SKILL = 2;
constexpr int32_t POSITIONS = 4;

class SceneWindowsTest : public testing::SceneSteps {
protected:
    // Waits for the window, open in its scene (`there`), and looks at it at rest with its lists
    // dragged; false, with a line naming it, when it does not come.
    bool reach(const std::string& name, const std::function<bool()>& there, int realMs = SCENE_MS) {
        if (!SceneSteps::reach(name, there, m_report, realMs)) {
            return false;
        }
        lookAt(name);
        return true;
    }
    // The window at rest through the screen check, with its lists dragged.
    void lookAt(const std::string& name) {
        lookAtWindow(name);
        if (!lookedAt(name)) {
            m_report += "\n  " + name + ": shows no control a player can touch";
        }
    }
    bool lookedAt(const std::string& what) const {
        return std::any_of(screen.boundSeen.begin(), screen.boundSeen.end(),
                           [&](const std::string& key) { return key.starts_with(what + " "); });
    }

    // The road's world arranged, the city booted into and the road walked, each window it meets
    // looked at (and handed to `also`, when given).
    void walkRoad(const char* name, const Meet& also = {}) {
        const SceneRoad* road = sceneRoad(name);
        ASSERT_TRUE(road) << "no road " << name;
        if (road->arrange) {
            road->arrange(*this);
        }
        ASSERT_TRUE(bootIntoCity()) << trace();
        rememberCityMode();
        std::vector<std::string> met;
        followRoad(
            *road,
            [&](const std::string& window) {
                met.push_back(window);
                lookAt(window);
                if (also) {
                    also(window);
                }
            },
            m_report);
        for (const std::string& window : road->windows) {
            if (std::find(met.begin(), met.end(), window) == met.end()) {
                m_report += "\n  " + window + ": the road to it did not meet it";
            }
        }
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
    walkRoad("the guild boss's scene");
    expectClean();
}

// The guild's escort entry enters the escort map with another guild's van on it; the map's close
// leads back to the guild hall.
TEST_F(SceneWindowsTest, TheGuildEscortMapShowsItsWindowAndItsCloseLeadsHome) {
    walkRoad("the guild escort's map", [&](const std::string& window) {
        const GuildEscortManager& escort = Global::use<GuildEscortManager>();
        if (escort.data().p_carDatas.size() != 1) {
            m_report += "\n  " + window + ": the map shows " + std::to_string(escort.data().p_carDatas.size()) +
                        " vans, not the other guild's one";
        }
    });
    expectClean();
}

// The guild's war button enters the war map; the round of its point is shown from the window that
// begins it to its result, whose close asks for what follows: the war's end. The end's close
// leaves the show for the war map, whose close leads home.
TEST_F(SceneWindowsTest, TheGuildWarMapARoundFromItsBeginningToItsResultAndTheWarsEndShowTheirWindows) {
    walkRoad("the guild war");
    expectClean();
}

// The throne's request enters the king's scene, whose window shows the holder; its close leads to
// the war map, and the camp's way home to the city.
TEST_F(SceneWindowsTest, TheThroneShowsTheKingsWindowAndItsCloseLeadsToTheWarMap) {
    walkRoad("the throne");
    expectClean();
}

// An account without a role meets the role creation on its way in; the player's create goes on
// into the world with the role.
TEST_F(SceneWindowsTest, AnAccountWithoutARoleMeetsTheRoleCreation) {
    const std::string name(WndNameDefine::CREATE_ROLE);
    bool met = false;
    const bool inCity = bootThroughRoleCreation(
        [&](const std::string& window) {
            met = true;
            lookAt(window);
        },
        m_report);
    EXPECT_TRUE(met) << name << " did not show";
    EXPECT_TRUE(inCity && loggedIn() && !wndOpen(name)) << "the create did not lead into the world" << trace();
    auto* lord = families->find<peer::LordAnswers>();
    ASSERT_TRUE(lord);
    lord->with(
        [](peer::PeerLordWorld& w) { EXPECT_EQ(w.createdNames.size(), 1u) << "the peer was asked for one role"; });
    expectClean();
}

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

// An outpost's fight whose sides both hold boosts: the battle screen shows each side's boost
// button, and each button opens its side's panel of boost cells.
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
    // The fight to its end, and the result's way back to the field.
    fightToItsResult([](const std::string&) {}, [&] { return field.IsInField() && !field.isLoading() && settled(); },
                     m_report, 60000);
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
