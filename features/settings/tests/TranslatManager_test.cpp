// The translation service on a scripted web transport: the cache and its bound, the bound on
// requests in flight, callers waiting for the same text, the records' states and the refresh of
// the widget that shows them, the signed address, and the tip with its two buttons.
#include "features/settings/TranslatTips.h"
#include "features/settings/tests/TipsTestSupport.h"

#include "ui/tests/ShownParts.h"

#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/WndNameDefine.h"
#include "engine/WebRequest.h"
#include "features/login/login/LoginData.h"
#include "net/ServerGateMgr.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const char* PREFIX = "https://tr.test/translate/";
// The query changes with the text, the time and the sign, so scripted answers match on the path
// and leave the rest to the wildcard.
constexpr const char* ANY = "https://tr.test/translate/index*";

// A chat cell as the translation service sees it.
class FakeCell : public KetravoBehaviour, public TranslatDisplay {
public:
    std::string_view typeName() const override { return "FakeCell"; }
    TranslatTipsType translatWidgetType() const override { return kind; }
    std::shared_ptr<BaseTranslatVo> translatRecord() const override { return record; }
    // Each callback appends to seen, so a test can check both what the service called and in what
    // order. "mark" stands for a redraw of the state alone, "content" for a redraw of the text.
    void updateTranslatStatu() override { seen.push_back("mark"); }
    void updateContent() override { seen.push_back("content " + (record ? record->content : std::string())); }
    void cancelSelect(bool fromTip) override { seen.push_back(fromTip ? "deselect by tip" : "deselect"); }

    TranslatTipsType kind = TranslatTipsType::CHAT_CELL;
    // Tests swap this pointer while a request or a tip is open to act out a list cell that was
    // reused for another message.
    std::shared_ptr<BaseTranslatVo> record;
    std::vector<std::string> seen;
};

// Every record gets the same key "k", so where the service tells two records apart in these tests,
// it is not by that key.
std::shared_ptr<BaseTranslatVo> recordOf(const std::string& text, TranslatTipsType type = TranslatTipsType::CHAT_CELL) {
    auto r = std::make_shared<BaseTranslatVo>();
    r->initTranslat("k", text, type, 2);
    return r;
}

class TranslatTest : public testing::TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
        scheduler->gameObject()->AddComponent<WWWLoader>();
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().addValue("SETTING", TranslatManager::URL_SETTING, PREFIX);
        // The ampersand would split the query if the account went into the address unencoded.
        AccountData a;
        a.account = "ann&co";
        LoginData::Instance().setTmpAccount(a);
        LoginData::Instance().setCurAccount("ann&co");
        Global::install<TranslatManager>();
    }
    // Configuration, account and language are shared by the whole process and would leak into the
    // next test; one test switches the language to AR. The fake transport is removed last, so it
    // is still in place while the base class tears down.
    void TearDown() override {
        ConfigFileParser::Instance().clear();
        LoginData::reloadForTests();
        GameLanguageManager::resetForTests();
        TipsTest::TearDown();
        engine::WebRequests::setTransport(nullptr);
    }
    TranslatManager& tr() { return *Global::get<TranslatManager>(); }
    // The content is pasted into the JSON without escaping, so it must hold no quotes or
    // backslashes. A larger afterPolls keeps the request in flight long enough for a test to
    // change something meanwhile.
    void answer(const std::string& content, const std::string& result = "ok", int32_t afterPolls = 1) {
        web->respondText(ANY, R"({"result":")" + result + R"(","content":")" + content + R"("})", afterPolls);
    }
    // Each step is 100 milliseconds, so the default of 20 frames covers two seconds.
    void run(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            frame(100);
        }
    }
    FakeCell* cellShowing(const std::shared_ptr<BaseTranslatVo>& r) {
        auto* c = engine::GameObject::Create("cell", wndLayer())->AddComponent<FakeCell>();
        c->record = r;
        return c;
    }

    std::shared_ptr<engine::FakeWebTransport> web;
};

TEST_F(TranslatTest, ATranslationReplacesTheShownTextUntilTheOriginalIsAskedFor) {
    answer("hello");
    auto r = recordOf("hola");
    FakeCell* cell = cellShowing(r);
    tr().translat(r, cell);
    // The state changes within the call itself, before any frame is stepped. That is what lets the
    // second translat below see a running request and do nothing.
    EXPECT_EQ(r->p_transStatu, TranslatStatu::TRANSLATING);
    EXPECT_EQ(cell->seen, std::vector<std::string>{"mark"});
    tr().translat(r, cell); // already running: nothing
    run();
    ASSERT_EQ(web->requests().size(), 1u);
    // NULL_ is the idle state and follows success and failure alike. Whether a translation is
    // showing is told by p_isShowTranslated, and oriContent keeps the text needed to go back.
    EXPECT_EQ(r->p_transStatu, TranslatStatu::NULL_);
    EXPECT_TRUE(r->p_isShowTranslated);
    EXPECT_EQ(r->content, "hello");
    EXPECT_EQ(r->oriContent, "hola");
    EXPECT_EQ(cell->seen.back(), "content hello");

    tr().redoTranslat(r, cell);
    EXPECT_FALSE(r->p_isShowTranslated);
    EXPECT_EQ(r->content, "hola");
    EXPECT_EQ(cell->seen.back(), "content hola");

    // Cached for this language: shown at once, with no request.
    auto again = recordOf("hola");
    // The record is new, so the hit comes from the manager's cache and not from the record. No
    // frame is run before the check, because a cached text is delivered within the call.
    tr().translat(again, cellShowing(again));
    EXPECT_EQ(again->content, "hello");
    EXPECT_EQ(web->requests().size(), 1u);

    // Another interface language asks again.
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    auto other = recordOf("hola");
    tr().translat(other, cellShowing(other));
    EXPECT_EQ(other->p_transStatu, TranslatStatu::TRANSLATING);
    run();
    EXPECT_EQ(web->requests().size(), 2u);
}

TEST_F(TranslatTest, TheAddressIsSignedAndEveryValueEncoded) {
    answer("x");
    // The message is encoded byte by byte, letters included ("a" becomes %61), while the account
    // has just its special character replaced. The sign is made from the plain account and the
    // time, not from their encoded forms.
    const std::string url = TranslatManager::requestUrl(PREFIX, "a b&c", 7);
    const std::string time = std::to_string(TimeUtils::GetTime());
    EXPECT_EQ(url, std::string(PREFIX) + "index?account=ann%26co&target_language=" +
                       std::to_string(static_cast<int32_t>(GameLanguageManager::Instance().Lan())) +
                       "&source_message=%61%20%62%26%63&source_language=7&time=" + time +
                       "&sign=" + HttpUtils::make_sign({"ann&co", time}));
}

TEST_F(TranslatTest, FailuresLeaveTheTextAndEndTheRequest) {
    struct Case {
        const char* what;
        std::function<void(engine::FakeWebTransport&)> script;
    };
    // The cases cover a reply that says no, one without a result field, one that cannot be parsed
    // and a transport error. All must end the same way, and none may show the "no" that two of
    // them carry as content.
    const Case cases[] = {
        {"refused", [](engine::FakeWebTransport& w) { w.respondText(ANY, R"({"result":"fail","content":"no"})"); }},
        {"no result", [](engine::FakeWebTransport& w) { w.respondText(ANY, R"({"content":"no"})"); }},
        {"not JSON", [](engine::FakeWebTransport& w) { w.respondText(ANY, "<html>"); }},
        {"network error", [](engine::FakeWebTransport& w) { w.fail(ANY, "refused"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script(*web);
        // Each case has its own text, so no case can be answered by, or joined to, the request of
        // another.
        auto r = recordOf(std::string("text ") + c.what);
        FakeCell* cell = cellShowing(r);
        tr().translat(r, cell);
        run();
        EXPECT_EQ(r->p_transStatu, TranslatStatu::NULL_);
        EXPECT_FALSE(r->p_isShowTranslated);
        EXPECT_EQ(r->content, std::string("text ") + c.what);
        // The cell is marked twice, at the start and at the end, because the state has to be
        // redrawn when it returns to idle. No "content" call follows, as the text did not change.
        EXPECT_EQ(cell->seen.back(), "mark");
        EXPECT_EQ(tr().jobCount(), 0u);
        // A failure is not cached, so the same text can be asked for again.
        EXPECT_EQ(tr().cachedCount(), 0u);
    }
}

TEST_F(TranslatTest, EveryRecordWaitingForTheSameTextGetsTheAnswer) {
    // Three polls keep the first request in flight while the second record asks. The second one
    // joins that job instead of starting its own.
    answer("hi", "ok", 3);
    auto a = recordOf("salut");
    auto b = recordOf("salut");
    FakeCell* ca = cellShowing(a);
    FakeCell* cb = cellShowing(b);
    tr().translat(a, ca);
    tr().translat(b, cb);
    EXPECT_EQ(tr().jobCount(), 1u);
    run();
    EXPECT_EQ(web->requests().size(), 1u);
    for (const auto& r : {a, b}) {
        EXPECT_EQ(r->p_transStatu, TranslatStatu::NULL_);
        EXPECT_EQ(r->content, "hi");
    }
    EXPECT_EQ(cb->seen.back(), "content hi");
}

TEST_F(TranslatTest, ASeventhRequestFailsAtOnce) {
    // The requests never finish, so none of the six places becomes free during the test.
    web->hang(ANY);
    std::vector<std::shared_ptr<BaseTranslatVo>> records;
    for (int i = 0; i < 7; ++i) {
        records.push_back(recordOf("t" + std::to_string(i)));
        tr().translat(records.back(), cellShowing(records.back()));
    }
    EXPECT_EQ(tr().jobCount(), 6u);
    EXPECT_EQ(records[5]->p_transStatu, TranslatStatu::TRANSLATING);
    // The seventh record is refused, not queued: it is idle again as soon as the call returns, and
    // the frames run afterwards bring no seventh request.
    EXPECT_EQ(records[6]->p_transStatu, TranslatStatu::NULL_);
    run(3);
    EXPECT_EQ(web->requests().size(), 6u);
}

TEST_F(TranslatTest, TheCacheKeepsTwentyAndDropsTheOldest) {
    answer("done");
    for (int i = 0; i < 21; ++i) {
        bool ok = false;
        // This overload takes a text, a source language and a callback, with no record or widget.
        // The callback writes to a local of this pass, so run(3) has to see it through before the
        // pass ends.
        tr().translat("text " + std::to_string(i), 1, [&](bool s, const std::string&) { ok = s; });
        run(3);
        ASSERT_TRUE(ok) << i;
        frame(1000); // a later second for the next entry
    }
    // With 21 entries and room for 20, "text 0" is the one dropped. Stepping a second between
    // entries gives each a different time, so there is a single oldest one.
    EXPECT_EQ(tr().cachedCount(), 20u);
    EXPECT_FALSE(tr().getInitTranslat("text 0").first);
    EXPECT_TRUE(tr().getInitTranslat("text 1").first);
    EXPECT_TRUE(tr().getInitTranslat("text 20").first);
}

TEST_F(TranslatTest, AWidgetReusedMeanwhileIsLeftAloneButTheRecordGetsItsText) {
    answer("yes", "ok", 3);
    auto r = recordOf("si");
    FakeCell* cell = cellShowing(r);
    tr().translat(r, cell);
    // The cell now shows another record while the first is being translated. On the answer the
    // service compares the two, updates the record it was given and leaves the cell with just its
    // starting "mark".
    cell->record = recordOf("other");
    run();
    EXPECT_EQ(r->content, "yes");
    EXPECT_EQ(cell->seen, std::vector<std::string>{"mark"});
    // A widget of another kind than the record names is not refreshed either.
    auto mail = recordOf("correo", TranslatTipsType::MAIL_CONTENT);
    FakeCell* notMail = cellShowing(mail);
    tr().translat(mail, notMail);
    // The kind is compared before the first redraw, so not even the "mark" of a starting request
    // arrives.
    EXPECT_TRUE(notMail->seen.empty());
}

TEST_F(TranslatTest, WithoutAConfiguredServiceTranslationIsOff) {
    ConfigFileParser::Instance().clear();
    EXPECT_FALSE(TranslatManager::isOpen());
    auto r = recordOf("hej");
    tr().translat(r, cellShowing(r));
    run(3);
    EXPECT_TRUE(web->requests().empty());
    EXPECT_EQ(r->p_transStatu, TranslatStatu::NULL_);
    ConfigFileParser::Instance().addValue("SETTING", TranslatManager::URL_SETTING, PREFIX);
    // The setting is looked up on each call, so adding the address switches the service on without
    // a new manager.
    EXPECT_TRUE(TranslatManager::isOpen());
}

class TranslatTipTest : public TranslatTest {
protected:
    // The tip's buttons go to a point of the screen a little right of and above its middle, as a
    // cell on the screen hands it.
    TranslatTips* openTip(FakeCell* cell, engine::Vector3 place = {100, 20, 0}) {
        // The place is given in the layer's own coordinates and turned into a world position,
        // which is what the tip expects.
        const engine::Vector3 at = tipsLayer()->transform()->TransformPoint(place);
        // The cell is passed as its KetravoBehaviour base because the window's arguments carry
        // that type; FakeCell is known to this test alone.
        return dynamic_cast<TranslatTips*>(openWnd(
            WndNameDefine::TRANSLATE_TIPS, {TranslatTipsType::CHAT_CELL, static_cast<KetravoBehaviour*>(cell), at}));
    }
};

TEST_F(TranslatTipTest, TranslateThenShowTheOriginalFromTheTip) {
    answer("thanks");
    auto r = recordOf("danke");
    FakeCell* cell = cellShowing(r);
    TranslatTips* tip = openTip(cell);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->gameObject()->parent(), tipsLayer());
    EXPECT_EQ(tip->m_transLb->text(), "Translate");
    EXPECT_EQ(tip->m_copyLb->text(), "Copy");
    click(tip->m_transBtn.get());
    run();
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TRANSLATE_TIPS));
    ASSERT_FALSE(cell->seen.empty());
    EXPECT_EQ(cell->seen.back(), "content thanks");
    // The deselect is searched for anywhere in the list, so the test does not fix its order
    // relative to the redraws of the translation.
    EXPECT_NE(std::find(cell->seen.begin(), cell->seen.end(), "deselect by tip"), cell->seen.end());

    // A new tip reads the record again. The record now shows its translation, so the same button
    // offers the original and leads back through the restoring path instead of a request.
    tip = openTip(cell);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->m_transLb->text(), "Original");
    click(tip->m_transBtn.get());
    run(3);
    EXPECT_EQ(r->content, "danke");
}

TEST_F(TranslatTipTest, AReusedCellOnlyClosesTheTip) {
    FakeActivity* fake = AndroidBridge::fakeActivity();
    ASSERT_TRUE(fake);
    fake->clearCalls();
    auto r = recordOf("copy me");
    FakeCell* cell = cellShowing(r);
    TranslatTips* tip = openTip(cell);
    ASSERT_TRUE(tip);
    click(tip->m_copyBtn.get());
    run(3);
    ASSERT_EQ(fake->count("copyTextToClipboard"), 1u);

    tip = openTip(cell);
    ASSERT_TRUE(tip);
    // The record is swapped after the tip opened, so the tip still refers to the first message. A
    // click must then not copy the new message under the old tip; the count stays at 1.
    cell->record = recordOf("another message");
    // The first half of the test already deselected this cell, so the list is emptied to make any
    // new call stand out.
    cell->seen.clear();
    click(tip->m_copyBtn.get());
    run(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TRANSLATE_TIPS));
    EXPECT_EQ(fake->count("copyTextToClipboard"), 1u);
    EXPECT_TRUE(cell->seen.empty()); // not deselected, not translated
}

TEST_F(TranslatTipTest, APressBesideTheButtonsClosesTheTipAndDeselectsTheCell) {
    auto r = recordOf("hallo");
    FakeCell* cell = cellShowing(r);
    // The buttons stand up and to the right: the screen's middle is the tip's own.
    TranslatTips* tip = openTip(cell, {300, 200, 0});
    ASSERT_TRUE(tip);
    ASSERT_TRUE(fingerDown(tip->gameObject()));
    // The tip closes on the press itself, before the finger is lifted.
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TRANSLATE_TIPS));
    fingerUp();
    run(3);
    EXPECT_NE(std::find(cell->seen.begin(), cell->seen.end(), "deselect by tip"), cell->seen.end());
    EXPECT_EQ(r->content, "hallo");
}

// On a screen wider than the design the strips left and right of the design's width close the tip
// as the middle does: a press anywhere but on its buttons.
TEST_F(TranslatTipTest, OnAWideScreenAPressAnywhereBesideTheButtonsClosesTheTip) {
    const testing::WideScreen wide(rootGo);
    // The other tests run at a width of 1136, so more than 1300 leaves strips of over 82 on each
    // side for the points to fall on.
    ASSERT_GT(UIScreen::Instance().getScreenW(), 1300);
    auto r = recordOf("hallo");
    FakeCell* cell = cellShowing(r);
    int pressed = 0;
    for (engine::Vector2 at : testing::screenPoints()) {
        // Each press closes the tip, so every point needs a freshly opened one.
        TranslatTips* tip = openTip(cell, {300, 200, 0});
        ASSERT_TRUE(tip);
        // aim reports what a press at this point would hit without pressing. Points on the two
        // buttons are skipped, since a press there would translate or copy.
        engine::GameObject* hit = engine::ui::PlayerTap::aim(tip->gameObject(), at).hit;
        if (hit == tip->m_transBtn.get() || hit == tip->m_copyBtn.get()) {
            pw->hide(WndNameDefine::TRANSLATE_TIPS, {});
            run(3);
            continue;
        }
        engine::ui::PlayerTap finger(2);
        ASSERT_TRUE(finger.begin(tip->gameObject(), at)) << at.x << ", " << at.y << ": " << finger.missed();
        frame();
        // This is checked before the finger is lifted, so a tip that closes on release would fail
        // here.
        EXPECT_FALSE(pw->isOpen(WndNameDefine::TRANSLATE_TIPS)) << at.x << ", " << at.y;
        finger.end();
        run(3);
        ++pressed;
    }
    // Without this count the loop could pass while skipping nearly every point, for instance if a
    // button's touch area covered the screen.
    EXPECT_GT(pressed, 40) << "the buttons take only the points they lie on";
}

TEST_F(TranslatTipTest, TheArgumentsMayArriveBeforeTheLayout) {
    auto r = recordOf("early");
    FakeCell* cell = cellShowing(r);
    auto* go = engine::GameObject::Create("tip", tipsLayer());
    go->setBlank(true);
    // The node is inactive before the component is added, so its layout is not set up yet when
    // setData arrives. The arguments have to be kept and applied once the node is activated, which
    // the label text confirms.
    go->SetActive(false);
    auto* tip = go->AddComponent<TranslatTips>();
    tip->setData(TranslatTipsType::CHAT_CELL, cell, {0, 0, 0});
    EXPECT_FALSE(tip->getIsReady());
    go->SetActive(true);
    EXPECT_TRUE(tip->getIsReady());
    EXPECT_EQ(tip->m_transLb->text(), "Translate");
}

} // namespace
} // namespace kt
