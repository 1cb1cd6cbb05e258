// The level-up tab of a mount on its own layout: five material slots, the chooser's limit, the
// preview of experience, levels and attributes, the level blink, the level-up button, and the
// tab shown for display only.
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/hero_roster.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using testing::horseOf;

// Mount 951 and heroes 601 have five stars; 10 levels for five stars. Level 6 adds power, magic and
// endurance but no armour; level 7 adds 1 of each.
constexpr const char* RIDE_LEVELUP_PANEL_TABLES = R"({
  "servant_hero_proto": {"951": {"star": 5, "herotype": 3}, "601": {"star": 5, "herotype": 2, "headicon": "h601"},
                         "9001": {"star": 1, "herotype": 1}},
  "horse_level_proto": {"5_1": {}, "5_2": {}, "5_3": {}, "5_4": {}, "5_5": {},
                        "5_6": {"power": 10, "magic": 5, "endurance": 3, "armor": 0},
                        "5_7": {"power": 1, "magic": 1, "endurance": 1, "armor": 1},
                        "5_8": {}, "5_9": {}, "5_10": {}}
})";

testing::HorseSpec mountAt(int32_t level, int32_t exp, int32_t need) {
    return horseOf(7, 951)
        .lv(level)
        .attr(A::ATTR_SELF_EXP, exp)
        .attr(A::ATTR_SELF_UPEXP, need)
        .attr(A::ATTR_FORCE, 100)
        .attr(A::ATTR_ARMOR, 40);
}

class RideLevelupPanelTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_LEVELUP_PANEL_TABLES);
        Global::install<HeroInfoManager>();
        qz_net::hero_init_s2c init;
        auto ho = [](int64_t id, int32_t kind, int32_t proto) {
            qz_net::ho h;
            h.objectid = id;
            h.attrs = {qz_net::kvobject(A::ATTR_HERO_TYPE, qz_net::KvValue(static_cast<uint8_t>(kind))),
                       qz_net::kvobject(A::ATTR_PROTOID, qz_net::KvValue(proto)),
                       qz_net::kvobject(A::ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(1)))};
            return h;
        };
        init.heros = {ho(1, 1, 9001), ho(41, 2, 601), ho(42, 2, 601), ho(43, 2, 601)};
        receive(init);
        auto parsed = testing::uiLayout("Ride", "RideLevelupPanel");
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
    }
    RideLevelupPanel* show(const testing::HorseSpec& horse, bool isself = true, bool onlyshow = false) {
        initHorses({horse});
        // One panel at a time, as the mount window holds it: an earlier one would lie under the
        // player's finger.
        if (shownPanel) {
            engine::Object::Destroy(shownPanel.get());
        }
        // With the mount window open the panel stands in it, its cost list's view over the window's
        // own background, as the window's panel frame puts it.
        BaseWnd* rideWnd = pw->getWndByname(WndNameDefine::RIDE_WND_NAME);
        engine::GameObject* go = engine::Instantiate(layout.get(), rideWnd ? rideWnd->gameObject() : wndLayer());
        if (rideWnd) {
            auto* own = rideWnd->gameObject()->GetComponent<engine::ui::UIPanel>();
            go->findChild("node/cosform/contentview")
                ->GetOrAddComponent<engine::ui::UIPanel>()
                ->setDepth((own ? own->depth() : 0) + 1);
        }
        shownPanel = engine::Ref<engine::GameObject>(go);
        auto* panel = go->AddComponent<RideLevelupPanel>();
        panel->setFromMountWindow(isself, onlyshow);
        panel->setData(ride().getOneRideData(horse.id)->p_horseData);
        frame();
        return panel;
    }
    void openRideWnd() { ASSERT_TRUE(openWnd(WndNameDefine::RIDE_WND_NAME)); }
    static bool on(RideLevelupPanel* p, std::string_view path) {
        engine::GameObject* go = p->gameObject()->findChild(path);
        return go && go->activeSelf();
    }
    static std::string text(RideLevelupPanel* p, std::string_view path) {
        auto* lb = UIUtils::componentAt<UILabel>(p->gameObject(), path);
        return lb ? lb->text() : "<none>";
    }
    static std::vector<int64_t> slotHeroes(RideLevelupPanel* p) {
        std::vector<int64_t> out;
        for (QVBaseCell* c : p->grid()->GetAllCells()) {
            auto* cell = dynamic_cast<RideLevelUpCell*>(c);
            out.push_back(cell && cell->data() ? cell->data()->p_heroId : -1);
        }
        return out;
    }
    // A player's tap on the material slot at `index`; the chooser it opens, or null.
    RideChooseWnd* tapSlot(RideLevelupPanel* p, int index = 0) {
        QVBaseCell* cell = p->grid()->GetCellByIndex(index);
        if (!cell) {
            ADD_FAILURE() << "no slot " << index;
            return nullptr;
        }
        click(cell->gameObject()->findChild("bgsp"));
        for (int i = 0; i < 5 && !ride().m_choosewnd; ++i) {
            frame();
        }
        return ride().m_choosewnd.get();
    }
    // The player's choice of heroes for the slots: a slot tapped, each hero's portrait tapped in
    // the chooser it opens, and the chooser's confirm button.
    void choose(RideLevelupPanel* p, const std::vector<int64_t>& heroes) {
        RideChooseWnd* w = tapSlot(p);
        ASSERT_TRUE(w);
        for (int64_t id : heroes) {
            auto* cell = dynamic_cast<RideChooseCell*>(w->m_grid->GetCellById(GridDataId(id)));
            ASSERT_TRUE(cell && cell->m_herocell && cell->m_herocell->m_portrait.frame) << id;
            ASSERT_TRUE(tap(cell->m_herocell->m_portrait.frame->gameObject())) << id;
        }
        click(w->m_sureBtn.get());
        frame();
        ASSERT_FALSE(ride().m_choosewnd) << "the chooser closes on its confirm";
    }
    static bool fading(engine::GameObject* go) { return go && go->GetComponent<engine::ui::TweenAlpha>() != nullptr; }

    engine::AssetRef<engine::GameObject> layout;
    engine::Ref<engine::GameObject> shownPanel;
};

TEST_F(RideLevelupPanelTest, FiveSlotsAlwaysAndTheChooserGetsTheLimit) {
    openRideWnd();
    RideLevelupPanel* panel = show(mountAt(5, 3, 5));
    EXPECT_EQ(slotHeroes(panel), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(text(panel, "node/Top/levelLb"), "5");
    EXPECT_EQ(text(panel, "node/Top/expParBg/expLb"), "3/5");
    EXPECT_FLOAT_EQ(
        UIUtils::componentAt<engine::ui::UIProgressBar>(panel->gameObject(), "node/Top/expParBg/expParFore")->value(),
        0.6f);

    // A tap on any slot opens the chooser with the heroes of the mount's star, the ids chosen and
    // the limit: the strip shows two slots at rest, and the player taps the second.
    RideChooseWnd* chooser = tapSlot(panel, 1);
    ASSERT_TRUE(chooser);
    const auto& req = chooser->data();
    ASSERT_TRUE(req);
    EXPECT_EQ(ids(req->p_alldatas).size(), 3u);
    EXPECT_EQ(req->p_maxChooseNum, 5);
    pw->hide(WndNameDefine::RIDE_CHOOSE_WND_NAME, {});
    frame();
    choose(panel, {43, 41, 42});
    EXPECT_EQ(slotHeroes(panel), (std::vector<int64_t>{43, 41, 42, 0, 0}));
    auto* icon =
        UIUtils::componentAt<engine::ui::UISprite>(panel->grid()->GetCellByIndex(0)->gameObject(), "bgsp/iconsp");
    EXPECT_EQ(icon->spriteName(), "h601");
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(panel->grid()->GetCellByIndex(4)->gameObject()->findChild("bgsp/iconsp")->activeSelf());
}

TEST_F(RideLevelupPanelTest, TheChooserLimitShrinksNearTheTopAndTheTopOffersNoSlot) {
    openRideWnd();
    // Two units below the last level, the chooser takes two heroes.
    RideLevelupPanel* panel = show(mountAt(9, 3, 5));
    ASSERT_TRUE(tapSlot(panel) && ride().m_choosewnd->data());
    EXPECT_EQ(ride().m_choosewnd->data()->p_maxChooseNum, 2);
    pw->hide(WndNameDefine::RIDE_CHOOSE_WND_NAME, {});
    frame();

    // At the top, where the limit would be negative, the slots are not there to tap.
    panel = show(mountAt(10, 1, 3));
    EXPECT_FALSE(on(panel, "node/cosform"));
    EXPECT_FALSE(engine::ui::PlayerTap::aim(panel->grid()->GetCellByIndex(0)->gameObject()->findChild("bgsp")).lands);
}

TEST_F(RideLevelupPanelTest, PreviewOfGainLevelsAndAttributes) {
    openRideWnd();
    struct Case {
        int32_t exp, need;
        std::vector<int64_t> chosen;
        bool bar;
        float barValue;
        bool blink;
        std::vector<bool> added; // power, magic, endurance, armour
    } cases[] = {
        {3, 5, {41, 42}, true, 1.0f, true, {true, true, true, false}},
        {3, 5, {41}, true, 0.8f, false, {false, false, false, false}},
        {3, 0, {41}, true, 1.0f, false, {false, false, false, false}}, // nothing needed: no gain, a full bar
        {3, 5, {}, false, 0.0f, false, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.exp << "/" << c.need << " with " << c.chosen.size());
        RideLevelupPanel* panel = show(mountAt(5, c.exp, c.need));
        choose(panel, c.chosen);
        engine::GameObject* addBar = panel->gameObject()->findChild("node/Top/expParBg/expParForeadd");
        EXPECT_EQ(addBar->activeSelf(), c.bar);
        if (c.bar) {
            EXPECT_FLOAT_EQ(addBar->GetComponent<engine::ui::UIProgressBar>()->value(), c.barValue);
        }
        EXPECT_EQ(panel->isplaylevelaction, c.blink);
        EXPECT_EQ(fading(panel->gameObject()->findChild("node/Top/levelLb")), c.blink);
        for (size_t i = 0; i < 4; ++i) {
            const auto& row = panel->attrRows()[i];
            EXPECT_EQ(row.p_attraddLb->gameObject()->activeSelf(), c.added[i]) << "row " << i;
        }
        if (c.blink) {
            EXPECT_EQ(panel->attrRows()[0].p_attraddLb->text(), "+10");
        }
    }
}

TEST_F(RideLevelupPanelTest, TheLevelBlinksBetweenNowAndThePreviewedLevel) {
    openRideWnd();
    RideLevelupPanel* panel = show(mountAt(5, 4, 3));
    choose(panel, {41, 42}); // (4 + 2) / 3 = 2 levels
    ASSERT_TRUE(panel->isplaylevelaction);
    std::vector<std::string> shown;
    for (int i = 0; i < 24; ++i) {
        frame(100);
        const std::string t = text(panel, "node/Top/levelLb");
        if (shown.empty() || shown.back() != t) {
            shown.push_back(t);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "7", "5"}));

    // The reply clears the choice and the preview; the level label stands still and whole.
    panel->OnRideLevelUpSuccess({});
    EXPECT_TRUE(panel->selection().empty());
    EXPECT_FALSE(panel->isplaylevelaction);
    EXPECT_EQ(text(panel, "node/Top/levelLb"), "5");
    EXPECT_FLOAT_EQ(UIUtils::componentAt<UILabel>(panel->gameObject(), "node/Top/levelLb")->alpha(), 1.0f);
}

TEST_F(RideLevelupPanelTest, LevelUpNeedsAChoiceAndAChoiceNeedsTheMountWindow) {
    RideLevelupPanel* panel = show(mountAt(5, 3, 5));
    choose(panel, {41});
    EXPECT_TRUE(panel->selection().empty()) << "dropped while the mount window is closed";
    click(panel->gameObject()->findChild("node/Bottom/levelupbtn"));
    ASSERT_FALSE(Global::use<FlyWordManager>().m_tipsList.empty());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "Choose heroes to feed first.");

    // The chooser hands no more than the mount's limit: two units below the last level the player
    // taps three heroes, the third is refused, and the panel shows the two chosen.
    openRideWnd();
    panel = show(mountAt(9, 3, 5));
    choose(panel, {41, 42, 43});
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "You cannot choose more.");
    EXPECT_EQ(panel->selection(), (std::vector<int64_t>{41, 42}));
    EXPECT_EQ(slotHeroes(panel), (std::vector<int64_t>{41, 42, 0, 0, 0}));
}

TEST_F(RideLevelupPanelTest, AttributeChangesRefreshTheirPart) {
    openRideWnd();
    RideLevelupPanel* panel = show(mountAt(5, 3, 5));
    EXPECT_EQ(panel->attrRows()[0].p_attrLb->text(), "100");
    EXPECT_EQ(panel->attrRows()[3].p_attrLb->text(), "40");
    qz_net::horse_update_s2c upd;
    upd.horseid = 7;
    upd.changed_attrs = {testing::kv(A::ATTR_FORCE, 130), testing::kv(A::ATTR_SELF_EXP, 4),
                         testing::kv(A::ATTR_LEVEL, 10)};
    receive(upd);
    for (const auto& kv : upd.changed_attrs) {
        panel->undateAttr(static_cast<int32_t>(kv.key), {}, {});
    }
    EXPECT_EQ(panel->attrRows()[0].p_attrLb->text(), "130");
    EXPECT_EQ(text(panel, "node/Top/expParBg/expLb"), "4/5");
    // The last level: the max-level block in place of the slots, the bar and the button.
    EXPECT_TRUE(on(panel, "node/maxform"));
    EXPECT_FALSE(on(panel, "node/cosform"));
    EXPECT_FALSE(on(panel, "node/Bottom"));
    EXPECT_FALSE(on(panel, "node/Top/expParBg"));
    EXPECT_EQ(text(panel, "node/maxform/maxLb"), "Maximum level reached");
}

TEST_F(RideLevelupPanelTest, DisplayOnlyShowsLevelExperienceAndAttributesOnly) {
    for (auto [isself, onlyshow] : {std::pair{true, true}, std::pair{false, false}}) {
        SCOPED_TRACE(isself);
        RideLevelupPanel* panel = show(mountAt(5, 3, 5), isself, onlyshow);
        EXPECT_EQ(text(panel, "node/Top/levelLb"), "5");
        EXPECT_EQ(text(panel, "node/Top/expParBg/expLb"), "3/5");
        EXPECT_EQ(panel->attrRows()[0].p_attrLb->text(), "100");
        EXPECT_FALSE(on(panel, "node/cosform"));
        EXPECT_FALSE(on(panel, "node/Bottom"));
    }
}

} // namespace
} // namespace kt
