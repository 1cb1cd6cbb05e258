// The drop-down of remembered accounts in the account window, on its shipped layout: the lines
// most recent first, the arrow that opens and closes it, and a tap on a line that puts the account
// and its password into the login panel.
#include "features/login/testing/ClientHarness.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class AccountListTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        useChannel(std::make_shared<PlatformBase>());
    }
    static void remember(const std::string& name, const std::string& password, int32_t lasttime) {
        AccountData d;
        d.account = name;
        d.password = password;
        d.lasttime = lasttime;
        d.uid = "9" + std::to_string(lasttime);
        LoginData::Instance().addAccountToHistoryData(d);
    }
    LoginRegistWnd* accountWindow() {
        boot();
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd || Global::use<LoginManager>().m_loginWnd; });
        if (!Global::use<LoginManager>().m_loginRegistWnd && Global::use<LoginManager>().m_loginWnd) {
            // The login window's account box opens the account window.
            runUntil([this] { return settled(); });
            EXPECT_TRUE(tap(Global::use<LoginManager>().m_loginWnd->gameObject()->findChild("main/accountnode")));
        }
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginRegistWnd.get();
    }
    static std::vector<AccountCell*> lines(LoginRegistWnd* w) {
        std::vector<AccountCell*> out;
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            if (auto* a = dynamic_cast<AccountCell*>(c); a && a->getIsReady()) {
                out.push_back(a);
            }
        }
        return out;
    }
};

TEST_F(AccountListTest, RememberedAccountsAreListedNewestFirstAndATapFillsTheLoginPanel) {
    remember("older", "pw-older", 100);
    remember("newer", "pw-newer", 200);
    remember("middle", "pw-middle", 150);
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->m_listPanel && w->m_listWdg && w->m_cellPrefabObj && w->m_grid && w->mBtnLoginDownList);
    EXPECT_TRUE(w->mBtnLoginDownList->activeSelf());
    EXPECT_FALSE(w->m_listPanel->activeSelf());
    EXPECT_FALSE(w->m_cellPrefabObj->activeSelf());

    // The arrow opens the drop-down on press down.
    ASSERT_TRUE(tap(w->mBtnLoginDownList.get()));
    EXPECT_TRUE(w->isGridShow);
    EXPECT_TRUE(w->m_listPanel->activeSelf());
    frames(2);
    auto ls = lines(w);
    ASSERT_EQ(ls.size(), 3u);
    std::vector<std::string> names;
    for (auto* c : ls) {
        ASSERT_TRUE(c->m_name && c->m_sp);
        names.push_back(c->m_name->text());
        EXPECT_EQ(std::get<std::string>(c->GetDataId()), c->m_data->account);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"newer", "middle", "older"}));

    // A tap on a name: the account and its password in the inputs, the drop-down closed.
    AccountCell* middle = ls[1];
    ASSERT_TRUE(tap(middle->m_name->gameObject()));
    EXPECT_EQ(w->mLoginAccountLabel->value(), "middle");
    EXPECT_EQ(w->mLoginPasswordLabel->value(), "pw-middle");
    EXPECT_FALSE(w->isGridShow);
    EXPECT_FALSE(w->m_listPanel->activeSelf());

    // Open again, a press released on the name input closes it.
    ASSERT_TRUE(tap(w->mBtnLoginDownList.get()));
    ASSERT_TRUE(w->isGridShow);
    ASSERT_TRUE(tap(w->m_Login->findChild("account/Editor")));
    EXPECT_FALSE(w->isGridShow);

    // Open again, a tap on the panel beside its fields closes it; the window stays, since the tap
    // stops at the panel and never reaches the backdrop behind it.
    ASSERT_TRUE(tap(w->mBtnLoginDownList.get()));
    ASSERT_TRUE(w->isGridShow);
    const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(cam);
    // Left of the captions, between the two fields.
    ASSERT_TRUE(tapThrough(w->m_Login.get(), testing::pixelOf(w->m_Login.get(), *cam, -250, 40)));
    EXPECT_FALSE(w->isGridShow);
    frames(2);
    EXPECT_EQ(Global::use<LoginManager>().m_loginRegistWnd.get(), w);
    EXPECT_TRUE(w->m_Login->activeInHierarchy());
}

TEST_F(AccountListTest, WithoutRememberedAccountsThereIsNoArrowAndNoList) {
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->mBtnLoginDownList && w->mLoginCloseBtn);
    EXPECT_FALSE(w->mBtnLoginDownList->activeSelf());
    EXPECT_FALSE(w->mLoginCloseBtn->activeSelf());
    EXPECT_FALSE(w->m_grid);
}

} // namespace
} // namespace kt
