// The star advance: who can advance, what the next level costs, the advance card offered before
// the request, the success reply, and the advance windows that show and send it; the preview's
// model plays its attack on a player's tap and not on a drag across it.
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroAdvanceWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/RoleAdvanceCell.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemWindow.h"
#include "features/mainui/tests/ShippedTitles.h"

#include "core/assets/AssetManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Animator.h"
#include "engine/testing/AnimatorStates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/hero_roster.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

// Runs the advance managers and windows on the shipped layouts with a small set of tables whose
// gaps are themselves test cases. A cost row is keyed by the level to be reached, so row "1"
// prices the step from 0 to 1, and there is none for 8 or 26. Kind 102 has too few stars to
// advance. In the hero specs the third number is the kind and the last one the advance level.
class HeroAdvanceTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        useShippedLayouts();
        titles.install(*pw);
        Global::install<HeroInfoManager>();
        Global::install<HeroAdvanceManager>();
        Global::install<UIParticleEffectManager>()->start();
        installHeroServices();
        // 104 is a kind of more than 6 stars, which the cost columns do not serve.
        tables.feed(R"({"servant_hero_proto": {
                "101": {"name": "Aria", "star": 5, "attack_type": 1}, "102": {"name": "Bors", "star": 3},
                "103": {"name": "Cato", "star": 6, "attack_type": 1}, "104": {"name": "Dax", "star": 7}},
            "hero_upgrade_cost_proto": {
                "1": {"stonecost_4": 10, "cardcost_4": 1, "stonecost_5": 20, "cardcost_5": 2},
                "4": {"stonecost_4": 40, "cardcost_4": 1, "stonecost_5": 80, "cardcost_5": 2},
                "25": {"stonecost_4": 250, "cardcost_4": 5, "stonecost_5": 500, "cardcost_5": 9}},
            "hero_upgrade_attr_proto": {
                "101_1": {"des": "#Strike harder"}, "101_4": {"des": "Force +5, Magic +3"},
                "103_1": {"des": "&Rage"}, "103_25": {"des": "Top"}}})");
    }
    // Delivers the heroes as the server's init message. A second call replaces the earlier roster,
    // which the tests that call it again depend on.
    void roster(std::vector<HeroSpec> specs) {
        qz_net::hero_init_s2c m;
        for (const HeroSpec& s : specs) {
            m.heros.push_back(heroRec(s));
        }
        receive(m);
    }
    World::BaseDataPtr hero(int64_t id) { return Global::use<HeroInfoManager>().getHeroDataById(id); }
    // Counts the advance requests logged after offset `from`. Callers take the log's size as a
    // mark just before the action, so requests sent earlier in the same test do not count.
    size_t sentAdvances(size_t from) {
        size_t n = 0;
        const std::string log = logText();
        for (size_t at = log.find("hero request 1672", from); at != std::string::npos;
             at = log.find("hero request 1672", at + 1)) {
            ++n;
        }
        return n;
    }
    // Without arguments the window opens with no hero chosen. The result is null if the window did
    // not open, so callers assert it before use.
    HeroAdvanceWnd* openAdvance(const Args& args = {}) {
        auto* w = dynamic_cast<HeroAdvanceWnd*>(openWnd("HeroAdvanceWnd", args));
        frame();
        return w;
    }
    static std::string text(GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        // A missing label yields a text no test expects, so a wrong path fails the comparison
        // instead of dereferencing null.
        return lb ? lb->text() : "<none>";
    }
    ShippedTitles titles;
};

// getIsCanAdvance takes a kind, while the cost functions take a roster id: 101 is the kind of hero
// 11. The column number is the star count less one, so a 6-star hero at 24 reads the "5" columns
// of row "25" and pays 500 stones and 9 heroes.
TEST_F(HeroAdvanceTest, OnlyKindsAboveFourStarsAdvanceAndTheNextLevelsRowPricesIt) {
    EXPECT_FALSE(HeroAdvanceManager::getIsCanAdvance(102)); // 3 stars
    EXPECT_TRUE(HeroAdvanceManager::getIsCanAdvance(101));  // 5
    EXPECT_TRUE(HeroAdvanceManager::getIsCanAdvance(103));  // 6
    EXPECT_FALSE(HeroAdvanceManager::getIsCanAdvance(999)); // no row

    roster({{1, 1, 10001}, {11, 2, 101, 10, 0}, {12, 2, 103, 10, 24}, {13, 2, 104, 10, 0}, {14, 2, 101, 10, 7}});
    struct Case {
        int64_t id;
        int32_t stones, heroes;
    };
    const Case cases[] = {
        {11, 10, 1},  // 5 stars at 0: the "4" columns of row "1"
        {12, 500, 9}, // 6 stars at 24: the "5" columns of row "25"
        {13, 0, 0},   // above 4 stars but neither 5 nor 6
        {14, 0, 0},   // no row for level 8
        {99, 0, 0},   // not in the roster
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HeroAdvanceManager::getCostStoneByHeroId(c.id), c.stones);
        EXPECT_EQ(HeroAdvanceManager::getCostHeroNumById(c.id), c.heroes);
    }
    // The card-use window of the bag reads the same costs.
    EXPECT_EQ(ItemPopupHooks::get().getCostStoneByHeroId(12), 500);
    // These hooks answer through what installHeroServices registered in SetUp, so the check also
    // covers that wiring.
    EXPECT_EQ(ItemPopupHooks::get().getCostHeroNum(12), 9);
}

TEST_F(HeroAdvanceTest, TheFirstAdvanceCardOfTheBagIsOfferedBeforeTheRequest) {
    roster({{1, 1, 10001}, {11, 2, 101}});
    size_t mark = logText().size();
    Global::use<HeroAdvanceManager>().onAdvanceHero(11);
    frames(5);
    EXPECT_EQ(sentAdvances(mark), 1u); // no card: straight to the server
    EXPECT_FALSE(pw->isOpen("CarduseWnd"));

    tables.feed(R"({"item_proto": {"905": {"name": "Advance card", "type": 0, "detailtype": 91},
                                   "906": {"name": "Advance card", "type": 0, "detailtype": 91}}})");
    // Two cards qualify, in slots 31 and 32; the check on the slot below proves that the first is
    // the one offered.
    addToBag({itemRec(5, 905, 1, 31), itemRec(6, 906, 1, 32)});
    // A new mark, because the request from the first half of the test is still in the log.
    mark = logText().size();
    Global::use<HeroAdvanceManager>().onAdvanceHero(11);
    frames(5);
    // With a card in the bag the request is held back and the card window opens in its place.
    EXPECT_EQ(sentAdvances(mark), 0u);
    auto* card = dynamic_cast<ItemWindow*>(pw->getWndByname("CarduseWnd"));
    ASSERT_TRUE(card);
    const Args& a = card->m_open.args;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(argAt<int32_t>(a, 0, -1), 8);
    const auto offered = argAt<ItemVoPtr>(a, 1, nullptr);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->int32Or(ItemAttrKey::ITEM_ATTR_SLOT), 31);
    EXPECT_EQ(argAt<int64_t>(a, 2, 0), 11);
}

TEST_F(HeroAdvanceTest, ASuccessAlwaysClosesTheCardWindowAndReachesOnlyAnOpenAdvanceWindow) {
    roster({{1, 1, 10001}, {11, 2, 101}});
    // Opened by hand with the same three arguments that onAdvanceHero passes, here with no card,
    // since only the closing matters.
    pw->open("CarduseWnd", {int32_t{8}, ItemVoPtr(), int64_t{11}});
    frames(5);
    ASSERT_TRUE(pw->isOpen("CarduseWnd"));
    qz_net::hero_upgrade_success_s2c ok;
    ok.heroid = 11;
    ok.change_attrs = {kv(A::ATTR_FORCE, 5)};
    // The reply must be handled with no advance window to receive it, and still close the card
    // window.
    receive(ok); // no advance window open
    frames(5);
    EXPECT_FALSE(pw->isOpen("CarduseWnd"));

    HeroAdvanceWnd* w = openAdvance({hero(11)});
    ASSERT_TRUE(w);
    Global::use<FlyWordManager>().m_tipsList.clear();
    receive(ok);
    // A key of 0 means that no effect is playing. The second success must give a different key,
    // which shows that a new effect was started.
    const int32_t first = w->effectKey();
    EXPECT_NE(first, 0);
    receive(ok); // the effect replaces the earlier one
    EXPECT_NE(w->effectKey(), first);
    EXPECT_EQ(w->selected(), hero(11));

    qz_net::hero_upgrade_error_s2c refused;
    refused.err_no = 10301;
    receive(refused);
    // The list was emptied before the success replies, and the newest entry is read, so the text
    // belongs to the refusal just received.
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "You cannot challenge this player now.");
}

TEST_F(HeroAdvanceTest, TheAdvanceWindowShowsTheChosenHerosNextLevelAndItsCosts) {
    // Hero 11 is the one shown, 12 is its duplicate, 13 stands at the top level and 14 is of a
    // kind that cannot advance. The list therefore holds 11, 12 and 13, without the lord.
    roster({{1, 1, 10001}, {11, 2, 101, 10, 3}, {12, 2, 101, 10, 0}, {13, 2, 103, 10, 25}, {14, 2, 102}});
    // Fewer stones than the 40 that row "4" asks for the step from 3 to 4, so the cost must turn
    // red.
    Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_SELF_FUSHI, int32_t{30});
    HeroAdvanceWnd* w = openAdvance({hero(11)});
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    EXPECT_EQ(w->selected(), hero(11));
    EXPECT_EQ(w->m_grid->getDatas()->size(), 3u); // the 3-star kind cannot advance
    EXPECT_EQ(text(root, "left/advanceLb"), "+3");
    EXPECT_EQ(text(root, "right/nextnode/info/content/curLb"), "+3");
    EXPECT_EQ(text(root, "right/nextnode/info/content/nextLb"), "+4");
    // Two parts: one line each, the second without its leading space.
    EXPECT_EQ(w->m_desLb->text(), "Force +5 \nMagic +3");
    EXPECT_FALSE(w->m_skillTagSp->gameObject()->activeSelf());
    // 40 stones against 30 held: short; one duplicate (12, at level 0) for one needed: met.
    EXPECT_EQ(w->m_stoneLb->text(), "40");
    EXPECT_EQ(w->m_stoneLb->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(w->m_heroNumLb->text(), "1/1");
    EXPECT_EQ(w->m_heroNumLb->color(), (engine::Color{133 / 255.0f, 187 / 255.0f, 91 / 255.0f, 1}));
    // Five stars centred: the first at 15.
    int shown = 0;
    for (const auto& sp : w->m_starsps) {
        shown += sp->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
    // Five stars start at 15 and six at 0, as checked further down: one star fewer moves the first
    // by 15.
    EXPECT_FLOAT_EQ(w->m_starsps[0]->gameObject()->transform()->localPosition().x, 15.0f);

    // Choosing the 6-star hero at the top level: no next level, the tip names level 26.
    HeroAdvanceCell* cell = nullptr;
    // The cell is found by its hero and not by its position, because the list has an order of its
    // own.
    for (QVBaseCell* c : w->m_grid->GetAllCells()) {
        if (auto* hc = dynamic_cast<HeroAdvanceCell*>(c); hc && hc->hero() == hero(13)) {
            cell = hc;
        }
    }
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell->gameObject()->findChild("selectBtn")));
    EXPECT_EQ(w->selected(), hero(13));
    EXPECT_FALSE(w->m_nextNode->activeSelf());
    // Hero 13 is at 25 and the cost table has no row "26", so the tip names 25 + 1.
    EXPECT_EQ(w->m_rightTipLb->text(), "Top advance reached: there is no +26.");
    EXPECT_FLOAT_EQ(w->m_starsps[0]->gameObject()->transform()->localPosition().x, 0.0f);
}

TEST_F(HeroAdvanceTest, WithoutAHeroOrWithoutAdvanceableHeroesTheWindowSaysSo) {
    roster({{1, 1, 10001}, {11, 2, 101}});
    HeroAdvanceWnd* w = openAdvance();
    // With no hero passed the left side stays hidden, but the list below is shown because hero 11
    // can be chosen from it.
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->selected());
    EXPECT_EQ(w->m_rightTipLb->text(), "Choose a hero to advance.");
    EXPECT_FALSE(w->m_leftNode->activeSelf());
    EXPECT_TRUE(w->m_leftBottom->activeSelf());
    // The window is closed before the roster changes, so that the next opening reads the new
    // heroes.
    pw->hide("HeroAdvanceWnd", {});
    frame();

    // Only the lord and a 3-star hero remain, so the list is hidden too and the tip changes.
    roster({{1, 1, 10001}, {14, 2, 102}});
    w = openAdvance();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->m_leftBottom->activeSelf());
    EXPECT_EQ(w->m_rightTipLb->text(), "No hero can advance yet.");
}

// The question comes only when another copy of the same kind has a strictly higher level; a tie
// sends at once. The hero promoted is 11 at level 2 in all four cases, and only the other copy
// varies.
TEST_F(HeroAdvanceTest, PromotingALowerCopyOfAKindAsksFirst) {
    struct Case {
        const char* what;
        std::vector<HeroSpec> heroes;
        bool asks;
    };
    const Case cases[] = {
        {"the only copy", {{11, 2, 101, 10, 2}}, false},
        {"the highest copy", {{11, 2, 101, 10, 2}, {12, 2, 101, 10, 1}}, false},
        {"a tie for the highest", {{11, 2, 101, 10, 2}, {12, 2, 101, 10, 2}}, false},
        {"a lower copy", {{11, 2, 101, 10, 2}, {12, 2, 101, 10, 5}}, true},
    };
    std::vector<std::shared_ptr<DialogVo>> dialogs;
    // The factory records the dialog's data and returns a bare window, so the test can press the
    // buttons through their callbacks. It holds a reference to the local list, so no message box
    // may be opened through it after the test returns.
    Services<UIFactories>::get().messageBox = [&dialogs](GameObject& go, std::shared_ptr<DialogVo> vo) {
        dialogs.push_back(vo);
        return go.AddComponent<BaseWnd>();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HeroSpec> all{{1, 1, 10001}};
        all.insert(all.end(), c.heroes.begin(), c.heroes.end());
        roster(all);
        HeroAdvanceWnd* w = openAdvance({hero(11)});
        ASSERT_TRUE(w);
        // Cleared after the window has opened, so that only a dialog raised by the promotion is
        // counted.
        dialogs.clear();
        size_t mark = logText().size();
        w->onPromote();
        frames(3);
        EXPECT_EQ(sentAdvances(mark), c.asks ? 0u : 1u);
        // An assertion that stops the test, since the first dialog is read right after it.
        ASSERT_EQ(dialogs.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const DialogVo& d = *dialogs[0];
            EXPECT_EQ(d.dialogType, DialogVo::DIALOG_TYPE_TOP);
            EXPECT_TRUE(d.IsBanding);
            // The highest copy's level first, then the chosen one's.
            EXPECT_EQ(d.info, "[B277E3]+5 Aria[-] is already stronger than [B277E3]+2 Aria[-]. Advance anyway?");
            EXPECT_EQ(d.btnLeftstr, "OK");
            EXPECT_EQ(d.btnRightstr, "Cancel");
            // Cancel is tried before OK against the same mark: the count stays 0 after the first
            // and becomes 1 after the second, so the one request comes from OK.
            mark = logText().size();
            d.btnRightFunc({});
            EXPECT_EQ(sentAdvances(mark), 0u);
            d.btnLeftFunc({});
            EXPECT_EQ(sentAdvances(mark), 1u);
            // Calling the callbacks directly bypasses the window's own buttons, so the dialog is
            // hidden here before the next case.
            pw->hide(WndNameDefine::TOP_DIALOG, {});
        }
        pw->hide("HeroAdvanceWnd", {});
        // Gives the closing window time to go before the next case opens it again with another
        // roster.
        frames(20);
    }
}

TEST_F(HeroAdvanceTest, TheStepsWindowListsTwentyFiveGradesOfAnAdvanceableKind) {
    auto* w = dynamic_cast<HeroAdvancePreWnd*>(openWnd("HeroAdvancePreWnd", {int32_t{101}, int32_t{3}}));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_grid);
    // The cost table fed above has three rows only, so the 25 entries are not a count of its rows.
    ASSERT_EQ(w->m_grid->getDatas()->size(), 25u);
    const auto first = (*w->m_grid->getDatas())[0].as<RoleAdcanceData>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->p_gradeLevel, 1);
    // Grade 1 still carries hero data at level 3, the level passed on opening: the entry's own
    // grade and the hero's current level are separate values.
    EXPECT_EQ(first->p_herodata->getValueInt32(A::ATTR_UPGRADE_LEVEL), 3);
    EXPECT_EQ(first->p_herodata->getValueInt32(A::ATTR_PROTOID), 101);
    pw->hide("HeroAdvancePreWnd", {});
    frame();
    // A 3-star kind, passed without a level: the window opens all the same, with an empty list.
    w = dynamic_cast<HeroAdvancePreWnd*>(openWnd("HeroAdvancePreWnd", {int32_t{102}}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_grid->getDatas()->empty());
}

TEST_F(HeroAdvanceTest, TheModelPreviewShowsTheKindsLookAtLevelEighteenTakesATapNotADragAndMayCloseEarly) {
    tables.feed(R"({"hero_upgrade_attr_proto": {"103_18": {"des": "New look", "model_Id": 7001}},
                    "model_config": {"7001": {"prefab": "hero_a", "bar_scale": 2, "angle": 30}}})");
    // The model loads through the asset manager; its parts come as blanks.
    scheduler->gameObject()->AddComponent<AssetManager>();
    auto open = [this] {
        pw->open("HeroAdvanceModelPreviewWnd", {int32_t{103}});
        // Waits up to ten frames for the window. If it never comes, the cast of null gives null
        // and the caller's assertion reports it.
        for (int i = 0; i < 10 && !pw->getWndByname("HeroAdvanceModelPreviewWnd"); ++i) {
            frame();
        }
        return dynamic_cast<HeroAdvanceModelPreWnd*>(pw->getWndByname("HeroAdvanceModelPreviewWnd"));
    };
    // Closed at once: the model built afterwards is placed nowhere.
    HeroAdvanceModelPreWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->stage().modelId(), 7001);
    pw->hide("HeroAdvanceModelPreviewWnd", {});
    // Leaves time for the model load to finish after its window has closed. The old window pointer
    // must not be used from here on; it is assigned again by the next opening.
    frames(30);
    EXPECT_FALSE(pw->getWndByname("HeroAdvanceModelPreviewWnd"));

    w = open();
    ASSERT_TRUE(w);
    // A shared pointer keeps the texture object alive past the window, so that its state can still
    // be asked after closing.
    const std::shared_ptr<engine::ui::RenderTexture> tex = w->renderTexture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 1440);
    EXPECT_EQ(tex->height(), 1440);
    EXPECT_EQ(tex->depth(), 24);
    EXPECT_TRUE(tex->isCreated());
    ASSERT_TRUE(w->stage().stage());
    EXPECT_EQ(w->stage().stage()->transform()->localPosition(), (engine::Vector3{3000, 2000, 0}));
    ASSERT_TRUE(w->stage().model());

    // A player's finger on the model: a quick drag turns it and plays nothing, a tap plays its
    // attack. The package's models carry no animations: this one is given the two the stage plays.
    for (int i = 0; i < 100 && !w->stage().model()->p_ModelNode(); ++i) {
        frame();
    }
    // This reference and the node below belong to the open window's stage and are not used after
    // the window is hidden.
    World::BaseModel& model = *w->stage().model();
    engine::GameObject* node = model.p_ModelNode();
    ASSERT_TRUE(node);
    model.p_animator = node->GetOrAddComponent<engine::Animator>();
    giveStates(*model.p_animator, {"win", "attack"});
    frame();
    GameObject* texture = w->gameObject()->findChild("nowTe");
    // Taken before the drag, so that any turn shows as a difference whatever angle the model
    // started with.
    const float yaw = node->transform()->localEulerAngles().y;
    ASSERT_TRUE(drag(texture, {40, 0}));
    EXPECT_NE(node->transform()->localEulerAngles().y, yaw) << "the drag turns the model";
    EXPECT_FALSE(model.isAction("attack")) << "a quick drag is no tap";
    ASSERT_TRUE(tap(texture));
    EXPECT_TRUE(model.isAction("attack"));

    pw->hide("HeroAdvanceModelPreviewWnd", {});
    frames(5);
    // The test still holds the texture object, so this shows that closing the window released its
    // contents and not merely its own pointer.
    EXPECT_FALSE(tex->isCreated());
}

TEST_F(HeroAdvanceTest, AHeadInTheListOpensTheHeroWindowViewOnlyOnThatHero) {
    roster({{1, 1, 10001}, {11, 2, 101, 10, 0}, {12, 2, 103, 10, 0}});
    std::vector<Args> roleWnd;
    // Catches the opening of the hero window: the arguments are recorded, and null is returned so
    // that no real window is built.
    pw->registFunc(
        "RoleWnd",
        [&roleWnd](const std::vector<GameObject*>&, const Args& a) -> BaseWnd* {
            roleWnd.push_back(a);
            return nullptr;
        },
        [](const Args&) {});
    // The hero order puts the lord first, then the higher star: 12 before 11.
    HeroAdvanceCell::onClickRoleCell(hero(11));
    frames(5);
    ASSERT_EQ(roleWnd.size(), 1u);
    const Args& a = roleWnd[0];
    ASSERT_EQ(a.size(), 5u);
    // The fallback -1 differs from the expected 3 and 0, so a missing argument fails the check
    // instead of passing as a real 0. The flags fall back to false for the same reason.
    EXPECT_EQ(argAt<int32_t>(a, 0, -1), 3);
    EXPECT_EQ(argAt<int32_t>(a, 1, -1), 0);
    EXPECT_TRUE(argAt<bool>(a, 2, false));
    // The fourth argument must be present but empty: the list still counts five, and the view-only
    // flag keeps its place as the last.
    EXPECT_FALSE(a[3].has_value());
    EXPECT_TRUE(argAt<bool>(a, 4, false)); // view only
}

} // namespace
} // namespace kt::testing
