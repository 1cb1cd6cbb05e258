// The invitation code: the check address with its percent-encoded code, the check service's
// answers read as a table, the code check against the peer's check service (nothing for "[]", the
// owner named in a confirmation for a known code, the not-found tip, nothing shown for a malformed
// body) with the checked code submitted on OK, the submit reward's icon and press tip, and the
// tiers' states.
#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/friends/FriendInventPanel.h"
#include "features/friends/tests/FriendTestSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MessageBox.h"
#include "tools/peer/FriendAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/text/PlayerText.h"

#include <gtest/gtest.h>

namespace kt {
namespace friend_invite_test {

using Kind = InviteCheckAnswer::Kind;

// The code's owner, with a name a player could write to restyle or hide it.
const std::string OWNER = std::string(testing::MARKUP_NAME) + "Owner";

// The configured address already has a query, so the code joins it with "&". In the second case a
// raw "&" or "#" would end the code early; encoded, "a b&code=x#/%" stays one value.
TEST(InviteCheck, TheCodeIsPercentEncodedAfterTheConfiguredAddress) {
    EXPECT_EQ(inviteCheckUrl("https://check.example/q?game=kt", "AB12"), "https://check.example/q?game=kt&code=AB12");
    EXPECT_EQ(inviteCheckUrl("http://h/q?g=1", "a b&code=x#/%"), "http://h/q?g=1&code=a%20b%26code%3Dx%23%2F%25");
}

// The cases separate an answer that says no from one that cannot be read. Any "result" other than
// "ok", even the number 0, means not found, while an object without "result" or an array with
// content is malformed. A numeric serverid of 12 is read as the text "12".
TEST(InviteCheck, AnswersAreReadByTheirShape) {
    struct Case {
        std::string body;
        Kind kind;
        std::string serverid, rolename;
    };
    const std::vector<Case> cases{
        {"[]", Kind::Nothing, "", ""},
        {R"({"result":"ok","serverid":12,"rolename":"Ann"})", Kind::Found, "12", "Ann"},
        // Kept as written: the dialog escapes them.
        {R"({"result":"ok","serverid":"s3","rolename":"[ff0000]Bo"})", Kind::Found, "s3", "[ff0000]Bo"},
        {R"({"result":"none"})", Kind::NotFound, "", ""},
        {R"({"result":0})", Kind::NotFound, "", ""},
        {R"({"serverid":1})", Kind::Malformed, "", ""},
        {"[1]", Kind::Malformed, "", ""},
        {"<html>", Kind::Malformed, "", ""},
        {"", Kind::Malformed, "", ""},
    };
    for (const auto& c : cases) {
        const InviteCheckAnswer a = readInviteCheckAnswer(c.body);
        EXPECT_EQ(a.kind, c.kind) << c.body;
        // Compared for every kind, so an answer that found nobody must also leave both strings
        // empty.
        EXPECT_EQ(a.serverid, c.serverid) << c.body;
        EXPECT_EQ(a.rolename, c.rolename) << c.body;
    }
}

// Feeds small tables and uses the shipped layouts for each test. The peer is not started in SetUp:
// tests that need the check service or a submit call startPeer themselves.
class FriendInviteTest : public testing::FriendTest {
protected:
    void SetUp() override {
        FriendTest::SetUp();
        // The gift ids are also the invite counts that the tier test measures against: 1, 3, 5 and
        // 10. The reward of type 4 and amount 100 is what the submit reward test looks for.
        tables.feed(R"({"friend_common_proto": {"1": {"reward_type": 4, "reward_num": 100}},
                        "friend_invite_gift_proto": {"1": {"giftIcon": "g1"}, "3": {}, "5": {}, "10": {}}})");
        useShippedLayouts();
    }
    void TearDown() override {
        // The session goes first, while the fixture it was wired into still stands.
        session.tearDown();
        FriendTest::TearDown();
    }
    // Makes a new panel on each call, not yet filled: the test calls setData once its data is in
    // place. Null when the layout cannot be loaded, hence the ASSERT_TRUE after each use.
    FriendInventPanel* panel() {
        engine::GameObject* go = loadShipped("Friend/FriendInventPanel");
        return go ? go->AddComponent<FriendInventPanel>() : nullptr;
    }
    engine::GameObject* loadShipped(const std::string& path) {
        AssetObject t = assets->objectFor("Prefabs/UI/" + path + ".prefab");
        return t.get() ? engine::Instantiate(t.get(), wndLayer()) : nullptr;
    }
    // Keeps running frames while it waits, so the client can take in answers that arrive in the
    // meantime.
    bool waitFor(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    void startPeer() {
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer([this](peer::GameServerPeer& p) {
            answers = std::make_unique<peer::FriendAnswers>(p);
            // The one known code holds a space and an "&", so the peer finds it only if the
            // encoding survives the whole trip.
            answers->with([](peer::PeerFriendWorld& w) { w.codes["K 9&x"] = {"s7", OWNER}; });
        }));
    }
    // Sets the input's value and calls the confirm handler directly, without a press on the
    // button.
    void confirm(FriendInventPanel* p, const std::string& code) {
        p->gameObject()->findChild("submit/input/inputField")->GetComponent<engine::ui::UIInput>()->setValue(code);
        p->onConfirm();
    }
    testing::PeerSession session;
    std::unique_ptr<peer::FriendAnswers> answers;
};

TEST_F(FriendInviteTest, TheCheckNamesTheOwnerAndOkSubmitsTheCheckedCode) {
    startPeer();
    FriendInventPanel* p = panel();
    ASSERT_TRUE(p);
    p->setData();
    confirm(p, "K 9&x");
    ASSERT_TRUE(waitFor([] { return Global::use<DialogManager>().commonDialog() != nullptr; }));
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box && box->data());
    // The name is expected in its escaped form, because the dialog's text is read as markup. The
    // next check then looks at the label itself, to see that the escaped name shows as written.
    EXPECT_EQ(box->data()->info, "Were you invited by " + PlayerText::literal(OWNER) + " of server s7?");
    EXPECT_TRUE(testing::showsLiterally(box->m_desLb.get(), OWNER)) << "the owner's name is not markup";
    answers->with([](peer::PeerFriendWorld& w) { EXPECT_EQ(w.checkedCodes, std::vector<std::string>{"K 9&x"}); });
    // The input changes before the confirmation: the checked code is the one submitted.
    p->gameObject()->findChild("submit/input/inputField")->GetComponent<engine::ui::UIInput>()->setValue("other");
    // The left button is the dialog's OK; the submit starts here, not with the check.
    box->onLeft();
    ASSERT_TRUE(waitFor([this] { return friends().getIsSubmit(); }));
    answers->with([](peer::PeerFriendWorld& w) { EXPECT_EQ(w.submitted, std::vector<std::string>{"K 9&x"}); });
    // Called directly to redraw the panel from the submitted state: the input goes and the
    // inviter's name takes its place.
    p->onInPutInviteBack();
    EXPECT_FALSE(p->gameObject()->findChild("submit/input")->activeSelf());
    EXPECT_TRUE(testing::showsLiterally(p->gameObject(), "submit/done/nameLb", OWNER)) << "the inviter as written";
}

TEST_F(FriendInviteTest, EmptyUnknownAndMalformedAnswersShowNothingOrTheNotFoundTip) {
    startPeer();
    FriendInventPanel* p = panel();
    ASSERT_TRUE(p);
    p->setData();
    struct Case {
        peer::PeerFriendWorld::CheckMode mode;
        std::string code;
        bool notFoundTip;
    };
    // The first and last cases send the known code, so their outcome comes from the peer's mode
    // and not from the code.
    const std::vector<Case> cases{
        {peer::PeerFriendWorld::CheckMode::Empty, "K 9&x", false},
        {peer::PeerFriendWorld::CheckMode::Answer, "NOPE", true},
        {peer::PeerFriendWorld::CheckMode::Malformed, "K 9&x", false},
    };
    // A running total, because the peer's list of checked codes is not cleared between cases: the
    // third case waits for a size of 3.
    size_t asked = 0;
    for (const auto& c : cases) {
        // Cleared for each case, or the tip from "NOPE" would still be found in the malformed case
        // after it.
        Global::use<FlyWordManager>().m_tipsList.clear();
        answers->with([&](peer::PeerFriendWorld& w) { w.checkMode = c.mode; });
        confirm(p, c.code);
        ++asked;
        ASSERT_TRUE(waitFor([&] {
            size_t n = 0;
            answers->with([&](peer::PeerFriendWorld& w) { n = w.checkedCodes.size(); });
            // The peer having seen the code is not enough, as its answer may still be on the way;
            // the loader must be idle too.
            return n == asked && WWWLoader::Instance()->inFlight() == 0;
        }));
        // One more frame lets a handled answer show its tip or dialog before the checks that
        // nothing appeared.
        frame();
        EXPECT_EQ(tipShown("No player has that invite code."), c.notFoundTip) << c.code;
        EXPECT_EQ(Global::use<DialogManager>().commonDialog(), nullptr) << c.code;
    }
    answers->with([](peer::PeerFriendWorld& w) { EXPECT_TRUE(w.submitted.empty()); });
}

TEST_F(FriendInviteTest, AnEmptyCodeIsNotChecked) {
    FriendInventPanel* p = panel();
    ASSERT_TRUE(p);
    p->setData();
    // The input is not an empty string but markup with no text inside, and it must count as no
    // code. No peer runs in this test.
    confirm(p, "[b][/b]");
    EXPECT_TRUE(tipShown("Enter an invite code first."));
}

TEST_F(FriendInviteTest, TheSubmitRewardShowsItsResourceIconWithItsPressTip) {
    FriendInventPanel* p = panel();
    ASSERT_TRUE(p);
    p->setData();
    engine::GameObject* icon = p->gameObject()->findChild("submit/rewardIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<engine::ui::UISprite>()->spriteName(), ResourceTypeDefine::getRespath(4));
    auto* tip = icon->GetComponent<BaseResTips>();
    ASSERT_TRUE(tip);
    // The same reward type that chose the icon, so icon and tip speak of one resource.
    EXPECT_EQ(tip->m_protoId, 4);
    EXPECT_EQ(tip->m_posydis, 80);
    EXPECT_EQ(p->gameObject()->findChild("submit/rewardNumLb")->GetComponent<engine::ui::UILabel>()->text(), "100");
}

TEST_F(FriendInviteTest, TiersAreTakenCanBeTakenOrBelowTheCount) {
    qz_net::friend_invite_init_s2c init;
    // With 5 invites and tier 1 received, 3 and 5 can be taken, since a count equal to the tier is
    // enough, and 10 is out of reach. Tier 1 is within the count as well, so having been taken
    // comes first.
    init.invite_count = 5;
    init.received_ids = {1};
    receive(init);
    FriendInventPanel* p = panel();
    ASSERT_TRUE(p);
    p->setData();
    // The order is numeric: the table's keys are text, and sorted as text "10" would stand before
    // "3".
    ASSERT_EQ(p->tiers(), (std::vector<int32_t>{1, 3, 5, 10}));
    using S = FriendInventPanel::TierState;
    const std::vector<S> states{S::Taken, S::CanTake, S::CanTake, S::BelowCount};
    for (size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(FriendInventPanel::tierState(p->tiers()[i]), states[i]) << i;
        engine::GameObject* tier = p->gameObject()->findChild("rewards/tier" + std::to_string(i));
        ASSERT_TRUE(tier) << i;
        // The button and the taken mark belong to different states, so a tier below the count
        // shows neither.
        EXPECT_EQ(tier->findChild("getBtn")->activeSelf(), states[i] == S::CanTake) << i;
        EXPECT_EQ(tier->findChild("takenSp")->activeSelf(), states[i] == S::Taken) << i;
        auto* cell = tier->GetComponent<FriendInventRewardCell>();
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->getProtoData(), p->tiers()[i]);
    }
    // A tier taken redraws that tier only.
    friends().data().p_received_ids.push_back(3);
    // The held data changes first, because the redraw reads the tier's state from it. Nodes are
    // numbered by place and not by id, so tier 3 is "tier1".
    p->onInviteRewardChange(3);
    EXPECT_TRUE(p->gameObject()->findChild("rewards/tier1/takenSp")->activeSelf());
    EXPECT_FALSE(p->gameObject()->findChild("rewards/tier1/getBtn")->activeSelf());
    // Tier 10 against 5 invites: the player gets the tip.
    p->onTake(10);
    EXPECT_TRUE(tipShown("You have not invited enough friends yet."));
    p->onInviteRewardChange(99); // no such tier: nothing happens
}

} // namespace friend_invite_test
} // namespace kt
