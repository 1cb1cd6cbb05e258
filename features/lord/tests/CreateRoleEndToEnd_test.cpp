// A new account's role creation against the loopback peer on the package's own content. As a player
// makes it: the login road's empty role list opens the create-role scene, where the player taps the
// female lord, turns her with a drag across the scene, and taps create; the server creates the role
// the player chose and named, and the client joins with it. And when a lord's model cannot be
// built: the scene is still usable, its loading overlay comes down with the failure logged, and the
// other lord is shown and chosen as usual.
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "tools/peer/LordAnswers.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kt {
namespace {

// A new account with no role, the lords' answers on the peer.
class NewAccountRoleTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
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
    static CreateRoleWnd* wnd() {
        return Global::get<CreateRoleManager>() ? Global::use<CreateRoleManager>().m_createRoleWnd.get() : nullptr;
    }
    static float turn(World::BaseModel* model) {
        return model && model->p_Node() ? model->p_Node()->transform()->localEulerAngles().y : NAN;
    }

    std::unique_ptr<peer::LordAnswers> lord;
};

using RoleCreationTapsTest = NewAccountRoleTest;

class CreateRoleEndToEndTest : public NewAccountRoleTest {
protected:
    void SetUp() override {
        NewAccountRoleTest::SetUp();
        // The shipped models but the male lord's (model 3), which then cannot be built.
        tables.feed(testing::shippedTableWithout("model_config", {"3"}));
    }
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

TEST_F(RoleCreationTapsTest, ThePlayerChoosesTurnsAndCreatesTheFemaleLord) {
    useShippedContent(); // the lords' models and the scene's layout as they ship
    boot();
    ASSERT_TRUE(runUntil([&] { return wnd() && wnd()->m_input && wnd()->m_input->value() == "Aldric"; })) << trace();
    ASSERT_TRUE(runUntil([&] { return wnd()->m_loadNum == 0 && !Global::use<LoadingManager>().isInSceneLoading(); }))
        << trace();
    CreateRoleWnd* w = wnd();
    ASSERT_EQ(w->m_classType, CreateRoleWnd::MALE);

    ASSERT_TRUE(tap(w->m_femaleBtn->gameObject()));
    EXPECT_EQ(w->m_classType, CreateRoleWnd::FEMALE);
    ASSERT_TRUE(w->m_model2);
    EXPECT_EQ(w->m_curModel, w->m_model2.get());
    EXPECT_FALSE(w->m_femaleBtn->isEnabled()) << "the chosen lord's button rests";
    // The choice asks the server for a name that fits her; a player waits for it in the field.
    ASSERT_TRUE(runUntil([&] { return w->m_input->value() == "Brenna"; })) << trace();

    // A finger drawn leftwards across the scene turns the shown lord.
    engine::GameObject* touch = w->gameObject()->findChild("Bottom/touchArea");
    ASSERT_TRUE(touch);
    const float before = turn(w->m_curModel);
    ASSERT_FALSE(std::isnan(before));
    ASSERT_TRUE(drag(touch, {-120, 0}));
    EXPECT_GT(std::fabs(turn(w->m_curModel) - before), 1.0f) << "the lord turned under the drag";

    ASSERT_TRUE(tap(w->m_createBtn->gameObject()));
    ASSERT_TRUE(runUntil([&] {
        std::lock_guard lock(world.mu);
        return !world.joinedRoles.empty();
    })) << trace();
    // The client goes on into the world with the new role.
    ASSERT_TRUE(runUntil([&] { return loggedIn() && settled(); })) << trace();
    EXPECT_FALSE(wndOpen("CreateRole"));
    peer::PeerLordWorld seen;
    lord->with([&](peer::PeerLordWorld& l) { seen = l; });
    EXPECT_EQ(seen.createdNames, std::vector<std::string>{"Brenna"});
    EXPECT_EQ(seen.createdClasses, std::vector<int32_t>{CreateRoleWnd::FEMALE});
    for (const char* level : {"[WARNING]", "[ERROR]"}) {
        EXPECT_EQ(logText().find(level), std::string::npos) << logText();
    }
}

} // namespace
} // namespace kt
