// The create-role window: choosing a lord, the proposed names, a refused creation.
#include "features/lord/tests/LordTestSupport.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "protocol/role_client_state.h"
#include "protocol/role_stamina.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Supplies the two lord descriptions that the window shows beside the choice.
class CreateRoleTest : public testing::LordTest {
protected:
    void SetUp() override {
        LordTest::SetUp();
        tables.feed(R"({"lord_hero_proto": {"1": {"des": "The warden"}, "2": {"des": "The seer"}}})");
    }
    CreateRoleWnd* open() { return dynamic_cast<CreateRoleWnd*>(openWnd("CreateRole")); }
    static std::string sprite(engine::ui::UIButton* btn) {
        auto* sp = btn ? btn->gameObject()->findChild("sp")->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->spriteName() : "<none>";
    }
};

// The chosen lord's button is disabled and takes its _xz sprite, while the other is enabled with
// its _ct sprite. Both are checked, since a switch has to update the two together.
TEST_F(CreateRoleTest, ChoosingALordSwapsTheButtonsAndTheDescription) {
    CreateRoleWnd* wnd = open();
    ASSERT_TRUE(wnd);
    wnd->setChangeChoose(CreateRoleWnd::FEMALE, false);
    EXPECT_EQ(wnd->m_classType, CreateRoleWnd::FEMALE);
    EXPECT_EQ(wnd->m_step, -1);
    EXPECT_FALSE(wnd->m_femaleBtn->isEnabled());
    EXPECT_TRUE(wnd->m_maleBtn->isEnabled());
    EXPECT_EQ(sprite(wnd->m_femaleBtn.get()), "cj_nvjuese_xz");
    EXPECT_EQ(sprite(wnd->m_maleBtn.get()), "cj_nanjuese_ct");
    EXPECT_EQ(wnd->m_detailLb->text(), "The seer");
    // A name proposed for the male lord still fills the field after the switch.
    qz_net::random_create_role_s2c name;
    name.classtype = CreateRoleWnd::MALE;
    name.name = "Aldric";
    receive(name);
    EXPECT_EQ(wnd->m_input->value(), "Aldric");
}

TEST_F(CreateRoleTest, ARefusedCreationKeepsTheWindowAndTheName) {
    CreateRoleWnd* wnd = open();
    ASSERT_TRUE(wnd);
    // Typed in before the refusal arrives, so the last checks can tell a kept name from a cleared
    // or replaced one.
    wnd->m_input->setValue("Taken");
    qz_net::create_role_failed_s2c refused;
    refused.err_no = 10101;
    receive(refused);
    EXPECT_TRUE(pw->isOpen("CreateRole"));
    EXPECT_EQ(wnd->m_input->value(), "Taken");
    // Calling back() on an empty list is undefined, so the test has to stop here if no tip was
    // shown.
    ASSERT_FALSE(Global::use<FlyWordManager>().m_tipsList.empty());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "This unit has fallen.");
}

// A role's name was chosen by its player: its head shows it as written, with its level.
TEST_F(CreateRoleTest, ARolesHeadShowsItsNameAsWritten) {
    // A head built by hand with the children the cell works on. They are created before the cell
    // is added, so they exist whenever it looks them up.
    engine::GameObject* head = engine::GameObject::Create("head");
    engine::GameObject::Create("selected", head);
    engine::GameObject::Create("createDesc", head);
    engine::GameObject::Create("Label", head)->AddComponent<engine::ui::UILabel>();
    auto* cell = head->AddComponent<SelectHeadCell>();
    auto vo = std::make_shared<RoleSelectVo>();
    vo->roleName = std::string(testing::MARKUP_NAME);
    vo->roleLevel = 7;
    cell->setRoleVo(vo);
    // The markup in the name must appear as plain characters, followed by the level suffix built
    // from roleLevel 7.
    EXPECT_TRUE(testing::showsLiterally(cell->labelName.get(), std::string(testing::MARKUP_NAME) + ".Lv7"));
}

} // namespace
} // namespace kt
