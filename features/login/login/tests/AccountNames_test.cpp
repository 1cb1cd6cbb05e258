// An account is shown as the player named it: a remembered account whose name holds the labels'
// markup keeps its brackets on the login window and in the account window's list of remembered
// accounts, on the shipped layouts, with no colour change and nothing hidden.
#include "features/login/testing/ClientHarness.h"

#include "engine/ui/UIEventListener.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;
using testing::MARKUP_NAME;
using testing::showsLiterally;

class AccountNamesTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useChannel(std::make_shared<PlatformBase>()); // the account centre's channel
        useShippedContent();
    }
};

TEST_F(AccountNamesTest, AnAccountNamedWithMarkupIsShownAsWrittenOnTheLoginWindowAndInTheList) {
    AccountData d;
    d.account = std::string(MARKUP_NAME);
    d.password = "secret77";
    d.uid = "31001";
    LoginData::Instance().addAccountToHistoryData(d);
    LoginData::Instance().setCurAccount(d.account);
    boot();
    LoginManager& login = Global::use<LoginManager>();
    ASSERT_TRUE(runUntil([&] { return login.m_loginWnd.get() != nullptr; })) << trace();
    LoginWnd* w = login.m_loginWnd.get();
    ASSERT_TRUE(w->accountLb && w->accountBtn);
    EXPECT_TRUE(w->accountLb->gameObject()->activeSelf());
    EXPECT_TRUE(showsLiterally(w->accountLb.get(), MARKUP_NAME));

    // The account box leads to the account window, whose drop-down lists the account.
    tap(w->accountBtn.get());
    ASSERT_TRUE(runUntil([&] { return login.m_loginRegistWnd.get() != nullptr; })) << trace();
    LoginRegistWnd* a = login.m_loginRegistWnd.get();
    ASSERT_TRUE(a->mBtnLoginDownList && a->m_grid);
    ASSERT_TRUE(tap(a->mBtnLoginDownList.get()));
    frames(2);
    std::vector<AccountCell*> lines;
    for (QVBaseCell* c : a->m_grid->GetAllCells()) {
        if (auto* line = dynamic_cast<AccountCell*>(c); line && line->getIsReady()) {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(showsLiterally(lines[0]->m_name.get(), MARKUP_NAME));
}

} // namespace
} // namespace kt
