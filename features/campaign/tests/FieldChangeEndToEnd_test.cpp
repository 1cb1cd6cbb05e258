// From a field shown on the package's content, a change to a field the tables cannot show (no
// out_scene_proto row, or a tower's row, which the tower shows) is refused before anything of the
// field shown is taken down: its outposts' models and plates, its boxes, the field's id and its
// screen stay as they were, and no scene load starts.
#include "defs/UIDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace field_change_end_to_end_test {
namespace {

constexpr int32_t FIELD = 2; // a shipped main field, on map 12001
constexpr int32_t FIELD_MODE = UIDefine::UITYPE_WNDUI_FILED;

class FieldChangeEndToEndTest : public testing::ClientHarness {
protected:
    FiledManager& field() { return Global::use<FiledManager>(); }
    bool settled() {
        return !Global::use<LoadingManager>().isInSceneLoading() && !Global::use<SceneManager>().isLoading();
    }
    // What the player sees of the field shown.
    struct Shown {
        int32_t fieldId;
        int32_t mode;
        int32_t scene;
        std::vector<World::BaseModelPtr> models;
        size_t plates;
        size_t boxes;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() {
        Shown s{field().FieldId(),
                Global::use<UICenterManager>().mainMode(),
                Global::use<SceneManager>().SceneId(),
                {},
                Global::use<HeadManager>().getAllhead().size(),
                0};
        for (const auto& vo : field().aoiList()) {
            s.models.push_back(vo->p_model);
        }
        for (const auto& box : field().data().m_boxData) {
            s.boxes += box->p_model ? 1 : 0;
        }
        return s;
    }
};

TEST_F(FieldChangeEndToEndTest, AChangeToAFieldTheTablesCannotShowLeavesTheFieldAsItWas) {
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    field().showField(FIELD, 0);
    ASSERT_TRUE(runUntil([&] {
        return field().FieldId() == FIELD && !field().isLoading() &&
               Global::use<UICenterManager>().mainMode() == FIELD_MODE && FieldUI::current() && settled();
    })) << trace();
    // Every model of the field built, so that what is shown no longer changes by itself.
    ASSERT_TRUE(runUntil([&] {
        for (const auto& vo : field().aoiList()) {
            if (!vo->p_model || vo->p_loading) {
                return false;
            }
        }
        return !field().aoiList().empty();
    })) << trace();
    frames(10);
    const Shown before = shown();
    ASSERT_GT(before.plates, 0u);

    struct Case {
        int32_t fieldId;
        const char* logged;
    };
    for (const Case& c : {Case{9999, "out_scene_proto has no row 9999"},
                          Case{801, "campaign: field 801 is a tower row; the tower shows it"}}) {
        SCOPED_TRACE(c.fieldId);
        const size_t mark = logText().size();
        field().showField(c.fieldId, 0);
        EXPECT_FALSE(field().isLoading());
        EXPECT_FALSE(Global::use<SceneManager>().isLoading());
        frames(10);
        EXPECT_TRUE(shown() == before);
        EXPECT_EQ(field().getLastFieldSceneId(), 0) << "the field was never left";
        EXPECT_TRUE(FieldUI::current());
        for (const auto& vo : field().aoiList()) {
            ASSERT_TRUE(vo->p_model);
            EXPECT_FALSE(vo->p_model->IsDestroyed);
            EXPECT_TRUE(vo->p_head);
        }
        EXPECT_NE(logText().find(c.logged, mark), std::string::npos) << logText().substr(mark);
    }
}

} // namespace
} // namespace field_change_end_to_end_test
} // namespace kt
