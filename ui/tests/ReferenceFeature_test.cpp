// The shape every feature follows, shown whole on one small made-up feature: a notice board that
// the server switches on and off. It is not part of the game; it is the example to copy.
//
//   NoticeBoardDefine    the feature's constants
//   NoticeBoardVo        its data record, filled from a message in one function
//   NoticeBoardServices  what it needs of a feature built after it (an upward call)
//   NoticeBoardManager   owns the data, subscribes to its messages, raises its event, refreshes
//                        the window it holds open
//   NoticeBoardWnd       its window: listens to the event, shows the data, checks its arguments
//   registerFeature      the feature's set-up entry: what it brings, declared in a few typed lines
//
// In the product the entry lives in features/<name>/Feature.{h,cpp} as
// kt::features::<name>::registerFeature, the feature's folder joins the one list in
// features/CMakeLists.txt (the launcher calls the entries in that order), and the manager has a
// field in core/GlobalFields.inc, declared with `setup.manager<NoticeBoardManager>()`; a made-up
// feature has no field there, so this one makes its manager itself.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/FeatureSetup.h"
#include "core/Services.h"
#include "engine/Signal.h"
#include "net/NetMsgDispatch.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/WindowRegistration.h"

#include "protocol/registration_gift.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kt {
namespace {

struct NoticeBoardDefine {
    // A window name the content has layouts for; a real feature adds its own to the constants.
    static constexpr const char* WND = "ExplainTip";
    static constexpr auto CHANGED = EventCenterType::ITEM_UPDATE;
};

struct NoticeBoardVo {
    bool open = false;
    int32_t changes = 0;

    // Fills from the message, or leaves the record as it was and says why.
    Status fill(const qz_net::register_gift_init_s2c& m) {
        if (m.gift_tag > 1) {
            return fail(ErrorKind::Range, "notice board tag " + std::to_string(m.gift_tag));
        }
        open = m.gift_tag == 1;
        ++changes;
        return {};
    }
};

// Filled at set-up by the feature that owns the charge windows, built later.
struct NoticeBoardServices {
    Hook<void(int32_t chargeId)> openCharge;
};

class NoticeBoardWnd;

class NoticeBoardManager : public BaseManager<NoticeBoardManager> {
public:
    // Subscriptions live in one group: they end with the manager (a restart drops it).
    void setUp() { m_subs += QZNetLib::NetMsgDispatch::Instance()->on(this, &NoticeBoardManager::onInit); }

    void onInit(const qz_net::register_gift_init_s2c& m) {
        // Data first, then the event, then the window this manager holds open.
        if (Status filled = m_data.fill(m); !filled) {
            LoggerHelper::ErrorF("notice board: {}", filled.error().message);
            return;
        }
        EventCenterManager::Instance()->disPatch(NoticeBoardDefine::CHANGED, {m_data.open});
    }
    void buy(int32_t chargeId) {
        Services<NoticeBoardServices>::call("charge window", &NoticeBoardServices::openCharge, chargeId);
    }

    const NoticeBoardVo& data() const { return m_data; }
    engine::Ref<NoticeBoardWnd> m_wnd;

private:
    NoticeBoardVo m_data;
    engine::Connections m_subs;
};

class NoticeBoardWnd : public NewBaseWnd {
public:
    // Open arguments: the title (string).
    void setData(const Args& list) override {
        if (!argIs<std::string>(list, 0)) {
            LoggerHelper::Error("NoticeBoardWnd: open it with a title");
            return;
        }
        title = argAt<std::string>(list, 0, "");
        m_subs += EventCenterManager::Instance()->connect(NoticeBoardDefine::CHANGED,
                                                          [this](const Args& a) { shown = argAt<bool>(a, 0, false); });
    }

    std::string title;
    bool shown = false;

private:
    engine::Connections m_subs; // cut when the window goes, so no event reaches a closed window
};

void registerFeature(FeatureSetup& setup) {
    // Windows join each start's window manager.
    setup.windows([] {
        WindowCalls<NoticeBoardWnd> calls;
        calls.opened = [](NoticeBoardWnd& w, const Args& list) { w.setData(list); };
        registerWindow<NoticeBoardWnd>(NoticeBoardDefine::WND, WindowLayer::Wnd, &NoticeBoardManager::m_wnd, calls);
    });
    setup.onGameStart([](bool) { NoticeBoardManager::Instance()->setUp(); });
}

// What the launcher's set-up does with an entry: start steps run at every game start.
class StartNowSetup final : public FeatureSetup {
public:
    void managerField(GlobalField, std::function<void()> make) override { make(); }
    void onGameStart(std::function<void(bool)> step) override { step(false); }
};

class ReferenceFeatureTest : public testing::WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        StartNowSetup setup;
        registerFeature(setup);
    }
    void TearDown() override {
        Services<NoticeBoardServices>::reset();
        // Each test starts like a fresh session: the managers it made are dropped.
        NoticeBoardManager::dropInstance();
        QZNetLib::NetMsgDispatch::dropInstance();
        WndTest::TearDown();
    }
    void receive(uint8_t tag) {
        QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(qz_net::register_gift_init_s2c(tag));
    }
    NoticeBoardManager& mgr() { return *NoticeBoardManager::Instance(); }
};

TEST_F(ReferenceFeatureTest, AMessageChangesTheDataAndTheOpenWindowHearsOfIt) {
    pw->open(NoticeBoardDefine::WND, {std::string("Notices")});
    for (int i = 0; i < 10 && !mgr().m_wnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_wnd);
    EXPECT_EQ(mgr().m_wnd->title, "Notices");

    receive(1);
    EXPECT_TRUE(mgr().data().open);
    EXPECT_TRUE(mgr().m_wnd->shown);

    receive(7); // refused: the record stays as it was
    EXPECT_TRUE(mgr().data().open);
    EXPECT_EQ(mgr().data().changes, 1);
    EXPECT_NE(logText().find("notice board tag 7"), std::string::npos);

    pw->hide(NoticeBoardDefine::WND, {});
    frames(3);
    EXPECT_FALSE(mgr().m_wnd);
    receive(0); // the closed window's subscription is gone with it
    EXPECT_FALSE(mgr().data().open);
}

TEST_F(ReferenceFeatureTest, AnUpwardCallWaitsForItsServiceAndTheRestartEndsTheSubscriptions) {
    mgr().buy(3); // nothing installed yet: logged once, nothing happens
    std::vector<int32_t> opened;
    Services<NoticeBoardServices>::get().openCharge = [&](int32_t id) { opened.push_back(id); };
    mgr().buy(4);
    EXPECT_EQ(opened, std::vector<int32_t>{4});
    EXPECT_NE(logText().find("unanswered: kt::(anonymous namespace)::NoticeBoardServices::openCharge (charge window)"),
              std::string::npos)
        << logText();

    auto dispatch = QZNetLib::NetMsgDispatch::Instance();
    const uint32_t id = qz_net::register_gift_init_s2c::MSG_ID;
    EXPECT_EQ(dispatch->handlerCount(id), 1u);
    // What a restart does: every manager cleaned and the list dropped, so the manager goes and its
    // subscriptions with it.
    for (auto& m : *Global::m_managerList) {
        m->doClean();
    }
    Global::m_managerList.reset();
    EXPECT_EQ(dispatch->handlerCount(id), 0u);
}

} // namespace
} // namespace kt
