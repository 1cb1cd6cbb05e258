// A new account whose server opens the scripted first battle, against the loopback peer: the
// login windows close, the scenario battle is fought from the peer's message (the role's line-up
// against the peer's goblins, in the peer's instance, on its key) with the shipped script, its end
// show brings the closing card, and leaving the card leaves the battle for the first field; the
// field's way back leads to the main city. Nothing on the way is unanswered or an error.
#include "battle/flow/BattleManager.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/FiledManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/ScenarioWnds.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>

namespace kt {
namespace {

using Statu = BattleMgrStatu;

constexpr int32_t FIRST_FIELD = 2;

// The lines of the log that say a hook or key went unanswered, or that something failed. The
// harness stands on blank layouts without the engine's asset store: what loads from the store
// says the store is missing, and the cameras and models it would bring are absent; those lines are
// the harness's, not the road's.
std::string faults(const std::string& log) {
    static constexpr std::string_view NO_ASSET_STORE[] = {"no asset manager",
                                                          "interface root could not be loaded",
                                                          "no camera at UIRoot/Camera",
                                                          "there is no camera to place",
                                                          "_kCamera == null",
                                                          "could not be built",
                                                          "no world camera",
                                                          "has no 3D interface camera",
                                                          "has no scene root or content root",
                                                          "has no 3DUI/BuildPanel"};
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const bool error = line.find("[ERROR]") != std::string::npos || line.find("[EXCEPT]") != std::string::npos;
        const bool harness = std::any_of(std::begin(NO_ASSET_STORE), std::end(NO_ASSET_STORE),
                                         [&](std::string_view s) { return line.find(s) != std::string::npos; });
        if (line.find("unanswered: ") != std::string::npos || (error && !harness)) {
            out += line + "\n";
        }
    }
    return out;
}

class OpeningScenarioEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.plotOpen = 1;
        worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
        techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
    }
    BattleManager& flow() { return Global::use<BattleManager>(); }
    FirstScenarioWnd* card() { return Global::use<GuideManager>().showMgr().m_firstScenarioWnd.get(); }
};

TEST_F(OpeningScenarioEndToEndTest, ANewAccountPlaysTheScriptedBattleLeavesItsCardForTheFieldAndGoesOnToTheCity) {
    boot();
    ASSERT_TRUE(runUntil([&] { return Global::get<BattleManager>() && flow().IsInbattleScene(); })) << trace();
    EXPECT_TRUE(hasStep("first entry: opening scenario")) << trace();
    for (std::string_view login : {WndNameDefine::LOGIN, WndNameDefine::LOGINBG, WndNameDefine::LOGINRegist}) {
        EXPECT_FALSE(wndOpen(login)) << login;
    }
    EXPECT_EQ(flow().p_battleType, BattleType::SCENARIO);
    EXPECT_EQ(flow().p_data.p_protoId, peer::LoginServices::PLOT_INSTANCE);
    ASSERT_EQ(flow().p_data.p_attack.size(), 1u);
    EXPECT_EQ(flow().p_data.p_attack[0].roleid, LoginData::Instance().roleId);
    EXPECT_EQ(flow().p_data.p_random_key.size(), 3u);

    // The script holds the goblin chief's follower back, then brings it in.
    ASSERT_TRUE(playBattle([&] { return flow().m_statu == Statu::FIGHTING; })) << trace();
    EXPECT_FALSE(flow().p_isCanQuitBattle);
    EXPECT_EQ(flow().p_BattleCore->scenarioHides().size(), 1u);
    ASSERT_TRUE(playBattle([&] { return flow().p_BattleCore->BattleTime() > 1500; }));
    EXPECT_TRUE(flow().p_BattleCore->scenarioHides().empty());

    // The end show, the script's closing actions, then the card; no result window.
    ASSERT_TRUE(playBattle([&] { return card() != nullptr; })) << trace();
    EXPECT_EQ(flow().m_statu, Statu::ENDSHOW);
    EXPECT_FALSE(wndOpen("FieldResultWnd"));
    // A tap before the text shows does nothing; once it shows, a tap leaves the battle.
    engine::GameObject* black = card()->gameObject()->findChild("BlackSp");
    ASSERT_NE(black, nullptr);
    engine::ui::UIEventListener::get(black)->onClick(black);
    EXPECT_TRUE(flow().IsInbattleScene());
    ASSERT_TRUE(runUntil([&] { return card() && card()->step() == 1; }));
    engine::ui::UIEventListener::get(black)->onClick(black);
    EXPECT_FALSE(flow().IsInbattleScene());

    FiledManager& fields = Global::use<FiledManager>();
    ASSERT_TRUE(runUntil([&] { return fields.FieldId() == FIRST_FIELD && !fields.isLoading(); }, 5000)) << trace();
    EXPECT_FALSE(wndOpen("FirstScenarioWnd"));

    // The field's way back.
    engine::GameObject* back = Global::use<UICenterManager>().getMainWnd()->button(HudNode::Left, "backBtn");
    ASSERT_NE(back, nullptr);
    engine::ui::UIEventListener::get(back)->onClick(back);
    ASSERT_TRUE(runUntil(
        [&] {
            return Global::use<SceneManager>().SceneId() == 10002 && !Global::use<SceneManager>().isLoading() &&
                   testing::cityShown();
        },
        5000))
        << trace();
    EXPECT_FALSE(fields.IsInField());
    EXPECT_EQ(faults(logText()), "");
}

} // namespace
} // namespace kt
