// From the main city against the loopback peer: a mail with an attachment arrives while the
// player plays, lights the mail dot, and is read in the mailbox window (the peer records the read
// mark); its take button gets the attachment into the bag, which the peer pushes, and the mail
// keeps listing its attachment until it is deleted. The tutorial finds the mail by its kind.
#include "engine/ui/UIEventListener.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemManager.h"
#include "features/mail/MailManager.h"
#include "features/mail/MailWnd.h"
#include "features/player/TipSources.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/MailAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace mail_end_to_end_test {

constexpr int64_t MAIL_ID = 90001;
constexpr int32_t ITEM = 300044;

class MailEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"map_proto": {"10002": {"music": "city.mp3", "maptype": 1}}})");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        mail = std::make_unique<peer::MailAnswers>(*peer, &world, items.get());
    }
    void TearDown() override {
        ClientHarness::TearDown();
        mail.reset();
        items.reset();
    }
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::MailAnswers> mail;
};

TEST_F(MailEndToEndTest, AMailArrivesIsReadAndItsAttachmentReachesTheBag) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    MailManager& mgr = Global::use<MailManager>();
    EXPECT_FALSE(mgr.getTipVisible());

    qz_net::mi m;
    m.mailid = MAIL_ID;
    m.type = 1;
    m.detail_type = 1004;
    m.title = "Supplies";
    m.content = "For you";
    m.send_time = 1700000000;
    m.systemitems = {qz_net::rw(ITEM, 3)};
    mail->deliver(m);
    ASSERT_TRUE(runUntil([&] { return mgr.getTipVisible(); })) << trace();

    Global::use<PopWindowManager>().open(MailManager::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    MailWnd& wnd = *mgr.m_wnd;
    ASSERT_EQ(wnd.rows().size(), 1u);
    // The tutorial asks for the mail by its kind, and points at its row.
    EXPECT_TRUE(GuideHooks::get().hasMailOfDetailType(1004));
    ASSERT_TRUE(wnd.rowObject(0));
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::EMAIL_TYPE, "1004"), wnd.rowObject(0)->findChild("selectBtn"));
    // The mail's row selects it.
    engine::GameObject* select = wnd.rowObject(0)->findChild("selectBtn");
    ASSERT_TRUE(select);
    engine::ui::UIEventListener::get(select)->onClick(select);
    ASSERT_TRUE(wnd.selected());
    EXPECT_FALSE(mgr.getTipVisible());
    ASSERT_TRUE(runUntil([&] {
        bool read = false;
        mail->with([&](peer::PeerMailWorld& w) { read = w.reads == std::vector<int64_t>{MAIL_ID}; });
        return read;
    })) << trace();

    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    wnd.onClickGet();
    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 3; })) << trace();
    EXPECT_TRUE(mgr.getMailHaveRewardByType(1));
    std::vector<int64_t> taken;
    mail->with([&](peer::PeerMailWorld& w) { taken = w.taken; });
    EXPECT_EQ(taken, std::vector<int64_t>{MAIL_ID});
}

} // namespace mail_end_to_end_test
} // namespace kt
