// The awakening window on its own layouts: which cost slot a tap fills or empties, the shortage
// tip, the confirmation when sacrifices return stones, the tips and skill of both kinds, the
// go-to-tavern form, and the window closing on the server's success.
#include "features/mounts/RideAwakeWnd.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"

#include "engine/ui/UISprite.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/player/MessageBox.h"
#include "protocol/mount.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::horseOf;

int64_t idOf(QVBaseCell* cell) {
    const GridDataId id = cell->GetDataId();
    const auto* n = std::get_if<int64_t>(&id);
    return n ? *n : 0;
}

class RideAwakeWndTest : public testing::RideWindowsTest {
protected:
    void SetUp() override {
        RideWindowsTest::SetUp();
        // 961: six stars; 951: five stars; 952: five stars of another kind.
        tables.feed(R"({"servant_hero_proto": {
                            "961": {"star": 6, "herotype": 3, "headicon": "h961", "sell_price": 10},
                            "951": {"star": 5, "herotype": 3, "headicon": "h951", "sell_price": 10},
                            "952": {"star": 5, "herotype": 3, "headicon": "h952", "sell_price": 10}},
                        "horse_to_skill_proto": {"961": {"skill_3": 303}, "951": {"skill_3": 203}},
                        "skill_proto": {"303": {"icon": "i303"}, "203": {"icon": "i203"}},
                        "horse_level_growup_proto": {"5": {"tostone": 7}}})");
        serve(WndNameDefine::RIDE_AWAKE_WND_NAME, {"Ride/RideAwakenWnd", "Bar/BaseRoleCell", "Ride/RideSkillCell"});
    }
    RideAwakeWnd* open(int64_t id, int32_t type) {
        return openRide<RideAwakeWnd>(WndNameDefine::RIDE_AWAKE_WND_NAME, {ride().getOneRideData(id), type},
                                      &RideManager::m_awakewnd);
    }
    // Hands the window the candidate with that id as its cell would.
    void choose(RideAwakeWnd* w, int64_t id) {
        for (const auto& d : ride().getCanAwakeRideDatas(*ride().getOneRideData(1)->p_horseData)) {
            if (d->getValueInt64(A::ATTR_ID) == id) {
                w->onChooseRide(d);
                return;
            }
        }
        ADD_FAILURE() << "no candidate " << id;
    }
    // Taps the candidate with that id as the player would: on its hero cell in the strip, turned
    // to it first.
    void tap(RideAwakeWnd* w, int64_t id) {
        QVGridList* strip = w->grid();
        ASSERT_TRUE(strip && strip->getDatas());
        const GridDataList& listed = *strip->getDatas();
        for (size_t i = 0; i < listed.size(); ++i) {
            auto d = listed[i].as<World::BaseData>();
            if (!d || d->getValueInt64(A::ATTR_ID) != id) {
                continue;
            }
            strip->DirectToIndex(static_cast<int>(i));
            frame();
            auto* cell = dynamic_cast<RideAwakeCell*>(strip->GetCellByIndex(static_cast<int>(i)));
            ASSERT_TRUE(cell) << id;
            // The hero cell copied in at the candidate's place takes the tap on its frame.
            engine::GameObject* place = cell->gameObject()->findChild("rolepos");
            engine::GameObject* hero = place ? place->child(0) : nullptr;
            ASSERT_TRUE(hero && hero->findChild("bgSp")) << id;
            ASSERT_TRUE(WndTest::tap(hero->findChild("bgSp"))) << id;
            return;
        }
        ADD_FAILURE() << "no candidate " << id;
    }
    // A player's tap on the awakening button.
    void awake(RideAwakeWnd* w) { click(w->gameObject()->findChild("Middle/awakebtn")); }
    static std::vector<bool> iconsShown(RideAwakeWnd* w) {
        std::vector<bool> out;
        for (const auto& c : w->costCells()) {
            out.push_back(c && shown(c->m_costroleSp->gameObject()));
        }
        return out;
    }
    MessageBox* dialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
};

TEST_F(RideAwakeWndTest, TapsFillTheLowestEmptySlotAndEmptyTheirOwn) {
    using Slots = std::map<int32_t, int64_t>;
    struct Case {
        int32_t type;
        std::vector<int64_t> taps;
        Slots slots;
    } cases[] = {
        {1, {11, 12, 13}, {{0, 11}, {1, 12}}},                               // full: a third adds nothing
        {1, {11, 12, 11, 13}, {{0, 13}, {1, 12}}},                           // emptied slot 0 refills first
        {1, {11, 11}, {}},                                                   // a second tap unchooses
        {2, {11, 12, 13, 14, 15, 11}, {{1, 12}, {2, 13}, {3, 14}, {4, 15}}}, // slot 0 emptied, others kept
        {2, {11, 12, 13, 14, 15, 11, 16}, {{0, 16}, {1, 12}, {2, 13}, {3, 14}, {4, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", " << c.taps.size() << " taps");
        initHorses({horseOf(1, 951), horseOf(11, 951), horseOf(12, 952), horseOf(13, 951), horseOf(14, 951),
                    horseOf(15, 952), horseOf(16, 951)});
        RideAwakeWnd* w = open(1, c.type);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->maxNum(), c.type == 1 ? 2 : 5);
        ASSERT_EQ(w->costCells().size(), static_cast<size_t>(w->maxNum()));
        for (int64_t id : c.taps) {
            tap(w, id);
        }
        EXPECT_EQ(w->chosenIds(), c.slots);
        std::vector<bool> icons(static_cast<size_t>(w->maxNum()), false);
        for (const auto& [slot, id] : c.slots) {
            icons[static_cast<size_t>(slot)] = true;
            EXPECT_EQ(w->costCells()[static_cast<size_t>(slot)]->m_costroleSp->spriteName(),
                      id == 12 || id == 15 ? "h952" : "h951");
        }
        EXPECT_EQ(iconsShown(w), icons);
        // The chosen marks follow the slots.
        for (QVBaseCell* cell : w->grid()->GetAllCells()) {
            auto* candidate = dynamic_cast<RideAwakeCell*>(cell);
            ASSERT_TRUE(candidate);
            const int64_t id = idOf(cell);
            bool chosen = false;
            for (const auto& [slot, chosenId] : c.slots) {
                chosen = chosen || chosenId == id;
            }
            EXPECT_EQ(shown(candidate->m_maskSp.get()), chosen) << "candidate " << id;
        }
        pw->hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});
        frames(3);
    }
}

TEST_F(RideAwakeWndTest, SendsOnlyAFullSetAndAsksFirstWhenStonesComeBack) {
    // 13 was fed heroes: it returns 3 × 7 stones beyond its price.
    initHorses({horseOf(1, 951), horseOf(11, 951), horseOf(12, 951), horseOf(13, 951).attr(A::ATTR_SELF_EXP, 3)});
    RideAwakeWnd* w = open(1, 1);
    ASSERT_TRUE(w);
    tap(w, 11);
    awake(w);
    EXPECT_EQ(tips().back(), "Choose mounts to use first.");
    EXPECT_EQ(logText().find("mount request 2425"), std::string::npos);

    tap(w, 13);
    awake(w);
    MessageBox* box = dialog();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_desLb->text(), "These mounts carry 21 runes' worth of upgrades. Use them anyway?");
    click(box->m_rightBtn.get()); // cancel
    frames(5);
    EXPECT_EQ(logText().find("mount request 2425"), std::string::npos);
    EXPECT_EQ(w->chosenIds(), (std::map<int32_t, int64_t>{{0, 11}, {1, 13}}));

    // Never-levelled sacrifices go at once, without asking.
    tap(w, 13);
    tap(w, 12);
    awake(w);
    EXPECT_NE(logText().find("mount request 2425"), std::string::npos);

    // The server's success closes the window.
    receive(qz_net::horse_weak_s2c{});
    frames(3);
    EXPECT_FALSE(ride().m_awakewnd);
}

TEST_F(RideAwakeWndTest, SuperAwakeningNeedsFiveAndSendsItsOwnRequest) {
    initHorses(
        {horseOf(1, 951), horseOf(11, 951), horseOf(12, 951), horseOf(13, 951), horseOf(14, 951), horseOf(15, 951)});
    RideAwakeWnd* w = open(1, 2);
    ASSERT_TRUE(w);
    for (int64_t id : {11, 12, 13, 14}) {
        tap(w, id);
    }
    awake(w);
    EXPECT_EQ(tips().back(), "Choose mounts to use first.");
    tap(w, 15);
    awake(w);
    EXPECT_EQ(logText().find("mount request 2425"), std::string::npos);
    EXPECT_NE(logText().find("mount request 2444"), std::string::npos);
}

TEST_F(RideAwakeWndTest, KindsShowTheirFormTipAndTheAwakeningSkill) {
    struct Case {
        int64_t id;
        int32_t type;
        const char* tip;
        const char* icon;
    } cases[] = {
        {1, 1, "Awakening unlocks a new skill slot.", "i203"},
        {1, 2, "Awakening needs 4-star mounts and raises skills up to level 5.", "i203"},
        {2, 2, "Awakening needs 5-star mounts and raises skills up to level 5.", "i303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        initHorses({horseOf(1, 951), horseOf(2, 961), horseOf(11, 951)});
        RideAwakeWnd* w = open(c.id, c.type);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_tipsLb->text(), c.tip);
        EXPECT_EQ(shown(w->m_awakeform.get()), c.type == 1);
        EXPECT_EQ(shown(w->m_superawakeform.get()), c.type == 2);
        ASSERT_TRUE(w->skillCell());
        EXPECT_EQ(w->skillCell()->m_skillId, c.id == 1 ? 203 : 303);
        EXPECT_EQ(w->skillCell()->m_skillLevel, 0);
        EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(w->skillCell()->gameObject(), "skillbgsp/skilliconsp")
                      ->spriteName(),
                  c.icon);
        if (c.type == 2) {
            EXPECT_EQ(w->costCells()[3]->transform()->localPosition(), engine::Vector3(405, 0, 0));
        }
        // The six-star mount has no other of its star: the way to the tavern instead.
        EXPECT_EQ(shown(w->m_empty.get()), c.id == 2);
        EXPECT_EQ(w->grid()->GetAllCells().size(), c.id == 2 ? 0u : 1u);
        pw->hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});
        frames(3);
    }
}

TEST_F(RideAwakeWndTest, CandidatesAreUntouchedMountsOfTheSameStar) {
    initHorses({horseOf(1, 951), horseOf(11, 951).rid(1), horseOf(12, 951).adv(1), horseOf(13, 951).wk(1),
                horseOf(14, 951).swk(1), horseOf(15, 961), horseOf(16, 952).lv(9), horseOf(17, 951)});
    RideAwakeWnd* w = open(1, 1);
    ASSERT_TRUE(w);
    std::vector<int64_t> listed;
    for (QVBaseCell* cell : w->grid()->GetAllCells()) {
        listed.push_back(idOf(cell));
    }
    // The common mount order: the higher level first.
    EXPECT_EQ(listed, (std::vector<int64_t>{16, 17}));
}

TEST_F(RideAwakeWndTest, AnUnknownKindIsRefusedAndSendsNothing) {
    initHorses({horseOf(1, 951), horseOf(11, 951), horseOf(12, 951)});
    RideAwakeWnd* w = open(1, 3);
    ASSERT_TRUE(w);
    EXPECT_NE(logText().find("RideAwakeWnd: opened with a mount and awakening type 3"), std::string::npos);
    EXPECT_EQ(w->maxNum(), 0);
    // The refused window lists no candidate to tap and leaves its button unbound; a choice handed
    // in anyway is not taken, and a tap on the button sends nothing.
    choose(w, 11);
    ASSERT_TRUE(WndTest::tap(w->gameObject()->findChild("Middle/awakebtn")));
    EXPECT_TRUE(w->chosenIds().empty());
    EXPECT_EQ(logText().find("mount request 24"), std::string::npos);
}

} // namespace
} // namespace kt
