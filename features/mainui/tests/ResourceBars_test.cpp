// The counters follow the player store: the city bar's short counts and gauges, the camp bar's
// plain counts, the title bar's slots, and the counters' listeners.
#include "core/EventCenterManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/MainUITestSupport.h"

#include "ui/effects/UIParticleEffectManager.h"
#include "ui/windows/WndTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace kt {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

// The fixture shows the main screen over the player store. A test writes an attribute with set(),
// the counter's listener redraws its cell, and text() reads the label back. Storage isn't in the
// store: it comes from the getEffectValue hook, which hands out `capacity`, so a test changes that
// field before it triggers a refresh.
class ResourceBarsTest : public testing::MainHudTest {
protected:
    void SetUp() override {
        MainHudTest::SetUp();
        // Set after the base SetUp. The lambda holds the fixture, and the base TearDown resets the
        // hooks.
        MainUIHooks::get().getEffectValue = [this](int32_t effect, int32_t type) -> int64_t {
            // Counts the read before looking at the effect, so a read of another effect for the
            // same type is counted too.
            ++capacityReads[type];
            return effect == 11 ? capacity : 0;
        };
    }
    void set(int32_t attr, int64_t v) { Global::use<MainCharManager>().getMainCharData()->update(attr, v); }
    std::string text(GameObject* root, const char* path) {
        auto* lb = hud::at<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : "<none>";
    }
    // Needs a shown screen. The result is null when no cell has the type, and also when the cell
    // that has it is not a MainUIResCell, so a caller asserts it before use.
    MainUIResCell* cell(int32_t type) {
        for (const auto& c : screen()->resBar()->cells()) {
            if (c->resType() == type) {
                return dynamic_cast<MainUIResCell*>(c.get());
            }
        }
        return nullptr;
    }
    // Counts the listeners on the attribute itself, whoever added them. The title bar test can
    // expect exactly one because it never shows the main screen.
    size_t listeners(int32_t attr) { return Global::use<MainCharManager>().getMainCharData()->listenerCount(attr); }

    int64_t capacity = 500;
    std::map<int32_t, int> capacityReads;
};

TEST_F(ResourceBarsTest, TheCityBarShowsShortCountsAndFillsItsGaugesAgainstStorage) {
    ASSERT_TRUE(showMode(1));
    MainUIResCell* grain = cell(17);
    ASSERT_TRUE(grain);
    GameObject* go = grain->gameObject();
    EXPECT_EQ(go->name(), "resnode_1");
    // A count turns short only above a unit: 1000 stays "1000" and 1001 is "1K"; 1000000 is still
    // "1000K" and 1000001 is "1M". The decimal is cut, not rounded, so 1999 gives "1.9K". The
    // gauge is count over capacity with a ceiling of 1: 12345 / 100000 = 0.12345, while 600 / 500
    // stops at 1.
    struct Case {
        int64_t count;
        int64_t capacity;
        const char* text;
        float gauge;
    } cases[] = {
        {999, 2000, "999", 0.4995f},
        {1000, 2000, "1000", 0.5f},
        {1001, 2000, "1K", 0.5005f},
        {1999, 4000, "1.9K", 0.49975f},
        {12345, 100000, "12.3K", 0.12345f},
        {1000000, 2000000, "1000K", 0.5f},
        {1000001, 2000000, "1M", 0.5000005f},
        {1100000, 2000000, "1.1M", 0.55f},
        {600, 500, "600", 1.0f}, // more than the storage holds: full
        {600, 0, "600", 1.0f},   // no storage at all: full, never a division by zero
        {0, 0, "0", 0.0f},
    };
    for (const auto& c : cases) {
        // Comes before the count: changing this field tells the cell nothing, and the cell reads
        // it through the hook when the attribute's listener runs.
        capacity = c.capacity;
        set(A::ATTR_SELF_GRAIN, c.count); // the listener refreshes the cell
        EXPECT_EQ(text(go, "resLb"), c.text) << c.count;
        EXPECT_NEAR(grain->gaugeValue(), c.gauge, 1e-4) << c.count << "/" << c.capacity;
    }
}

TEST_F(ResourceBarsTest, ACapacityChangeRefreshesOnlyTheCellOfItsType) {
    ASSERT_TRUE(showMode(1));
    // Filling the gauges on first display reads the storage as well; dropping those reads leaves
    // just the ones the events cause.
    capacityReads.clear();
    auto events = EventCenterManager::Instance();
    events->disPatch(EventCenterType::RES_TOTAL_CAPACITY_CHANGE, {int32_t(14)});
    // The city bar reads nothing for type 3, and an event without arguments must be ignored rather
    // than have its first argument read. The map comparison below covers both, since any extra
    // read would add a key or raise the count for 14.
    events->disPatch(EventCenterType::RES_TOTAL_CAPACITY_CHANGE, {int32_t(3)});
    events->disPatch(EventCenterType::RES_TOTAL_CAPACITY_CHANGE, {});
    EXPECT_EQ(capacityReads, (std::map<int32_t, int>{{14, 1}}));
}

TEST_F(ResourceBarsTest, TheCampBarShowsPlainCountsAndTheLordCardItsCounters) {
    set(A::ATTR_SELF_AURUM, 1234567);
    // The aurum count was stored before the screen existed, so the label has to be filled from the
    // store when the bar is built, not by a later change.
    ASSERT_TRUE(showMode(6));
    GameObject* camp = screen()->nodeOf(HudNode::CampResBar);
    EXPECT_EQ(text(camp, "resnode_3/resLb"), "1234567");

    // Stamina shows against its cap and flashes green on a change.
    set(A::ATTR_SELF_PHYSICAL, 30);
    GameObject* phy = hud::node(screen()->nodeOf(HudNode::Purchase), "phynode");
    set(A::ATTR_SELF_PHYSICAL, 31);
    // The cap is asked from the manager, so the expected text follows whatever limit the player
    // data gives.
    const std::string cap = std::to_string(Global::use<MainCharManager>().getMaxPhyValue());
    EXPECT_EQ(text(phy, "numLb"), "31/" + cap);
    set(A::ATTR_SELF_COPPER, 2345678);
    // The lord card shortens its money count (2345678 becomes "2.3M") even in the camp, where the
    // resource bar prints every digit.
    EXPECT_EQ(text(hud::node(screen()->nodeOf(HudNode::Purchase), "moneynode"), "numLb"), "2.3M");
    // The plus sign: on for money, gold, stamina, action and energy.
    EXPECT_TRUE(on(hud::node(phy, "addBtn")));
}

TEST_F(ResourceBarsTest, ATitleBarShowsItsTypesInItsSlotsAndARepeatReplacesTheCounters) {
    auto tmpl =
        engine::PrefabIO::parse("Prefabs/UI/BuyTitle.prefab", testing::readContent("Prefabs/UI/BuyTitle.prefab"));
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    GameObject* go = engine::Instantiate(tmpl->get(), wndLayer());
    auto* bar = go->AddComponent<TopTitle>();
    GameObject* credit = hud::node(go, "creditnode");
    GameObject* gold = hud::node(go, "glodnode");
    ASSERT_TRUE(credit && gold);
    // Both positions are taken before the first setResType, because that call already shifts the
    // gold slot.
    const float goldX = gold->transform()->localPosition().x;
    const float creditX = credit->transform()->localPosition().x;

    bar->setResType(0, 4, 0, false, 12); // one type: the gold slot alone, moved
    EXPECT_FALSE(on(credit));
    ASSERT_TRUE(bar->cellIn("glodnode"));
    EXPECT_EQ(bar->cellIn("glodnode")->resType(), 4);
    EXPECT_EQ(gold->transform()->localPosition().x, goldX + 12);

    // The same shift of 12 is passed again. It has to count from the slot's resting place; added
    // to the current position it would end at goldX + 24.
    bar->setResType(3, 4, 6, false, 12); // three types: every slot; the first is not moved
    EXPECT_TRUE(on(credit));
    EXPECT_EQ(bar->cellIn("creditnode")->resType(), 3);
    EXPECT_EQ(bar->cellIn("glodnode")->resType(), 4);
    EXPECT_EQ(credit->transform()->localPosition().x, creditX);
    EXPECT_EQ(gold->transform()->localPosition().x, goldX + 12); // not moved twice

    // A repeat replaced the gold counter: one counter on the slot and one listener.
    std::vector<TopTitleCell*> counters;
    // No frame runs between the repeat and this check, so the replaced counter must be gone at
    // once, not at the end of a frame.
    gold->GetComponents(counters);
    EXPECT_EQ(counters.size(), 1u);
    EXPECT_EQ(listeners(A::ATTR_SELF_GOLD), 1u);
    set(A::ATTR_SELF_GOLD, 777);
    EXPECT_EQ(text(gold, "numLb"), "777");

    // Destroys within the call, so the listener counts can be checked on the next lines without
    // running a frame. Money sat in the credit slot and gold in the gold slot; both must have let
    // go of the store.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(listeners(A::ATTR_SELF_GOLD), 0u);
    EXPECT_EQ(listeners(A::ATTR_SELF_COPPER), 0u);
}

// A window's resource bar has a counter for each balance it asks for: three take the three-counter
// bar, fewer the two-counter one. A bar with fewer slots than the balances it is given hides one
// from the player, which is an error that names the balance.
TEST_F(ResourceBarsTest, AResourceBarHasACounterForEveryBalanceItIsAskedFor) {
    installMainUIServices();
    struct Case {
        std::vector<int32_t> types;
        std::vector<const char*> slots;
    };
    // Zero means no balance. A single type lands in the gold slot, as {0, 7, 0} shows, and two
    // types fill the credit and gold slots in order.
    for (const Case& c : {Case{{6, 3, 4}, {"creditnode", "glodnode", "phynode"}}, Case{{3, 4, 0}, {"creditnode", "glodnode"}},
                          Case{{0, 7, 0}, {"glodnode"}}}) {
        // The log keeps growing through the test, so each search starts where this case began.
        const size_t mark = logText().size();
        GameObject* go = attachResourceBar(wndLayer(), c.types[0], c.types[1], c.types[2], "a window");
        ASSERT_TRUE(go);
        auto* bar = go->findComponent<TopTitle>();
        ASSERT_TRUE(bar);
        std::vector<int32_t> shown;
        for (const char* slot : {"creditnode", "glodnode", "phynode"}) {
            // A counter on a hidden slot is not counted as shown: the whole chain of parents must
            // be active.
            if (TopTitleCell* cell = bar->cellIn(slot); cell && cell->gameObject()->activeInHierarchy()) {
                shown.push_back(cell->resType());
            }
        }
        std::vector<int32_t> asked;
        std::copy_if(c.types.begin(), c.types.end(), std::back_inserter(asked), [](int32_t t) { return t != 0; });
        // Slots are visited in a fixed order, so this checks placement as well as presence: {6, 3,
        // 4} must read 6, 3, 4 from left to right in the slot list, and {3, 4, 0} must read 3, 4.
        EXPECT_EQ(shown, asked);
        EXPECT_EQ(hud::node(go, "phynode") != nullptr, c.slots.size() == 3) << "the bar is the one of its count";
        EXPECT_EQ(logText().find("no slot", mark), std::string::npos) << logText().substr(mark);
        engine::Object::DestroyImmediate(go);
    }

    auto tmpl = engine::PrefabIO::parse("Prefabs/UI/BuyTitleTwo.prefab",
                                        testing::readContent("Prefabs/UI/BuyTitleTwo.prefab"));
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    GameObject* go = engine::Instantiate(tmpl->get(), wndLayer());
    // Built by hand on the two-counter template, since attachResourceBar would pick the larger bar
    // for three types. The third type, 4, then finds no phynode.
    auto* bar = go->AddComponent<TopTitle>();
    const size_t mark = logText().size();
    bar->setResType(6, 3, 4, false, 0);
    const std::string log = logText();
    const size_t at = log.find("no slot phynode for resource type 4; the balance is not shown", mark);
    ASSERT_NE(at, std::string::npos) << log.substr(mark);
    // Cuts out the part of the log line that stands before the message, so an [ERROR] on some
    // other line can't satisfy the check.
    const size_t line = log.rfind('\n', at);
    EXPECT_NE(log.substr(line == std::string::npos ? 0 : line, at - line).find("[ERROR]"), std::string::npos)
        << "an error, not a note: " << log.substr(mark);
    engine::Object::DestroyImmediate(go);
}

TEST_F(ResourceBarsTest, MoneyGoldAndRuneCountersWearTheirEffectsOnTheirIcons) {
    auto tmpl =
        engine::PrefabIO::parse("Prefabs/UI/BuyTitle.prefab", testing::readContent("Prefabs/UI/BuyTitle.prefab"));
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    GameObject* go = engine::Instantiate(tmpl->get(), wndLayer());
    auto* bar = go->AddComponent<TopTitle>();
    bar->setResType(3, 4, 7, false, 0);
    struct Want {
        const char* slot;
        const char* fx;
        float x, y;
        bool above; // drawn above the icon
    };
    // Filled in slot order, credit, gold, phy, so keys[1] below is the gold counter's effect.
    std::vector<int32_t> keys;
    for (const Want& w :
         {Want{"creditnode", TopTitleCell::MONEY_FX, -4, 2, false}, Want{"glodnode", TopTitleCell::GOLD_FX, 0, 0, true},
          Want{"phynode", TopTitleCell::FUSHI_FX, 0, 0, true}}) {
        TopTitleCell* cell = bar->cellIn(w.slot);
        ASSERT_TRUE(cell) << w.slot;
        ASSERT_NE(cell->decorationFx(), 0) << w.slot;
        // The effect's record exists as soon as the counter is set; its object p_go arrives with
        // the load, so it is checked after the frames below.
        auto fx = Global::use<UIParticleEffectManager>().getFXByKey(cell->decorationFx());
        ASSERT_TRUE(fx) << w.slot;
        EXPECT_EQ(fx->p_fxName, w.fx);
        EXPECT_EQ(fx->p_wndName, TopTitleCell::DECORATION_OWNER);
        keys.push_back(cell->decorationFx());
    }
    frames(3); // the effects load
    for (const Want& w : {Want{"creditnode", TopTitleCell::MONEY_FX, -4, 2, false},
                          Want{"glodnode", TopTitleCell::GOLD_FX, 0, 0, true}}) {
        TopTitleCell* cell = bar->cellIn(w.slot);
        auto fx = Global::use<UIParticleEffectManager>().getFXByKey(cell->decorationFx());
        ASSERT_TRUE(fx && fx->p_go) << w.slot;
        // The effect hangs under the icon, which makes its local position an offset from the icon:
        // -4, 2 for money and 0, 0 for gold.
        EXPECT_EQ(fx->p_go->parent(), cell->getResTransform()) << w.slot;
        EXPECT_EQ(fx->p_go->transform()->localPosition().x, w.x) << w.slot;
        EXPECT_EQ(fx->p_go->transform()->localPosition().y, w.y) << w.slot;
    }
    // Stamina wears none, and the gold counter it replaces takes its effect along.
    bar->setResType(6, 0, 0, false, 0);
    ASSERT_EQ(bar->cellIn("glodnode")->resType(), 6);
    EXPECT_EQ(bar->cellIn("glodnode")->decorationFx(), 0);
    // Lets the manager drop the replaced effect before its key is looked up.
    frames(2);
    EXPECT_FALSE(Global::use<UIParticleEffectManager>().getFXByKey(keys[1]));
    engine::Object::DestroyImmediate(go);
    // Destroying the bar must take the credit and phy effects with it; no frame runs in between.
    for (int32_t k : keys) {
        EXPECT_FALSE(Global::use<UIParticleEffectManager>().getFXByKey(k)) << k;
    }
}

TEST_F(ResourceBarsTest, TheOneKeyCollectButtonShowsWhileOutputWaits) {
    bool waiting = false;
    int collects = 0;
    auto& h = MainUIHooks::get();
    h.getIsHaveReachBuildingMaxLimitAndNotOver = [&] { return waiting; };
    h.send_building_res_collect_one_key_c2s = [&] { ++collects; };
    ASSERT_TRUE(showMode(1));
    GameObject* btn = hud::node(screen()->nodeOf(HudNode::BottomStrip), "OneKeyClooect/collectBtn");
    EXPECT_FALSE(on(btn));
    waiting = true;
    // Flipping the flag changes nothing on screen by itself; this event makes the button ask the
    // hook again.
    EventCenterManager::Instance()->disPatch(EventCenterType::BUILDING_RES_OUTPOST_CHANGE, {});
    EXPECT_TRUE(on(btn));
    click(btn);
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(text(btn, "btnLb"), "Collect All");
}

} // namespace
} // namespace kt
