// Role creation against the loopback peer when a lord's model cannot be built: the new account
// still reaches a usable create-role scene, whose loading overlay comes down with the failure
// logged, and the other lord is shown and chosen as usual.
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UIInput.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "tools/peer/LordAnswers.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class CreateRoleEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The shipped models but the male lord's (model 3), which then cannot be built.
        tables.feed(testing::shippedTableWithout("model_config", {"3"}));
        {
            std::lock_guard lock(world.mu);
            world.newUsersWithoutRole = true;
        }
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        lord.reset();
    }
    static CreateRoleWnd* wnd() { return Global::use<CreateRoleManager>().m_createRoleWnd.get(); }

    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(CreateRoleEndToEndTest, ALordWhoseModelCannotBeBuiltLeavesTheSceneUsableWithoutIt) {
    useShippedContent(); // the lords' models load from the package
    boot();
    ASSERT_TRUE(runUntil([&] { return wnd() && wnd()->m_input && wnd()->m_input->value() == "Aldric"; })) << trace();
    // Every load of the window is counted down, the failed model's and its effects' included.
    ASSERT_TRUE(runUntil([&] { return wnd()->m_loadNum == 0 && !Global::use<LoadingManager>().isInSceneLoading(); }))
        << "loads left " << wnd()->m_loadNum << "\n"
        << trace();
    EXPECT_NE(logText().find("role creation: the male lord's model 3 could not be built"), std::string::npos);
    EXPECT_FALSE(wnd()->m_model1);
    ASSERT_TRUE(wnd()->m_model2);
    EXPECT_TRUE(wnd()->m_model2->p_ModelNode());
    // Ready: the first choice is made (the male lord, whose side has nothing to show).
    EXPECT_EQ(wnd()->m_classType, CreateRoleWnd::MALE);

    // The female lord is chosen and shown as usual; the male side has nothing to show.
    wnd()->setChangeChoose(CreateRoleWnd::FEMALE, false);
    EXPECT_EQ(wnd()->m_curModel, wnd()->m_model2.get());
    wnd()->setChangeChoose(CreateRoleWnd::MALE, false);
    EXPECT_EQ(wnd()->m_curModel, nullptr);
}

} // namespace
} // namespace kt
