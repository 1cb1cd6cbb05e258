// Reading battle data and layouts, and refusing battle data the core could only half build.
#include "BattleTestSupport.h"

#include "engine/Json.h"

namespace kt::testing {

using engine::JsonValue;

namespace {

// The fixture battle with one change made to its document.
std::string changed(const std::function<void(JsonValue&)>& change) {
    // The fixture is read and parsed again on every call, so one case's change never reaches the
    // next.
    auto doc = engine::parseJson(fixtureText("battle_plain.json"));
    EXPECT_TRUE(doc);
    change(*doc);
    return engine::toJsonText(*doc);
}

// Gives a reference into the document, so that assigning to the result changes the document
// itself. A missing key marks the test failed and hands back obj, since a reference has to refer
// to something.
JsonValue& field(JsonValue& obj, const std::string& key) {
    for (auto& [k, v] : obj.mutableMembers()) {
        if (k == key) {
            return v;
        }
    }
    ADD_FAILURE() << "no member " << key;
    return obj;
}

// Both team and m are list indices from 0, not ids or positions: ("defense", 0, 3) is the first
// defence team's fourth member, unit 204. Neither is range checked, so the fixture must have them.
JsonValue& member(JsonValue& doc, const char* side, size_t team, size_t m) {
    return field(field(doc, side).mutableItems()[team], "members").mutableItems()[m];
}

// The attribute numbers are member names here, so they are passed as text, such as "4004".
JsonValue& attrs(JsonValue& doc, const char* side, size_t team, size_t m) {
    return field(member(doc, side, team, m), "attrs");
}

// With no values it gives an empty list, not null, which the wrong-type cases rely on.
JsonValue list(std::initializer_list<int> values) {
    JsonValue a = JsonValue::array();
    for (int v : values) {
        a.push(v);
    }
    return a;
}

// Unlike field, it stays silent when the key is absent and leaves the object as it was. Such a
// case would show up only because the battle is then not refused.
void eraseKey(JsonValue& obj, const std::string& key) {
    auto& members = obj.mutableMembers();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == key) {
            // Erasing invalidates the iterator, so the loop must end here.
            members.erase(it);
            return;
        }
    }
}

} // namespace

TEST(BattleInput, ReadsTeamsAttributesAndTheMapOfTheInstance) {
    auto in = readBattleInput(fixtureText("battle_plain.json"), *contentTables());
    ASSERT_TRUE(in) << in.error().message;
    EXPECT_EQ(in->type, BattleType::FEILD_1V1);
    EXPECT_EQ(in->mapId, 13001); // instance 1's map
    ASSERT_EQ(in->data.p_attack.size(), 1u);
    ASSERT_EQ(in->data.p_attack[0].members.size(), 5u);
    EXPECT_EQ(in->data.p_random_key, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(in->data.p_defensemaxwave, 1);
    const auto& a = in->data.p_attack[0].members[3].hero_info.attrs;
    // Searches the key and value pairs in order and gives a pointer into them, or null if the key
    // is absent. Each assertion below therefore tests the pointer before asking for the type.
    auto find = [&](uint32_t key) -> const qz_net::KvValue* {
        for (const auto& kv : a) {
            if (kv.key == key) {
                return &kv.value;
            }
        }
        return nullptr;
    };
    // Keys give the types: 1010 is a byte, 4004 a 64-bit value, 3016 a 32-bit one.
    ASSERT_TRUE(find(1010) && find(1010)->get_if<uint8_t>());
    // get_if gives null for a value of another type, so this proves both that the key is there and
    // how wide its value is.
    ASSERT_TRUE(find(4004) && find(4004)->get_if<int64_t>());
    ASSERT_TRUE(find(3016) && find(3016)->get_if<int32_t>());
    EXPECT_EQ(*find(3016)->get_if<int32_t>(), 40);
}

// One way to spoil the fixture. The text in says needs to be only a part of the error message, and
// name labels the case when it fails.
struct Refusal {
    const char* name;
    std::function<void(JsonValue&)> change;
    const char* says;
};

// Each case differs from the fixture in one change, so the refusal can be put down to that change.
// The cases run through runHeadlessBattle with tables and layouts, so a refusal counts whichever
// step makes it.
TEST(BattleInput, RefusesBadDataNamingWhatIsWrong) {
    const std::vector<Refusal> cases = {
        {"short key", [](JsonValue& d) { d.set("key", list({1})); }, "random key has 1 byte"},
        {"no key", [](JsonValue& d) { eraseKey(d, "key"); }, "random key"},
        {"duplicate id across sides", [](JsonValue& d) { member(d, "defense", 0, 3).set("objectid", 102); },
         "object id 102 is used by unit 102 (team 1, wave 1, position 2) and by unit 102 (team 2, wave 1, position 4)"},
        {"missing creature row", [](JsonValue& d) { attrs(d, "defense", 0, 0).set("3014", 4242); },
         "creature_proto has no row 4242"},
        {"monster without creature id", [](JsonValue& d) { eraseKey(attrs(d, "defense", 0, 1), "3014"); },
         "needs its creature id"},
        {"position 0", [](JsonValue& d) { member(d, "attack", 0, 0).set("location", 0); }, "position 0 is not one"},
        {"position 8", [](JsonValue& d) { member(d, "attack", 0, 0).set("location", 8); }, "position 8 is not one"},
        {"two units in one position", [](JsonValue& d) { member(d, "defense", 0, 3).set("location", 2); },
         "team 2, wave 1: position 2 is given to unit 202 and to unit 204"},
        {"no class", [](JsonValue& d) { eraseKey(attrs(d, "attack", 0, 2), "1006"); }, "its class (1006) is missing"},
        {"no maximum HP", [](JsonValue& d) { eraseKey(attrs(d, "attack", 0, 2), "4004"); },
         "maximum HP (4004) is missing"},
        {"missing skill row", [](JsonValue& d) { member(d, "attack", 0, 1).set("skillids", list({77})); },
         "skill_proto has no row 77"},
        {"missing skill addition row",
         [](JsonValue& d) {
             // The unknown row stands second, so looking up just the first entry of the list would
             // not be enough.
             member(d, "attack", 0, 1).set("skill_adds", list({1, 77}));
         },
         "skilladd_proto has no row 77"},
        {"team the layout lacks", [](JsonValue& d) { field(d, "defense").mutableItems()[0].set("index", 5); },
         "no formation for it"},
        {"no first defence wave", [](JsonValue& d) { field(d, "defense").mutableItems()[0].set("sn", 2); },
         "defence has no team of wave 1"},
        {"byte out of range", [](JsonValue& d) { attrs(d, "attack", 0, 0).set("1010", 300); },
         "1010: 300 is not within"},
        {"text for a number", [](JsonValue& d) { attrs(d, "attack", 0, 0).set("4004", "many"); },
         "4004: a whole number is needed"},
        {"unread attribute kind", [](JsonValue& d) { attrs(d, "attack", 0, 0).set("12001", 1); }, "12001"},
        {"no battle type", [](JsonValue& d) { d.set("type", 5); }, "5 is not a battle type"},
        {"unknown map", [](JsonValue& d) { d.set("map", 4); }, "no layout for map 4"},
    };
    for (const Refusal& c : cases) {
        auto r = runHeadlessBattle(contentTables(), contentLayouts(), changed(c.change));
        // An accepted case ends the whole test, because the next check reads an error that only a
        // refused result has. A wrong message is only an EXPECT, so the remaining cases still run.
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().message.find(c.says), std::string::npos) << c.name << ": " << r.error().message;
    }
}

// The message must give the path from the document's root, with list indices from 0: spoiling the
// third member of the first defence team is reported as "defense[0].members[2]".
TEST(BattleInput, RefusesListsAndObjectsOfTheWrongTypeNamingThem) {
    // The written return type matters: without it the lambda would return a copy, and the cases
    // would change that copy instead of the document.
    auto team = [](JsonValue& d, const char* side) -> JsonValue& { return field(d, side).mutableItems()[0]; };
    auto actions = [](JsonValue& d, JsonValue a) { d.set("actions", std::move(a)); };
    JsonValue anObject = JsonValue::object();
    anObject.set("time", 30);
    // The cases that capture by reference use team, actions and anObject, so these must live as
    // long as this list.
    const std::vector<Refusal> cases = {
        {"whole document", [](JsonValue& d) { d = list({1}); }, "the document must be an object, not a list"},
        {"actions as an object", [&](JsonValue& d) { actions(d, anObject); },
         "\"actions\" must be a list, not an object"},
        {"an action as a number", [&](JsonValue& d) { actions(d, list({3})); },
         "\"actions[0]\" must be an object, not a number"},
        {"key as a text", [](JsonValue& d) { d.set("key", "abc"); }, "\"key\" must be a list, not a text"},
        {"lookOnly as a number", [](JsonValue& d) { d.set("lookOnly", 1); },
         "\"lookOnly\" must be true or false, not a number"},
        {"attack as an object", [](JsonValue& d) { d.set("attack", JsonValue::object()); },
         "\"attack\" must be a list, not an object"},
        {"a team as a list", [](JsonValue& d) { field(d, "defense").mutableItems()[0] = list({}); },
         "\"defense[0]\" must be an object, not a list"},
        {"members as an object", [&](JsonValue& d) { team(d, "attack").set("members", JsonValue::object()); },
         "\"attack[0].members\" must be a list"},
        {"a member as null", [](JsonValue& d) { member(d, "defense", 0, 2) = JsonValue(); },
         "\"defense[0].members[2]\" must be an object, not null"},
        {"add_effect_ids as a number", [&](JsonValue& d) { team(d, "attack").set("add_effect_ids", 5); },
         "\"attack[0].add_effect_ids\" must be a list"},
        {"dis_skills as an object", [&](JsonValue& d) { team(d, "attack").set("dis_skills", JsonValue::object()); },
         "\"attack[0].dis_skills\" must be a list"},
        {"a dis_skill as a list", [&](JsonValue& d) { team(d, "attack").set("dis_skills", list({1})); },
         "\"attack[0].dis_skills[0]\" must be an object"},
        {"skillids as an object", [](JsonValue& d) { member(d, "attack", 0, 1).set("skillids", JsonValue::object()); },
         "\"attack[0].members[1].skillids\" must be a list"},
        {"skill_adds as a text", [](JsonValue& d) { member(d, "attack", 0, 1).set("skill_adds", "x"); },
         "\"attack[0].members[1].skill_adds\" must be a list"},
        {"attrs as a list", [](JsonValue& d) { member(d, "defense", 0, 4).set("attrs", list({1})); },
         "\"defense[0].members[4].attrs\" must be an object, not a list"},
        {"effect_attrs as a list", [](JsonValue& d) { member(d, "attack", 0, 0).set("effect_attrs", list({})); },
         "\"attack[0].members[0].effect_attrs\" must be an object"},
    };
    for (const Refusal& c : cases) {
        const std::string text = changed(c.change);
        auto r = runHeadlessBattle(contentTables(), contentLayouts(), text);
        ASSERT_FALSE(r) << c.name;
        // Wrong JSON types must all come back as Format errors, whichever list or object is
        // affected.
        EXPECT_EQ(r.error().kind, ErrorKind::Format) << c.name;
        EXPECT_NE(r.error().message.find(c.says), std::string::npos) << c.name << ": " << r.error().message;
    }
}

TEST(BattleInput, ARefusedBattleBuildsNothing) {
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
    // The third monster takes the id of the third hero, a clash across the two sides that start()
    // has to refuse.
    in.data.p_defense[0].members[2].hero_info.objectid = 103; // a hero's id
    TestBattle b(std::move(in));
    const Status s = b.battle->start();
    ASSERT_FALSE(s);
    // The refusal has to come before any team or unit is created and before the status moves on,
    // so the core still looks untouched.
    EXPECT_EQ(b.core().teamCount(), 0u);
    EXPECT_FALSE(b.core().getCreatureById(101));
    // Seeding stores each key byte plus 1, so even a key of zeros would give 1 here; 0 can only
    // mean that no seeding took place.
    EXPECT_EQ(b.battle->context().random().seed1(), 0); // never seeded
    EXPECT_EQ(b.core().Statu(), BattleCoreEnums::BattleStatu::PREPARE);
}

// Both waves use the same id base of 200, so their ids coincide. That is allowed between waves of
// the defence, while the same id on both sides is refused.
TEST(BattleInput, ObjectIdsMayRepeatAcrossDefenceWaves) {
    BattleInput in = input({heroes(1, 100)}, {monsters(2, 200, 1), monsters(2, 200, 2)});
    TestBattle b(std::move(in));
    EXPECT_TRUE(b.battle->start());
    EXPECT_EQ(b.battle->context().data().p_defensemaxwave, 2);
}

TEST(BattleLayouts, PointsStandAtTheirNodeAndBadShapesAreNamed) {
    const MapLayout* m = contentLayouts().find(13001);
    ASSERT_TRUE(m);
    BattleScene scene(*m);
    // A point's position is its team's position plus the point's own offset: z is -6.0 + 0.7 =
    // -5.3. The sum is written out so that it is rounded in float like the scene's own.
    EXPECT_EQ(*scene.pointPosition(1, 1), (engine::Vector3{-1.3f, 0.0f, -6.0f + 0.7f}));
    scene.setTeamPosition(1, {1.0f, 0.0f, 0.0f});
    // Moving the team carries its points along: x becomes 1.0 - 1.3 = -0.3, and z is now just the
    // offset 0.7.
    EXPECT_EQ(*scene.pointPosition(1, 1), (engine::Vector3{1.0f - 1.3f, 0.0f, 0.7f}));
    // A point the layout lacks gives an empty result, not a default position, so callers must test
    // it before using it.
    EXPECT_FALSE(scene.pointPosition(9, 1));
    EXPECT_EQ(*scene.pointEuler(2, 3), (engine::Vector3{0.0f, 180.0f, 0.0f}));

    // Each pair holds a layout text and a part of the message it must cause. The value 1e300 is a
    // valid JSON number but far beyond the range of a float, about 3.4e38, so it needs a check of
    // its own.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"{}", "\"maps\" is missing"},
        {R"({"maps": {"x": {}}})", "\"x\" is not a whole number"},
        {R"({"maps": {"1": {"teams": {"1": {"position": [0, 0], "points": {}}}}}})", "three numbers"},
        {R"({"maps": {"1": {"teams": {"1": {"position": [0, 0, 0], "points": {"8": {"position": [0, 0, 0]}}}}}}})",
         "point 8 is not one of 0 to 7"},
        {R"({"maps": {"1": {"teams": {"1": {"position": [0, 0, 1e300], "points": {}}}}}})", "not a usable coordinate"},
        {R"({"maps": {"1": {"teams": {}, "born": {"1": [0, "a", 0]}}}})", "born point 1"},
        {"[", "battle layouts"},
    };
    for (const auto& [text, says] : bad) {
        auto l = BattleLayouts::parse(text);
        ASSERT_FALSE(l) << text;
        EXPECT_NE(l.error().message.find(says), std::string::npos) << l.error().message;
    }
}

} // namespace kt::testing
