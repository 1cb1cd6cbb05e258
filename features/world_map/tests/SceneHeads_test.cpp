// The plates of the other scenes, on their layouts from the content folder: a template that
// arrives after its plate went, the creature bars, the mine owner's look, the tower lock and
// reward, the league war city's distance, the guild war point's marks and the escort cart.
#include "core/PlayerIds.h"
#include "features/world_map/SceneHeads.h"

#include "defs/AttrKeyDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/root/UIManager.h"
#include "ui/tests/PlayerTextChecks.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/objects/GOBase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

// Runs the plates of HeadManager on layouts parsed from the content folder, with table rows fed
// from this text and HeadHooks answering for the rest of the game's state. A test usually sets the
// hooks, makes a plate, hands it the layout through onTemplateLoaded and then reads its parts by
// path. Hooks that capture a test's locals by reference let it change a record between refreshes.
// The fixture tracks the scene objects and layouts, and TearDown disposes the plates before the
// objects they follow.
constexpr const char* HEAD_TABLES = R"({
  "wild_treasure_proto": {"7": {"name": "Copper", "total_time": 100}, "8": {"name": "Tin", "total_time": 0}},
  "wild_outpost_proto": {"501": {"sceneId": 1, "showitems": [3, 4]}, "502": {"sceneId": 4002}},
  "league_war_common_proto": {"25": {"values": [1000]}},
  "league_city_proto": {"3": {"namekey": "CITY_3", "type": 3}, "4": {"namekey": "CITY_4", "type": 1}},
  "guild_war_point_proto": {"9": {"type": 3}}
})";

class SceneHeadsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Some rows differ on purpose: mine type 8 has no total time, outpost 502 lies in scene
        // 4002 and has no items, and the war distance is 1000.
        tables.feed(HEAD_TABLES);
    }
    void TearDown() override {
        // Plates go first, while the objects they follow and the world camera still exist.
        Global::use<HeadManager>().disposeAll();
        HeadManager::Instance()->doClean();
        // Several hooks refer to locals of the test body, so they must not stay installed for the
        // next test.
        HeadHooks::reset();
        // The camera's object is among those destroyed below, so the manager has to forget it
        // first.
        Global::use<CameraManager>().setWorldCamera(nullptr);
        for (GameObject* go : made) {
            engine::Object::DestroyImmediate(go);
        }
        PlayerTest::TearDown();
    }
    // The layout "Prefabs/UI/<name>.prefab" of the content folder.
    engine::AssetRef<engine::Object> layout(const std::string& name) {
        std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/" + name + ".prefab");
        std::stringstream ss;
        ss << in.rdbuf();
        auto t = engine::PrefabIO::parse("Prefabs/UI/" + name + ".prefab", ss.str());
        EXPECT_TRUE(t) << name << ": " << (t ? "" : t.error().message);
        // A plain return after EXPECT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. The caller receives an empty reference.
        if (!t) {
            return {};
        }
        // Keeps a reference for as long as the fixture lives, so a layout outlasts the local
        // reference of the test that loaded it.
        layouts.push_back(*t);
        return engine::AssetRef<engine::Object>(t->get());
    }
    // Registers the object for TearDown to destroy. A test that destroys it earlier must take it
    // out of the list first.
    GameObject* object(const std::string& name, engine::Vector3 pos = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        made.push_back(go);
        return go;
    }
    // A creature's bag: its id and model, and what the test gives it.
    static World::BaseDataPtr creatureBag() {
        auto b = std::make_shared<World::BaseData>();
        b->init(AttrKeyDefine::ATTR_ID, World::AttrValue(int64_t{1}));
        b->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(int32_t{1001}));
        return b;
    }
    // Also gives null when the plate has no object yet, so it may be asked before the template has
    // arrived.
    static GameObject* part(BaseHead& h, const std::string& path) {
        engine::Transform* t = h.m_head ? h.m_head->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the part's own flag, so a part under a hidden parent still counts as shown. A path
    // that does not exist counts as hidden, so a mistyped path satisfies EXPECT_FALSE.
    static bool shown(BaseHead& h, const std::string& path) {
        GameObject* go = part(h, path);
        return go && go->activeSelf();
    }
    // Null when either the part or the component is missing. The tests use the result directly, so
    // a path here must match the layout.
    template <class T> static T* comp(BaseHead& h, const std::string& path) {
        GameObject* go = part(h, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Raw pointers, destroyed in TearDown after the plates are gone.
    std::vector<GameObject*> made;
    std::vector<engine::AssetRef<GameObject>> layouts;
};

TEST_F(SceneHeadsTest, ATemplateArrivingAfterItsPlateWentIsReleasedForEveryKind) {
    // The creature plate is made from a raw pointer to this object, so it is kept for the whole
    // test.
    auto creature = std::make_unique<World::GOBaseCreature>(creatureBag());
    GameObject* owner = object("Owner");
    struct Kind {
        const char* name;
        const char* layoutName;
        // A factory rather than a ready plate, because each kind is made twice: once to be
        // disposed before its template arrives, and once to be built from it.
        std::function<std::shared_ptr<BaseHead>()> make;
    };
    HeadManager& heads = Global::use<HeadManager>();
    const std::vector<Kind> kinds = {
        {"creature", "Battle/Head", [&] { return heads.createCreatureHead(creature.get()); }},
        {"npc", "Field/TeleporterHead", [&] { return heads.createNpcHead(owner, "Gate", false); }},
        {"tower", "Pata/PaTaHead", [&] { return heads.createPaTaHeader(nullptr, 3, 900, false); }},
        {"treasure tower", "Pata/PaTaHead", [&] { return heads.createTreasureHeader(nullptr, 3, 900, 502); }},
        {"guild war", "GuildBattle/GuildBattleHead", [&] { return heads.createGuildBattleHeader(owner, 9); }},
        {"guild war show", "GuildBattle/GuildBattleShowHead",
         [&] { return heads.createGuildBattleShowHeader(true, "Reds", owner); }},
        {"guild boss", "GuildBoss/GuildBossHead", [&] { return heads.createGuildBosseHeader(owner, 2); }},
        {"escort", "GuildBusiness/GuildCarHead",
         [&] {
             return heads.createBiaoCheHead(owner, {EscortCarRole{1, 2}});
         }},
        {"league war", "LeagueWar/LeagueWarCityHead",
         [&] {
             return heads.createLeagueWarCityHeader(owner, LeagueWarCityHeadData{3, true, 10002, 1});
         }},
    };
    for (const auto& k : kinds) {
        auto tmpl = layout(k.layoutName);
        ASSERT_TRUE(tmpl) << k.name;
        const size_t before = Global::use<UIManager>().mainUILayer->childCount();
        auto gone = k.make();
        // Ties the layout used in the test to the one the plate itself names, so the two cannot
        // drift apart.
        EXPECT_EQ(gone->m_path, "Prefabs/UI/" + std::string(k.layoutName) + ".prefab") << k.name;
        // Disposed first, then handed its template. The late arrival must leave no object, no kept
        // template and no new child on the layer.
        heads.dispose(gone);
        gone->onTemplateLoaded(tmpl);
        EXPECT_FALSE(gone->m_head) << k.name;
        EXPECT_FALSE(gone->m_headTemplate) << k.name;
        EXPECT_FALSE(gone->isInit()) << k.name;
        EXPECT_EQ(Global::use<UIManager>().mainUILayer->childCount(), before) << k.name;

        auto kept = k.make();
        // The same template serves again, so the disposed plate must have released its hold
        // without destroying the layout.
        kept->onTemplateLoaded(tmpl);
        EXPECT_TRUE(kept->isInit()) << k.name;
        ASSERT_TRUE(kept->m_head) << k.name;
        EXPECT_EQ(kept->m_head->transform()->parent()->gameObject(), Global::use<UIManager>().mainUILayer.get())
            << k.name;
        heads.dispose(kept);
        // Disposing a built plate takes its object off the layer at once, which brings the count
        // back to where it started.
        EXPECT_EQ(Global::use<UIManager>().mainUILayer->childCount(), before) << k.name;
    }
    EXPECT_TRUE(heads.getAllhead().empty());
}

TEST_F(SceneHeadsTest, CreatureBarsFollowHpAndAngerAndAFifthSlotHasNoAnger) {
    struct Case {
        const char* name;
        // Empty means the attribute is never put in the bag, which is a different case from an hp
        // of zero.
        std::optional<int64_t> hp;
        int64_t hpMax;
        int64_t ap;
        int32_t location;
        float hpFill;
        float angerFill;
        bool angerShown;
    };
    // Hp fills by hp / maximum, so 50 of 100 gives 0.5 and 300 of 100 is held at 1. A maximum of
    // zero gives an empty bar. Anger fills by its value / 100, so 40 gives 0.4 and 250 is held at
    // 1. Without hp the bars keep a full 1 and an empty 0, even though the anger value is 70.
    const std::vector<Case> cases = {
        {"half", 50, 100, 40, 1, 0.5f, 0.4f, true},       {"overfull", 300, 100, 250, 2, 1.0f, 1.0f, true},
        {"no maximum", 50, 0, 0, 1, 0.0f, 0.0f, true},    {"no hp yet", std::nullopt, 0, 70, 1, 1.0f, 0.0f, true},
        {"slot five", 20, 80, 50, 5, 0.25f, 0.5f, false},
    };
    auto tmpl = layout("Battle/Head");
    for (const auto& c : cases) {
        auto data = creatureBag();
        if (c.hp) {
            data->init(AttrKeyDefine::ATTR_HP, World::AttrValue(*c.hp));
        }
        data->init(AttrKeyDefine::ATTR_HPMAX, World::AttrValue(c.hpMax));
        data->init(AttrKeyDefine::ATTR_AP, World::AttrValue(c.ap));
        data->init(AttrKeyDefine::ATTR_LOCATION_INDEX, World::AttrValue(c.location));
        World::GOBaseCreature creature(data);
        auto head = Global::use<HeadManager>().createCreatureHead(&creature);
        head->onTemplateLoaded(tmpl);
        ASSERT_TRUE(head->m_head) << c.name;
        EXPECT_FLOAT_EQ(comp<UISprite>(*head, "BloodBg/BloodSp")->fillAmount(), c.hpFill) << c.name;
        EXPECT_FLOAT_EQ(comp<UISprite>(*head, "AngerBg/AngerSp")->fillAmount(), c.angerFill) << c.name;
        // In slot five the anger part is hidden and no listener is added for it, although its fill
        // is still set to 0.5.
        EXPECT_EQ(shown(*head, "AngerBg"), c.angerShown) << c.name;
        EXPECT_EQ(head->listensToAnger(), c.angerShown) << c.name;
        EXPECT_EQ(data->listenerCount(AttrKeyDefine::ATTR_AP), c.angerShown ? 1u : 0u) << c.name;
        // Must come before the end of the loop body, where the creature is destroyed. The test's
        // own pointer to the bag lets the listener counts be read afterwards.
        Global::use<HeadManager>().dispose(head);
        EXPECT_EQ(data->listenerCount(AttrKeyDefine::ATTR_HP), 0u) << c.name;
        EXPECT_EQ(data->listenerCount(AttrKeyDefine::ATTR_AP), 0u) << c.name;
    }

    // A change of hp redraws the bar.
    auto data = creatureBag();
    data->init(AttrKeyDefine::ATTR_HP, World::AttrValue(int64_t{100}));
    data->init(AttrKeyDefine::ATTR_HPMAX, World::AttrValue(int64_t{100}));
    World::GOBaseCreature creature(data);
    auto head = Global::use<HeadManager>().createCreatureHead(&creature);
    head->onTemplateLoaded(tmpl);
    // No refresh is called by hand: the change reaches the plate through its hp listener, and 25
    // of 100 gives 0.25.
    data->update(AttrKeyDefine::ATTR_HP, World::AttrValue(int64_t{25}));
    EXPECT_FLOAT_EQ(comp<UISprite>(*head, "BloodBg/BloodSp")->fillAmount(), 0.25f);
}

// A guild war point's holder and a fighter over the war's field are named as they wrote it.
TEST_F(SceneHeadsTest, GuildWarPlatesShowGuildAndRoleNamesAsWritten) {
    // The different endings keep the two names apart, so a plate showing the wrong one would fail.
    const std::string guild = std::string(testing::MARKUP_NAME) + "G";
    const std::string role = std::string(testing::MARKUP_NAME) + "R";
    HeadHooks::get().guildBattlePoint = [&](int32_t) {
        // The point belongs to guild 6 while the player's guild is 5, so the name shown is that of
        // another guild.
        return std::optional<GuildBattlePointRecord>(GuildBattlePointRecord{0, 6, guild, 3});
    };
    HeadHooks::get().guildBattlePointIsApply = [](int32_t) { return false; };
    HeadHooks::get().myGuildId = [] { return int64_t{5}; };
    auto point = Global::use<HeadManager>().createGuildBattleHeader(object("Point"), 9);
    point->onTemplateLoaded(layout("GuildBattle/GuildBattleHead"));
    ASSERT_TRUE(point->m_head);
    EXPECT_TRUE(testing::showsLiterally(comp<UILabel>(*point, "footdown/Name"), guild));

    auto show = Global::use<HeadManager>().createGuildBattleShowHeader(true, role, object("Fighter"));
    show->onTemplateLoaded(layout("GuildBattle/GuildBattleShowHead"));
    ASSERT_TRUE(show->m_head);
    show->updateInfo();
    EXPECT_TRUE(testing::showsLiterally(comp<UILabel>(*show, "LLabel"), role));
}

TEST_F(SceneHeadsTest, AMinePlateShowsItsOwnerByRelationAndTurnsPlainWhenTheRecordGoes) {
    // The player's id is set both in the character data and in PlayerIds, and it matches the role
    // of the "own" case below.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, World::AttrValue(int64_t{42}));
    PlayerIds::joined(RoleId(int64_t{42}));
    // The hook reads this variable at each call, so changing it alters what the plate finds at its
    // next refresh.
    std::optional<MineHeadRecord> record;
    HeadHooks::get().mineRecord = [&](int32_t mine) { return mine == 70 ? record : std::nullopt; };
    HeadHooks::get().isEnemy = [](int64_t role) { return role == 13; };
    struct Case {
        const char* name;
        std::optional<MineHeadRecord> record;
        int32_t typeId;
        std::string text;
        engine::Color colour;
        bool progress;
        const char* mark;
        // A negative value means the bar is not checked, as for a mine nobody holds.
        float bar;
    };
    // The bar is the part of the total time already passed. Type 7 has a total of 100, so 25 left
    // gives 0.75, 100 left gives 0 and 50 left gives 0.5. Type 8 has a total of zero and shows a
    // full bar.
    const std::vector<Case> cases = {
        {"own", MineHeadRecord{42, "Me", 25}, 7, "My Mine", {0, 1, 0, 1}, true, "lvjiantou", 0.75f},
        {"enemy", MineHeadRecord{13, "Foe", 100}, 7, "Foe", {1, 0, 0, 1}, true, "chouhendaocha", 0.0f},
        {"other", MineHeadRecord{14, "Kim", 50}, 7, "Kim", {1, 0.451f, 0.129f, 1}, true, nullptr, 0.5f},
        {"no production time", MineHeadRecord{14, "Kim", 50}, 8, "Kim", {1, 0.451f, 0.129f, 1}, true, nullptr, 1.0f},
        {"nobody", std::nullopt, 7, "Copper", {1, 1, 1, 1}, false, nullptr, -1.0f},
    };
    auto tmpl = layout("RobMine/TreasureHead");
    // This creator takes the template as a GameObject and builds at once, so no onTemplateLoaded
    // call follows. The reference in tmpl keeps the layout alive behind this bare pointer.
    auto* tmplGo = dynamic_cast<const GameObject*>(tmpl.get());
    for (const auto& c : cases) {
        // Set before setInfo, which already draws the plate from the record.
        record = c.record;
        auto head = Global::use<HeadManager>().createFieldTreasureHead(tmplGo);
        head->setInfo(nullptr, 70, c.typeId);
        auto* name = comp<UILabel>(*head, "footdown/Name");
        EXPECT_EQ(name->text(), c.text) << c.name;
        EXPECT_EQ(name->color(), c.colour) << c.name;
        EXPECT_EQ(shown(*head, "footdown/parBg"), c.progress) << c.name;
        EXPECT_EQ(shown(*head, "headtop/TargetTag"), c.mark != nullptr) << c.name;
        if (c.mark) {
            EXPECT_EQ(comp<UISprite>(*head, "headtop/TargetTag")->spriteName(), c.mark) << c.name;
        }
        if (c.bar >= 0.0f) {
            EXPECT_FLOAT_EQ(comp<UISprite>(*head, "footdown/parBg/parSp")->fillAmount(), c.bar) << c.name;
        }
        // The record goes: the next refresh shows the table's name in white, without progress.
        record.reset();
        head->updateInfo();
        EXPECT_EQ(name->text(), c.typeId == 7 ? "Copper" : "Tin") << c.name;
        EXPECT_EQ(name->color(), (engine::Color{1, 1, 1, 1})) << c.name;
        EXPECT_FALSE(shown(*head, "footdown/parBg")) << c.name;
        EXPECT_FALSE(shown(*head, "headtop/TargetTag")) << c.name;
        Global::use<HeadManager>().dispose(head);
        // The template is its creator's: the copy goes, the template stays.
        EXPECT_TRUE(tmpl);
    }
}

TEST_F(SceneHeadsTest, TowerFloorsShowTheirLockAndRewardAndTheTreasureTowerKeepsItsVisibility) {
    // Level 3 leads to outpost 501, whose row lists items, and any other level to 502, whose row
    // lists none.
    HeadHooks::get().pataOutpostIdByLevel = [](int32_t level) { return level == 3 ? 501 : 502; };
    HeadHooks::get().pataCurrentLevel = [] { return 3; };
    // Closed for any outpost, which is what puts the lock on the treasure tower plate further
    // down.
    HeadHooks::get().gemOutPostIsOpen = [](int32_t) { return false; };
    auto tmpl = layout("Pata/PaTaHead");
    struct Case {
        int32_t level;
        bool reward;
        bool locked;
    };
    // The current level is 3, so that floor shows its reward and no lock, while floor 4 lies
    // beyond it and is locked.
    for (const Case& c : std::vector<Case>{{3, true, false}, {4, false, true}}) {
        auto head = Global::use<HeadManager>().createPaTaHeader(nullptr, c.level, 123456, true);
        head->onTemplateLoaded(tmpl);
        EXPECT_EQ(comp<UILabel>(*head, "footdown/Name")->text(), "123456");
        EXPECT_EQ(shown(*head, "footdown/RewardBtn"), c.reward) << c.level;
        EXPECT_EQ(shown(*head, "footdown/lockSp"), c.locked) << c.level;
        EXPECT_FALSE(shown(*head, "headtop"));
        if (c.locked) {
            auto* level = comp<UILabel>(*head, "footdown/LevelName");
            auto* lock = comp<UISprite>(*head, "footdown/lockSp");
            // The lock stands right of the level text with a gap of 10. For a label 100 wide and a
            // lock 30 wide it would be 50 + 15 + 10 = 75 from the label's own x.
            EXPECT_FLOAT_EQ(lock->gameObject()->transform()->localPosition().x,
                            level->gameObject()->transform()->localPosition().x + level->width() / 2 +
                                lock->width() / 2 + 10);
        }
    }
    // Registered ahead of the click on the reward box below.
    registerWnd("PataBoxWnd");
    auto withBox = Global::use<HeadManager>().createPaTaHeader(nullptr, 3, 1, false);
    withBox->onTemplateLoaded(tmpl);
    withBox->onClickBox();
    EXPECT_EQ(withBox->outpostId(), 501);

    // Hidden before its template arrives, the treasure tower plate stays hidden; an outpost of
    // scene 4002 shows an unknown power and a closed outpost its lock.
    auto hidden = Global::use<HeadManager>().createTreasureHeader(nullptr, 2, 77, 502);
    // There is no object to hide yet, so the plate must keep the wish and apply it when the
    // template arrives.
    hidden->setActive(false);
    hidden->onTemplateLoaded(tmpl);
    ASSERT_TRUE(hidden->m_head);
    EXPECT_FALSE(hidden->m_head->activeSelf());
    // The power given was 77, so a plate that ignored the outpost's scene would show that number
    // instead.
    EXPECT_EQ(comp<UILabel>(*hidden, "footdown/Name")->text(), "Unknown");
    EXPECT_TRUE(shown(*hidden, "footdown/lockSp"));
    EXPECT_FALSE(shown(*hidden, "footdown/RewardBtn"));
}

TEST_F(SceneHeadsTest, ALeagueWarCityHidesAtItsShowDistanceAndShrinksNearer) {
    GameObject* camGo = object("WarCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    Global::use<CameraManager>().setWorldCamera(cam);
    // The city stands at the origin, so the camera's place on the z axis is the distance itself.
    GameObject* city = object("City", {0, 0, 0});
    auto tmpl = layout("LeagueWar/LeagueWarCityHead");
    auto head = Global::use<HeadManager>().createLeagueWarCityHeader(city, LeagueWarCityHeadData{3, true, 20005, 2});
    head->onTemplateLoaded(tmpl);
    ASSERT_TRUE(head->m_head);
    // The table's 1000 comes out as a distance of 10, a hundredth of the stored number.
    EXPECT_FLOAT_EQ(head->showDistance(), 10.0f);
    struct Case {
        float distance;
        bool visible;
        float scale;
    };
    // At exactly 10 the city is already hidden, so the limit itself counts as too far. Inside it
    // the scale rises by 0.1 for each unit the camera comes closer: 1.1 at 5 and 1.4 at 2. The
    // zero scales belong to hidden plates and are not compared.
    for (const Case& c :
         std::vector<Case>{{10.0f, false, 0}, {12.0f, false, 0}, {5.0f, true, 1.1f}, {2.0f, true, 1.4f}}) {
        camGo->transform()->setPosition({0, 0, -c.distance});
        // The plate does not follow the camera by itself in this test, so it is moved by hand
        // after the camera has been placed.
        head->updatePos();
        EXPECT_EQ(head->m_head->activeSelf(), c.visible) << c.distance;
        if (c.visible) {
            EXPECT_NEAR(head->m_head->transform()->localScale().x, c.scale, 1e-5f) << c.distance;
        }
    }
    // The own force's king city: the own mark, the king tag, the name in green.
    EXPECT_EQ(comp<UISprite>(*head, "headtop/tagnode/TargetTag")->spriteName(), WarHeadMark::SELFGUILD);
    EXPECT_TRUE(shown(*head, "footdown/tagSp"));
    EXPECT_EQ(comp<UILabel>(*head, "footdown/Name")->color(), (engine::Color{0, 1, 0, 1}));

    // Without its record the plate stays hidden.
    auto none = Global::use<HeadManager>().createLeagueWarCityHeader(city, std::nullopt);
    none->onTemplateLoaded(tmpl);
    // The object is still made from the template, but it is left inactive.
    EXPECT_FALSE(none->m_head->activeSelf());
}

TEST_F(SceneHeadsTest, AGuildWarPointShowsTheMarkOfItsState) {
    std::optional<GuildBattlePointRecord> point;
    bool applied = false;
    // Both this hook and the next read the locals above, so a case is set up by assigning them
    // before its plate is made.
    HeadHooks::get().guildBattlePoint = [&](int32_t) { return point; };
    HeadHooks::get().guildBattlePointIsApply = [&](int32_t) { return applied; };
    HeadHooks::get().myGuildId = [] { return int64_t{5}; };
    struct Case {
        const char* name;
        std::optional<GuildBattlePointRecord> point;
        bool applied;
        bool visible;
        bool top;
        // Null means the mark must be hidden. A null text below means the description is not
        // checked, whereas an empty one is compared.
        const char* mark;
        int width;
        int height;
        const char* des;
    };
    // The state comes before the holder: the fighting point belongs to the player's own guild and
    // still shows no mark and no text. With no fight on, the own guild's mark, the sign-up mark or
    // a hidden top follows from the holder and from whether the guild has signed up.
    const std::vector<Case> cases = {
        {"fighting", GuildBattlePointRecord{1, 5, "Ours", 3}, false, true, true, nullptr, 0, 0, ""},
        {"ours", GuildBattlePointRecord{0, 5, "Ours", 3}, false, true, true, WarHeadMark::SELFGUILD, 56, 90,
         "Held by your guild"},
        {"applied", GuildBattlePointRecord{0, 6, "Theirs", 3}, true, true, true, WarHeadMark::HADBAOMING, 56, 58,
         "Signed up"},
        {"theirs", GuildBattlePointRecord{0, 6, "Theirs", 3}, false, true, false, nullptr, 0, 0, nullptr},
        {"no record", std::nullopt, false, false, false, nullptr, 0, 0, nullptr},
    };
    auto tmpl = layout("GuildBattle/GuildBattleHead");
    for (const auto& c : cases) {
        point = c.point;
        applied = c.applied;
        auto head = Global::use<HeadManager>().createGuildBattleHeader(object("Point"), 9);
        head->onTemplateLoaded(tmpl);
        ASSERT_TRUE(head->m_head) << c.name;
        EXPECT_EQ(head->m_head->activeSelf(), c.visible) << c.name;
        // Leaving here also keeps the lines below from reading the holder out of an empty record.
        if (!c.visible) {
            continue;
        }
        EXPECT_EQ(shown(*head, "headtop"), c.top) << c.name;
        auto* mark = comp<UISprite>(*head, "headtop/TargetTag");
        EXPECT_EQ(mark->gameObject()->activeSelf(), c.mark != nullptr) << c.name;
        if (c.mark) {
            EXPECT_EQ(mark->spriteName(), c.mark) << c.name;
            EXPECT_EQ(mark->width(), c.width) << c.name;
            EXPECT_EQ(mark->height(), c.height) << c.name;
        }
        if (c.des) {
            EXPECT_EQ(comp<UILabel>(*head, "headtop/desLb")->text(), c.des) << c.name;
        }
        // Guild 5 is the player's own by the hook above, so its name is expected in green and
        // another guild's in orange.
        const bool own = c.point->p_own_guild_id == 5;
        const engine::Color want = own ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0.451f, 0.129f, 1};
        EXPECT_EQ(comp<UILabel>(*head, "footdown/Name")->color(), want) << c.name;
        EXPECT_TRUE(shown(*head, "footdown/tagSp")) << c.name;
    }
}

TEST_F(SceneHeadsTest, AnEscortCartShowsItsRidersAndAPlateWhoseCartWentDisposesItself) {
    auto tmpl = layout("GuildBusiness/GuildCarHead");
    struct Case {
        std::vector<EscortCarRole> roles;
        bool role1;
        bool role2;
    };
    // One rider fills the first place and leaves the second hidden, two fill both, and a cart
    // without riders still gets its plate with both places hidden.
    for (const Case& c :
         std::vector<Case>{{{{1, 2}}, true, false}, {{{1, 2}, {3, 4}}, true, true}, {{}, false, false}}) {
        GameObject* cart = object("Cart");
        // The plate is expected to take over this turn about the y axis.
        cart->transform()->setLocalEulerAngles({0, 45, 0});
        auto head = Global::use<HeadManager>().createBiaoCheHead(cart, c.roles);
        head->onTemplateLoaded(tmpl);
        ASSERT_TRUE(head->m_head) << c.roles.size();
        EXPECT_EQ(shown(*head, "Role1"), c.role1) << c.roles.size();
        EXPECT_EQ(shown(*head, "Role2"), c.role2) << c.roles.size();
        EXPECT_FLOAT_EQ(head->m_head->transform()->localEulerAngles().y, 45.0f);
    }
    GameObject* cart = object("GoneCart");
    auto orphan = Global::use<HeadManager>().createBiaoCheHead(cart, {EscortCarRole{1, 2}});
    // The cart was the last object added. It leaves the list because it is destroyed on the next
    // line, and TearDown must not destroy it again.
    made.pop_back();
    engine::Object::DestroyImmediate(cart);
    // The template arrives when the cart is already gone, so the plate disposes itself and builds
    // no object.
    orphan->onTemplateLoaded(tmpl);
    EXPECT_TRUE(orphan->p_isdispose);
    EXPECT_FALSE(orphan->m_head);
    // It stays registered, where moving it does nothing.
    EXPECT_EQ(Global::use<HeadManager>().getAllhead().back(), orphan);
    // The update still meets the plate that has no object, and must get past it.
    Global::use<HeadManager>().update();
}

} // namespace
} // namespace kt
