// The bag window against the loopback game-server peer: using, composing and wearing from the
// detail panels. The peer puts the bag messages before the success reply, so the panel that the
// success refreshes reads the changed bag.
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemPanelSetup.h"
#include "features/items/bag/ItemBagWnd.h"
#include "features/items/bag/ItemCell.h"
#include "features/items/tests/ItemTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UILabel.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVIconTab.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using K = ItemAttrKey;
using P = ItemPanelIndex;

// The numbers here feed the expectations below. The shard row needs 10 pieces for target 201, so a
// stack of 12 shows 12/10 and leaves 2 after one compose. The cloak's equipslot 7 is the slot it
// must report once worn.
constexpr const char* ITEM_PANEL_END_TO_END_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1, "iscanuse": 1},
    "201": {"name": "Sword", "type": 1, "quality": 4, "equipslot": 2, "herotype": 1},
    "3001": {"name": "Shard", "type": 3, "quality": 2},
    "7001": {"name": "Cloak", "type": 11, "equipslot": 7}
  },
  "equip_compose_proto": {"3001": {"targetId": 201, "needcount": 10}}
})";

class ItemPanelEndToEndTest : public testing::ItemTest {
protected:
    // The base fixture runs first because the tables, assets, window manager and scheduler used
    // here come from it. The prefab templates must be stored before a test opens the bag, and the
    // answers object is built last because it dereferences the peer that startPeer has to create
    // first.
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_PANEL_END_TO_END_TABLES);
        for (const char* path : {"Prefabs/UI/Item/NewItemWnd.prefab", "Prefabs/UI/Base/BaseWndTitleNode.prefab",
                                 "Prefabs/UI/Item/itemCell.prefab"}) {
            std::ifstream in(kt::testing::contentDir() + "/" + path);
            std::stringstream ss;
            ss << in.rdbuf();
            auto parsed = engine::PrefabIO::parse(path, ss.str());
            ASSERT_TRUE(parsed) << path;
            assets->templates[path] = *parsed;
        }
        installItemPanelWindows();
        // The opener builds no window and returns null. It just writes a line into the log, which
        // fixes the moment the reward window was asked for, so a test can compare it with the
        // lines of the bag messages.
        pw->registFunc(
            "BoxSuccessWnd",
            [this](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* {
                record("reward window");
                return nullptr;
            },
            [](const Args&) {});
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::ItemAnswers>(*session.peer);
    }
    void TearDown() override {
        // The session is wired to the scheduler's game object, which belongs to the base fixture,
        // so the session goes down before the base does.
        session.tearDown();
        ItemTest::TearDown();
    }
    // Replies cross a loopback connection and take real time, so the tests wait for a condition
    // while frames run instead of counting a fixed number of frames.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    bool sawLine(const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    // A line that never came yields seen.size(). An order check such as lineAt(a) < lineAt(b)
    // therefore fails when a is missing, provided b is present, which is why the tests first wait
    // for b.
    size_t lineAt(const std::string& line) {
        return static_cast<size_t>(std::find(seen.begin(), seen.end(), line) - seen.begin());
    }
    bool tipShown(const std::string& key) {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return std::find(l.begin(), l.end(), key) != l.end();
    }
    // The bag, its right side slid in, as the player sees it before tapping its buttons.
    ItemWnd* openBag() {
        // The bag message is built from the items the peer holds at this moment and is dispatched
        // straight to the client. Items have to be added to the answers before this call.
        QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*answers->initMessage());
        auto* w = dynamic_cast<ItemWnd*>(openWnd("ItemWnd"));
        frames(40, 10.0);
        return w;
    }
    // Taps the grid cell of an item of the current tab.
    void select(ItemWnd* w, int64_t id) {
        auto* cell = dynamic_cast<ItemCell*>(w->m_grild->GetCellById(GridDataId(id)));
        // A failed assertion here leaves this helper, not the test. The caller goes on and stops
        // at its own check of the current panel.
        ASSERT_TRUE(cell);
        click(cell->m_btn.get());
        frames(40, 10.0);
    }

    testing::PeerSession session;
    std::unique_ptr<peer::ItemAnswers> answers;
};

TEST_F(ItemPanelEndToEndTest, UsingFromThePropsPanelShowsTheNewCountWhenTheSuccessArrives) {
    const int64_t potion = answers->addItem(31, 3, 200);
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    select(w, potion);
    auto* panel = dynamic_cast<ItemPropoPanel*>(w->currentPanel());
    ASSERT_TRUE(panel);
    seen.clear();
    click(panel->m_useBtn.get());
    ASSERT_TRUE(runRealTime([&] { return sawLine("boost 31"); }));
    // The count update must be logged before the success, because the success makes the panel read
    // the bag again. In the other order the label could still say 3.
    EXPECT_LT(lineAt("ITEM_UPDATE " + std::to_string(potion)), lineAt("boost 31"));
    EXPECT_EQ(panel->m_countLb->text(), "Owned: 2");
    EXPECT_TRUE(tipShown("Item used"));
    EXPECT_EQ(answers->item(potion)->rec.count, 2);
}

TEST_F(ItemPanelEndToEndTest, ComposingFromTheFragmentPanelRefreshesItsProgress) {
    const int64_t shard = answers->addItem(3001, 12, 202);
    // The peer keeps its own compose rule, so it is given the same numbers as the client's table
    // row: 10 shards make item 201.
    answers->with([](peer::PeerItemWorld& wd) { wd.compose[3001] = {10, 201}; });
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    // Switching to the fragment tab selects its first item, so the shard needs no tap of its own.
    w->m_tabbar->SetCrtTabIndex(2);
    frames(40, 10.0);
    auto* panel = dynamic_cast<ItemFragmentPanel*>(w->currentPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_progressLb->text(), "12/10");
    seen.clear();
    click(panel->m_composeBtn.get());
    ASSERT_TRUE(runRealTime([&] { return sawLine("reward window"); }));
    EXPECT_LT(lineAt("ITEM_UPDATE " + std::to_string(shard)), lineAt("reward window"));
    // The new item's id is not known to the test, so its line is found by prefix. With no such
    // line the index equals seen.size() and the comparison below fails.
    const auto added =
        std::find_if(seen.begin(), seen.end(), [](const std::string& s) { return s.rfind("ITEM_ADD", 0) == 0; });
    EXPECT_LT(static_cast<size_t>(added - seen.begin()), lineAt("reward window"));
    EXPECT_EQ(panel->m_progressLb->text(), "2/10");
    // Two shards remain, so the stack still exists and must stay selected.
    EXPECT_EQ(w->p_selectData->int64Or(K::ITEM_ATTR_ID), shard);
    EXPECT_EQ(mgr().getItemNumByProto(201), 1);
}

TEST_F(ItemPanelEndToEndTest, WearingAndTakingOffAFashionItemRelabelsItsPanel) {
    const int64_t cloak = answers->addItem(7001, 1, 203, 1, 7);
    ItemWnd* w = openBag();
    ASSERT_TRUE(w);
    select(w, cloak);
    auto* panel = dynamic_cast<ItemFashionPanel*>(w->currentPanel());
    ASSERT_TRUE(panel);
    // The same label is read before and after both taps, so the panel has to change the caption in
    // place.
    auto* caption = panel->m_equipBtn->findChild("label")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(caption->text(), "Equip");

    click(panel->m_equipBtn.get());
    ASSERT_TRUE(runRealTime([&] { return tipShown("Outfit equipped"); }));
    EXPECT_EQ(mgr().getItemData(cloak)->int32Or(K::ITEM_ATTR_SLOT), 7);
    EXPECT_EQ(caption->text(), "Remove");

    click(panel->m_equipBtn.get());
    ASSERT_TRUE(runRealTime([&] { return tipShown("Outfit removed"); }));
    EXPECT_FALSE(ItemUtil::getIsEquipedBySlot(mgr().getItemData(cloak)->int32Or(K::ITEM_ATTR_SLOT)));
    EXPECT_EQ(caption->text(), "Equip");
}

TEST_F(ItemPanelEndToEndTest, OneKeyWearPutsTheBestUnwornPieceOnEachEmptySlot) {
    // Both swords share one table row and equipslot 2. They differ in slot and in the fourth
    // argument, 1 against 4, and the piece with 4 is the one expected to be worn.
    const int64_t plain = answers->addItem(201, 1, 200, 1, 2);
    const int64_t best = answers->addItem(201, 1, 201, 4, 2);
    answers->with([](peer::PeerItemWorld& wd) { wd.heroField[77] = 2; });
    // The window itself is not used here. The call is needed because it hands the two swords to
    // the client's bag.
    openBag();
    std::vector<int32_t> slots;
    ItemHooks::get().updateEquipWnd = [&](const std::vector<int32_t>& s, const std::vector<qz_net::kvobject>&) {
        slots = s;
    };
    mgr().send_one_key_wear_c2s(77);
    ASSERT_TRUE(runRealTime([&] { return !slots.empty(); }));
    // Hero 77 has field 2 and the sword has equipslot 2, which gives slot 22. The plain sword
    // keeps its bag slot 200.
    EXPECT_EQ(slots, std::vector<int32_t>{22});
    EXPECT_EQ(mgr().getItemData(best)->int32Or(K::ITEM_ATTR_SLOT), 22); // before the reply
    EXPECT_EQ(mgr().getItemData(plain)->int32Or(K::ITEM_ATTR_SLOT), 200);
}

} // namespace
} // namespace kt
