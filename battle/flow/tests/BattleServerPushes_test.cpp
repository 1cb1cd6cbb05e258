// The server's interventions in a live battle: the assembled client on the package's own content
// fights the display battle (battle/tests/fixtures/battle_display.json) through the battle manager,
// and the loopback peer pushes the battle messages over the push connection while the units fight.
// Each is decoded, reaches the battle through the battle flow's handlers and acts on the units:
// casts ordered and broken off (a broken-off cast of the player's lord counting a use and showing
// its cooldown), a buff given and taken away, floating texts in the style the message asks for,
// attributes written, and units summoned for a time or for good, what they show loading as they
// are made.
//
// The player's lord (105) is given Fire Bolt (301) and Sheep Curse (302) here: it casts only when
// told, so whatever it does came from the server.
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleCreature.h"
#include "battle/core/BattleSkillData.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/preload/PreloadManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "defs/GameValueDefine.h"
#include "engine/Json.h"
#include "engine/ui/UILabel.h"
#include "protocol/battle_duel.h"
#include "protocol/battle_team_live.h"
#include "protocol/connection.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/fly/FlyWordManager.h"
#include "world/objects/GOBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kt::testing {
namespace battle_server_pushes_test {

using Statu = BattleMgrStatu;

constexpr int64_t LORD = 105;
constexpr int64_t HERO = 103; // an attacker without skills, which outlives the first wave
constexpr int64_t GOBLIN = 201;
constexpr int32_t FIRE_BOLT = 301;
constexpr int32_t SHEEP_CURSE = 302;
constexpr int32_t BLAZE = 302; // Fire Bolt's buff
constexpr int32_t FIRE_BOLT_WIND_UP = 2002; // the effect Fire Bolt winds up with
constexpr int32_t HASTE = 7;   // a buff nothing in this battle gives

engine::JsonValue& member(engine::JsonValue& object, std::string_view key) {
    for (auto& [name, value] : object.mutableMembers()) {
        if (name == key) {
            return value;
        }
    }
    return object.set(std::string(key), engine::JsonValue::object());
}

// The display battle, the player's lord with both demo skills, its goblins too tough to fall while
// the server acts.
BattleInput lordWithSkills() {
    auto doc = engine::parseJson(fixtureText("battle_display.json"));
    EXPECT_TRUE(doc);
    for (engine::JsonValue& team : member(*doc, "defense").mutableItems()) {
        for (engine::JsonValue& m : member(team, "members").mutableItems()) {
            member(m, "attrs").set(std::to_string(AttrKeyDefine::ATTR_HPMAX), engine::JsonValue(50'000'000));
            member(m, "effect_attrs").set("4005", engine::JsonValue(50'000'000));
        }
    }
    for (engine::JsonValue& team : member(*doc, "attack").mutableItems()) {
        for (engine::JsonValue& m : member(team, "members").mutableItems()) {
            if (m.get("objectid") && m.get("objectid")->asInt() == LORD) {
                engine::JsonValue skills = engine::JsonValue::array();
                skills.push(engine::JsonValue(FIRE_BOLT));
                skills.push(engine::JsonValue(SHEEP_CURSE));
                m.set("skillids", std::move(skills));
            }
        }
    }
    auto in = readBattleInput(engine::toJsonText(*doc), *contentTables());
    EXPECT_TRUE(in) << in.error().describe();
    return in ? std::move(*in) : BattleInput{};
}

class BattleServerPushesTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    void TearDown() override {
        if (m_hooked) {
            auto& fs = BattleFlowHooks::get();
            fs.onCastSkill = m_onCast;
            fs.playSkillCd = m_playCd;
        }
        ClientHarness::TearDown();
    }
    // In the city with the push connection up, then in the fight, the battle screen's skill
    // buttons heard as they are told.
    void fight() {
        ASSERT_TRUE(bootToCity({}, [] { return true; })) << trace();
        ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
        auto& fs = BattleFlowHooks::get();
        m_onCast = fs.onCastSkill;
        m_playCd = fs.playSkillCd;
        m_hooked = true;
        fs.onCastSkill = [this, wired = m_onCast](int32_t skill) {
            casts.push_back(skill);
            if (wired) {
                wired(skill);
            }
        };
        fs.playSkillCd = [this, wired = m_playCd](int32_t skill, int32_t cd) {
            cooldowns.emplace_back(skill, cd);
            if (wired) {
                wired(skill, cd);
            }
        };
        battle = lordWithSkills();
        flow = Global::get<BattleManager>().get();
        ASSERT_TRUE(flow);
        flow->createBattle(initMessage(battle));
        ASSERT_TRUE(playBattle([&] {
            return flow->m_statu == Statu::FIGHTING &&
                   flow->p_BattleCore->Statu() == BattleCoreEnums::BattleStatu::BATTLE;
        })) << trace();
    }
    void push(const qz_net::base_message& m) { ASSERT_TRUE(peer->push(m)) << m.messageName(); }
    // Battle frames, with a real pause each so that pushes arrive, until `pred` holds.
    bool until(const std::function<bool()>& pred, int realMs = 5000) {
        return framesUntil(pred, realMs, BATTLE_STEP_MS, false);
    }
    // Battle frames for a while of real time, for what should not happen.
    void settle(int realMs = 300) {
        framesUntil([] { return false; }, realMs, BATTLE_STEP_MS, false);
    }
    BattleUnitPtr unit(int64_t id) { return flow->p_BattleCore ? flow->p_BattleCore->getCreatureById(id) : nullptr; }
    int32_t usesLeft(int64_t id, int32_t skill) {
        BattleUnitPtr u = unit(id);
        auto s = u ? u->getSkill(skill) : nullptr;
        return s ? s->getLeftCanUseTimes() : -1;
    }
    // Every text the floating-text service shows over the battle now.
    std::set<std::string> floatingTexts() {
        std::set<std::string> out;
        for (const auto& ref : Global::use<FlyWordManager>().m_battleFlyObjects) {
            if (engine::GameObject* go = ref.get(); go && go->activeInHierarchy()) {
                std::vector<engine::ui::UILabel*> labels;
                go->GetComponentsInChildren(labels);
                for (auto* label : labels) {
                    if (label->gameObject()->activeInHierarchy() && !label->text().empty()) {
                        out.insert(label->text());
                    }
                }
            }
        }
        return out;
    }

    BattleManager* flow = nullptr;
    BattleInput battle;
    std::vector<int32_t> casts;
    std::vector<std::pair<int32_t, int32_t>> cooldowns;

private:
    bool m_hooked = false;
    std::function<void(int32_t)> m_onCast;
    std::function<void(int32_t, int32_t)> m_playCd;
};

TEST_F(BattleServerPushesTest, CastsBuffsTextsAndAttributesOfTheServerActOnTheUnits) {
    ASSERT_NO_FATAL_FAILURE(fight());
    BattleUnitPtr lord = unit(LORD);
    ASSERT_TRUE(lord);
    ASSERT_FALSE(lord->IsAIController()) << "the lord casts only when told";
    ASSERT_EQ(usesLeft(LORD, FIRE_BOLT), 1);
    ASSERT_EQ(usesLeft(LORD, SHEEP_CURSE), 1);

    // Casts: the lord starts Fire Bolt; a unit without the skill is refused in the log.
    qz_net::start_sing_s2c sing;
    for (int64_t caster : {LORD, HERO}) {
        qz_net::attack_sing a;
        a.casterid = caster;
        a.skillid = FIRE_BOLT;
        a.targetid = GOBLIN;
        sing.attacks.push_back(a);
    }
    push(sing);
    ASSERT_TRUE(until([&] { return lord->isChanting(); })) << trace();
    ASSERT_TRUE(lord->castingSkill());
    EXPECT_EQ(lord->castingSkill()->skillId(), FIRE_BOLT);
    EXPECT_EQ(casts, std::vector<int32_t>{FIRE_BOLT}) << "the battle screen saw the lord's cast begin";
    EXPECT_FALSE(unit(HERO)->isChanting());
    EXPECT_NE(logText().find("procCastFromServer:"), std::string::npos);

    // Broken off with the cooldown of the other skill: the chant stops before Fire Bolt is spent,
    // and Sheep Curse counts a use with its cooldown shown. Without the cooldown flag nothing counts.
    qz_net::skill_interrupt_s2c stop;
    stop.casterid = LORD;
    stop.skillid = SHEEP_CURSE;
    stop.iscd = 1;
    push(stop);
    ASSERT_TRUE(until([&] { return !cooldowns.empty(); })) << trace();
    EXPECT_FALSE(lord->isChanting());
    EXPECT_EQ(usesLeft(LORD, FIRE_BOLT), 1) << "the broken-off cast was not spent";
    EXPECT_EQ(usesLeft(LORD, SHEEP_CURSE), 0);
    ASSERT_EQ(cooldowns.size(), 1u);
    EXPECT_EQ(cooldowns[0].first, SHEEP_CURSE);
    EXPECT_EQ(cooldowns[0].second, BattleBag::int32Of(*lord->p_creature->p_Data, AttrKeyDefine::ATTR_MAGIC_CD));
    stop.skillid = FIRE_BOLT;
    stop.iscd = 0;
    push(stop);
    settle();
    EXPECT_EQ(usesLeft(LORD, FIRE_BOLT), 1);
    EXPECT_EQ(cooldowns.size(), 1u);

    // A buff of the lord's Fire Bolt on the hero, then taken away again well before it would end.
    const auto key = BattleBuff::makeBuffKey(LORD, BLAZE);
    qz_net::skill_add_buff_s2c add;
    add.casterid = LORD;
    add.targetid = HERO;
    add.skillid = FIRE_BOLT;
    push(add);
    ASSERT_TRUE(until([&] { return unit(HERO) && unit(HERO)->buffMgr().getBuffByKey(key) != nullptr; })) << trace();
    qz_net::skill_remove_buff_s2c remove;
    remove.casterid = LORD;
    remove.targetid = HERO;
    remove.skillid = FIRE_BOLT;
    remove.buffid = BLAZE;
    const int32_t given = flow->p_BattleCore->BattleTime();
    push(remove);
    ASSERT_TRUE(until([&] { return unit(HERO) && unit(HERO)->buffMgr().getBuffByKey(key) == nullptr; })) << trace();
    EXPECT_LT(flow->p_BattleCore->BattleTime() - given, 1500) << "taken away, not run out (it burns for 3 s)";

    // Floating texts over the hero: type 1 is a health change (here the guard's word), any other a
    // buff's text (here Haste's).
    std::set<std::string> seen;
    auto look = [&](const std::string& text) {
        const auto now = floatingTexts();
        seen.insert(now.begin(), now.end());
        return seen.count(text) > 0;
    };
    qz_net::skill_fly_s2c fly;
    fly.creatureid = HERO;
    fly.flytype = 1;
    fly.args = {BattleDefine::HP_EFFECT_TYPE_GUARD, 0, 0};
    push(fly);
    EXPECT_TRUE(until([&] { return look("Guard"); })) << ::testing::PrintToString(seen);
    fly.flytype = 3;
    fly.args = {HASTE, 1};
    push(fly);
    EXPECT_TRUE(until([&] { return look("Haste"); })) << ::testing::PrintToString(seen);

    // Attributes written into the units that exist; an unknown unit is passed over.
    qz_net::battle_object_update_s2c update;
    for (int64_t id : {int64_t{999}, HERO}) {
        qz_net::o o;
        o.objectid = id;
        o.attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_LEVEL, qz_net::KvValue(int16_t{87}))};
        update.change_attrs.push_back(o);
    }
    push(update);
    EXPECT_TRUE(until([&] {
        BattleUnitPtr hero = unit(HERO);
        return hero && BattleBag::int32Of(*hero->p_creature->p_Data, AttrKeyDefine::ATTR_LEVEL) == 87;
    })) << trace();
    EXPECT_EQ(flow->m_statu, Statu::FIGHTING);
}

TEST_F(BattleServerPushesTest, SummonedUnitsJoinTheFightForTheirTimeOrForGood) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Two goblins of the first defending team at the summoning places, too tough to fall.
    auto summon = [&](int64_t id, uint8_t location, int32_t duration, std::vector<int32_t> skills) {
        qz_net::create_dynamic_monster_s2c m;
        m.hero = battle.data.p_defense.at(0).members.at(0);
        m.hero.hero_info.objectid = id;
        m.hero.location = location;
        m.hero.skillids = std::move(skills);
        for (auto* attrs : {&m.hero.hero_info.attrs, &m.hero.hero_info.effect_attrs}) {
            for (auto& kv : *attrs) {
                if (kv.key == AttrKeyDefine::ATTR_HPMAX || kv.key == 4005) {
                    kv.value = qz_net::KvValue(int64_t{50'000'000});
                }
            }
        }
        m.teamindex = battle.data.p_defense.at(0).index;
        m.duration = duration;
        push(m);
    };
    // What the battle loaded ahead it let go of when the fight began: what a unit made now shows is
    // loaded as it is made, before it joins.
    const PreloadManager& preload = Global::use<PreloadManager>();
    auto queued = [&](int32_t effect) {
        const auto& list = preload.effectLoadList();
        return std::any_of(list.begin(), list.end(), [&](const PreloadEffectPtr& e) { return e->effectId() == effect; });
    };
    ASSERT_FALSE(queued(FIRE_BOLT_WIND_UP));
    summon(701, BattleDefine::TEAM_POSITION_CALL_FRONT, 1500, {FIRE_BOLT});
    summon(702, BattleDefine::TEAM_POSITION_CALL_BACK, -1, {});
    auto alive = [&](int64_t id) {
        BattleUnitPtr u = unit(id);
        return u && !u->isDead();
    };
    ASSERT_TRUE(until([&] { return queued(FIRE_BOLT_WIND_UP); })) << trace();
    EXPECT_FALSE(alive(701)) << "it was loaded for before it joined";
    EXPECT_TRUE(queued(GameValueDefine::EFFECT_ID_SKILL_CALL_MONSTER));
    ASSERT_TRUE(until([&] { return alive(701) && alive(702); })) << trace();
    const int32_t joined = flow->p_BattleCore->BattleTime();
    // They stand in the world with the package's own models.
    ASSERT_TRUE(until([&] {
        auto o =
            std::dynamic_pointer_cast<World::GOBaseCreature>(Global::use<WorldObjectsManager>().getObjectInWorld(702));
        return o && o->p_Model && o->p_Model->m_bodyRender;
    })) << trace();
    // The first goes once its time is up; the second stays.
    ASSERT_TRUE(until([&] { return !alive(701) || flow->m_statu != Statu::FIGHTING; }, 15000)) << trace();
    EXPECT_EQ(flow->m_statu, Statu::FIGHTING);
    const int32_t lived = flow->p_BattleCore->BattleTime() - joined;
    EXPECT_GE(lived, 1000) << "it went before its time";
    EXPECT_LE(lived, 3000) << "it outlived its time";
    settle(1000);
    EXPECT_TRUE(alive(702));
}

} // namespace battle_server_pushes_test
} // namespace kt::testing
