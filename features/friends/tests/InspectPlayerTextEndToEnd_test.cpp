// From the main city against the loopback peer: a role whose name, guild and league are written in
// label markup is inspected by id, and the inspection window shows each as its owner wrote it.
#include "features/items/inspection/CheckOtherManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/InspectionHarness.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace inspect_player_text_end_to_end_test {

constexpr int64_t OTHER = 880099;

class InspectPlayerTextEndToEndTest : public testing::InspectionHarness {
protected:
    void SetUp() override {
        InspectionHarness::SetUp();
        qz_net::inspect_role_base_s2c profile = testing::sameServerRole(OTHER, std::string(testing::MARKUP_NAME) + "R");
        profile.d_role.rolelevel = 20;
        profile.guildname = std::string(testing::MARKUP_NAME) + "G";
        profile.leaguename = std::string(testing::MARKUP_NAME) + "L";
        answerInspectionWith(profile);
    }
};

TEST_F(InspectPlayerTextEndToEndTest, TheInspectionWindowShowsAnotherRolesNamesAsWritten) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<CheckOtherManager>().send_inspect_role(OTHER, 0);
    // The window draws once its layout and the reply are both in.
    auto nameLabel = []() -> engine::ui::UILabel* {
        BaseWnd* w = Global::use<PopWindowManager>().getWndByname("CheckRoleWnd");
        engine::GameObject* go = w ? w->gameObject()->findChild("nameLb") : nullptr;
        return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return nameLabel() && !nameLabel()->text().empty(); })) << trace();
    engine::GameObject* root = Global::use<PopWindowManager>().getWndByname("CheckRoleWnd")->gameObject();
    EXPECT_TRUE(testing::showsLiterally(root, "nameLb", std::string(testing::MARKUP_NAME) + "R"));
    EXPECT_TRUE(testing::showsLiterally(root, "normal/guildLb", std::string(testing::MARKUP_NAME) + "G"));
}

} // namespace inspect_player_text_end_to_end_test
} // namespace kt
