// Strengthening against the loopback peer: the lord's worn sword is opened in the equipment
// detail window and strengthened; the peer takes the copper, raises the piece and the lord's
// attribute, and the window redraws from the bag as it then stands.
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ItemDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/equipment/EquipInfoWnd.h"
#include "features/equipment/EquipSetup.h"
#include "features/equipment/tests/EquipInfoTestSupport.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroServices.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemServices.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tools/peer/EquipStrengthAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/ItemAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

class EquipStrengthEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(testing::EQUIP_INFO_TABLES);
        assets->templates["Prefabs/UI/Equip/EquipInfoWnd.prefab"] =
            testing::equipContentPrefab("Prefabs/UI/Equip/EquipInfoWnd.prefab");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        items = std::make_unique<peer::ItemAnswers>(*peer);
        strength = std::make_unique<peer::EquipStrengthAnswers>(*peer, *items);
        announcePushConnection();
        // The sound manager plays the interface sounds; the test hears what was asked of it.
        addSetUp([this] { testing::hearUISounds(services); });
    }
    void TearDown() override {
        HeroHooks::reset();
        ItemHooks::reset();
        Services<ItemWindowFactories>::reset();
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        strength.reset();
        items.reset();
        heroes.reset();
        tables.clear();
    }
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::EquipStrengthAnswers> strength;
};

TEST_F(EquipStrengthEndToEndTest, StrengtheningTheLordsSwordRaisesItAndTheLordAndPaysInCopper) {
    const int64_t sword = items->addItem(1234, 1, 2, 4, 2); // the lord's second equipment slot
    ASSERT_TRUE(bootToWorld()) << trace();
    int64_t lordId = 0;
    heroes->with([&](peer::PeerHeroWorld& w) { lordId = w.lordId; });
    ASSERT_NE(lordId, 0);
    strength->with([&](peer::PeerEquipStrengthWorld& w) {
        w.copper = 1000;
        w.pricePerLevel = 150;
        w.gainKey = AttrKeyDefine::ATTR_FORCE_POWER;
        w.gainPerLevel = 7;
        w.lordId = lordId;
        w.heroAttrs[{lordId, AttrKeyDefine::ATTR_FORCE_POWER}] = 50;
    });
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());
    ItemVoPtr item = Global::use<ItemManager>().getItemData(sword);
    ASSERT_TRUE(item);

    auto data = std::make_shared<EquipInfoWndData>();
    data->initData(item, static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                   static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), false, nullptr);
    pw->open("EquipInfoWnd", {data});
    EquipInfoWnd* wnd = nullptr;
    ASSERT_TRUE(runUntil([&] {
        wnd = dynamic_cast<EquipInfoWnd*>(pw->getWndByname("EquipInfoWnd"));
        return wnd && wnd->equipPanel();
    })) << trace();
    EquipInfoPanel* panel = wnd->equipPanel();
    ASSERT_TRUE(panel->m_strengthnode->activeSelf());
    auto* levelLb = UIUtils::componentAt<engine::ui::UILabel>(panel->m_strengthnode.get(), "strengthnode/attrnowLb");
    ASSERT_TRUE(levelLb);
    EXPECT_EQ(levelLb->text(), "(0/3)");

    ASSERT_TRUE(tap(panel->strength().m_strengthBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] { return !callsLike("sound hammerSuccess.mp3").empty(); })) << trace();
    EXPECT_EQ(item->int32Or(K::ITEM_ATTR_ENHANCE), 1);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER), 850);
    ASSERT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(lordId));
    EXPECT_EQ(Global::use<HeroInfoManager>().getHeroDataById(lordId)->getValueInt32(AttrKeyDefine::ATTR_FORCE_POWER),
              57);
    EXPECT_EQ(levelLb->text(), "(1/3)");

    // Ten at once with gold: the request carries both; the peer refuses when the copper runs short.
    panel->strength().m_goldToggle->set(true);
    ASSERT_TRUE(tap(panel->strength().m_strengthTenBtn.get())) << trace();
    ASSERT_TRUE(runUntil([&] {
        bool done = false;
        strength->with([&](peer::PeerEquipStrengthWorld& w) { done = w.requests.size() == 2; });
        return done;
    }));
    strength->with([&](peer::PeerEquipStrengthWorld& w) {
        EXPECT_EQ(w.requests.back(), (std::vector<int32_t>{2, 1, 10}));
        EXPECT_EQ(w.copper, 850);
    });
    frames(5, 50.0);
    EXPECT_EQ(item->int32Or(K::ITEM_ATTR_ENHANCE), 1);
}

} // namespace
} // namespace kt
