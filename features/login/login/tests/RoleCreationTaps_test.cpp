// A new account's role creation as a player makes it, against the loopback peer on the package's
// own content: the login road's empty role list opens the create-role scene, where the player taps
// the female lord, turns her with a drag across the scene, and taps create; the server creates the
// role the player chose and named, and the client joins with it.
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

class RoleCreationTapsTest : public testing::ClientHarness {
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
    EXPECT_EQ(seen.createdNames, std::vector<std::string>{"Aldric"});
    EXPECT_EQ(seen.createdClasses, std::vector<int32_t>{CreateRoleWnd::FEMALE});
    for (const char* level : {"[WARNING]", "[ERROR]"}) {
        EXPECT_EQ(logText().find(level), std::string::npos) << logText();
    }
}

} // namespace
} // namespace kt
