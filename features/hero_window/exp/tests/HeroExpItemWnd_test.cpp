// The experience item window: one cell per experience item kind with the owned count, a use of one
// item per tap, and the bar, the gain and the level change played when the hero's experience moves.
#include "features/hero_window/exp/HeroExpItemWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "features/hero_window/Feature.h"
#include "features/player/tests/GuideTargetCases.h"

#include "core/lang/GameLanguageManager.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVBar.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class HeroExpItemWndTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        useShippedLayouts();
        tables.feed(R"({"item_proto": {"51": {"name": "Small"}, "52": {"name": "Large"}},
                        "item_exp_proto": {"1": {"protoId": 51, "addexp": 100}, "2": {"protoId": 52, "addexp": 900}}})");
        h = std::make_shared<World::BaseData>();
        h->init(AttrKeyDefine::ATTR_ID, int64_t{7});
        h->init(AttrKeyDefine::ATTR_LEVEL, int16_t{10});
        h->init(AttrKeyDefine::ATTR_SELF_EXP, int64_t{500});
        h->init(AttrKeyDefine::ATTR_SELF_UPEXP, int64_t{1000});
    }
    HeroExpItemWnd* open() {
        auto* w = dynamic_cast<HeroExpItemWnd*>(openWnd("RoleExpItemWnd", {h}));
        frame();
        return w;
    }
    RoleLevelUpCell* cell(HeroExpItemWnd* w, int64_t kind) {
        return dynamic_cast<RoleLevelUpCell*>(w->m_grid->GetCellById(kind));
    }
    // The copies of the floating-number template that are showing under `parent`.
    static std::vector<std::string> floats(GameObject* parent) {
        std::vector<std::string> out;
        for (size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* c = parent->child(i);
            auto* lb = c->GetComponent<engine::ui::UILabel>();
            if (c->activeSelf() && lb && c->name().find("expaddLb") != std::string::npos) {
                out.push_back(lb->text());
            }
        }
        return out;
    }
    // The hero as the roster changes it, told to the window the way the coordinator tells it.
    void change(HeroExpItemWnd* w, int32_t key, World::AttrValue v) {
        const World::AttrValue old = h->get(key);
        h->update(key, v);
        w->undateAttr(7, key, v, old);
    }

    World::BaseDataPtr h;
};

TEST_F(HeroExpItemWndTest, CellsCountEveryStackOfTheirKindAndUseOneItemPerTap) {
    addToBag({itemRec(1, 51, 3, 5), itemRec(2, 51, 5, 6)});
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "node/titleLb"), "Training");
    EXPECT_EQ(text(w->gameObject(), "node/expParBg/expLb"), "500/1000");
    EXPECT_EQ(w->m_grid->getCellsNum(), 2); // every kind, owned or not
    RoleLevelUpCell* owned = cell(w, 51);
    RoleLevelUpCell* none = cell(w, 52);
    ASSERT_TRUE(owned && none);
    EXPECT_EQ(owned->m_count, 8);
    EXPECT_EQ(owned->m_slot, 5);
    EXPECT_EQ(owned->m_countLb->text(), "8");
    EXPECT_EQ(none->m_count, 0);
    EXPECT_EQ(none->m_countLb->text(), "0");

    // Nothing owned: a tip and no request.
    size_t before = logText().size();
    Global::use<FlyWordManager>().m_tipsList.clear();
    ASSERT_TRUE(tap(none->itemCell()->m_iconGo.get()));
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList, std::deque<std::string>{"You have no EXP items."});
    EXPECT_EQ(logText().find("item request 163", before), std::string::npos);
    EXPECT_FALSE(w->m_goingflycell);
    // Owned: the icon waits to fly and the use goes out.
    before = logText().size();
    ASSERT_TRUE(tap(owned->itemCell()->m_iconGo.get()));
    EXPECT_NE(logText().find("item request 163", before), std::string::npos);
    EXPECT_EQ(w->m_goingflycell.get(), owned->itemCell()->gameObject());

    // The tutorial finds the icons of the open window by 1-based place.
    features::hero_window::installGuideTargets();
    ASSERT_TRUE(owned->itemCell()->getGuideArea());
    testing::expectGuideTargets(GuideTargets::AreaType::HERO_EXP_RUSH_ITEM, {{"1", owned->itemCell()->getGuideArea()},
                                                                             {"2", none->itemCell()->getGuideArea()},
                                                                             {"0", nullptr},
                                                                             {"3", nullptr},
                                                                             {"1st", nullptr}});
}

TEST_F(HeroExpItemWndTest, AGainAcrossLevelsRunsTheBarFromTheSnapshotAndFliesTheChanges) {
    auto* w = open();
    ASSERT_TRUE(w);
    GameObject* barNode = w->gameObject()->findChild("node/expParBg");
    RoleLevelUpCell* c = cell(w, 51);
    w->recordFlycell(c->itemCell()->gameObject());

    change(w, AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{12}));
    change(w, AttrKeyDefine::ATTR_SELF_UPEXP, World::AttrValue(int64_t{2000}));
    EXPECT_TRUE(w->m_goingflycell); // only the current experience lets the icon go
    change(w, AttrKeyDefine::ATTR_SELF_EXP, World::AttrValue(int64_t{500}));
    EXPECT_FALSE(w->m_goingflycell);
    EXPECT_EQ(text(w->gameObject(), "node/expParBg/expLb"), "500/2000");
    EXPECT_EQ(text(w->gameObject(), "node/levelLb"), "12");
    EXPECT_EQ(floats(w->gameObject()->findChild("node")), std::vector<std::string>{"+2"});

    w->onExpAdd(2500);
    QVBar* bar = w->m_expprogressBar.get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->m_times, 2);
    EXPECT_FLOAT_EQ(bar->m_startvalue, 0.5f);
    EXPECT_FLOAT_EQ(bar->m_finalvalue, 0.25f);
    EXPECT_EQ(w->m_snapshot.m_prelevel, 12); // the next gain runs from here
    EXPECT_EQ(w->m_snapshot.m_premaxexp, 2000);
    EXPECT_EQ(floats(barNode), std::vector<std::string>{"+2500"});
    frames(200, 10.0); // every copy destroys itself at the end of its tween
    EXPECT_TRUE(floats(barNode).empty());
    EXPECT_TRUE(floats(w->gameObject()->findChild("node")).empty());

    // Other heroes' changes are not this window's.
    w->undateAttr(8, AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{30}), World::AttrValue(int16_t{1}));
    EXPECT_EQ(text(w->gameObject(), "node/levelLb"), "12");
}

TEST_F(HeroExpItemWndTest, NothingNeededInTheSnapshotFloatsTheGainWithoutTheBarAndArabicPutsThePlusAfter) {
    h->init(AttrKeyDefine::ATTR_SELF_UPEXP, int64_t{0});
    auto* w = open();
    ASSERT_TRUE(w);
    w->onExpAdd(300);
    EXPECT_EQ(w->m_expprogressBar->m_step, -1); // not started
    EXPECT_EQ(floats(w->gameObject()->findChild("node/expParBg")), std::vector<std::string>{"+300"});

    const ELanguage before = GameLanguageManager::Instance().Lan();
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    change(w, AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{12}));
    GameLanguageManager::Instance().setLan(before);
    EXPECT_EQ(floats(w->gameObject()->findChild("node")), std::vector<std::string>{"2+"});
}

} // namespace
} // namespace kt::testing
