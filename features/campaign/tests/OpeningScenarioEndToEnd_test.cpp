// A new account whose server opens the scripted first battle, against the loopback peer, on the
// package's own content (its battle map, models and effects load blank where it ships no art, as
// blank mode has it; the cameras and the interface are the shipped ones): the login windows
// close, the scenario battle is fought from the peer's message (the role's line-up against the
// peer's goblins, in the peer's instance, on its key) with the shipped script, the companion's Fire
// Bolt flying, setting the goblin chief ablaze and sounding on the way, its end show brings
// the closing card, and leaving the card leaves the battle for the first field; the field's way
// back leads to the main city. Nothing on the way is unanswered or an error, and the road's
// closing line tells that the battle was played.
#include "battle/flow/BattleManager.h"
#include "core/road/RoadReport.h"
#include "defs/WndNameDefine.h"
#include "engine/VisualRecorder.h"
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
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace {

using Statu = BattleMgrStatu;

constexpr int32_t FIRST_FIELD = 2;

// The lines of the log that say a hook or key went unanswered, or that something failed.
std::string faults(const std::string& log) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("unanswered: ") != std::string::npos || line.find("[ERROR]") != std::string::npos ||
            line.find("[EXCEPT]") != std::string::npos) {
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
    useShippedContent();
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
    ASSERT_TRUE(playBattle([&] { return flow().p_BattleCore->BattleTime() > 300; }));
    EXPECT_TRUE(flow().p_BattleCore->scenarioHides().empty());

    // A first battle is short, whatever the random key: the goblins fall to a sure blow of the
    // lord each, within four seconds of battle time. Before the chief falls the companion's Fire
    // Bolt flies at it and sets it ablaze: the flying object, the Blaze buff on the chief, its
    // burned tint on the chief's model and the bolt's sounds.
    constexpr int32_t FIRE_BOLT = 301, BLAZE = 302;
    constexpr int64_t CHIEF = 9001;
    bool flew = false, ablaze = false;
    ASSERT_TRUE(playBattle([&] {
        for (const auto& vitro : flow().p_BattleCore->vitros()) {
            flew = flew || vitro->vitroId() == FIRE_BOLT;
        }
        if (BattleUnitPtr chief = flow().p_BattleCore->getCreatureById(CHIEF); chief && !chief->isDead()) {
            ablaze = ablaze || chief->buffMgr().getBuffById(BLAZE) != nullptr;
        }
        return flow().m_statu == Statu::ENDSHOW;
    })) << trace();
    EXPECT_LT(flow().p_BattleCore->BattleTime(), 4000);
    EXPECT_TRUE(flew);
    EXPECT_TRUE(ablaze);
    const std::vector<std::string> tints = engine::VisualRecorder::detailsOf("material.color");
    EXPECT_NE(std::find(tints.begin(), tints.end(), "_TinyColor 0.68 0 0 1"), tints.end()) << "the burned tint";
    const std::vector<std::string> sounds = engine::VisualRecorder::detailsOf("audio.play");
    for (const char* sound : {"Sound/Skill/fire_sing.mp3", "Sound/Skill/fire_hit.mp3"}) {
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound;
    }

    // The end show, the script's closing actions, then the card; no result window.
    ASSERT_TRUE(playBattle([&] { return card() != nullptr; })) << trace();
    EXPECT_EQ(flow().m_statu, Statu::ENDSHOW);
    EXPECT_FALSE(wndOpen("FieldResultWnd"));
    // A tap before the text shows does nothing; once it shows, a tap leaves the battle.
    engine::GameObject* black = card()->gameObject()->findChild("BlackSp");
    ASSERT_NE(black, nullptr);
    ASSERT_TRUE(tap(black));
    EXPECT_TRUE(flow().IsInbattleScene());
    ASSERT_TRUE(runUntil([&] { return card() && card()->step() == 1; }));
    ASSERT_TRUE(tap(black));
    EXPECT_FALSE(flow().IsInbattleScene());

    FiledManager& fields = Global::use<FiledManager>();
    ASSERT_TRUE(runUntil([&] { return fields.FieldId() == FIRST_FIELD && !fields.isLoading(); }, 5000)) << trace();
    EXPECT_FALSE(wndOpen("FirstScenarioWnd"));
    EXPECT_EQ(RoadReport::state().passed, std::vector<std::string>{"first battle played"});
    EXPECT_EQ(RoadReport::state().where, "in field 2");

    // The field's way back.
    engine::GameObject* back = Global::use<UICenterManager>().getMainWnd()->button(HudNode::Left, "backBtn");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(tap(back));
    ASSERT_TRUE(runUntil(
        [&] {
            return Global::use<SceneManager>().SceneId() == 10002 && !Global::use<SceneManager>().isLoading() &&
                   testing::cityShown();
        },
        5000))
        << trace();
    EXPECT_FALSE(fields.IsInField());
    EXPECT_TRUE(RoadReport::summary().ends_with(" s (first battle played)")) << RoadReport::summary();
    EXPECT_EQ(faults(logText()), "");
}

} // namespace
} // namespace kt
