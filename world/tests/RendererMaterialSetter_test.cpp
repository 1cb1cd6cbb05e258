// Material jobs on a built battle model: the job stack and its keys, expiry, the death fade that
// blocks newer jobs and whose end may destroy the model's owner.
#include "world/tests/WorldTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using S = RendererMaterialSetter;
using ::testing::ElementsAre;

class MaterialJobTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        model = build(1001, World::BaseModel::ModelType::BATTLE);
        ASSERT_TRUE(model->MaterialSetter);
        setter = model->MaterialSetter.get();
    }
    // The body renderer shows row `index`.
    bool shows(int32_t index) const {
        return model->m_bodyRender->sharedMaterial() ==
               setter->material(index, S::MAT_LOCATION_INDEX::BODY)->material.get();
    }
    engine::Material* mat(int32_t index) const {
        return setter->material(index, S::MAT_LOCATION_INDEX::BODY)->material.get();
    }
    static MaterRenderJob::Args rim(float v) {
        return std::vector<RenderArg>{MaterRenderJob::makeArgColor("_RimColor", engine::Color(v, v, v, 1))};
    }
    World::BaseModelPtr model;
    S* setter = nullptr;
    std::vector<std::string> ended;
    MaterRenderJob::EndCall end(const char* name) {
        return [this, name] { ended.push_back(name); };
    }
};

TEST_F(MaterialJobTest, TheNewestJobShowsAndEndingItBringsTheNextBack) {
    EXPECT_TRUE(shows(S::MATER_NORMAL_INDEX));
    setter->SetMaterial(1, MaterRenderJob::INFINITE, "a", end("a"), rim(0.55f));
    setter->SetMaterial(3, MaterRenderJob::INFINITE, "b", end("b"),
                        std::vector<RenderArg>{MaterRenderJob::makeArgInt("_Type", 2)});
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(mat(3)->properties().getInt("_Type"), 2);
    mat(1)->properties().setColor("_RimColor", engine::Color(0, 0, 0, 1)); // shown again with its own arguments
    setter->UnsetMaterial("b");
    EXPECT_TRUE(shows(1));
    EXPECT_EQ(mat(1)->properties().getColor("_RimColor"), engine::Color(0.55f, 0.55f, 0.55f, 1));
    EXPECT_THAT(ended, ElementsAre("b"));
    setter->SetMaterial(3, MaterRenderJob::INFINITE, "b", end("b"), std::nullopt);
    setter->UnsetMaterial("a"); // not the shown one: B stays, A's callback runs
    EXPECT_TRUE(shows(3));
    EXPECT_THAT(ended, ElementsAre("b", "a"));
    setter->UnsetMaterial("b"); // the only job goes as a clear, without its callback
    EXPECT_TRUE(shows(S::MATER_NORMAL_INDEX));
    EXPECT_THAT(ended, ElementsAre("b", "a"));
    setter->SetMaterial(3, MaterRenderJob::INFINITE, "b", end("b"), std::nullopt);
    setter->UnsetMaterial("unknown");
    setter->SetMaterial(7, 1.0f, "", nullptr, std::nullopt); // no such row
    ASSERT_EQ(setter->jobs().size(), 1u);

    // The same key again replaces its job without its callback and makes it the newest.
    setter->SetMaterial(1, MaterRenderJob::INFINITE, "c", end("c"), std::nullopt);
    setter->SetMaterial(3, MaterRenderJob::INFINITE, "b", end("b2"), std::nullopt);
    ASSERT_EQ(setter->jobs().size(), 2u);
    EXPECT_EQ(setter->jobs().back()->p_key, "b");
    EXPECT_TRUE(shows(3));
    EXPECT_THAT(ended, ElementsAre("b", "a"));
    model->clearMaterialEffects();
    EXPECT_TRUE(shows(S::MATER_NORMAL_INDEX));
    EXPECT_FALSE(model->isRendering());
}

TEST_F(MaterialJobTest, JobsExpireByTimeInListOrder) {
    setter->SetMaterial(1, 0.1f, "", end("only"), std::nullopt);
    setter->onUpdate(50);
    EXPECT_TRUE(shows(1));
    setter->onUpdate(50);
    EXPECT_TRUE(shows(S::MATER_NORMAL_INDEX));
    EXPECT_TRUE(ended.empty()); // alone, it goes without its callback

    setter->SetMaterial(3, MaterRenderJob::INFINITE, "state", end("state"), std::nullopt);
    setter->SetMaterial(1, 0.2f, "", end("first"), std::nullopt);
    setter->SetMaterial(1, 0.1f, "", end("second"), rim(0.3f));
    setter->onUpdate(300);
    EXPECT_THAT(ended, ElementsAre("first", "second"));
    EXPECT_TRUE(shows(3));

    // A job of no length ends on the next frame.
    setter->SetMaterial(1, 0.0f, "", end("zero"), std::nullopt);
    EXPECT_TRUE(shows(1));
    setter->onUpdate(16);
    EXPECT_TRUE(shows(3));
}

TEST_F(MaterialJobTest, ADeathFadeRunsOutHoldsItsLookAndBlocksNewerJobs) {
    setter->SetMaterial(S::MATER_DEADFADE_INDEX, 2.0f, "", end("fade"), std::nullopt);
    EXPECT_TRUE(shows(S::MATER_DEADFADE_INDEX));
    std::vector<float> widths;
    for (int i = 0; i < 5; ++i) {
        setter->onUpdate(500);
        widths.push_back(*mat(2)->properties().getFloat("_HideWidth"));
    }
    EXPECT_THAT(widths, ElementsAre(0.75f, 0.5f, 0.25f, 0.0f, 0.0f));
    EXPECT_THAT(ended, ElementsAre("fade")); // once, after 2 s
    setter->SetMaterial(1, 1.0f, "hit", end("hit"), std::nullopt);
    EXPECT_EQ(setter->jobs().size(), 1u);
    EXPECT_TRUE(shows(S::MATER_DEADFADE_INDEX));
    setter->clear();
    setter->SetMaterial(1, 1.0f, "hit", end("hit"), std::nullopt);
    EXPECT_TRUE(shows(1));
}

TEST_F(MaterialJobTest, AFadeBehindAnOlderJobIsShownButNotDriven) {
    setter->SetMaterial(3, MaterRenderJob::INFINITE, "burn", end("burn"), std::nullopt);
    setter->SetMaterial(S::MATER_DEADFADE_INDEX, 1.0f, "", end("fade"), std::nullopt);
    EXPECT_TRUE(shows(2));
    setter->onUpdate(1200);
    EXPECT_FALSE(mat(2)->properties().getFloat("_HideWidth").has_value());
    EXPECT_THAT(ended, ElementsAre("fade"));
}

TEST_F(MaterialJobTest, AFadeWhoseEndDestroysTheOwnerLeavesNothingBehind) {
    // The owner's destruction ends its model, as a battle unit's does after its death action.
    engine::Ref<engine::GameObject> holder(model->p_ModelNode());
    auto keep = model->MaterialSetter;
    int calls = 0;
    model->SetMaterialEffect(
        S::MATER_DEADFADE_INDEX, 2.0f,
        [&] {
            ++calls;
            model->onDestroy();
            model.reset();
        },
        "", std::nullopt);
    keep->onUpdate(1000);
    keep->onUpdate(1000);
    EXPECT_EQ(calls, 1);
    keep->onUpdate(1000);
    keep->SetMaterial(1, 1.0f, "", nullptr, std::nullopt);
    EXPECT_FALSE(keep->isRendering());
    frame();
    EXPECT_FALSE(holder);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace kt::testing
