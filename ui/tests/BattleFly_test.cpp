// Battle numbers: glyph texts, words, animations, the label pool and placement on the screen.
#include "ui/tests/FlyTestSupport.h"

#include "core/tables/TablesConfig.h"
#include "defs/SpellEffectDefine.h"
#include "engine/ui/UICamera.h"
#include "tables/TableRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kt::testing {
namespace {

using engine::GameObject;
using Type = BattleFly::BattleFlyType;

// A unit built on nullptr has neither model nor billboard; billboard() tests the model first
// because there is no transform to read without one.
class TestUnit final : public IBattleFlyUnit {
public:
    explicit TestUnit(GameObject* model) : m_model(model) {}
    GameObject* modelObject() const override { return m_model.get(); }
    engine::Transform* billboard() const override { return m_model ? m_model->transform() : nullptr; }

private:
    engine::Ref<GameObject> m_model;
};

class BattleFlyTest : public FlyTest {
protected:
    void SetUp() override {
        FlyTest::SetUp();
        // The world camera of these tests shows world (x, y) at viewport (x, y).
        Services<FlyWordHooks>::get().worldToViewport = [](engine::Vector3 w) -> std::optional<engine::Vector2> {
            return engine::Vector2(w.x, w.y);
        };
        // Only tables given through feed() are found. Any other name gives nullptr, so a test that
        // feeds nothing runs without table rows.
        kt::Services<Proto::TableServices>::get().getTable = [this](const std::string& name) -> Proto::Iproto* {
            auto it = m_tables.find(name);
            return it == m_tables.end() ? nullptr : it->second.get();
        };
        fly = &startedFly();
    }
    // The getTable hook captures this fixture and hands out raw pointers into m_tables, so it is
    // taken away before the tables are destroyed.
    void TearDown() override {
        kt::Services<Proto::TableServices>::get().getTable = nullptr;
        m_tables.clear();
        FlyTest::TearDown();
    }
    // Goes through the table's own JSON loader, so a test writes rows keyed by their id. Feeding a
    // name again replaces the earlier table and ends the life of pointers to it.
    void feed(const std::string& name, const std::string& json) {
        auto& t = m_tables[name];
        t = Proto::createTableByName(name);
        t->LoadFromJson(json);
    }

    // Returns the newest live label, or nullptr when there is none. A request that is queued or
    // dropped adds no label, so the result may then be an older one; tests of such requests check
    // the sizes of the lists instead.
    GameObject* show(Type type, std::vector<int64_t> args, engine::Vector3 at = {0.5f, 0.5f, 0.0f}) {
        fly->showBattleFly(at, type, args);
        return fly->m_battleFlyObjects.empty() ? nullptr : fly->m_battleFlyObjects.back().get();
    }
    static engine::ui::UILabel* label(GameObject* go, const char* name) {
        return go->findChildExact(name)->findComponent<engine::ui::UILabel>();
    }
    // The label that shows: "Blood" or "Buff".
    static engine::ui::UILabel* shown(GameObject* go) {
        // Blood's active flag alone decides, so a label with both children switched off would be
        // read as Buff.
        return go->findChildExact("Blood")->activeSelf() ? label(go, "Blood") : label(go, "Buff");
    }

    FlyWordManager* fly = nullptr;
    std::map<std::string, std::unique_ptr<Proto::Iproto>> m_tables;
};

TEST_F(BattleFlyTest, DamageTextsPickTheirGlyphsByKindAndSource) {
    struct Case {
        int64_t kind, value, lord;
        std::string text;
        const char* label;
    };
    // Digits become glyphs of a bitmap font. With lord 0 a loss uses N for the minus and Q to Z
    // for 0 to 9, so -1234 gives N R S T U; with lord 1 the plain characters stay. A gain uses a
    // backslash for the plus and letters from a, so 56 gives f g, whatever lord is. Kinds 3, 103
    // put a mark in front of the number, while 2, 4 and 105 show a mark alone: the -5 of kind 105
    // does not appear.
    const std::vector<Case> cases = {
        {1, -1234, 0, "NRSTU", "Blood"},
        {1, -1234, 1, "-1234", "Blood"},
        {3, -1234, 1, "!-1234", "Blood"},
        {3, -1234, 0, "#NRSTU", "Blood"},
        {102, 56, 0, "\\fg", "Blood"},
        {103, 56, 0, "$\\fg", "Blood"},
        {101, 7, 1, "\\h", "Blood"},
        {2, 0, 0, "(", "Blood"},
        {4, 0, 0, ")", "Blood"},
        {105, -5, 0, "!", "Blood"},
        {6, 0, 0, "Absorbed", "Buff"},
        {106, -9, 0, "Direct hit", "Buff"},
        {12, 0, 0, "Miss", "Buff"},
    };
    // No frame runs between the cases, so no label ends its animation and each show() returns the
    // label of its own case.
    for (const Case& c : cases) {
        GameObject* go = show(Type::Damage, {c.kind, c.value, c.lord});
        ASSERT_TRUE(go);
        EXPECT_EQ(shown(go)->text(), c.text) << c.kind << " " << c.value << " " << c.lord;
        EXPECT_EQ(shown(go), label(go, c.label)) << c.kind;
        EXPECT_EQ(shown(go)->color(), engine::Color(1, 1, 1, 1)) << c.kind;
    }
}

TEST_F(BattleFlyTest, ADamagePopsJumpsAndRisesThenGoesBackToThePool) {
    // A frame is 10 ms here. The scale reaches 1.5 at 0.1 s and is back at 1 at 0.2 s, the label
    // holds its height until 0.4 s, then rises 100 by 0.9 s and is switched off.
    GameObject* go = show(Type::Damage, {1, -1234, 0});
    // Read after the jump, so the rise below is measured from the raised position.
    const float startY = go->transform()->localPosition().y;
    frames(10);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    frames(10);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
    frames(20); // 0.4 s
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, startY);
    frames(50); // 0.9 s
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, startY + 100.0f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(fly->m_battleFlyCaches.size(), 1u);
    EXPECT_TRUE(fly->m_battleFlyObjects.empty());

    // The jump of 30 is made at once, before the first frame.
    GameObject* again = show(Type::Damage, {1, -10, 0}, {0.5f, 0.5f, 0.0f});
    EXPECT_EQ(again, go) << "taken from the pool";
    // A miss makes no jump, so at the same screen point it marks the height the damage label
    // started from.
    GameObject* miss = show(Type::Damage, {2, 0, 0});
    EXPECT_FLOAT_EQ(again->transform()->localPosition().y, miss->transform()->localPosition().y + 30.0f);
}

TEST_F(BattleFlyTest, AMissRisesAtOnceWithoutAPopAndACriticalOfAnotherUnitStaysBig) {
    GameObject* miss = show(Type::Damage, {2, 0, 0});
    // Kind 3 with lord 0. An ordinary damage would be back at scale 1 after 0.2 s; this one must
    // still be at 1.5 after 0.3 s.
    GameObject* crit = show(Type::Damage, {3, -50, 0});
    const float missY = miss->transform()->localPosition().y;
    frames(10);
    EXPECT_EQ(miss->transform()->localScale(), engine::Vector3::one());
    EXPECT_GT(miss->transform()->localPosition().y, missY);
    frames(20);
    EXPECT_EQ(crit->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    frames(20);
    EXPECT_FALSE(miss->activeSelf()) << "0.5 s";
    EXPECT_TRUE(crit->activeSelf());
}

TEST_F(BattleFlyTest, APoisonTickIsVioletAndThePooledLabelComesBackWhite) {
    // Kind 8 uses the same glyphs as an ordinary loss, so -20 reads N S Q, and differs by its
    // tint.
    GameObject* go = show(Type::Damage, {8, -20, 0});
    EXPECT_EQ(label(go, "Blood")->text(), "NSQ");
    EXPECT_EQ(label(go, "Blood")->color(), engine::Color(0.52f, 0.0f, 1.0f, 1.0f));
    // The full 0.9 s of a damage label, which puts it in the pool. Without that the next request
    // would make a new label and say nothing about the colour left on an old one.
    frames(90);
    ASSERT_FALSE(go->activeSelf());
    GameObject* next = show(Type::Damage, {1, -20, 0});
    EXPECT_EQ(next, go);
    EXPECT_EQ(label(go, "Blood")->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(BattleFlyTest, BuffEffectAndCustomWordsComeFromTheirTables) {
    feed("buff_proto", R"({"11": {"name": "stun", "desc": "", "type": 1, "combintype": 0, "duration_type": 0,
        "duration_time": 0, "duration_value": 0, "interval": 0, "effectid": 0, "displayid": 0, "displaytype": 0,
        "displayorder": 0, "max_level": 1, "forceclear": 0, "fly_name": "Stunned", "caster_fly_name": "Stunning"}})");
    feed("effect_show_proto", R"({"5": {"target_fly_name": "BATTLE_BEWITCHED", "caster_fly_name": "BATTLE_BEWITCH",
        "caster_effectId": 0, "target_effectId": 0}})");
    struct Case {
        Type type;
        std::vector<int64_t> args;
        std::string text;
    };
    // For Buff and EFFECT the second argument picks the side: 1 takes the target's word, 0 the
    // caster's. The effect row holds text keys, and the label shows the words they stand for. For
    // Custom the first argument picks the form and the second is the number, so {2, 3} gives 3s
    // and {1, 4} gives x4.
    const std::vector<Case> cases = {
        {Type::Buff, {11, 1}, "Stunned"},
        {Type::Buff, {11, 0}, "Stunning"},
        {Type::EFFECT, {5, 1}, "Bewitched"},
        {Type::EFFECT, {5, 0}, "Bewitch!"},
        {Type::Custom, {2, 3}, "3s"},
        {Type::Custom, {1, 4}, "x4"},
    };
    for (const Case& c : cases) {
        GameObject* go = show(c.type, c.args);
        EXPECT_EQ(shown(go), label(go, "Buff"));
        EXPECT_EQ(label(go, "Buff")->text(), c.text);
    }
    // Without a row (or of an unknown kind) the label keeps the text it had.
    frames(130);
    // All six labels are pooled by now and come out in the order they went in. The first still
    // says Stunned, from the first case, and the next one Stunning, so the order of the cases
    // above matters here.
    GameObject* reused = show(Type::Buff, {99, 1});
    EXPECT_EQ(label(reused, "Buff")->text(), "Stunned");
    GameObject* unknown = show(Type::Custom, {9, 1});
    EXPECT_EQ(label(unknown, "Buff")->text(), "Stunning");
}

// The last argument is the rate decrease: 0 shows nothing, even for an effect that has its own
// immunity word. With 5, effect 7 falls back to the general word, while the poison effect gets its
// own.
TEST_F(BattleFlyTest, ResistedBuffsShowTheirImmunityWordsOnlyWithARateDecrease) {
    GameObject* model = GameObject::Create("hero");
    model->transform()->setPosition({0.3f, 0.4f, 0.0f});
    TestUnit unit(model);
    fly->showBattleResistFly(&unit, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_POISION, 0);
    EXPECT_TRUE(fly->m_battleFlyObjects.empty());
    fly->showBattleResistFly(&unit, 7, 5);
    ASSERT_EQ(fly->m_battleFlyObjects.size(), 1u);
    EXPECT_EQ(label(fly->m_battleFlyObjects[0].get(), "Buff")->text(), "Resisted");
    fly->showBattleResistFly(&unit, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_POISION, 5);
    EXPECT_EQ(label(fly->m_battleFlyObjects[1].get(), "Buff")->text(), "Poison immune");

    // Both requests below must leave the count at the two labels already shown. The first fails on
    // the missing model; the second uses the good unit, so only the loading scene can stop it.
    TestUnit unloaded(nullptr);
    fly->showBattleFly(&unloaded, Type::Damage, {1, -1, 0});
    bool loading = true;
    Services<FlyWordHooks>::get().isInSceneLoading = [&] { return loading; };
    fly->showBattleFly(&unit, Type::Damage, {1, -1, 0});
    EXPECT_EQ(fly->m_battleFlyObjects.size(), 2u) << "dropped without a model and while a scene loads";
}

TEST_F(BattleFlyTest, LabelsNeverStartInTheTopTenthOfTheScreen) {
    // A miss is used because it makes no jump, which would move the label off the point compared
    // below. The height 0.95 is cut to 0.9 and x stays 0.25.
    GameObject* high = show(Type::Damage, {2, 0, 0}, {0.25f, 0.95f, 0.0f});
    engine::ui::UICamera* cam = Global::use<UIManager>().uiCamera.get();
    ASSERT_TRUE(cam);
    const engine::Vector3 expected = cam->viewportToWorldPoint({0.25f, 0.9f});
    EXPECT_NEAR(high->transform()->position().x, expected.x, 1e-5f);
    EXPECT_NEAR(high->transform()->position().y, expected.y, 1e-5f);
    EXPECT_EQ(high->parent(), Global::use<UIManager>().mainUILayer.get());
}

TEST_F(BattleFlyTest, RequestsWaitForTheTemplateAndASceneClearDestroysEveryLabel) {
    // Without a template a request goes into m_battleFlyList and no label is made, so show()
    // returns nullptr for these two.
    fly->m_BattleFlyPrefab.reset();
    show(Type::Damage, {1, -1, 0});
    show(Type::Damage, {1, -2, 0});
    EXPECT_EQ(fly->m_battleFlyList.size(), 2u);
    useContentTemplate("FlyBlood");
    fly->m_BattleFlyPrefab = AssetObject(assets->templates[PathManager::getUIPrefabPath("FlyBlood")].get());
    // Restoring the template shows nothing by itself. This request brings out the two waiting ones
    // along with its own, which makes three.
    show(Type::Damage, {1, -3, 0});
    EXPECT_EQ(fly->m_battleFlyObjects.size(), 3u) << "all appear with the next request";

    // One second outlasts the 0.9 s of a damage, so all three labels are pooled. The next request
    // takes one back, leaving two in the pool and one live, and the clear has to remove both
    // sorts.
    frames(100);
    show(Type::Damage, {1, -4, 0});
    EXPECT_EQ(fly->m_battleFlyCaches.size(), 2u);
    fly->clearOnChangeScene();
    frame();
    EXPECT_TRUE(fly->m_battleFlyCaches.empty());
    EXPECT_TRUE(fly->m_battleFlyObjects.empty());
    EXPECT_TRUE(childrenNamed(Global::use<UIManager>().mainUILayer.get(), "FlyBlood").empty());
}

} // namespace
} // namespace kt::testing
