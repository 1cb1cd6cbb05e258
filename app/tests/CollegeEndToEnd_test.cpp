// The college and the promotion against the loopback peer, on their shipped layouts: a promotion
// sent from its button and granted by the peer celebrates on the window, shows the lord's next
// step with its model and floats each attribute it raised; the college's places
// light their doors while pressed, a tap opens the school, and its close button takes the city back
// to its own view. What the college and the promotion show comes from the package: the models, the
// celebration, the college building with its door anchors and the door effects are the shipped
// ones, and a blank standing in for any of them fails the test.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemUtil.h"
#include "features/login/testing/SentRequests.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CollegeWnd.h"
#include "features/lord/PromoteWnd.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/college_item_sale.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

namespace kt {
namespace college_end_to_end_test {

using A = AttrKeyDefine;

constexpr int32_t NEXT = 10002;

class CollegeEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.newRoleLevel = 20; // the college and the promotion are open to the lord
        {
            // The lord of the test's own promotion chain below.
            std::lock_guard lock(world.mu);
            world.rolesOf("1001").front().lordProto = 10001;
        }
        // The city's buildings, the models and the door effects load from the package.
        useShippedContent();
        assets->useContentLayouts("College", {"CollegeWnd", "PromoteWnd"});
        tables.feed(R"({
          "lord_graduate_proto": {"10001": {"cost_type": 3, "cost": 100, "condition": 1, "nextId": 10002, "preId": 0}},
          "lord_hero_proto": {"10001": {"res_id": 3, "title": "Novice", "grade": "G1"},
                              "10002": {"res_id": 4, "title": "Adept", "grade": "G2"}},
          "school_level_proto": {"1": {"name": "First"}, "2": {"name": "Second"}, "3": {"name": "Third"},
                                 "4": {"name": "Fourth"}, "5": {"name": "Hall"}}
        })");
        // The peer grants the promotion: the next step and what it raised.
        peer->onRequest(qz_net::school_graduate_c2s::MSG_ID, [](const peer::PeerRequest&, const std::vector<uint8_t>&) {
            auto done = std::make_shared<qz_net::school_graduate_success_s2c>();
            done->new_protoid = static_cast<uint16_t>(NEXT);
            done->change_attrs = {qz_net::kvobject(A::ATTR_FORCE, qz_net::KvValue(int32_t{12})),
                                  qz_net::kvobject(A::ATTR_MAGIC, qz_net::KvValue(int32_t{7}))};
            return std::vector<qz_net::MessagePtr>{done};
        });
    }
    template <class W> W* openAndWait(const char* name, engine::Ref<W>& slot) {
        Global::use<PopWindowManager>().open(name, {});
        EXPECT_TRUE(runUntil([&] { return bool(slot); })) << name << trace();
        return slot.get();
    }
    // The model's copy of its template, which the package ships: no blank stands in for it.
    static bool shippedModel(World::BaseModel* model) {
        engine::GameObject* node = model ? model->p_Node() : nullptr;
        return node && !node->isBlank();
    }
    static std::string text(engine::GameObject* root, const char* path) {
        engine::GameObject* go = root->findChild(path);
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    }
};

TEST_F(CollegeEndToEndTest, AGrantedPromotionCelebratesShowsTheNextStepAndFloatsWhatItRaised) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    CollegeManager& college = Global::use<CollegeManager>();
    PromoteWnd* wnd = openAndWait("PromoteWnd", college.m_promoteWnd);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(runUntil([&] { return wnd->m_model && wnd->m_model->p_ModelNode(); })) << trace();
    EXPECT_EQ(wnd->m_modelId, 3);
    EXPECT_TRUE(shippedModel(wnd->m_model.get())) << "the lord's model is a blank";
    EXPECT_EQ(text(wnd->gameObject(), "left/titleLb"), "Novice");
    EXPECT_EQ(wnd->m_effectKey, 0);

    // The floating texts are read as they fly: each shows a moment and goes.
    FlyWordManager& fly = Global::use<FlyWordManager>();
    std::vector<std::pair<std::string, engine::Vector3>> floated;
    std::vector<const engine::GameObject*> seen;
    auto watchFloats = [&] {
        for (const auto& go : fly.m_attrsObjects) {
            if (go && std::find(seen.begin(), seen.end(), go.get()) == seen.end()) {
                seen.push_back(go.get());
                floated.emplace_back(go->findComponent<engine::ui::UILabel>()->text(),
                                     go->transform()->localPosition());
            }
        }
    };
    ASSERT_TRUE(tap(wnd->gameObject()->findChild("rightbottom/promoteBtn")));
    ASSERT_TRUE(runUntil([&] {
        watchFloats();
        return floated.size() == 2u && wnd->m_model && wnd->m_model->p_ModelNode() && wnd->m_modelId == 4;
    })) << trace();
    EXPECT_EQ(testing::sentTo<qz_net::school_graduate_c2s>(*peer).size(), 1u);
    EXPECT_NE(wnd->m_effectKey, 0) << "the celebration is not on the window";
    EXPECT_TRUE(shippedModel(wnd->m_model.get())) << "the next step's model is a blank";
    ASSERT_TRUE(runUntil([&] {
        auto fx = Global::use<UIParticleEffectManager>().getFXByKey(wnd->m_effectKey);
        return fx && fx->p_go;
    })) << trace();
    EXPECT_FALSE(Global::use<UIParticleEffectManager>().getFXByKey(wnd->m_effectKey)->p_go->isBlank())
        << "the celebration is a blank";
    EXPECT_EQ(text(wnd->gameObject(), "left/titleLb"), "Adept");
    // The last step: no promotion panel, the grade of the chain's end.
    EXPECT_FALSE(wnd->gameObject()->findChild("rightbottom/prenode")->activeSelf());
    EXPECT_TRUE(wnd->gameObject()->findChild("rightbottom/maxnode")->activeSelf());
    EXPECT_EQ(text(wnd->gameObject(), "rightbottom/maxnode/schoolLb"), "G2");
    ASSERT_EQ(floated.size(), 2u);
    EXPECT_EQ(floated[0].first, ItemUtil::getAttrChangeStr(A::ATTR_FORCE, 12));
    EXPECT_EQ(floated[1].first, ItemUtil::getAttrChangeStr(A::ATTR_MAGIC, 7));
    EXPECT_EQ(floated[0].second.x, 0.0f);
}

TEST_F(CollegeEndToEndTest, PlacesLightTheirDoorsOpenTheirSchoolAndTheCloseButtonReturnsToTheCity) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(closeLoginNotice());
    CollegeManager& college = Global::use<CollegeManager>();
    CollegeWnd* wnd = openAndWait("CollegeWnd", college.m_collegeWnd);
    ASSERT_TRUE(wnd);
    WorldManager& worldMgr = Global::use<WorldManager>();
    auto shows = [&](MainCityCameraType type) {
        WorldCityBuilding* view = worldMgr.getBuilding(type);
        return view && view->CityGo && view->CityGo->activeSelf();
    };
    EXPECT_TRUE(runUntil([&] { return shows(MainCityCameraType::School); })) << "the college building is not shown";
    // The building shown, the glide over and both doors loaded: the places and the close button show.
    ASSERT_TRUE(runUntil([&] { return wnd->m_showEnded && wnd->m_loadingCount == 0; })) << trace();
    ASSERT_EQ(wnd->m_cells.size(), 5u);
    EXPECT_TRUE(wnd->m_closeBtn->activeSelf());
    ASSERT_TRUE(wnd->m_doors[0] && wnd->m_doors[1]) << "a door effect did not arrive";
    ASSERT_TRUE(wnd->m_clickRoot && !wnd->m_clickRoot->isBlank()) << "the college building is a blank";
    EXPECT_FALSE(wnd->m_doors[0]->isBlank()) << CollegeWnd::DOOR_EFFECT_1 << " is a blank";
    EXPECT_FALSE(wnd->m_doors[1]->isBlank()) << CollegeWnd::DOOR_EFFECT_2 << " is a blank";

    // The school a release opened closes again, and the college shows its close button once more.
    auto closeSchool = [&] {
        Global::use<PopWindowManager>().hide("SkillWnd", {});
        return runUntil([&] { return !college.m_skillWnd && wnd->m_closeBtn->activeSelf(); });
    };

    // A press lights the door of its place (the hall has its own), the release puts it out (and,
    // being a tap, opens the place's school).
    struct Case {
        size_t place;
        size_t door;
    };
    for (const Case c : {Case{0, 0}, Case{4, 1}}) {
        engine::GameObject* place = wnd->m_cells[c.place]->gameObject();
        ASSERT_TRUE(fingerDown(place)) << c.place;
        EXPECT_TRUE(wnd->m_doors[c.door]->activeSelf()) << c.place;
        EXPECT_FALSE(wnd->m_doors[1 - c.door]->activeSelf()) << c.place;
        // The door stands at its school's anchor of the building, which the package ships.
        engine::GameObject* anchor = wnd->m_doors[c.door]->parent();
        ASSERT_TRUE(anchor) << c.place;
        EXPECT_EQ(anchor->name(), CollegeWnd::DOOR_ANCHOR_PREFIX + std::to_string(wnd->m_cells[c.place]->schoolId()));
        EXPECT_FALSE(anchor->isBlank()) << anchor->name();
        fingerUp();
        EXPECT_FALSE(wnd->m_doors[c.door]->activeSelf()) << c.place;
        ASSERT_TRUE(runUntil([&] { return bool(college.m_skillWnd); })) << c.place << trace();
        ASSERT_TRUE(closeSchool()) << c.place << trace();
    }

    // A tap opens the school; the college hides its close button meanwhile.
    watchOpens("SkillWnd");
    ASSERT_TRUE(tap(wnd->m_cells[2]->gameObject()));
    ASSERT_TRUE(runUntil([&] { return bool(college.m_skillWnd); })) << trace();
    ASSERT_EQ(opensOf("SkillWnd").size(), 1u);
    auto school = argAt<SchoolVoPtr>(opensOf("SkillWnd").front(), 0, nullptr);
    ASSERT_TRUE(school);
    EXPECT_EQ(school->SchoolID, 3);
    EXPECT_FALSE(wnd->m_closeBtn->activeSelf());
    ASSERT_TRUE(closeSchool()) << trace();

    // The close button acts on its release: the college goes and the city shows its own view.
    engine::GameObject* close = wnd->m_closeBtn.get();
    ASSERT_TRUE(fingerDown(close));
    EXPECT_TRUE(wndOpen("CollegeWnd")) << "a press alone closes nothing";
    fingerUp();
    ASSERT_TRUE(runUntil([&] { return !college.m_collegeWnd; })) << trace();
    ASSERT_TRUE(runUntil([&] { return shows(MainCityCameraType::City) && !shows(MainCityCameraType::School); }))
        << "the city's own view is not back";
}

} // namespace college_end_to_end_test
} // namespace kt
