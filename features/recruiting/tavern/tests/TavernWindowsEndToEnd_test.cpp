// The tavern's windows against the loopback peer through the client harness: logged in, the
// tavern opened at the waiter, the recruit window ready once the card table rests, a card turned
// and drawn from; the peer's reply opens the result window, which reveals one model or a grid of
// ten heroes. The world initialisation carries the tavern's countdowns.
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "core/assets/AssetManager.h"
#include "engine/Camera.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "features/recruiting/tavern/NewBarRecruitSuccessWnd.h"
#include "features/recruiting/tavern/NewBarRecruitWnd.h"
#include "features/recruiting/tavern/NewBarWnd.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/TavernAnswers.h"
#include "ui/effects/UIParticleEffectManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class TavernWindowsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        // The hooks as the tests before this one left them: the boot wires the client's own into
        // them (the tavern's camera turn through the world map among them), and a later tavern
        // test that does not stand in for each of those would turn a camera onto a city that is
        // not there.
        savedBar = NewBarHooks::get();
        savedMainUI = MainUIHooks::get();
        ClientHarness::SetUp();
        world.newRoleLevel = 40; // a lord for whom the tavern is open
        tables.feed(R"({
          "bar_draw_proto": {"1": {"cost_type": 3, "single_cost": 300, "ten_cost": 2700, "must_show": 4},
                             "2": {"cost_type": 4, "single_cost": 280, "ten_cost": 2800, "must_show": 5}},
          "servant_hero_proto": {"1101": {"name": "Ash", "star": 3, "herotype": 2, "resId": 11},
                                 "1102": {"name": "Birch", "star": 4, "herotype": 2, "resId": 11},
                                 "1201": {"name": "Cedar", "star": 5, "herotype": 2, "resId": 11},
                                 "1202": {"name": "Dun", "star": 6, "herotype": 2, "resId": 11},
                                 "1203": {"name": "Elm", "star": 4, "herotype": 2, "resId": 11}},
          "model_config": {"11": {"bar_scale": 1.0, "angle": 0}}
        })");
        tavern = std::make_unique<peer::TavernAnswers>(*peer, &world);
        stage.make();
        // The tavern building's inside and its cameras: the packaged city has no 3D models, and
        // the package no tavern scene for the world manager to load over the city, so the camera
        // turn onto the stage's building arrives at once. The window paths are the package's,
        // known once the game start has read its tables. The stand-ins go with the test.
        addSetUp([this] {
            stage.install();
            NewBarHooks::get().setShowBuilding = [](int32_t, std::function<void()> arrived) {
                if (arrived) {
                    arrived();
                }
            };
            EXPECT_TRUE(testing::serveTavernLayouts(*assets, stage));
        });
        announcePushConnection();
    }
    void TearDown() override {
        // The tavern's windows close before the client goes: one left open at the harness's
        // clean-up holds the next test's window queue.
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hideAll();
            frames(5);
        }
        if (assetHost) {
            engine::Object::DestroyImmediate(assetHost.get());
        }
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        tavern.reset();
        NewBarHooks::install(savedBar);
        MainUIHooks::install(savedMainUI);
    }
    NewBarManager& bar() { return *Global::get<NewBarManager>(); }
    NewBarRecruitWnd* recruit() { return dynamic_cast<NewBarRecruitWnd*>(bar().m_recruitwnd.get()); }
    NewBarRecruitSuccessWnd* result() { return dynamic_cast<NewBarRecruitSuccessWnd*>(bar().m_successwnd.get()); }
    // Logged in, the tavern opened at the waiter and the recruit window ready.
    NewBarRecruitWnd* toRecruitWindow() {
        if (!bootToWorld()) {
            ADD_FAILURE() << trace();
            return nullptr;
        }
        // The entry's announcements go as the player closes them, before the tavern is reached.
        if (!closeLoginNotice()) {
            return nullptr;
        }
        // The result's model loads through the asset manager, which the harness boots without
        // (a blank: the package has no models).
        if (!AssetManager::Instance()) {
            assetHost = engine::GameObject::Create("AssetManager");
            assetHost->AddComponent<AssetManager>();
        }
        Global::use<PopWindowManager>().open("BarWnd", {int32_t{1}});
        if (!runUntil([this] { return recruit() && recruit()->isReady(); })) {
            ADD_FAILURE() << "the recruit window did not get ready";
            return nullptr;
        }
        return recruit();
    }
    // A player's tap on a button of a turned card, where the card table's camera shows it: the
    // card and its panel stand in the tavern's scene, and the window's card touch area hands the
    // tap on to what lies under the finger there.
    bool tapOnCard(engine::GameObject* button) {
        NewBarRecruitWnd* w = recruit();
        if (!w || !w->cardTouch() || !button) {
            ADD_FAILURE() << "no card is open to tap on";
            return false;
        }
        // As a player does, the finger waits for the card to come to rest, turned and lifted.
        engine::Vector3 last = button->transform()->position();
        int stillFrames = 0;
        runUntil([&] {
            const engine::Vector3 now = button->transform()->position();
            stillFrames = now == last ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= 3;
        });
        return tapShown(w->cardTouch(), w->cardCamera(), button);
    }
    std::vector<qz_net::recruit_draw_c2s> draws() {
        std::vector<qz_net::recruit_draw_c2s> out;
        tavern->with([&](peer::PeerTavernWorld& w) { out = w.draws; });
        return out;
    }

    testing::TavernStage stage;
    std::unique_ptr<peer::TavernAnswers> tavern;
    engine::Ref<engine::GameObject> assetHost;
    NewBarServices savedBar;
    MainUIServices savedMainUI;
};

TEST_F(TavernWindowsEndToEndTest, OneDrawFromTheNormalCardRevealsTheHeroModel) {
    NewBarRecruitWnd* w = toRecruitWindow();
    ASSERT_TRUE(w);
    // The peer's start: the normal draw is free now, the gold one in an hour.
    EXPECT_EQ(w->m_groups[0].leftTimeLb->text(), "Free draw available!");
    EXPECT_TRUE(w->m_groups[0].tipsp->activeInHierarchy());
    // The player taps the normal card on the table, which turns over, and its one-draw button.
    ASSERT_TRUE(tap(w->m_groups[0].tapArea.get()));
    NewBarRecruitCard* card = w->card(1);
    ASSERT_TRUE(card);
    // A tap on the card's face between its buttons draws nothing, and the window stays.
    ASSERT_TRUE(tapOnCard(card->m_bgcollider.get()));
    frames(5);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(recruit(), w);
    ASSERT_TRUE(tapOnCard(card->m_oneBtn.get()));
    ASSERT_TRUE(runUntil([this] { return result() && result()->m_openValid; })) << trace();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].type, 1);
    EXPECT_EQ(draws()[0].times, 1);
    EXPECT_EQ(draws()[0].card_slot, 0);
    NewBarRecruitSuccessWnd* r = result();
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "the recruit window hides under the result";
    // The free draw's countdown came before the success and the open card shows it.
    EXPECT_GE(bar().GetfreeTime(1), 598);
    EXPECT_TRUE(card->countdownRunning());
    ASSERT_TRUE(runUntil([r] { return r->step() == 7; }, 5000));
    EXPECT_EQ(r->m_heronameLb->text(), "Ash");
    ASSERT_TRUE(r->model());
    ASSERT_TRUE(tap(r->m_surebtn.get()));
    ASSERT_TRUE(runUntil([this] { return !result(); }));
    EXPECT_TRUE(w->gameObject()->activeSelf()) << "the recruit window is back";
}

TEST_F(TavernWindowsEndToEndTest, TenDrawFromTheGoldCardRevealsTenCellsAndDrawsAgain) {
    NewBarRecruitWnd* w = toRecruitWindow();
    ASSERT_TRUE(w);
    // The player taps the gold card on the table, which turns over, and its ten-draw button.
    ASSERT_TRUE(tap(w->m_groups[1].tapArea.get()));
    NewBarRecruitCard* card = w->card(2);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_tenCostLb->text(), "2800");
    ASSERT_TRUE(tapOnCard(card->m_tenBtn.get()));
    ASSERT_TRUE(runUntil([this] { return result() && result()->m_openValid; })) << trace();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].type, 2);
    EXPECT_EQ(draws()[0].times, 10) << "the tap reached the ten-draw, not the one-draw beside it";
    NewBarRecruitSuccessWnd* r = result();
    ASSERT_TRUE(runUntil([r] { return r->step() == 15; }, 5000));
    ASSERT_EQ(r->cells().size(), 10u);
    EXPECT_TRUE(bar().GetIsHadCollected(1203));
    EXPECT_FALSE(bar().getDrawTypeIsFirst(2));
    EXPECT_FALSE(w->m_groups[1].banner->activeSelf()) << "the first paid draw took the gold banner";
    // Again: the same draw once more, its answer replayed in the same window.
    ASSERT_TRUE(tap(r->m_againbtn.get()));
    ASSERT_TRUE(runUntil([this, r] { return draws().size() == 2 && r->step() != 15; }));
    ASSERT_TRUE(runUntil([r] { return r->step() == 15; }, 5000));
    EXPECT_EQ(result(), r);
    EXPECT_EQ(draws()[1].times, 10);
    EXPECT_EQ(r->cells().size(), 10u);
}

} // namespace
} // namespace kt
