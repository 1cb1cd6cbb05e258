// The field's taps on the shipped field against the loopback peer, through the main screen's own
// touch area: an outpost of a team chain opens the team instances' window for it, never the
// single outpost's challenge; a door to a second field opens that field's join window; the special
// library opens its shelf; a gate goes to its world-map scene, or says why not. And the world
// window closed before its button asset arrives: the asset goes back and no button is made.
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/field_outpost.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace kt {
namespace field_taps_test {
namespace {

using W = WndNameDefine;

constexpr int32_t FIELD = 2;
// A team-chain outpost on the shipped field, beside the shipped outpost 101: the package has none.
constexpr int32_t TEAM_OUTPOST = 2901;

class FieldTapsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        engine::JsonValue outposts = testing::shippedRows("wild_outpost_proto");
        outposts.set(std::to_string(TEAM_OUTPOST),
                     *engine::parseJson(R"({"sceneId": 2, "player_type": 2, "type": 1, "model_id": 1,
                                            "name": "Raid Camp", "show_level": 1, "instanceId": 1})"));
        engine::JsonValue places = testing::shippedRows("map_monsterproto");
        places.set(std::to_string(TEAM_OUTPOST), *engine::parseJson(R"({"posx": 3.5, "posz": 2.5, "scax": 1,
                                                                          "roty": 90, "level": 2901})"));
        engine::JsonValue doc = engine::JsonValue::object();
        doc.set("wild_outpost_proto", std::move(outposts));
        doc.set("map_monsterproto", std::move(places));
        tables.feed(engine::toJsonText(doc));
        useShippedContent();
        addSetUp([this] { testing::hearUISounds(services); });
        // The shipped field's first outpost is the one to beat.
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world);
        campaign->with([](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = 101;
            w.sceneOf = {{101, FIELD}};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        campaign.reset();
    }
    std::unique_ptr<peer::CampaignAnswers> campaign;
    FiledManager& field() { return Global::use<FiledManager>(); }
    UICenterManager& center() { return Global::use<UICenterManager>(); }
    FieldTouch* touch() {
        MainUIWnd* hud = center().getMainWnd();
        return hud ? dynamic_cast<FieldTouch*>(hud->getFieldTouch()) : nullptr;
    }
    bool inField() {
        field().showField(FIELD, 0);
        return runUntil([&] {
            return field().FieldId() == FIELD && !field().isLoading() &&
                   center().mainMode() == UIDefine::UITYPE_WNDUI_FILED && touch() &&
                   !Global::use<LoadingManager>().isInSceneLoading() && !Global::use<SceneManager>().isLoading();
        });
    }
    // A named object of the field's map, as the shipped map would hold it.
    engine::GameObject* sceneObject(const std::string& name) {
        engine::GameObject* root = field().sceneTemplateRoot();
        EXPECT_TRUE(root);
        return root ? engine::GameObject::Create(name, root) : nullptr;
    }
    size_t clicks() { return callsLike("sound click.mp3").size(); }
    // The window opened with these first arguments, seen by now.
    bool opened(std::string_view name, int32_t arg) {
        for (const Args& a : opensOf(name)) {
            if (argAt<int32_t>(a, 0, -1) == arg) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FieldTapsEndToEndTest, ATeamChainOutpostOpensTheTeamInstancesWindowAndNeverTheOutpostChallenge) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(inField()) << trace();
    watchOpens(W::MUTILPLAYER_INSTANCE_WND_NAME);
    watchOpens(W::FIELD_REWARD);
    FieldVoPtr team;
    ASSERT_TRUE(runUntil([&] {
        team = field().getMonsterDataByLevelID(TEAM_OUTPOST);
        return team && team->p_model && team->p_model->p_Node() && !team->p_loading;
    })) << trace();
    FieldVoPtr single = field().getMonsterDataByLevelID(101);
    ASSERT_TRUE(single && single->p_model && single->p_model->p_Node());

    const size_t before = clicks();
    touch()->onClickCollider(team->p_model->p_Node());
    EXPECT_EQ(clicks(), before + 1);
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    ASSERT_TRUE(runUntil([&] { return bool(teams.m_wnd); })) << trace();
    EXPECT_TRUE(opened(W::MUTILPLAYER_INSTANCE_WND_NAME, TEAM_OUTPOST));
    EXPECT_EQ(teams.getData().LevelId(), TEAM_OUTPOST);
    EXPECT_TRUE(opensOf(W::FIELD_REWARD).empty());
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(W::FIELD_REWARD));
    Global::use<PopWindowManager>().hideAll();
    runUntil([&] { return !Global::use<PopWindowManager>().isOpen(W::MUTILPLAYER_INSTANCE_WND_NAME); });

    // The single outpost beside it opens its challenge, as ever.
    touch()->onClickCollider(single->p_model->p_Node());
    ASSERT_TRUE(runUntil([&] { return bool(Global::use<OutPostManager>().m_rewardWnd); })) << trace();
    EXPECT_TRUE(opened(W::FIELD_REWARD, 101));
    EXPECT_EQ(opensOf(W::MUTILPLAYER_INSTANCE_WND_NAME).size(), 1u);
}

TEST_F(FieldTapsEndToEndTest, ADoorTheLibraryAndTheGatesDoWhatTheirNamesSay) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(inField()) << trace();

    // The door to the shipped second field opens its join window with that field.
    size_t before = clicks();
    touch()->onClickCollider(sceneObject("Field_4001"));
    EXPECT_EQ(clicks(), before + 1);
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    ASSERT_TRUE(runUntil([&] { return bool(teams.m_showWnd); })) << trace();
    EXPECT_EQ(teams.m_showWnd->m_fieldId, 4001);
    Global::use<PopWindowManager>().hideAll();

    // The special library opens the special shelf, silently.
    before = clicks();
    touch()->onClickCollider(sceneObject("Library_"));
    EXPECT_EQ(clicks(), before);
    LibraryManager& library = Global::use<LibraryManager>();
    ASSERT_TRUE(runUntil([&] { return bool(library.m_infownd); })) << trace();
    EXPECT_EQ(library.m_infownd->m_selectgraduate, LibraryManager::SPECIAL_SHELF);
    Global::use<PopWindowManager>().hideAll();

    // Gates: a scene behind an outpost not beaten, a scene the world map does not open; neither
    // leaves the field.
    const struct {
        const char* gate;
        const char* tip;
    } closed[] = {
        {"Transport_3", "FIELD_MAP_FIRST_LEVEL(Goblin King,Goblin Woods)"},
        {"Transport_4", "FIELD_WORLD_MAP_IS_NOT_OPEN"},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.gate);
        before = clicks();
        touch()->onClickCollider(sceneObject(c.gate));
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_TRUE(runUntil([&] { return tipSeen(c.tip); })) << lastTip();
        EXPECT_EQ(field().FieldId(), FIELD);
        EXPECT_FALSE(Global::use<SceneManager>().isLoading());
    }
    // A gate to an open scene goes there: the field's map loads for it afresh.
    const size_t mark = logText().size();
    touch()->onClickCollider(sceneObject("Transport_2"));
    EXPECT_TRUE(field().isLoading());
    ASSERT_TRUE(runUntil([&] {
        return field().FieldId() == FIELD && !field().isLoading() && !Global::use<SceneManager>().isLoading() &&
               !Global::use<LoadingManager>().isInSceneLoading();
    })) << trace();
    EXPECT_NE(logText().find("campaign: in field 2", mark), std::string::npos);
    EXPECT_EQ(field().getLastFieldSceneId(), FIELD);
}

// The world window asks for its button asset when it is drawn; closed before the asset arrives,
// the window is gone when it does: the asset goes back and no button is made. Opened again, the
// window makes its buttons from a fresh load.
TEST_F(FieldTapsEndToEndTest, TheWorldWindowClosedBeforeItsButtonArrivesReleasesItAndMakesNoButton) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    PopWindowManager& windows = Global::use<PopWindowManager>();
    windows.open(W::OUTPOST_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_worldWnd); })) << trace();
    FieldWorldWnd* wnd = outposts.m_worldWnd.get();
    ASSERT_TRUE(wnd->p_cells.empty()) << "the button asset arrived with the window";
    const engine::Ref<FieldWorldWnd> first(wnd);
    engine::GameObject* closeBtn = wnd->gameObject()->findChild("closeBtn");
    ASSERT_TRUE(closeBtn);
    auto* press = engine::ui::UIEventListener::get(closeBtn);
    ASSERT_TRUE(press->onPress);
    press->onPress(closeBtn, true);
    press->onPress(closeBtn, false);
    ASSERT_TRUE(runUntil([&] { return !outposts.m_worldWnd && !windows.isOpen(W::OUTPOST_WND_NAME); })) << trace();
    frames(20);
    runUntil([&] { return !requestOut(); });
    EXPECT_FALSE(first);
    EXPECT_TRUE(!first || first->p_cells.empty());
    EXPECT_EQ(AssetManager::Instance()->getObjectByName(FieldWorldWnd::CELL_ASSET), nullptr);

    windows.open(W::OUTPOST_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return outposts.m_worldWnd && !outposts.m_worldWnd->p_cells.empty(); })) << trace();
    size_t worldOne = 0;
    Proto::out_scene_proto::Instance().ListItem(
        [&](const Proto::out_scene_protoItem& r) { worldOne += r.worldid == 1 ? 1 : 0; });
    EXPECT_EQ(outposts.m_worldWnd->p_cells.size(), worldOne);
    EXPECT_NE(AssetManager::Instance()->getObjectByName(FieldWorldWnd::CELL_ASSET), nullptr);
}

} // namespace
} // namespace field_taps_test
} // namespace kt
