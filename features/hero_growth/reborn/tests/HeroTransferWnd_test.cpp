// The transfer window: the lists each side offers by what the other holds, the hints of empty
// sides, the before-and-after comparison of heroes and of mount skills, the cooldown with its
// forced price, and the request naming the left record as the source.
#include "engine/ui/UISprite.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroTransferWnd.h"
#include "features/hero_growth/reborn/tests/RebornWindowsTestSupport.h"
#include "features/items/testing/ItemEntry.h"
#include "features/settings/BaseSkillTips.h"
#include "features/settings/TipWindows.h"
#include "features/settings/TipsManager.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::heroOf;
using testing::horseOf;

// Checks the transfer window by calling its choice and transfer callbacks directly, then reading
// back labels, tips and dialogs. The ids, levels and star counts the tests expect come from the
// tables and records that SetUp feeds in before a window opens. The two cells of the window depend
// on each other: a choice on one side rewrites the hint or the after values of the other. Frames
// are run wherever a dialog, a movement or the cooldown display needs time to act. The lists of
// offered records are asked of the manager, with no window open.
class HeroTransferWndTest : public testing::RebornWindowsTest {
protected:
    void SetUp() override {
        RebornWindowsTest::SetUp();
        // Mounts 21, 22 and 23 share prototype 951 with six stars, while 24 has prototype 952 with
        // five, so the star count alone keeps 24 from being offered against 21. Skill 14 has no
        // entry in skill_proto; it sits in the fourth slot, which gets no row in the window.
        tables.feed(R"({"servant_hero_proto": {
            "9001": {"star": 5, "herotype": 1}, "601": {"star": 6, "herotype": 2}, "501": {"star": 5, "herotype": 2},
            "951": {"star": 6, "herotype": 3}, "952": {"star": 5, "herotype": 3}},
            "horse_to_skill_proto": {"951": {"skill_1": 11, "skill_2": 12, "skill_3": 13, "skill_4": 14}},
            "skill_proto": {"11": {"name": "Gallop"}, "12": {"name": "Trample"}, "13": {"name": "Roar"}},
            "common_data_proto": {"103": {"value": 24}, "104": {"value": 100}}})");
        serve(HeroTransferWnd::WND, {"HeroReborn/HeroTransferWnd", "Bar/BaseRoleCell", ""});
        // Hero 1 is the lord. Heroes 11 and 12 differ in level, 50 against 20, so a before and
        // after value put the wrong way round shows up in the labels.
        qz_net::hero_init_s2c init;
        init.heros = {heroOf(1, 9001, 30, 0, 1), heroOf(11, 601, 50), heroOf(12, 501, 20)};
        receive(init);
        // Mount 21 has skill levels 2, 3, 4 and 1 while 22 has level 1 in its three slots, so a
        // label of the first three rows tells which mount it was read from. Only 21 is awakened,
        // which leaves the third slot of 22 locked although a level is stored there. Mount 23 is
        // the ridden one.
        initHorses({horseOf(21, 951).lv(5).wk(1).skill(1, 2).skill(2, 3).skill(3, 4).skill(4, 1),
                    horseOf(22, 951).lv(5).skill(1, 1).skill(2, 1).skill(3, 1), horseOf(23, 951).rid(1),
                    horseOf(24, 952)});
    }
    void TearDown() override {
        RebornWindowsTest::TearDown();
        // Last, for a test that took the items' tips in: the windows close their tips as they go.
        testing::resetItemEntry();
    }
    HeroTransferWnd* open() {
        return openInto<HeroTransferWnd>(HeroTransferWnd::WND, {}, &HeroRebornManager::m_transferWnd);
    }
    static std::vector<int64_t> sortedIds(const std::vector<World::BaseDataPtr>& v) {
        std::vector<int64_t> out;
        for (const auto& r : v) {
            out.push_back(r->getValueInt64(A::ATTR_ID));
        }
        // Sorted so that the comparison rests on which records are offered and not on the order
        // the manager lists them in.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string lb(engine::GameObject* root, std::string_view path) { return text(root, path); }
};

TEST_F(HeroTransferWndTest, EachSideOffersWhatMatchesTheOtherSide) {
    struct Case {
        int64_t other;
        std::vector<int64_t> offered;
    } cases[] = {
        {0, {11, 12, 21, 22, 24}}, // unridden mounts and heroes; never the lord or the ridden mount
        {21, {22}},                // a mount: the other unridden mounts of its star count
        {11, {12}},                // a hero: the other heroes
    };
    for (const Case& c : cases) {
        // Id 0 stands for an empty other side and is passed on as a null record, which lifts the
        // restriction to one kind. For 21 the list drops 21 itself, the ridden 23 and the
        // five-star 24, leaving 22.
        EXPECT_EQ(sortedIds(HeroRebornManager::getAllCanChooseTransferData(
                      c.other ? HeroRebornManager::getHeroOrRideBaseDataById(c.other) : nullptr)),
                  c.offered)
            << c.other;
    }
}

TEST_F(HeroTransferWndTest, EmptySidesAskForWhatTheOtherHoldsAndHeroesCompareTheirValues) {
    HeroTransferWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* left = w->m_lefttransfercell->gameObject();
    engine::GameObject* right = w->m_rightransfercell->gameObject();
    EXPECT_EQ(lb(left, "desLb"), "Choose a hero or a mount on each side.");
    EXPECT_EQ(lb(right, "desLb"), "Choose a hero or a mount on each side.");
    EXPECT_FALSE(shown(w->m_rideNode.get()));
    w->onTransfer();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose a hero first."}));
    // The frames give a wrongly requested dialog the chance to appear; without them the empty list
    // would prove little.
    frames(2);
    EXPECT_TRUE(dialogs.empty());

    // With one side filled, its before value is known but the after value has no source yet, so it
    // reads as unknown instead of a number, and the empty side narrows its hint to heroes.
    w->m_lefttransfercell->onChooseLeftHeroCallBack({11});
    EXPECT_EQ(lb(right, "desLb"), "Growth moves only between heroes.");
    EXPECT_EQ(lb(left, "Hero/levelNode/beforeLevelLb"), "50");
    EXPECT_EQ(lb(left, "Hero/levelNode/afterLevelLb"), "Unknown");
    EXPECT_EQ(lb(left, "Hero/attrNode/afterAttrLb"), "Unknown");

    // The second choice completes both cells at once: the left goes from 50 to 20 and the right
    // from 20 to 50, each after value being the before value of the other side.
    w->m_rightransfercell->onChooseLeftHeroCallBack({12});
    EXPECT_EQ(lb(left, "Hero/levelNode/afterLevelLb"), "20");
    EXPECT_EQ(lb(right, "Hero/levelNode/beforeLevelLb"), "20");
    EXPECT_EQ(lb(right, "Hero/levelNode/afterLevelLb"), "50");
    EXPECT_FALSE(shown(w->m_rideNode.get()));

    w->onTransfer();
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "The transfer cannot be undone. Transfer?");
    // The callback is checked for presence and not called, so the test ends at the question.
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);
}

TEST_F(HeroTransferWndTest, MountRowsCompareEachCarriedSkillAndAnEmptySideIsUnknown) {
    HeroTransferWnd* w = open();
    ASSERT_TRUE(w);
    w->m_lefttransfercell->onChooseLeftHeroCallBack({21});
    EXPECT_EQ(lb(w->m_rightransfercell->gameObject(), "desLb"), "Growth moves only between mounts.");
    EXPECT_TRUE(shown(w->m_rideNode.get()));
    const auto& rows = w->m_lefttransfercell->skillRows();
    ASSERT_EQ(rows.size(), 3u) << "slot 4 is not carried over";
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are stacked downwards at a fixed step of 140, giving 0, -140 and -280 for the three
        // skills.
        EXPECT_EQ(rows[i]->gameObject()->transform()->localPosition().y, -140.0f * static_cast<float>(i));
    }
    for (const auto& row : rows) {
        EXPECT_EQ(row->m_afterLb->text(), "Unknown");
        EXPECT_FALSE(shown(row->m_otherLock.get()));
    }

    // The other mount is not awakened: its slot 3 is locked and shows no level.
    w->m_rightransfercell->onChooseLeftHeroCallBack({22});
    // The rows are fetched again after the right side changed, so the checks see what the cell
    // shows now.
    ASSERT_EQ(w->m_lefttransfercell->skillRows().size(), 3u);
    const auto& row3 = w->m_lefttransfercell->skillRows()[2];
    EXPECT_EQ(row3->m_nameLb->text(), "Roar");
    EXPECT_EQ(row3->m_beforeLb->text(), "Lv.4");
    ASSERT_TRUE(row3->m_skilltip);
    // The tip must take level 4 from mount 21. Mount 22 stores level 1 in the same slot, so
    // reading the wrong side would fail here.
    EXPECT_EQ(row3->m_skilltip->m_skilllevel, 4) << "the press tip shows this side's level";
    EXPECT_EQ(row3->m_skilltip->m_posxdis, 220);
    EXPECT_EQ(row3->m_skilltip->m_posydis, 60);
    EXPECT_FALSE(shown(row3->m_afterLb->gameObject()));
    EXPECT_TRUE(shown(row3->m_otherLock.get()));
    // The first slot is not locked on mount 22, so its stored level 1 appears as the after value,
    // next to level 2 on this side.
    EXPECT_EQ(w->m_lefttransfercell->skillRows()[0]->m_afterLb->text(), "Lv.1");

    // Emptying the right side turns every after label back to unknown; the rows are reused.
    const auto first = w->m_lefttransfercell->skillRows()[0];
    w->m_rightransfercell->onChooseLeftHeroCallBack({});
    ASSERT_EQ(w->m_lefttransfercell->skillRows().size(), 3u);
    EXPECT_EQ(w->m_lefttransfercell->skillRows()[0].get(), first.get());
    for (const auto& row : w->m_lefttransfercell->skillRows()) {
        EXPECT_EQ(row->m_afterLb->text(), "Unknown");
        EXPECT_FALSE(shown(row->m_otherLock.get()));
    }
}

// A mount skill's icon shows that skill's tip at this side's level while a finger holds it; a drag
// from it scrolls the mount section, which brings the next skills into its view.
TEST_F(HeroTransferWndTest, AMountSkillsIconShowsItsTipWhileHeldAndScrollsTheSection) {
    testing::installItemEntry();
    HeroTransferWnd* w = open();
    ASSERT_TRUE(w);
    w->m_lefttransfercell->onChooseLeftHeroCallBack({21});
    w->m_rightransfercell->onChooseLeftHeroCallBack({22});
    const auto& rows = w->m_lefttransfercell->skillRows();
    ASSERT_EQ(rows.size(), 3u);
    // Looks the tip up anew on each call, since it comes and goes with the finger. No manager or
    // no open tip gives an empty result; otherwise the pair holds the skill id and its level.
    const auto tipShown = [] {
        auto tips = Global::get<TipsManager>();
        return tips && tips->m_rideSkillTip
                   ? std::optional(std::pair(tips->m_rideSkillTip->m_skillId, tips->m_rideSkillTip->m_skillLevel))
                   : std::nullopt;
    };
    engine::GameObject* first = rows[0]->m_iconSp->gameObject();
    ASSERT_TRUE(fingerDown(first));
    // Skill 11 is the first slot of prototype 951, and level 2 is that of mount 21; the right
    // mount would have given level 1.
    EXPECT_EQ(tipShown(), std::optional(std::pair(11, 2)));
    fingerUp();
    EXPECT_EQ(tipShown(), std::nullopt);

    const float before = w->m_ridegrid->getContainerPos().y;
    ASSERT_TRUE(drag(first, {0, 30}));
    // The position is read only after these frames, so the section has had time to scroll.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_GT(w->m_ridegrid->getContainerPos().y, before + 40.0f);
    // The second row is pressed after the scroll, which shows that the drag left the icons able to
    // take a touch: slot 2 gives skill 12 at level 3.
    ASSERT_TRUE(fingerDown(rows[1]->m_iconSp->gameObject()));
    EXPECT_EQ(tipShown(), std::optional(std::pair(12, 3)));
    fingerUp();
}

TEST_F(HeroTransferWndTest, ARunningCooldownOffersTheForcedTransferAtItsPrice) {
    // The second argument is the transfer's cooldown in seconds, the first the unpack's. It is set
    // before opening, so the window must pick it up as it is shown: 5400 seconds read as 01:30:00.
    cooldowns(0, 5400);
    HeroTransferWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->m_cd.m_clearCD.get()));
    EXPECT_FALSE(shown(w->m_cd.m_btnLb->gameObject()));
    EXPECT_EQ(w->m_cd.m_clearCDCostLb->text(), "9");
    EXPECT_EQ(w->m_cd.m_cdTimeLb->text(), "Transfer again in 01:30:00");
    w->m_lefttransfercell->onChooseLeftHeroCallBack({11});
    w->m_rightransfercell->onChooseLeftHeroCallBack({12});
    w->onTransfer();
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    // Both sides are filled, so the cooldown alone changes the question from the plain transfer to
    // the paid one.
    EXPECT_EQ(dialogs[0]->info, "Spend gold to transfer now? It cannot be undone.");

    // The first frame after the cooldown ends gives the button back.
    cooldowns(0, 0);
    frames(2);
    EXPECT_FALSE(shown(w->m_cd.m_clearCD.get()));
    EXPECT_TRUE(shown(w->m_cd.m_btnLb->gameObject()));
}

TEST_F(HeroTransferWndTest, TheSuccessSlidesTheLeftHeroOverBeforeShowingTheResult) {
    HeroTransferWnd* w = open();
    ASSERT_TRUE(w);
    w->m_lefttransfercell->onChooseLeftHeroCallBack({11});
    w->m_rightransfercell->onChooseLeftHeroCallBack({12});
    engine::GameObject* cell = w->m_lefttransfercell->getHeroCellGo();
    ASSERT_TRUE(cell && cell->parent());
    // Counted before the success starts, because the moving copy is added beside the cell under
    // the same parent.
    const size_t siblings = cell->parent()->childCount();
    // Drops the tips gathered so far, so that the later check finds the success tip alone.
    takeTips();
    w->HeroTransferCallBack();
    EXPECT_EQ(cell->parent()->childCount(), siblings + 1) << "the moving copy";
    EXPECT_FALSE(shown(w->m_transferEffect.get())) << "not before the move ends";
    // The wait is bounded at 200 frames, so an effect that does not come fails the check below
    // instead of hanging the run.
    for (int i = 0; i < 200 && !shown(w->m_transferEffect.get()); ++i) {
        frame();
    }
    EXPECT_TRUE(shown(w->m_transferEffect.get()));
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Transferred."}));
    frames(2);
    EXPECT_EQ(cell->parent()->childCount(), siblings) << "the copy is gone";

    // Closed while the copy moves: the end of the move finds no window and does nothing.
    w->HeroTransferCallBack();
    pw->hide(HeroTransferWnd::WND, {});
    frames(60);
    // The success tip belongs to the end of the move, so its absence after 60 frames shows that
    // the end did nothing. The window pointer is not touched once the window is hidden.
    EXPECT_TRUE(takeTips().empty());
}

} // namespace
} // namespace kt
