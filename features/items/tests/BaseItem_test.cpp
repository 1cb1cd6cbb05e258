// The common item cell on the shipped item-cell layout: what it shows for each kind of item, what
// a click opens, what a press shows, and the callbacks and switches features set.
#include "features/items/BaseItem.h"
#include "features/items/tests/ItemTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using K = ItemAttrKey;

// Cards 600 and 601 name the same hero and differ only in the second use_param number, 3, which
// the cell shows as "+3". Card 600 has none, so its label stays hidden.
constexpr const char* BASE_ITEM_TABLES = R"({
  "item_proto": {
    "100": {"name": "Sword", "type": 1, "quality": 4, "icon": "sword"},
    "405": {"name": "Clip", "type": 9, "quality": 3, "icon": "clip"},
    "600": {"name": "Hero card", "type": 6, "use_param": [[7001]]},
    "601": {"name": "Hero card+", "type": 6, "use_param": [[7001, 3]]},
    "700": {"name": "Potion", "type": 0, "icon": "potion"},
    "800": {"name": "Book", "type": 2, "quality": 1, "icon": "book"}
  },
  "servant_hero_proto": {"7001": {"name": "Aria", "star": 3, "quality": 4, "headicon": "aria"}}
})";

// Builds real cells from the layout file and records what they ask of the tips and windows, so
// tests compare both the widgets and the requests.
class BaseItemTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(BASE_ITEM_TABLES);
        std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/Item/itemCell.prefab");
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = engine::PrefabIO::parse("Item/itemCell", ss.str());
        // A fatal failure in SetUp keeps the test body from running, so no test gets to copy a
        // template that did not load.
        ASSERT_TRUE(parsed) << parsed.error().message;
        tmpl = *parsed;
        // The object the tip is placed at is ignored; the prototype and the offset are what the
        // tests compare.
        ItemHooks::get().openItemTip = [this](int32_t p, engine::GameObject*, int32_t off) {
            record("item tip " + std::to_string(p) + " at " + std::to_string(off));
        };
        ItemHooks::get().closeItemTip = [this] { record("close item tip"); };
        ItemHooks::get().closeSkillTip = [this] { record("close skill tip"); };
        recordItemWindows();
        recordOtherWindows({"BarRecuitWnd", "RideInfoWnd"});
    }
    // A tap, the window it opens (if any) shown and closed again.
    void tapAndSettle(engine::GameObject* go) {
        tap(go);
        frames(5);
        pw->hideAll();
        frames(3);
    }
    // Each call makes a new copy of the template, so two cells in one test share no widgets or
    // settings.
    BaseItem* cell() {
        engine::GameObject* go = engine::Instantiate(tmpl.get(), wndLayer());
        return go->AddComponent<BaseItem>();
    }
    // The item goes through the bag and so has a bag id, which is what separates it from the same
    // prototype made by `tableOnly`.
    ItemVoPtr owned(int64_t id, int32_t proto, int32_t enhance = 0) {
        addToBag({testing::itemRec(id, proto, 1, 0, enhance)});
        return mgr().getItemData(id);
    }
    static ItemVoPtr tableOnly(int32_t proto, int32_t count = 1) {
        auto v = std::make_shared<ItemVo>();
        // EXPECT is used because ASSERT can only return from a function without a result.
        EXPECT_TRUE(v->initDataByProtoId(proto, count, 0));
        return v;
    }
    // Calls the listener's handler directly, with no touch input or hit test, so the caller has to
    // pick the object that carries the listener.
    static void tap(engine::GameObject* go) { engine::ui::UIEventListener::get(go)->onClick(go); }
    static void press(engine::GameObject* go, bool down) { engine::ui::UIEventListener::get(go)->onPress(go, down); }

    engine::AssetRef<engine::GameObject> tmpl;
};

TEST_F(BaseItemTest, ShowsLevelsForOwnedGearCountsForTheRestAndFragmentNumbers) {
    BaseItem* c = cell();
    c->SetData(tableOnly(100));
    // The same sword shows its count of 1 while it is only a table item, and "+7" once it is owned
    // with enhance level 7.
    EXPECT_EQ(c->m_countLb->text(), "1");
    EXPECT_EQ(c->m_iconSp->spriteName(), "sword");
    EXPECT_EQ(c->m_qualitySp->spriteName(), "wupinkuang_zi");
    c->SetData(owned(5, 100, 7));
    EXPECT_EQ(c->m_countLb->text(), "+7");
    // The id is the bag id 5, not the prototype 100.
    EXPECT_EQ(c->GetDataId(), GridDataId(int64_t{5}));

    c->SetData(tableOnly(405, 4));
    EXPECT_TRUE(c->m_fragSp->gameObject()->activeSelf());
    // The number is not the count, which is 4 here.
    EXPECT_EQ(c->m_fragNumLb->text(), "5");
    EXPECT_EQ(c->m_fragSp->width(), 38);

    c->SetData(tableOnly(600));
    // A hero card swaps the item group for the head picture, whose sprite comes from the hero row
    // that use_param names.
    EXPECT_FALSE(c->m_itemGroup->activeSelf());
    EXPECT_EQ(c->m_headSp->spriteName(), "aria");
    EXPECT_FALSE(c->m_advanceLb->gameObject()->activeSelf());
    c->SetData(tableOnly(601));
    EXPECT_EQ(c->m_advanceLb->text(), "+3");

    // The name font size set before the data is undone by the refresh.
    BaseItem* named = cell();
    named->is_needShowName = true;
    named->setNameFontSize(30);
    named->SetData(tableOnly(100));
    EXPECT_EQ(named->m_nameLb->fontSize(), 22);
    EXPECT_EQ(named->m_nameLb->text(), "Sword");
}

// The taps and presses build up one list in `seen`, compared at the end, so an extra request
// anywhere would fail the test.
TEST_F(BaseItemTest, ClicksOpenTheDetailWindowAndPressesShowTheTip) {
    BaseItem* c = cell();
    c->SetData(tableOnly(100));
    tapAndSettle(c->m_iconGo.get());
    c->SetData(owned(5, 100));
    // Same prototype, now owned: the window gets 3 as its first number where the table item gave
    // 1.
    tapAndSettle(c->m_iconGo.get());
    c->SetData(tableOnly(700));
    tapAndSettle(c->m_iconGo.get());
    press(c->m_iconGo.get(), true); // a consumable has its window: no tip
    // The release asks for the tip to be closed even though none was shown, which accounts for the
    // first "close item tip" in the list.
    press(c->m_iconGo.get(), false);
    c->SetData(tableOnly(800));
    tapAndSettle(c->m_iconGo.get()); // materials open nothing
    press(c->m_iconGo.get(), true);
    press(c->m_iconGo.get(), false);
    c->SetData(tableOnly(600));
    // The tap goes to the head object, because a hero card has its item group switched off.
    tapAndSettle(c->m_headGo.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"open EquipTipsWnd 1", "open EquipTipsWnd 3", "open PropoTipsWnd 1",
                                              "close item tip", "item tip 800 at 80", "close item tip",
                                              "open BarRecuitWnd 3"}));

    // A feature's own click wins even with the default actions off; without callbacks nothing.
    seen.clear();
    std::vector<int32_t> clicked;
    c->onClick = [&](const ItemVoPtr& it) { clicked.push_back(it->int32Or(K::ITEM_ATTR_PROTO)); };
    // The cell still holds hero card 600, so its own click would open a window if the callback did
    // not come first.
    c->is_needAction = false;
    tap(c->m_headGo.get());
    EXPECT_EQ(clicked, std::vector<int32_t>{600});
    c->onClick = nullptr;
    c->SetData(tableOnly(800));
    tap(c->m_iconGo.get());
    press(c->m_iconGo.get(), true);
    // With the callback gone and the default actions off, neither the tap nor the press, which
    // showed a tip for this book before, asks for anything.
    EXPECT_TRUE(seen.empty());

    // A drag closes the tips.
    engine::ui::UIEventListener::get(c->m_iconGo.get())->onDrag(c->m_iconGo.get(), engine::Vector2{1, 0});
    // The default actions are still off here, so closing on a drag does not depend on them. Both
    // kinds of tip are closed without asking which is open.
    EXPECT_EQ(seen, (std::vector<std::string>{"close item tip", "close skill tip"}));
}

} // namespace
} // namespace kt
