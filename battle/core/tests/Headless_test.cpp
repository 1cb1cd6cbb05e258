// Whole battles without a screen: their outcome and digest against golden files (the same files
// for the Debug build with sanitizers and for the optimised build), and battles that share a
// process.
#include "BattleBenchFixtures.h"
#include "BattleTestSupport.h"

#include <set>

#include <thread>

namespace kt::testing {

using Win = BattleCoreEnums::AttackStatu;

namespace {

HeadlessResult runFixture(const std::string& name = "battle_plain.json") {
    auto r = runHeadlessBattle(contentTables(), contentLayouts(), fixtureText(name));
    EXPECT_TRUE(r) << r.error().message;
    return r ? *r : HeadlessResult{};
}

// Two defence waves with deaths, summons and a summon whose time runs out, scripted by step: the
// rules of the loop, the wave change and the placement of units that join, in one digest.
HeadlessResult runScripted(int32_t mapId, BattleType type, std::vector<qz_net::team_bdata> attack) {
    std::vector<qz_net::team_bdata> defense = {monsters(2, 200, 1), monsters(2, 300, 2)};
    if (type == BattleType::ONLINE3V1) {
        defense = {monsters(4, 200, 1), monsters(4, 300, 2)};
    }
    TestBattle b(input(std::move(attack), std::move(defense), mapId, type, {17, 200, 3}));
    EXPECT_TRUE(b.battle->start());
    const int32_t defenceTeam = type == BattleType::ONLINE3V1 ? 4 : 2;
    for (uint64_t step = 1; !b.battle->ended() && step < 20000; ++step) {
        switch (step) {
        case 80:
            b.kill(201);
            b.kill(102);
            break;
        case 90:
            EXPECT_TRUE(b.core().createDynamicMonster(monster(801, 6), 1, -1));
            EXPECT_TRUE(b.core().createDynamicMonster(monster(802, 7), defenceTeam, 900));
            break;
        case 140:
            b.kill(101);
            break;
        case 150:
            b.killTeam(defenceTeam);
            break;
        case 400:
            b.kill(302);
            break;
        default:
            break;
        }
        b.battle->step();
    }
    EXPECT_TRUE(b.battle->ended());
    EXPECT_EQ(b.core().p_defensewaveindex, 2);
    return b.battle->result();
}

} // namespace

TEST(HeadlessBattle, ThePlainBattleMatchesItsGoldenFile) {
    expectGolden(runFixture(), "battle_plain.golden");
}

TEST(HeadlessBattle, FullBattlesMatchTheirGoldenFiles) {
    const HeadlessResult normal = runFixture("battle_normal5v5.json");
    EXPECT_LT(normal.battleTime, 180000);
    expectGolden(normal, "battle_normal5v5.golden");
    const HeadlessResult skills = runFixture("battle_skills5v5.json");
    EXPECT_LT(skills.battleTime, 180000);
    expectGolden(skills, "battle_skills5v5.golden");
    // Nobody can kill anybody: the time limit decides for the defence.
    const HeadlessResult stall = runFixture("battle_stall.json");
    EXPECT_EQ(stall.winFaction, Win::FACTION_DEFENCE);
    EXPECT_EQ(stall.battleTime, 180000);
    expectGolden(stall, "battle_stall.golden");
}

TEST(HeadlessBattle, ABattleOfUpgradedSkillsMatchesItsGoldenFileAndGoesAnotherWayWithoutThem) {
    const std::string text = fixtureText("bench_upgraded.json");
    auto r = runHeadlessBattle(benchdata::zooTables(), contentLayouts(), text);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_LT(r->battleTime, 180000);
    expectGolden(*r, "bench_upgraded.golden");
    // The same heroes without the additions they bought fight another battle.
    auto plain = readBattleInput(text, *benchdata::zooTables());
    ASSERT_TRUE(plain) << plain.error().message;
    for (auto* side : {&plain->data.p_attack, &plain->data.p_defense}) {
        for (auto& team : *side) {
            for (auto& member : team.members) {
                member.skill_adds.clear();
            }
        }
    }
    EXPECT_NE(benchdata::play(std::move(*plain)).digest, r->digest);
}

TEST(HeadlessBattle, SkillsThatLaunchFlyingObjectsMatchTheirGoldenFile) {
    // Arrows that fly, a beam and a still object that lands three times, on rows of the test's own.
    auto rows = benchdata::contentWithRows("battle_vitro_tables.json");
    ASSERT_TRUE(rows) << rows.error().message;
    auto tables = std::make_shared<const BattleTables>(std::move(*rows));
    auto in = readBattleInput(fixtureText("battle_vitro.json"), *tables);
    ASSERT_TRUE(in) << in.error().message;
    TestBattle b(std::move(*in), tables);
    ASSERT_TRUE(b.battle->start());
    size_t mostInFlight = 0;
    while (!b.battle->ended() && b.battle->stepCount() < HeadlessBattle::MAX_STEPS) {
        b.battle->step();
        mostInFlight = std::max(mostInFlight, b.core().vitros().size());
    }
    std::set<int32_t> launched;
    for (const BattleVitroLook& look : b.display->vitroLooks) {
        launched.insert(look.vitroId);
    }
    EXPECT_EQ(launched, (std::set<int32_t>{9101, 9102, 9103}));
    EXPECT_GT(mostInFlight, 1u);
    const HeadlessResult r = b.battle->result();
    EXPECT_LT(r.battleTime, 180000);
    expectGolden(r, "battle_vitro.golden");
    // Without a display the battle is the same.
    auto headless = runHeadlessBattle(tables, contentLayouts(), fixtureText("battle_vitro.json"));
    ASSERT_TRUE(headless) << headless.error().message;
    EXPECT_EQ(headless->digest, r.digest);
}

TEST(HeadlessBattle, TheDrawsOfAShortBattleMatchTheirGoldenList) {
    // The first draws of the 5 v 5 battle, each with its site in the rules and its value.
    auto in = readBattleInput(fixtureText("battle_normal5v5.json"), *contentTables());
    ASSERT_TRUE(in);
    const MapLayout* layout = contentLayouts().find(in->mapId);
    ASSERT_TRUE(layout);
    HeadlessBattle battle(contentTables(), *layout, std::move(*in));
    std::vector<DrawRecord> trace;
    battle.context().random().setTrace(&trace);
    ASSERT_TRUE(battle.start());
    constexpr size_t COUNT = 96;
    while (trace.size() < COUNT && !battle.ended()) {
        battle.step();
    }
    ASSERT_GE(trace.size(), COUNT);
    trace.resize(COUNT);
    std::string now;
    for (const DrawRecord& d : trace) {
        now += fmt::format("{} {} {}\n", static_cast<int>(d.site), d.n, d.value);
    }
    EXPECT_EQ(now, fixtureText("battle_normal5v5.draws")) << "now reads:\n" << now;
}

TEST(HeadlessBattle, TheSkillBattleCastsActiveSkills) {
    // Only the active skill carries a buff: its draws show that units gathered AP and cast it.
    auto in = readBattleInput(fixtureText("battle_skills5v5.json"), *contentTables());
    ASSERT_TRUE(in);
    HeadlessBattle battle(contentTables(), *contentLayouts().find(in->mapId), std::move(*in));
    std::vector<DrawRecord> trace;
    battle.context().random().setTrace(&trace);
    ASSERT_TRUE(battle.start());
    int32_t lowAp = 0;
    while (!battle.ended()) {
        battle.step();
        battle.core().unitsInStepOrder([&lowAp](const BattleBaseController& u) {
            lowAp += !u.p_isLeader && !u.isDead() && u.ap() < 25 && u.core().BattleTime() > 20000 ? 1 : 0;
        });
    }
    const auto buffDraws =
        std::count_if(trace.begin(), trace.end(), [](const DrawRecord& d) { return d.site == DrawSite::BUFF; });
    EXPECT_GT(buffDraws, 10);
    EXPECT_GT(lowAp, 0); // AP was spent
}

TEST(HeadlessBattle, ScriptedBattlesMatchTheirGoldenFiles) {
    expectGolden(runScripted(13001, BattleType::FEILD_3WAVE, {heroes(1, 100)}), "battle_waves.golden");
    expectGolden(runScripted(90002, BattleType::ONLINE3V1, {heroes(1, 100), heroes(2, 110), heroes(3, 120)}),
                 "battle_3v1.golden");
}

TEST(HeadlessBattle, BattlesInOneProcessNeverShareAGenerator) {
    const HeadlessResult first = runFixture();
    const HeadlessResult again = runFixture();
    EXPECT_EQ(first.digest, again.digest);
    HeadlessResult a, b;
    std::thread ta([&] { a = runScripted(13001, BattleType::FEILD_3WAVE, {heroes(1, 100)}); });
    std::thread tb([&] { b = runScripted(13001, BattleType::FEILD_3WAVE, {heroes(1, 100)}); });
    ta.join();
    tb.join();
    const HeadlessResult alone = runScripted(13001, BattleType::FEILD_3WAVE, {heroes(1, 100)});
    EXPECT_EQ(a.digest, alone.digest);
    EXPECT_EQ(b.digest, alone.digest);
    EXPECT_EQ(a.waveStartTimes, alone.waveStartTimes);
}

TEST(HeadlessBattle, ADifferentLayoutChangesTheDigest) {
    auto other = [](const std::string& change) {
        std::string text = fixtureText("battle_plain.json");
        const size_t at = text.find(change.substr(0, change.find('|')));
        text.replace(at, change.find('|'), change.substr(change.find('|') + 1));
        auto r = runHeadlessBattle(contentTables(), contentLayouts(), text);
        EXPECT_TRUE(r) << r.error().message;
        return r ? r->digest : std::string();
    };
    const std::string base = runFixture().digest;
    EXPECT_NE(other("\"instance\": 1|\"map\": 90001, \"instance\": 1"), base);
}

// Battles the fuzzer broke, kept as found. In the first a caster among its own targets dies of
// its channelled skill between two hits; the second has two units in one position of a team too,
// which is refused before anything is built.
TEST(HeadlessBattle, BattlesTheFuzzerBrokeRunToTheirEndOrAreRefused) {
    struct Case {
        const char* file;
        const char* refusal; // null: the battle runs to its end
    };
    for (const Case c :
         {Case{"battle_caster_dies_mid_cast.json", nullptr},
          Case{"battle_shared_position.json", "team 1, wave 1: position 3 is given to unit 101 and to unit 103"}}) {
        auto r = runHeadlessBattle(contentTables(), contentLayouts(), fixtureText(c.file));
        if (!c.refusal) {
            ASSERT_TRUE(r) << c.file << ": " << r.error().message;
            EXPECT_NE(r->winFaction, Win::FIGHTING) << c.file;
            continue;
        }
        ASSERT_FALSE(r) << c.file;
        EXPECT_EQ(r.error().kind, ErrorKind::Refused) << c.file;
        EXPECT_NE(r.error().message.find(c.refusal), std::string::npos) << c.file << ": " << r.error().message;
    }
}

TEST(HeadlessBattle, ScriptedBattlesAreNotRunHeadless) {
    std::string text = fixtureText("battle_plain.json");
    text.replace(text.find("\"type\": 0"), 9, "\"type\": 6");
    auto r = runHeadlessBattle(contentTables(), contentLayouts(), text);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("scenario"), std::string::npos);
}

} // namespace kt::testing

namespace kt::testing {

TEST(HeadlessBattle, AReplayOfTheRecordedCastsGivesTheLiveDigest) {
    constexpr int kSteps = 1500;
    // Live: the player sets the lord's skill now and then; the lord records each cast it starts.
    TestBattle live(input({heroes(1, 100)}, {monsters(2, 200)}));
    live.startFight();
    for (int i = 0; i < kSteps && !live.battle->ended(); ++i) {
        if (i % 40 == 0) {
            live.unit(105).pre_manualcast(2);
        }
        live.battle->step();
    }
    const HeadlessResult l = live.battle->result();
    ASSERT_FALSE(l.actions.empty()) << "the live battle records the lord's casts";

    auto replay = [&](std::vector<qz_net::skill_seq> actions) {
        BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)});
        in.replay = ReplayType::SINGLE_REPLAY;
        in.data.p_actions = std::move(actions);
        TestBattle b(std::move(in));
        b.startFight();
        for (int i = 0; i < kSteps && !b.battle->ended(); ++i) {
            b.battle->step();
        }
        return b.battle->result();
    };
    const HeadlessResult r = replay(l.actions);
    EXPECT_EQ(r.digest, l.digest);
    EXPECT_EQ(r.battleTime, l.battleTime);
    EXPECT_EQ(r.actions.size(), l.actions.size()); // a replay records nothing more
    // Without its casts the replay goes another way.
    EXPECT_NE(replay({}).digest, l.digest);
}

} // namespace kt::testing
