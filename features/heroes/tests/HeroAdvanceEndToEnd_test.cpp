// The star advance against the loopback peer: the advance window's promote button sends the
// advance, the peer spends the duplicate and raises the level before it answers, and the window
// shows the hero at its new level; an advance that changes the hero's look swaps its model. The
// title bars of the advance window and the look preview count what the player holds.
#include "tools/peer/testing/ClientHarness.h"

#include "features/heroes/tests/ListDrags.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroAdvanceWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroGrowthAnswers.h"
#include "tools/peer/PeerShared.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

using peer::kv;

class HeroAdvanceEndToEndTest : public testing::ListDrags<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.newRoleLevel = 40; // a lord for whom the windows below are unlocked
        tables.feed(R"({"servant_hero_proto": {"101": {"name": "Aria", "star": 5, "attack_type": 1}},
            "hero_upgrade_cost_proto": {"1": {"stonecost_4": 10, "cardcost_4": 1}, "2": {"stonecost_4": 20, "cardcost_4": 1}},
            "hero_upgrade_attr_proto": {"101_1": {"des": "Force +5"}, "101_2": {"des": "Force +9"}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        growth = std::make_unique<peer::HeroGrowthAnswers>(*peer, *heroes);
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            aria.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(10)), kv<int32_t>(3014, 101),
                          kv<int32_t>(3022, 0), kv<std::string>(5002, std::string("Aria"))};
            qz_net::ho copy = aria;
            copy.objectid = 502;
            w.heroes = {aria, copy};
        });
        growth->with([](peer::PeerHeroGrowthWorld& w) {
            w.duplicatesPerAdvance = 1;
            w.advanceGains = {kv<int32_t>(A::ATTR_FORCE, 5)};
        });
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        growth.reset();
        heroes.reset();
        tables.clear();
    }
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::HeroGrowthAnswers> growth;
};

// The next level's effect of many lines outgrows the information list's view, on the shipped layout:
// a drag on the list brings its last line into view.
class HeroAdvanceInformationTest : public HeroAdvanceEndToEndTest {
protected:
    void SetUp() override {
        HeroAdvanceEndToEndTest::SetUp();
        useShippedContent();
        std::string des = "Force +5";
        for (int i = 1; i < 12; ++i) {
            des += ", Skill damage +" + std::to_string(i) + "%";
        }
        tables.feed(R"({"hero_upgrade_attr_proto": {"101_1": {"des": ")" + des + R"("}}})");
    }
};

TEST_F(HeroAdvanceInformationTest, ALongEffectScrollsUnderADragToItsLastLine) {
    ASSERT_TRUE(bootToWorld()) << trace();
    pw->open("HeroAdvanceWnd", {Global::use<HeroInfoManager>().getHeroDataById(501)});
    ASSERT_TRUE(runUntil([&] { return pw->getWndByname("HeroAdvanceWnd") && settled(); })) << trace();
    auto* w = dynamic_cast<HeroAdvanceWnd*>(pw->getWndByname("HeroAdvanceWnd"));
    ASSERT_TRUE(w && w->m_desLb && w->m_gridinfo);
    engine::GameObject* info = w->m_gridinfo->gameObject()->parent();
    auto* view = info->GetComponent<engine::ui::UIPanel>();
    engine::GameObject* area = info->findChildExact("touchwidget");
    ASSERT_TRUE(view && area);
    const auto lastLineShows = [&] { return w->m_desLb->worldCorners()[0].y >= view->worldCorners()[0].y - 0.01f; };
    // At rest the effect starts at the top of its view and runs past its bottom.
    EXPECT_LE(w->m_desLb->worldCorners()[1].y, view->worldCorners()[1].y + 0.01f) << "its first line is cut";
    ASSERT_FALSE(lastLineShows()) << "the effect fits its view";
    EXPECT_TRUE(dragUntil([&] { return std::vector<engine::GameObject*>{area}; }, {0.0f, 110.0f}, lastLineShows))
        << trace();
}

TEST_F(HeroAdvanceEndToEndTest, PromotingAHeroSpendsItsDuplicateAndShowsTheNewLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    World::BaseDataPtr aria = Global::use<HeroInfoManager>().getHeroDataById(501);
    ASSERT_TRUE(aria);
    Global::use<PopWindowManager>().open("HeroAdvanceWnd", {aria});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("HeroAdvanceWnd") != nullptr; }))
        << trace();
    auto* w = dynamic_cast<HeroAdvanceWnd*>(Global::use<PopWindowManager>().getWndByname("HeroAdvanceWnd"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_heroNumLb->text(), "1/1");
    // The stones' cost is the label beside their icon; the icon shows no count of its own.
    ASSERT_TRUE(w->m_stoneItem && w->m_stoneItem->m_countLb);
    EXPECT_FALSE(w->m_stoneItem->m_countLb->gameObject()->activeSelf());

    w->onPromote(); // the only copy of its level: sent at once, without a card
    ASSERT_TRUE(runUntil([] {
        const World::BaseDataPtr h = Global::use<HeroInfoManager>().getHeroDataById(501);
        return h && h->getValueInt32(A::ATTR_UPGRADE_LEVEL) == 1 &&
               !Global::use<HeroInfoManager>().getHeroDataById(502);
    })) << trace();
    ASSERT_TRUE(runUntil([w] { return w->effectKey() != 0; })) << "the success reply did not reach the window";
    EXPECT_EQ(w->selected(), Global::use<HeroInfoManager>().getHeroDataById(501));
    EXPECT_EQ(w->m_advanceLb->text(), "+1");
    EXPECT_EQ(w->m_nextLb->text(), "+2");
    EXPECT_EQ(w->m_heroNumLb->text(), "0/1"); // the duplicate is spent
    std::vector<int32_t> slots;
    growth->with([&](peer::PeerHeroGrowthWorld& g) { slots = g.cardSlots; });
    EXPECT_EQ(slots, std::vector<int32_t>{0});

    // Without a duplicate left the peer refuses, and the window stays as it was.
    w->onPromote();
    std::vector<uint32_t> answered;
    ASSERT_TRUE(runUntil([&] {
        growth->with([&](peer::PeerHeroGrowthWorld& g) { answered = g.answered; });
        return answered.size() == 2;
    }));
    runUntil([] { return false; }, 200);
    EXPECT_EQ(Global::use<HeroInfoManager>().getHeroDataById(501)->getValueInt32(A::ATTR_UPGRADE_LEVEL), 1);
    EXPECT_EQ(w->m_advanceLb->text(), "+1");
}

// The eighteenth advance changes the hero's look: the window swaps the model for the new one, shows
// its celebration effect and floats each attribute the advance raised beside the model.
TEST_F(HeroAdvanceEndToEndTest, TheAdvanceThatChangesTheLookSwapsTheModelAndFloatsTheGains) {
    tables.feed(R"({"servant_hero_proto": {"101": {"name": "Aria", "star": 5, "attack_type": 1, "herotype": 2}},
        "hero_upgrade_cost_proto": {"18": {"stonecost_4": 10, "cardcost_4": 0}},
        "hero_upgrade_attr_proto": {"101_17": {"des": "Force +40", "model_Id": 1},
                                    "101_18": {"des": "Force +45", "model_Id": 2},
                                    "101_19": {"des": "Force +50", "model_Id": 2}}})");
    heroes->with([](peer::PeerHeroWorld& w) {
        w.heroes.resize(1);
        for (auto& attr : w.heroes[0].attrs) {
            if (attr.key == 3022) {
                attr = kv<int32_t>(3022, 17);
            }
        }
    });
    growth->with([](peer::PeerHeroGrowthWorld& w) {
        w.duplicatesPerAdvance = 0;
        w.advanceGains = {kv<int32_t>(A::ATTR_FORCE, 45), kv<int32_t>(A::ATTR_MAGIC, 20)};
    });
    useShippedContent(); // the models load from the package
    ASSERT_TRUE(bootToWorld()) << trace();
    World::BaseDataPtr aria = Global::use<HeroInfoManager>().getHeroDataById(501);
    ASSERT_TRUE(aria);
    ASSERT_EQ(aria->getValueInt32(A::ATTR_UPGRADE_LEVEL), 17);
    Global::use<PopWindowManager>().open("HeroAdvanceWnd", {aria});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("HeroAdvanceWnd") != nullptr; }))
        << trace();
    auto* w = dynamic_cast<HeroAdvanceWnd*>(Global::use<PopWindowManager>().getWndByname("HeroAdvanceWnd"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(runUntil([w] { return w->stage().model() && w->stage().model()->p_ModelNode(); })) << trace();
    EXPECT_EQ(w->stage().modelId(), 1);
    const World::BaseModelPtr before = w->stage().model();

    // The floating texts are read as they fly: each shows a moment and goes.
    FlyWordManager& fly = Global::use<FlyWordManager>();
    std::vector<std::pair<std::string, float>> floated;
    std::vector<const engine::GameObject*> seen;
    w->onPromote();
    ASSERT_TRUE(runUntil([&] {
        for (const auto& go : fly.m_attrsObjects) {
            if (go && std::find(seen.begin(), seen.end(), go.get()) == seen.end()) {
                seen.push_back(go.get());
                floated.emplace_back(go->findComponent<engine::ui::UILabel>()->text(),
                                     go->transform()->localPosition().x);
            }
        }
        const World::BaseModelPtr& m = w->stage().model();
        return floated.size() == 2u && m && m != before && m->p_ModelNode();
    })) << trace();
    EXPECT_EQ(w->stage().modelId(), 2);
    EXPECT_NE(w->effectKey(), 0);
    EXPECT_EQ(w->m_advanceLb->text(), "+18");
    EXPECT_EQ(floated[0].first, ItemUtil::getAttrChangeStr(A::ATTR_FORCE, 45));
    EXPECT_EQ(floated[1].first, ItemUtil::getAttrChangeStr(A::ATTR_MAGIC, 20));
    EXPECT_EQ(floated[0].second, -220.0f);
    EXPECT_EQ(floated[1].second, -220.0f);
}

// The package's own content: the advance window's bar counts the advance stones and the gold the
// player holds, the look preview's the money and the gold, as the role's record gives them, and
// each bar's close button closes its window.
class HeroAdvanceTitleBarEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.newRoleLevel = 40;
        {
            // The role's record carries its advance stones besides its money and gold.
            std::lock_guard lock(world.mu);
            world.setLoginPart("advance stones",
                               {.attrs = [] { return std::vector{kv<int32_t>(A::ATTR_SELF_FUSHI, 250)}; }});
        }
        useShippedContent();
    }
    static std::string countIn(const TopTitle& bar, std::string_view slot) {
        TopTitleCell* cell = bar.cellIn(slot);
        engine::GameObject* lb = cell ? cell->gameObject()->findChild("numLb") : nullptr;
        auto* label = lb ? lb->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<no counter in " + std::string(slot) + ">";
    }
};

TEST_F(HeroAdvanceTitleBarEndToEndTest, EachBarCountsWhatThePlayerHoldsAndClosesItsWindow) {
    ASSERT_TRUE(bootToWorld()) << trace();

    struct Case {
        const char* wnd;
        Args args;
        const char* holder;
        const char* title;
        int32_t first;
        const char* firstCount; // the peer's role holds 5000 money and 100 gold
    };
    const Case cases[] = {
        {"HeroAdvanceWnd", {}, "top", "Hero Advance", ResourceTypeDefine::FUSHI, "250"},
        {"HeroAdvanceModelPreviewWnd", {int32_t{1}}, "TopRight", "Appearance Preview", ResourceTypeDefine::MONEY, "5K"},
    };
    PopWindowManager& windows = Global::use<PopWindowManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wnd);
        windows.open(c.wnd, c.args);
        ASSERT_TRUE(runUntil([&] { return windows.getWndByname(c.wnd) != nullptr; })) << trace();
        engine::GameObject* holder = windows.getWndByname(c.wnd)->gameObject()->findChild(c.holder);
        ASSERT_TRUE(holder);
        ASSERT_EQ(holder->childCount(), 1u);
        auto* title = holder->child(0)->GetComponent<BaseWndTitle>();
        ASSERT_TRUE(title && title->p_titleLb && title->p_closeBtn);
        EXPECT_EQ(title->p_titleLb->text(), c.title);
        auto* bar = dynamic_cast<TopTitle*>(title->p_restitle.get());
        ASSERT_TRUE(bar);
        ASSERT_TRUE(bar->cellIn("creditnode") && bar->cellIn("glodnode"));
        EXPECT_EQ(bar->cellIn("creditnode")->resType(), c.first);
        EXPECT_EQ(bar->cellIn("glodnode")->resType(), ResourceTypeDefine::GOLD);
        EXPECT_EQ(countIn(*bar, "creditnode"), c.firstCount);
        EXPECT_EQ(countIn(*bar, "glodnode"), "100");

        // The close acts on the button's release.
        engine::GameObject* close = title->p_closeBtn->gameObject();
        ASSERT_TRUE(tap(close));
        EXPECT_TRUE(runUntil([&] { return !windows.isOpen(c.wnd); })) << trace();
    }
}

} // namespace
} // namespace kt
