// The lord's windows as a player taps them, on the shipped layouts and against the loopback peer:
// each tap goes through the interface camera to what its hit test answers. In the library room the
// touch area takes the touch and picks the book under the finger; the head icons of the icon shop
// and of the profile window's icon tab take their own taps and wear or buy as the icon rule says;
// the icon shop closes quietly on a tap of its close, and not on a drag from it.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/ChangeRoleWnds.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/player/MainCharManager.h"
#include "protocol/profile_icon.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/CloseTaps.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

using A = AttrKeyDefine;

// The shipped icons: 1 free for male lords, 2 free for female ones, 3 paid (100 gold) for both.
constexpr int32_t OWN_FREE_ICON = 1;
constexpr int32_t OTHER_FREE_ICON = 2;
constexpr int32_t PAID_ICON = 3;

class LordTapsTest : public testing::CloseTaps<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        addSetUp([this] { testing::hearUISounds(services); });
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
        lord->with([](peer::PeerLordWorld& w) {
            w.gender = 1;
            w.iconPrices = {{PAID_ICON, 100}};
            w.gold = 100;
        });
        // The male lord wears the female icon, so that his own free icon is one to put on; the
        // library opens from his level on.
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().icon = OTHER_FREE_ICON;
        world.rolesOf("1001").front().level = 20;
    }
    void TearDown() override {
        ClientHarness::TearDown();
        lord.reset();
    }

    template <class W> W* openAndWait(std::string_view name, const Args& args = {}) {
        pw->open(name, args);
        runUntil([&] { return pw->getWndByname(name) != nullptr; }, 3000);
        return dynamic_cast<W*>(pw->getWndByname(name));
    }
    void closeAndWait(std::string_view name) {
        const engine::Ref<engine::GameObject> shown(pw->getWndByname(name) ? pw->getWndByname(name)->gameObject()
                                                                           : nullptr);
        pw->hide(name, {});
        runUntil([&] { return !pw->isOpen(name) && !shown; }, 3000);
    }
    int32_t worn() { return Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON); }
    size_t requests(uint32_t id) {
        size_t n = 0;
        lord->with([&](peer::PeerLordWorld& w) {
            n = static_cast<size_t>(std::count(w.answered.begin(), w.answered.end(), id));
        });
        return n;
    }
    // The picture a player taps on the cell of an icon.
    static engine::GameObject* picture(const std::vector<engine::GameObject*>& cells, int32_t icon) {
        for (engine::GameObject* cell : cells) {
            auto* c = cell ? cell->GetComponent<BuyIconCell>() : nullptr;
            if (c && c->getIconId() == icon) {
                return cell->findChildExact("iconbgsp/iconSp");
            }
        }
        return nullptr;
    }

    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(LordTapsTest, ATapOnABookOfTheLibraryRoomOpensItsShelfOnceTheBooksHaveFlownIn) {
    // The room's touch area casts its ray from the interface camera of the shipped interface root.
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    auto* room = openAndWait<LibraryWnd>("LibraryWnd");
    ASSERT_TRUE(room) << lastTip();
    engine::GameObject* area = room->gameObject()->findChildExact("TouchArea");
    ASSERT_TRUE(area);
    watchOpens("LibraryOneWnd");
    // While the books fly in, the room takes no touch: the third book's place opens nothing.
    ASSERT_FALSE(room->m_isShowEnd);
    const engine::Vector2 centre = engine::ui::UICamera::screenPointOf(area);
    EXPECT_TRUE(tapThrough(area, centre));
    ASSERT_TRUE(runUntil([&] { return room->m_isShowEnd; }, 5000));
    EXPECT_TRUE(opensOf("LibraryOneWnd").empty());

    for (int32_t shelf = 1; shelf <= LibraryWnd::BOOK_NUM; ++shelf) {
        SCOPED_TRACE(shelf);
        engine::GameObject* book = room->m_books[static_cast<size_t>(shelf - 1)].get();
        ASSERT_TRUE(book);
        ASSERT_TRUE(tapThrough(area, engine::ui::UICamera::screenPointOf(book)));
        ASSERT_TRUE(runUntil([&] { return pw->getWndByname("LibraryOneWnd") != nullptr; }, 3000));
        ASSERT_EQ(opensOf("LibraryOneWnd").size(), static_cast<size_t>(shelf));
        EXPECT_EQ(argAt<int32_t>(opensOf("LibraryOneWnd").back(), 0, 0), shelf);
        closeAndWait("LibraryOneWnd");
    }

    // Between two books the touch area takes the tap, and no book is under it.
    const engine::Vector2 one = engine::ui::UICamera::screenPointOf(room->m_books[0].get());
    const engine::Vector2 two = engine::ui::UICamera::screenPointOf(room->m_books[1].get());
    EXPECT_TRUE(tapThrough(area, (one + two) * 0.5f));
    runUntil([] { return false; }, 200);
    EXPECT_EQ(opensOf("LibraryOneWnd").size(), static_cast<size_t>(LibraryWnd::BOOK_NUM));
}

TEST_F(LordTapsTest, TheIconShopsPicturesWearAFreeIconAndBuyAPaidOneAfterTheDialog) {
    // The pictures as the shop's shipped layout has them: each takes its own tap.
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_EQ(worn(), OTHER_FREE_ICON);
    auto* shop = openAndWait<BuyIconWnd>("BuyIconWnd");
    ASSERT_TRUE(shop);
    std::vector<engine::GameObject*> cells;
    for (const auto& c : shop->m_iconcells) {
        cells.push_back(c ? c->gameObject() : nullptr);
    }

    ASSERT_TRUE(tap(picture(cells, OWN_FREE_ICON)));
    ASSERT_TRUE(runUntil([&] { return worn() == OWN_FREE_ICON; })) << trace();
    EXPECT_EQ(requests(qz_net::icon_change_c2s::MSG_ID), 1u);
    // The icon worn: its tap sends nothing.
    ASSERT_TRUE(tap(picture(cells, OWN_FREE_ICON)));
    runUntil([] { return false; }, 200);
    EXPECT_EQ(requests(qz_net::icon_change_c2s::MSG_ID), 1u);

    // A paid icon not bought: the dialog first, the purchase on its OK; the purchase wears nothing.
    ASSERT_TRUE(tap(picture(cells, PAID_ICON)));
    ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().commonDialog() != nullptr; }, 3000));
    EXPECT_EQ(requests(qz_net::icon_buy_c2s::MSG_ID), 0u);
    ASSERT_TRUE(tap(Global::use<DialogManager>().commonDialog()->gameObject()->findChildExact("bgsp/Bottom/BtnOk")));
    ASSERT_TRUE(runUntil([] { return Global::use<BuyIconManager>().getIconIsBought(PAID_ICON); })) << trace();
    EXPECT_EQ(requests(qz_net::icon_buy_c2s::MSG_ID), 1u);
    EXPECT_EQ(worn(), OWN_FREE_ICON);
    engine::GameObject* price = picture(cells, PAID_ICON)->parent()->parent()->findChildExact("buynode/costLb");
    ASSERT_TRUE(runUntil([&] { return price->GetComponent<engine::ui::UILabel>()->text() == "Owned"; }, 3000));

    expectClosesOnTapOnly("BuyIconWnd", shop->gameObject()->findChild("node/toppanel/closebtn"), CloseSound::None);
}

TEST_F(LordTapsTest, TheCollegeAndLibraryWindowsCloseFromTheirTitleBarsClose) {
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    auto school = std::make_shared<SchoolVo>();
    school->SchoolID = 1;
    const std::pair<std::string_view, Args> windows[] = {
        {"SkillWnd", {school}}, {"PromoteWnd", {}}, {"PromotepreviewWnd", {}}, {"LibraryWnd", {}}};
    for (const auto& [name, args] : windows) {
        SCOPED_TRACE(name);
        BaseWnd* wnd = openAndWait<BaseWnd>(name, args);
        ASSERT_TRUE(wnd) << lastTip();
        engine::GameObject* close = wnd->gameObject()->findChild("toptitle/closebgsp/btnClose");
        expectClosesOnTapOnly(name, close, CloseSound::Back);
        closeAndWait(name);
    }
}

TEST_F(LordTapsTest, TheProfileWindowsIconTabWearsTheIconWhosePictureIsTapped) {
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    auto* profile = openAndWait<ChangeRoleIconAndFrameWnd>("ChangeRoleIconAndFrameWnd");
    ASSERT_TRUE(profile && profile->m_iconpanel);
    QVGridList* grid = profile->m_iconpanel->m_grid.get();
    ASSERT_TRUE(grid);
    auto* cell = grid->GetCellById(GridDataId(int64_t{OWN_FREE_ICON}));
    ASSERT_TRUE(cell) << "the icon tab lists the lord's own free icon";
    ASSERT_TRUE(tap(cell->gameObject()->findChildExact("iconbgsp/iconSp")));
    ASSERT_TRUE(runUntil([&] { return worn() == OWN_FREE_ICON; })) << trace();
    EXPECT_EQ(requests(qz_net::icon_change_c2s::MSG_ID), 1u);
}

} // namespace
} // namespace kt
