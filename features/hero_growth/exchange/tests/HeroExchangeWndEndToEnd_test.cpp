// The exchange window against the loopback peer: five heroes and a wanted one chosen in their
// choosers, the confirmation sends the exchange, and the server's answer empties the window's
// choices, shows the cooldown on the disabled button and brings the received hero into the roster.
#include "features/hero_growth/exchange/HeroExchangeWnd.h"
#include "features/hero_growth/exchange/tests/HeroExchangeSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemManager.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tables/tests/FedTables.h"
#include "ui/root/UIManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Each step calls the window's own handlers, and the waits between them pump the client until the
// peer's side or a loading window has caught up. The message box is replaced by one that records
// its DialogVo, so the test itself presses the confirming button. The same exchange is then
// checked from both ends: the client's window and roster, and the list the peer kept.
class HeroExchangeWndEndToEndTest : public testing::HeroExchangeHarness {
protected:
    void SetUp() override {
        HeroExchangeHarness::SetUp();
        // Five is exactly what one exchange takes, so the roster has 501 to 505 to give and none
        // to spare.
        holdHeroesToGive(5);
        tables.feed(R"({"common_data_proto": {"101": {"value": 24}, "102": {"value": 100}}})");
        addSetUp([this] {
            Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
                dialogs.push_back(vo);
                // The box is a bare BaseWnd with no buttons; the recorded vo keeps the button
                // callbacks the test needs.
                return go.AddComponent<BaseWnd>();
            };
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it is dropped before the harness is taken down.
        Services<UIFactories>::get().messageBox = nullptr;
        HeroExchangeHarness::TearDown();
    }
    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

// The order of steps matters: the wanted hero is chosen after the five, and the dialog comes after
// both.
TEST_F(HeroExchangeWndEndToEndTest, AConfirmedExchangeEmptiesTheWindowAndStartsTheCooldown) {
    ASSERT_TRUE(bootToWorld()) << trace();
    Global::use<PopWindowManager>().open(WndNameDefine::HEROEXCHANGE_WND_NAME, {});
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(Global::use<HeroExchangeManager>().m_wnd); })) << trace();
    auto* w = dynamic_cast<HeroExchangeWnd*>(Global::use<HeroExchangeManager>().m_wnd.get());
    ASSERT_TRUE(w);

    // A slot opens the chooser of the heroes that can be given; five are ticked and confirmed.
    w->onClickSelectHero(0);
    // The chooser loads over several frames, and the manager's slot stays empty until it is there.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(Global::use<RideManager>().m_choosewnd); })) << trace();
    RideChooseWnd& heroChooser = *Global::use<RideManager>().m_choosewnd;
    for (int64_t id = 501; id <= 505; ++id) {
        heroChooser.onClickRoleCell(id);
    }
    heroChooser.onSure();
    EXPECT_EQ(w->chosenIds(), (std::vector<int64_t>{501, 502, 503, 504, 505}));
    // The wanted hero's box opens the chooser of the heroes to receive; one is picked.
    w->onClickResultHero();
    ItemChooseWnd* wanted = nullptr;
    // The window can count as open before its component is found under the layer, so the lookup is
    // repeated until it yields one. The lambda writes to `wanted`, which is used after the wait.
    ASSERT_TRUE(runUntil([&] {
        wanted = Global::use<PopWindowManager>().isOpen(WndNameDefine::ITEM_CHOOSE_WND)
                     ? Global::use<UIManager>().wndLayer->GetComponentInChildren<ItemChooseWnd>()
                     : nullptr;
        return wanted != nullptr;
    })) << trace();
    wanted->onChooseCell(602, true);
    wanted->onClickChoose();
    EXPECT_EQ(w->resultId(), 602);
    w->onHeroExchange();
    ASSERT_TRUE(runUntil([this] { return !dialogs.empty(); })) << trace();
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);
    // The left button is the confirming one. Calling its function with a default result stands in
    // for the click and leads to the request.
    dialogs[0]->btnLeftFunc(MessageResult{});
    // The cooldown is set from the peer's reply, so waiting for it ensures the checks below see
    // the state after the exchange.
    ASSERT_TRUE(runUntil([] { return Global::use<HeroExchangeManager>().IsInHeroExchangeCD(); })) << trace();

    EXPECT_TRUE(w->chosenIds().empty());
    EXPECT_EQ(w->resultId(), 0);
    auto* btn = w->m_exchangeBtn ? w->m_exchangeBtn->GetComponent<engine::ui::UIButton>() : nullptr;
    ASSERT_TRUE(btn);
    EXPECT_FALSE(btn->isEnabled());
    ASSERT_TRUE(w->m_cdTimeLb);
    EXPECT_TRUE(w->m_cdTimeLb->gameObject()->activeSelf());
    EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroDataById(501));
    // The received hero has an id of its own, 90001; the wanted kind 602 is found in its prototype
    // attribute.
    const World::BaseDataPtr received = Global::use<HeroInfoManager>().getHeroDataById(90001);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->getValueInt32(AttrKeyDefine::ATTR_PROTOID), 602);
    // One record shows that the confirmation sent a single request, and its content that the ids
    // arrived in the order they were ticked.
    exchange->with([](peer::PeerHeroExchangeWorld& pw) {
        ASSERT_EQ(pw.exchanged.size(), 1u);
        EXPECT_EQ(pw.exchanged[0], (std::vector<int64_t>{501, 502, 503, 504, 505}));
    });
}

} // namespace
} // namespace kt
