// The field's taps on the shipped field against the loopback peer, through the main screen's own
// touch area and the objects the shipped map and tables put there: the team level's outpost opens
// the team instances' window for it, never the single outpost's challenge; the door to the second
// field opens that field's join window, whose join leads there; the special library opens its
// shelf; a gate goes to its world-map scene, or says why not. And the world window closed, quietly,
// before its button asset arrives: the asset goes back, no button is made and nothing is logged as
// wrong.
#include "defs/FieldDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UICamera.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace field_taps_test {
namespace {

using W = WndNameDefine;

// The shipped first field, its single outpost and the team level that stands beside it.
constexpr int32_t FIELD = 2;
constexpr int32_t SINGLE_OUTPOST = 101;
constexpr int32_t TEAM_OUTPOST = 401;

class FieldTapsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        addSetUp([this] { testing::hearUISounds(services); });
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world);
        campaign->with([](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = SINGLE_OUTPOST;
            w.sceneOf = {{SINGLE_OUTPOST, FIELD}};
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
    bool shown(int32_t id) {
        return field().FieldId() == id && !field().isLoading() && center().mainMode() == UIDefine::UITYPE_WNDUI_FILED &&
               touch() && !Global::use<LoadingManager>().isInSceneLoading() && !Global::use<SceneManager>().isLoading();
    }
    bool inField() {
        field().showField(FIELD, 0);
        return runUntil([&] { return shown(FIELD); });
    }
    // An object of the shipped field's map, by name.
    engine::GameObject* shipped(const std::string& name) {
        engine::GameObject* root = field().sceneTemplateRoot();
        engine::GameObject* go = root ? root->findChildExact(name) : nullptr;
        EXPECT_TRUE(go) << "the field's map holds no " << name;
        return go;
    }
    // A finger on a map object: the ray from the field's camera to the middle of the object's
    // collider meets that collider first, and the touch area is given what the ray met.
    void tapObject(engine::GameObject* go) {
        ASSERT_TRUE(go);
        auto* box = go->GetComponent<engine::ui::BoxCollider>();
        ASSERT_TRUE(box) << go->name() << " has no collider to tap";
        engine::Camera* camera = touch()->worldCamera();
        ASSERT_TRUE(camera);
        const engine::Vector3 from = camera->transform()->position();
        const engine::Vector3 to = box->transform()->TransformPoint(box->center());
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({from, (to - from).normalized()}, hit)) << go->name();
        ASSERT_EQ(hit.collider, box) << go->name() << " lies behind " << hit.collider->gameObject()->name();
        touch()->onClickCollider(hit.collider->gameObject());
    }
    // A player's tap on a model the field placed: the finger goes down where the field's camera
    // shows it, and the touch area picks what lies under the finger.
    void tapModel(const FieldVoPtr& record) {
        ASSERT_TRUE(record && record->p_model && touch());
        ASSERT_TRUE(tapShown(touch()->gameObject(), touch()->worldCamera(), record->p_model->p_Node()));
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
    // A warning or an error logged after `mark`.
    std::string faultAfter(size_t mark) {
        const std::string text = logText();
        for (const char* level : {"[WARNING]", "[ERROR]", "[EXCEPT]"}) {
            const size_t at = text.find(level, mark);
            if (at != std::string::npos) {
                return text.substr(at, text.find('\n', at) - at);
            }
        }
        return {};
    }
};

TEST_F(FieldTapsEndToEndTest, TheTeamLevelsOutpostOpensTheTeamInstancesWindowAndNeverTheOutpostChallenge) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(int64_t{TEAM_OUTPOST});
    ASSERT_TRUE(row);
    ASSERT_EQ(row->player_type, static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::FIELD_GROUP));
    ASSERT_EQ(row->sceneId, FIELD);
    ASSERT_TRUE(inField()) << trace();
    watchOpens(W::MUTILPLAYER_INSTANCE_WND_NAME);
    watchOpens(W::FIELD_REWARD);
    FieldVoPtr team;
    ASSERT_TRUE(runUntil([&] {
        team = field().getMonsterDataByLevelID(TEAM_OUTPOST);
        return team && team->p_model && team->p_model->p_Node() && !team->p_loading;
    })) << "the shipped field places no team outpost\n"
        << trace();
    EXPECT_TRUE(team->p_isCanSee);
    FieldVoPtr single = field().getMonsterDataByLevelID(SINGLE_OUTPOST);
    ASSERT_TRUE(single && single->p_model && single->p_model->p_Node());

    const size_t before = clicks();
    tapModel(team);
    EXPECT_EQ(clicks(), before + 1);
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    ASSERT_TRUE(runUntil([&] { return bool(teams.m_wnd); })) << trace();
    EXPECT_TRUE(opened(W::MUTILPLAYER_INSTANCE_WND_NAME, TEAM_OUTPOST));
    EXPECT_EQ(teams.getData().LevelId(), TEAM_OUTPOST);
    frames(10);
    EXPECT_TRUE(opensOf(W::FIELD_REWARD).empty());
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(W::FIELD_REWARD));
    Global::use<PopWindowManager>().hideAll();
    runUntil([&] { return !Global::use<PopWindowManager>().isOpen(W::MUTILPLAYER_INSTANCE_WND_NAME); });

    // The single outpost beside it opens its challenge, as ever.
    tapModel(single);
    ASSERT_TRUE(runUntil([&] { return bool(Global::use<OutPostManager>().m_rewardWnd); })) << trace();
    EXPECT_TRUE(opened(W::FIELD_REWARD, SINGLE_OUTPOST));
    EXPECT_EQ(opensOf(W::MUTILPLAYER_INSTANCE_WND_NAME).size(), 1u);
}

TEST_F(FieldTapsEndToEndTest, TheDoorTheLibraryAndTheGatesOfTheShippedFieldDoWhatTheirNamesSay) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(inField()) << trace();
    const auto* here = Proto::findRow<Proto::out_scene_proto>(int64_t{FIELD});
    ASSERT_TRUE(here);

    // The special library opens the special shelf, silently.
    ASSERT_EQ(here->librarytag, 1) << "the world map marks no library on the field";
    size_t before = clicks();
    tapObject(shipped(FiledManager::LIBRARY_TAG_STR));
    EXPECT_EQ(clicks(), before);
    LibraryManager& library = Global::use<LibraryManager>();
    ASSERT_TRUE(runUntil([&] { return bool(library.m_infownd); })) << trace();
    EXPECT_EQ(library.m_infownd->m_selectgraduate, LibraryManager::SPECIAL_SHELF);
    Global::use<PopWindowManager>().hideAll();

    // Gates to a scene the world map does not open and to one behind an outpost not beaten:
    // neither leaves the field.
    const struct {
        const char* gate;
        const char* tip;
    } closed[] = {
        {"Transport_1", "This map is not open yet."},
        {"Transport_3", "Clear Goblin King in Goblin Woods first."},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.gate);
        before = clicks();
        tapObject(shipped(c.gate));
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_TRUE(runUntil([&] { return tipSeen(c.tip); })) << lastTip();
        EXPECT_EQ(field().FieldId(), FIELD);
        EXPECT_FALSE(Global::use<SceneManager>().isLoading());
    }

    // The door to the field's second field opens that field's join window; its join goes there,
    // and the second field leads back to the field it belongs to.
    const int32_t second = here->secondfield_ownscene;
    const auto* secondRow = Proto::findRow<Proto::out_scene_proto>(int64_t{second});
    ASSERT_TRUE(secondRow) << second;
    EXPECT_EQ(secondRow->fieldtype, static_cast<int32_t>(FieldDefine::FieldType::SENCOND_FIELD));
    EXPECT_EQ(secondRow->fieldid, FIELD);
    before = clicks();
    tapObject(shipped(FiledManager::FIELD_TAG_STR + std::to_string(second)));
    EXPECT_EQ(clicks(), before + 1);
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    ASSERT_TRUE(runUntil([&] { return bool(teams.m_showWnd); })) << trace();
    EXPECT_EQ(teams.m_showWnd->m_fieldId, second);
    engine::GameObject* join = teams.m_showWnd->gameObject()->findChild("joinBtn");
    ASSERT_TRUE(join);
    const size_t mark = logText().size();
    ASSERT_TRUE(tap(join));
    ASSERT_TRUE(runUntil([&] { return shown(second); })) << trace();
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), secondRow->mapid);
    EXPECT_NE(logText().find("campaign: in field " + std::to_string(second), mark), std::string::npos);
    field().backToMainField();
    ASSERT_TRUE(runUntil([&] { return shown(FIELD); })) << trace();
    EXPECT_EQ(faultAfter(mark), "");
}

// Once the outpost in front of it is beaten, the gate to the next scene goes there.
TEST_F(FieldTapsEndToEndTest, AGateToAnOpenSceneGoesThere) {
    campaign->with([](peer::PeerCampaignWorld& w) { w.progress.outpost_ids = {101, 102}; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(inField()) << trace();
    const size_t mark = logText().size();
    const size_t before = clicks();
    tapObject(shipped("Transport_3"));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(field().isLoading());
    ASSERT_TRUE(runUntil([&] { return shown(3); })) << trace();
    EXPECT_NE(logText().find("campaign: in field 3", mark), std::string::npos);
    EXPECT_EQ(field().getLastFieldSceneId(), FIELD);
    EXPECT_EQ(faultAfter(mark), "");
}

// On the world map a player's tap lands on the main screen's touch surface, which lies over the
// map: it enters the field of the area under the finger.
TEST_F(FieldTapsEndToEndTest, APlayersTapOnAnAreaOfTheWorldMapEntersItsField) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    MainUIWnd* hud = center().getMainWnd();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(tap(hud->button(HudNode::Left, "worldMapBtn")));
    WorldMapUI* map = nullptr;
    ASSERT_TRUE(runUntil([&] {
        map = dynamic_cast<WorldMapUI*>(hud->getWorldMapUI());
        return map && map->m_isinit && center().mainMode() == UIDefine::UITYPE_MAINUI_WORLD_MAP;
    })) << trace();
    engine::GameObject* surface = hud->nodeOf(HudNode::TouchArea);
    ASSERT_TRUE(surface && surface->GetComponent<WorldTouch>());
    // The first field's area; the field beside it is not open yet.
    engine::GameObject* area = map->m_scenego[FIELD - 1].get();
    ASSERT_TRUE(area);
    const size_t mark = logText().size();
    ASSERT_TRUE(tapThrough(surface, engine::ui::UICamera::screenPointOf(area)));
    ASSERT_TRUE(runUntil([&] { return shown(FIELD); })) << trace();
    EXPECT_EQ(faultAfter(mark), "");
}

// The world window asks for its button asset when it is drawn; closed (quietly) before the asset
// arrives, the window is gone when it does: the asset goes back, no button is made and nothing is
// logged as wrong. Opened again, the window makes its buttons from a fresh load.
TEST_F(FieldTapsEndToEndTest, TheWorldWindowClosedBeforeItsButtonArrivesReleasesItAndMakesNoButton) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    PopWindowManager& windows = Global::use<PopWindowManager>();
    const size_t mark = logText().size();
    windows.open(W::OUTPOST_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_worldWnd); })) << trace();
    FieldWorldWnd* wnd = outposts.m_worldWnd.get();
    ASSERT_TRUE(wnd->p_cells.empty()) << "the button asset arrived with the window";
    const engine::Ref<FieldWorldWnd> first(wnd);
    engine::GameObject* closeBtn = wnd->gameObject()->findChild("closeBtn");
    ASSERT_TRUE(closeBtn);
    const size_t backs = callsLike("sound back.mp3").size();
    ASSERT_TRUE(tap(closeBtn));
    ASSERT_TRUE(runUntil([&] { return !outposts.m_worldWnd && !windows.isOpen(W::OUTPOST_WND_NAME); })) << trace();
    EXPECT_EQ(callsLike("sound back.mp3").size(), backs) << "the world window closes quietly";
    frames(20);
    runUntil([&] { return !requestOut(); });
    EXPECT_FALSE(first);
    EXPECT_TRUE(!first || first->p_cells.empty());
    EXPECT_EQ(AssetManager::Instance()->getObjectByName(FieldWorldWnd::CELL_ASSET), nullptr);
    EXPECT_EQ(faultAfter(mark), "");

    windows.open(W::OUTPOST_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return outposts.m_worldWnd && !outposts.m_worldWnd->p_cells.empty(); })) << trace();
    size_t worldOne = 0;
    Proto::out_scene_proto::Instance().ListItem(
        [&](const Proto::out_scene_protoItem& r) { worldOne += r.worldid == 1 ? 1 : 0; });
    EXPECT_EQ(outposts.m_worldWnd->p_cells.size(), worldOne);
    EXPECT_NE(AssetManager::Instance()->getObjectByName(FieldWorldWnd::CELL_ASSET), nullptr);
    EXPECT_EQ(faultAfter(mark), "");
}

} // namespace
} // namespace field_taps_test
} // namespace kt
