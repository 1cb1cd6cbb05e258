// The loading overlay and its jobs, the curtain between battles, the multi-player loading slots
// and the two backdrops.
#include "features/login/loading/BlackWnd.h"
#include "features/login/loading/BlurWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/loading/LoadingTransferWnd.h"
#include "features/login/loading/LoadingWnd.h"
#include "features/login/loading/MutilBattleLoadingWnd.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "protocol/item_use_training.h"
#include "tables/tests/FedTables.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using T = LoadingType;
using engine::GameObject;

// Drives a real LoadingManager over a blank overlay layout. The window is not made in SetUp but by
// createOverlay, so a test can also queue jobs while no window exists. The fed tables give maps m1
// and m2 a tip range of a single number, [3, 3] and [4, 4], which makes the tip drawn at random
// predictable.
class LoadingOverlayTest : public testing::WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        assets->defaultFixture.clear();
        Global::install<FlyWordManager>();
        mgr = Global::install<LoadingManager>();
        // Maps of both backdrops, each with one tip: the package's maps all take the normal
        // backdrop and draw their tips from a range.
        tables.feed(R"({"map_proto": {"m1": {"pvepvptype": 1, "loadwords": [3, 3]},
                                     "m2": {"pvepvptype": 2, "loadwords": [4, 4]},
                                     "m3": {"pvepvptype": 1}},
                        "noteword": {"3": {"word": "Tip three"}, "4": {"word": "Tip four"}}})");
        texts.emplace();
    }
    // Managers sit in a global list, not in the fixture, so they are cleaned here before the base
    // class takes its own set-up down; otherwise jobs of one test could reach the next.
    void TearDown() override {
        mgr.reset();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        tables.clear();
        texts.reset();
        WndTest::TearDown();
    }
    // The template stays in a member because the manager is handed a bare pointer to it.
    void createOverlay() {
        overlayTemplate = engine::PrefabIO::blank("Prefabs/UI/Loading/LoadingWnd.prefab");
        mgr->createLoadingLayer(overlayTemplate.get());
        ASSERT_TRUE(mgr->getWnd());
    }
    // Dereferences the manager's window, so createOverlay must have run first.
    LoadingWnd& wnd() { return *mgr->getWnd(); }
    bool busy() { return wnd().m_msgSp->gameObject()->activeSelf(); }
    // The collider is what catches clicks; it is checked apart from the busy sprite because a job
    // may block input without showing that sprite, as WIAIACTION does.
    bool catching() { return wnd().m_collider->activeSelf(); }

    std::shared_ptr<LoadingManager> mgr;
    engine::AssetRef<GameObject> overlayTemplate;
    Proto::testing::FedTables tables;
    std::optional<testing::ShippedTexts> texts;
};

TEST_F(LoadingOverlayTest, JobsAreOnePerTypeAndTheNewestIsPresented) {
    createOverlay();
    struct Op {
        bool show;
        T type;
        Args args;
    };
    // `shown` is checked against both the window and its collider. `tip` is compared only in rows
    // with `bg` set, so its empty text means nothing in the other rows but is a real expectation
    // for maps m3 and "nowhere".
    struct Case {
        const char* name;
        std::vector<Op> ops;
        bool shown;
        size_t jobs;
        bool bg;
        bool busy;
        std::string tip;
    };
    const std::string A = "A", B = "B";
    // A job is known by its type, and for OPEN_WND by the window name too: MSG shown twice and
    // hidden once leaves 0 jobs, while A and B shown and A hidden leaves 1. When a scene change
    // ends over an open request, the request's job remains and the backdrop and tip stay with it.
    const Case cases[] = {
        {"two shows of a type, one hide",
         {{true, T::MSG, {}}, {true, T::MSG, {}}, {false, T::MSG, {}}},
         false,
         0,
         false,
         false,
         ""},
        {"windows by name",
         {{true, T::OPEN_WND, {A}}, {true, T::OPEN_WND, {B}}, {false, T::OPEN_WND, {A}}},
         true,
         1,
         false,
         false,
         ""},
        {"a second scene change is ignored",
         {{true, T::CHANGE_SCENE, {std::string("m1")}}, {true, T::CHANGE_SCENE, {std::string("m2")}}},
         true,
         1,
         true,
         false,
         "Tip three"},
        {"scene change over a request, then its end",
         {{true, T::MSG, {}}, {true, T::CHANGE_SCENE, {std::string("m1")}}, {false, T::CHANGE_SCENE, {}}},
         true,
         1,
         true,
         false,
         "Tip three"},
        {"the push connection over a scene change",
         {{true, T::CHANGE_SCENE, {std::string("m1")}}, {true, T::TCP_CONNECT, {}}},
         true,
         2,
         true,
         true,
         "Tip three"},
        {"hiding what was never shown", {{true, T::JOIN_GAME, {}}, {false, T::LOAD_AD, {}}}, true, 1, false, true, ""},
        {"an animation only blocks", {{true, T::WIAIACTION, {}}}, true, 1, false, false, ""},
        {"a map without words", {{true, T::CHANGE_SCENE, {std::string("m3")}}}, true, 1, true, false, ""},
        {"a map without a row", {{true, T::CHANGE_SCENE, {std::string("nowhere")}}}, true, 1, true, false, ""},
        {"a scene change without a map", {{true, T::CHANGE_SCENE, {}}}, true, 1, true, false, "Loading..."},
    };
    // All rows run on the same overlay, one after another, with their operations in the order
    // listed.
    for (const Case& c : cases) {
        for (const Op& op : c.ops) {
            op.show ? mgr->ShowLoading(op.type, op.args) : mgr->HideLoading(op.type, op.args);
        }
        EXPECT_EQ(wnd().isShow(), c.shown) << c.name;
        EXPECT_EQ(catching(), c.shown) << c.name;
        EXPECT_EQ(mgr->getLoading().size(), c.jobs) << c.name;
        EXPECT_EQ(wnd().isUsingBg(), c.bg) << c.name;
        EXPECT_EQ(busy(), c.busy) << c.name;
        if (c.bg) {
            EXPECT_EQ(wnd().m_tipLb->text(), c.tip) << c.name;
        }
        // Several rows end with jobs still open, for example window B in the second, so the list
        // is emptied before the next row counts its own.
        mgr->clearAllLoading();
        EXPECT_FALSE(wnd().isShow()) << c.name;
        EXPECT_FALSE(wnd().isUsingBg()) << c.name;
    }
    // The last row showed a scene change and never hid it, so this holds only if clearAllLoading
    // ends the scene loading as well.
    EXPECT_FALSE(mgr->isInSceneLoading());
}

// The manager keeps the job while there is no window and presents it as soon as createLoadingLayer
// makes one. Map m2 has pvepvptype 2, which selects the battle background.
TEST_F(LoadingOverlayTest, JobsBeforeTheWindowShowOnceItExistsAndABattleMapTakesTheBattleBackground) {
    mgr->setPercent(40); // no window yet: ignored
    mgr->ShowLoading(T::CHANGE_SCENE, {std::string("m2")});
    EXPECT_TRUE(mgr->isInSceneLoading());
    createOverlay();
    EXPECT_TRUE(wnd().isShow());
    EXPECT_TRUE(wnd().isUsingBg());
    EXPECT_TRUE(wnd().m_pvpBgTex->gameObject()->activeSelf());
    EXPECT_FALSE(wnd().m_bgTex->gameObject()->activeSelf());
    EXPECT_EQ(wnd().m_tipLb->text(), "Tip four");
    mgr->setPercent(40);
    // The label has a space before the percent sign, unlike the multi-player slots, and the bar
    // takes the fraction: 40 becomes 0.4.
    EXPECT_EQ(wnd().m_parLb->text(), "40 %");
    EXPECT_FLOAT_EQ(wnd().m_parBar->value(), 0.4f);

    // The end of the scene change hides the overlay and gives the battle texture back.
    mgr->HideLoading(T::CHANGE_SCENE, {});
    EXPECT_FALSE(wnd().isShow());
    EXPECT_FALSE(wnd().m_pvpBgTex->gameObject()->activeSelf());
    // The texture constant is looked for inside the released names, as a full resource name may
    // hold more than it.
    EXPECT_NE(
        std::find_if(assets->releasedNames.begin(), assets->releasedNames.end(),
                     [](const std::string& n) { return n.find(LoadingWnd::PVP_BG_TEXTURE) != std::string::npos; }),
        assets->releasedNames.end());
}

TEST_F(LoadingOverlayTest, TheCurtainSlidesInWaitsAndSlidesOut) {
    // Holding the assets keeps the template request open until completeAll, so that the hide falls
    // between the request and its arrival.
    assets->hold = true;
    mgr->ShowLoadTransfer();
    mgr->HideLoadingTransfer(); // while its template loads: it arrives hidden
    assets->completeAll();
    LoadingTransferWnd* curtain = mgr->getTransferWnd();
    ASSERT_TRUE(curtain);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    using S = LoadingTransferWnd::LoadingTransferState;
    EXPECT_EQ(curtain->state(), S::UNSTART);

    mgr->ShowLoadTransfer();
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(curtain->state(), S::MOVINGIN);
    // 50 steps of 10 make 500, about half of the slide; the 60 that follow bring the total to
    // 1100, past its end.
    frames(50, 10.0); // half way
    const float x = curtain->sprite()->gameObject()->transform()->localPosition().x;
    curtain->PlayMoveIn(); // no restart while moving in
    // No frame passes between the two readings, so an exact comparison is right: a restart would
    // have put the sprite back at its starting place.
    EXPECT_EQ(curtain->sprite()->gameObject()->transform()->localPosition().x, x);
    // The sprite comes in from negative x and rests at 0.
    EXPECT_LT(x, 0.0f);
    frames(60, 10.0);
    EXPECT_EQ(curtain->state(), S::WAITING);
    EXPECT_FLOAT_EQ(curtain->sprite()->gameObject()->transform()->localPosition().x, 0.0f);

    // Hiding a curtain that is waiting does not switch it off at once: the object stays active
    // until the slide out has run its course.
    mgr->HideLoadingTransfer();
    EXPECT_EQ(curtain->state(), S::MOVEINTOUT);
    frames(110, 10.0);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    mgr->ShowLoadTransfer(); // from MOVEINTOUT a new slide starts
    EXPECT_EQ(curtain->state(), S::MOVINGIN);

    mgr->removeLoadingTransfer();
    EXPECT_FALSE(mgr->getTransferWnd());
    mgr->removeLoadingTransfer(); // none: marks a late one hidden
}

TEST_F(LoadingOverlayTest, MultiPlayerSlotsLagBehindTheLocalProgress) {
    // Gives one text per slot, with "-" for a switched-off slot, so whatever its label still holds
    // is not compared.
    auto slotsOf = [](MutilBattleLoadingWnd* w) {
        std::vector<std::string> out;
        for (size_t i = 0; i < MutilBattleLoadingWnd::SLOT_COUNT; ++i) {
            out.push_back(w->slot(i)->activeSelf() ? w->percentLabel(i)->text() : "-");
        }
        return out;
    };
    std::vector<MutilBattleLoadingWnd::LoaderInfo> two(2);
    two[0].name = "Ann";
    two[0].level = 31;
    two[1].name = "Bo";

    // Data before the component exists: built when it is created.
    GameObject* go = engine::Instantiate(engine::PrefabIO::blank("MutilBattleLoadingWnd.prefab").get());
    // The component's start-up waits while its object is inactive, so setData arrives before the
    // slots have been set up.
    go->SetActive(false);
    auto* w = go->AddComponent<MutilBattleLoadingWnd>();
    w->setData(two);
    go->SetActive(true);
    EXPECT_EQ(slotsOf(w), (std::vector<std::string>{"0%", "0%", "-"}));
    EXPECT_EQ(w->slot(0)->findChild("LevelLabel")->GetComponent<engine::ui::UILabel>()->text(), "31");

    std::vector<MutilBattleLoadingWnd::LoaderInfo> three(3);
    auto* w3 = engine::Instantiate(engine::PrefabIO::blank("MutilBattleLoadingWnd.prefab").get())
                   ->AddComponent<MutilBattleLoadingWnd>();
    w3->setData(three);
    w3->setPercent(10);
    const int32_t d = w3->randomDec();
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 4);
    // Each slot trails the one before it and stops at zero. With d = 3 the slots read 10, 10 - 3 =
    // 7 and 7 - 6 = 1; with d = 4 they read 10, 6 and 0, since 6 - 8 would be negative.
    const int32_t p1 = std::max(10 - d, 0), p2 = std::max(p1 - 2 * d, 0);
    EXPECT_EQ(slotsOf(w3), (std::vector<std::string>{"10%", std::to_string(p1) + "%", std::to_string(p2) + "%"}));
    w3->setPercent(50);
    // A new draw on each update would make the trailing slots jump about, so the decrement has to
    // outlive the second setPercent.
    EXPECT_EQ(w3->randomDec(), d); // chosen once

    // The server's progress, in array order; entries beyond the slots are ignored.
    std::vector<qz_net::u_p> server(4);
    // Team ids fall (9, 8, 7, 6) while percents rise (20, 40, 60, 80). Sorting by id would
    // therefore show in the slots, and the fourth entry has no slot to go to.
    for (size_t i = 0; i < server.size(); ++i) {
        server[i].teamid = static_cast<uint8_t>(9 - i);
        server[i].percent = static_cast<uint8_t>(20 * (i + 1));
    }
    w3->setPercent(server);
    EXPECT_EQ(slotsOf(w3), (std::vector<std::string>{"20%", "40%", "60%"}));
}

TEST_F(LoadingOverlayTest, BackdropsKeepTheirColourAndShowALateTexture) {
    GameObject* black = engine::Instantiate(engine::PrefabIO::blank("BlackWnd.prefab").get());
    auto* b = black->AddComponent<BlackWnd>();
    // A colour other than black shows that setBlackValue changes the alpha and leaves red, green
    // and blue alone.
    b->m_blackSp->setColor({0.1f, 0.2f, 0.3f, 1.0f});
    b->setBlackValue(0.5f);
    EXPECT_EQ(b->m_blackSp->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));

    GameObject* blur = engine::Instantiate(engine::PrefabIO::blank("BlurWnd.prefab").get());
    // Inactive again while the texture is handed over, so the window has to keep it and apply it
    // once it starts.
    blur->SetActive(false);
    auto* w = blur->AddComponent<BlurWnd>();
    auto tex = std::make_shared<engine::ui::Texture>("blurred", 4, 4);
    w->setBlurTexture(tex);
    blur->SetActive(true);
    ASSERT_TRUE(w->m_texture);
    EXPECT_EQ(w->m_texture->mainTexture(), tex);
    w->closeBlur();
    EXPECT_FALSE(w->m_texture->enabled());
}

} // namespace
} // namespace kt
