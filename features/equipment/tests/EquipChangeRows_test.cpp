// The two candidate lists of the equipment windows under a player's finger, on their shipped
// layouts: the treasures a wearing slot offers and the gem stones a hole takes. Each row lies in
// its place inside the list's view, a drag that starts on a row's wear button scrolls the list and
// wears nothing, and a tap on the button wears; with nothing to offer, the empty note and its ways
// to more stones show outside the list's view and take their taps.
#include "features/equipment/EquipGemStoneChangeWnd.h"
#include "features/equipment/EquipInfoChangePanel.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIPanel.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kt {
namespace {

using E = RoleDefine::RoleEquipType;
using testing::itemRec;

constexpr const char* TABLES = R"({
  "item_proto": {
    "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3},
    "3002": {"name": "Charm", "type": 8, "quality": 3, "starlevel": 1},
    "5001": {"name": "Ruby I", "type": 4, "detailtype": 1, "quality": 2},
    "5011": {"name": "Opal I", "type": 4, "detailtype": 2, "quality": 2}
  },
  "gem_stone_compose_proto": {"5001": {"preid": 0, "nextid": 0}, "5011": {"preid": 0, "nextid": 0}},
  "gem_stone_attr_proto": {"5001": {"attrs": [[11, 10]]}, "5011": {"attrs": [[11, 5], [12, 7]]}},
  "gem_stone_common_proto": {"1": {"value": 4}, "3": {"value": 2}, "5": {"value": 9001}}
})";

// Enough candidates for five lines of two: more than the view holds.
constexpr int CANDIDATES = 10;
constexpr int32_t FIRST_BAG_SLOT = 200;

qz_net::i swordWithHoles() {
    qz_net::i r = itemRec(1, 2001, 1, 11);
    qz_net::gem_stone hole;
    hole.index = 1;
    r.stones.push_back(hole);
    return r;
}

class EquipChangeRowsTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(TABLES);
        placeHeroes({{{9, 2, 101}, 1}});
        attackTypes = {{9, 1}, {LORD, 2}};
    }

    // A list as its owner shows it: the grid, the layout's root and the request a wear of the
    // candidate in bag slot `slot` sends.
    struct Shown {
        QVGridList* grid = nullptr;
        engine::GameObject* root = nullptr;
        std::function<std::string(int32_t slot)> wearOf;
    };
    // The treasures of hero 9's first treasure slot, in the change panel on its layout.
    Shown treasures() {
        auto* p = layout("Equip/EquipChange")->AddComponent<EquipInfoChangePanel>();
        p->initCellGo(itemCellTemplate());
        p->setData(1, 1, E::TREASURE);
        frames(2);
        return {p->m_equipgrid.get(), p->gameObject(), [](int32_t slot) { return fmt::format("2802 {} 10001", slot); }};
    }
    // The stones for the sword's first hole, in the stone-change window.
    Shown stones() {
        EXPECT_TRUE(openWnd("EquipGemStoneSelectWnd", {mgr().getItemData(1), int32_t(1)}));
        EquipGemStoneChangeWnd* w = openGemStoneChangeWnd();
        EquipGemStoneChangePanel* p = w ? w->m_panel.get() : nullptr;
        EXPECT_TRUE(p);
        frames(2);
        return {p ? p->m_grid.get() : nullptr, p ? p->gameObject() : nullptr,
                [](int32_t slot) { return fmt::format("3475 11 {} 1", slot); }};
    }
    // The wear button of the first row a tap reaches, and that row's bag slot.
    static std::pair<engine::GameObject*, int32_t> reachableButton(const QVGridList& grid) {
        for (int i = 0; i < CANDIDATES; ++i) {
            auto* cell = dynamic_cast<EquipCandidateCell*>(grid.GetCellByIndex(i));
            engine::GameObject* btn = cell ? cell->m_equipBtn.get() : nullptr;
            if (btn && btn->activeInHierarchy() && engine::ui::PlayerTap::aim(btn).lands) {
                return {btn, cell->m_data->int32Or(ItemAttrKey::ITEM_ATTR_SLOT)};
            }
        }
        return {nullptr, 0};
    }
    // A finger down on a row's background, moved `by` pixels and lifted: whatever the hit test
    // answers there takes it.
    void dragFromBackground(const engine::GameObject* bg, engine::Vector2 by) {
        ASSERT_TRUE(bg);
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(bg);
        constexpr int FINGER = 3;
        engine::ui::TouchInput::touchDown(FINGER, aim.at);
        frame();
        for (int i = 1; i <= 8; ++i) {
            engine::ui::TouchInput::touchMove(FINGER, {aim.at.x + by.x * i / 8, aim.at.y + by.y * i / 8});
            frame();
        }
        engine::ui::TouchInput::touchUp(FINGER, {aim.at.x + by.x, aim.at.y + by.y});
        frame();
    }
    // Whether a clipping list holds the object (so its view, not the window, decides what shows).
    static bool inAClippedView(const engine::GameObject* go) {
        for (const engine::GameObject* g = go ? go->parent() : nullptr; g; g = g->parent()) {
            const auto* panel = g->GetComponent<engine::ui::UIPanel>();
            if (panel && panel->hasClipping()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EquipChangeRowsTest, ACandidatesRowLiesInItsPlaceAndItsWearButtonTakesTheTapAndPassesTheDrag) {
    addToBag({swordWithHoles()});
    for (int i = 0; i < CANDIDATES; ++i) {
        addToBag({itemRec(100 + i, 3002, 1, FIRST_BAG_SLOT + i), itemRec(200 + i, i % 2 ? 5011 : 5001, 1, 300 + i)});
    }
    struct Case {
        const char* list;
        std::function<Shown()> show;
        std::function<void(const Shown&)> close;
    };
    const Case cases[] = {
        {"treasures", [&] { return treasures(); }, [](const Shown& s) { engine::Object::DestroyImmediate(s.root); }},
        {"stones", [&] { return stones(); }, [&](const Shown&) { pw->hide("EquipGemStoneSelectWnd", {}); }}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        seen.clear();
        const Shown shown = k.show();
        ASSERT_TRUE(shown.grid);
        ASSERT_EQ(shown.grid->getCellsNum(), CANDIDATES);
        EXPECT_EQ(testing::rowsPastTheirPlaces(*shown.grid), std::vector<std::string>{});

        // A drag up from the first row's wear button brings later rows up and wears nothing.
        auto [btn, slot] = reachableButton(*shown.grid);
        ASSERT_TRUE(btn);
        const float before = shown.grid->getContainerPos().y;
        ASSERT_TRUE(drag(btn, {0.0f, 120.0f}));
        EXPECT_GT(shown.grid->getContainerPos().y, before + 40.0f) << "the list did not follow the finger";
        frames(90);
        EXPECT_TRUE(seen.empty()) << seen.front();

        // A drag down from a shown row's background, between its icon, name and button, brings
        // the earlier rows back.
        std::tie(btn, slot) = reachableButton(*shown.grid);
        ASSERT_TRUE(btn);
        const float atRest = shown.grid->getContainerPos().y;
        dragFromBackground(btn->parent()->findChild("cellBg"), {0.0f, -120.0f});
        EXPECT_LT(shown.grid->getContainerPos().y, atRest - 40.0f) << "a drag on the row's background was lost";
        frames(90);
        EXPECT_TRUE(seen.empty()) << seen.front();

        // A tap on a row's wear button, where the list came to rest, wears that candidate.
        std::tie(btn, slot) = reachableButton(*shown.grid);
        ASSERT_TRUE(btn);
        ASSERT_TRUE(tap(btn));
        EXPECT_EQ(seen, std::vector<std::string>{shown.wearOf(slot)});
        k.close(shown);
        frames(2);
    }
}

TEST_F(EquipChangeRowsTest, WithNothingToOfferTheEmptyNoteAndItsWaysShowOutsideTheListsView) {
    addToBag({swordWithHoles()});
    const Shown shown = stones();
    ASSERT_TRUE(shown.root);
    engine::GameObject* empty = shown.root->findChild("empty");
    ASSERT_TRUE(empty && empty->activeInHierarchy());
    EXPECT_FALSE(inAClippedView(empty));
    EXPECT_EQ(textAt(empty, "tipLb"), "You have no gems to set.");
    ASSERT_TRUE(tap(empty->findChild("gofieldBtn")));
    ASSERT_TRUE(tap(empty->findChild("gobuyBtn")));
    EXPECT_EQ(seen, (std::vector<std::string>{"gems field", "buy gems 0"}));

    // The change panel's note for a slot with nothing to wear lies outside its view as well.
    const Shown none = treasures();
    engine::GameObject* tip = none.root->findChild("tipLb");
    ASSERT_TRUE(tip && tip->activeInHierarchy());
    EXPECT_EQ(textAt(none.root, "tipLb"), "You have no treasures to equip.");
    EXPECT_FALSE(inAClippedView(tip));
}

} // namespace
} // namespace kt
