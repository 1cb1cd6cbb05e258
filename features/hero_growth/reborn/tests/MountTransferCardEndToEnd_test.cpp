// A mount's transfer card against the loopback peer, with the peer's hero, mount and reborn
// families made by their own set-up: the card's window sends the chosen mount and the target mount,
// the peer turns the mount into the target, pushes it and answers; the client's mount store holds
// the new mount, the success tip shows and the window closes. A mount the peer does not know is
// refused, and nothing changes.
#include "features/hero_window/tests/HeroWindowHarness.h"
#include "tools/peer/testing/ShownDialog.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/ItemTransferCardWnd.h"
#include "features/items/ItemVo.h"
#include "protocol/hero_exchange.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

constexpr int32_t CARD = 8101;
constexpr int64_t MOUNT = 11;
constexpr int32_t FROM = 951;
constexpr int32_t TO = 952;

class MountTransferCardEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        world.newRoleLevel = 40; // a lord for whom the card's window is unlocked
        tables.feed(R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}, "952": {"star": 5, "herotype": 3}},
                        "item_proto": {"8101": {"detailtype": 262}}})");
        mounts = std::make_unique<peer::MountAnswers>(*peer, &world);
        mounts->with([](peer::PeerMountWorld& w) { w.horses = {peer::MountAnswers::horse(MOUNT, FROM, 3)}; });
        reborn = std::make_unique<peer::HeroRebornAnswers>(*peer, &world, *heroes, mounts.get());
    }
    void TearDown() override {
        HeroWindowHarness::TearDown();
        // The answers go after the client and the peer stopped: a late request must not reach them.
        reborn.reset();
        mounts.reset();
    }
    // The client at the world.
    bool boot() { return bootToWorld(); }
    ItemTransferCardWnd* openCard() {
        auto card = std::make_shared<ItemVo>();
        if (!card->initDataByProtoId(CARD, 1, 0)) {
            return nullptr;
        }
        Global::use<PopWindowManager>().open(ItemTransferCardWnd::WND, {card});
        if (!runUntil([] { return bool(Global::use<HeroRebornManager>().m_itemtransfercardWnd); })) {
            return nullptr;
        }
        return static_cast<ItemTransferCardWnd*>(Global::use<HeroRebornManager>().m_itemtransfercardWnd.get());
    }
    // Confirms the dialog the last action asked for with its left button, as the player does, and
    // waits for the box to close; its text is kept in `dialogs`.
    bool confirm() {
        if (!runUntil([] { return testing::shownDialog() != nullptr; })) {
            return false;
        }
        engine::Ref<MessageBox> box(testing::shownDialog());
        dialogs.push_back(box->data()->info);
        return testing::pressDialogButton(box->m_leftBtn.get()) && runUntil([box] { return !box; });
    }
    static int32_t protoOf(int64_t id) {
        auto rec = HeroRebornManager::getHeroOrRideBaseDataById(id);
        return rec ? rec->getValueInt32(A::ATTR_PROTOID) : -1;
    }
    int32_t peerProtoOf(int64_t id) {
        int32_t proto = -1;
        mounts->with([&](peer::PeerMountWorld& w) {
            for (const auto& h : w.horses) {
                if (h.horseid != id) {
                    continue;
                }
                for (const auto& kv : h.attrs) {
                    if (const auto* v = kv.key == A::ATTR_PROTOID ? kv.value.get_if<int32_t>() : nullptr) {
                        proto = *v;
                    }
                }
            }
        });
        return proto;
    }

    std::unique_ptr<peer::MountAnswers> mounts;
    std::unique_ptr<peer::HeroRebornAnswers> reborn;
    std::vector<std::string> dialogs; // the texts of the dialogs confirmed
};

TEST_F(MountTransferCardEndToEndTest, TheCardTurnsTheChosenMountIntoTheTarget) {
    ASSERT_TRUE(boot()) << trace();
    ASSERT_EQ(protoOf(MOUNT), FROM) << "the mount arrived with the world";
    ItemTransferCardWnd* w = openCard();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->getIsTransferRide());
    w->onChooseLeftCallBack({MOUNT});
    ASSERT_TRUE(w->source());
    w->onChooseRightCallBack({TO});
    w->onTransfer();
    ASSERT_TRUE(confirm()) << trace();

    ASSERT_TRUE(runUntil([] { return protoOf(MOUNT) == TO; })) << trace();
    EXPECT_EQ(peerProtoOf(MOUNT), TO);
    ASSERT_TRUE(runUntil([] { return !Global::use<HeroRebornManager>().m_itemtransfercardWnd; }))
        << "the success closes it";
    // The success tip is shown in the packaged language's words.
    const std::string key = "HERO_TRANSFER_HORSE_SUCCESS_TIP";
    const auto text = Services<UIServices>::call("language texts", &UIServices::getLanStr, key, {});
    ASSERT_TRUE(text);
    EXPECT_TRUE(tipSeen(*text)) << *text;
    std::vector<uint32_t> answered;
    reborn->with([&](peer::PeerHeroRebornWorld& t) { answered = t.answered; });
    EXPECT_EQ(answered, (std::vector<uint32_t>{qz_net::hero_transfer_horse_c2s::MSG_ID}));
}

TEST_F(MountTransferCardEndToEndTest, AMountThePeerDoesNotKnowIsRefusedAndStaysAsItWas) {
    ASSERT_TRUE(boot()) << trace();
    ItemTransferCardWnd* w = openCard();
    ASSERT_TRUE(w) << trace();
    w->onChooseLeftCallBack({MOUNT});
    w->onChooseRightCallBack({TO});
    // The mount goes on the peer's side before the player confirms.
    mounts->with([](peer::PeerMountWorld& m) { m.horses.clear(); });
    w->onTransfer();
    ASSERT_TRUE(confirm()) << trace();
    std::vector<uint32_t> answered;
    ASSERT_TRUE(runUntil([&] {
        reborn->with([&](peer::PeerHeroRebornWorld& t) { answered = t.answered; });
        return !answered.empty();
    })) << trace();
    // The refusal's answer arrives; the mount and the window stay.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(protoOf(MOUNT), FROM);
    EXPECT_TRUE(Global::use<HeroRebornManager>().m_itemtransfercardWnd);
}

} // namespace
} // namespace kt
