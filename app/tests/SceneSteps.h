#pragma once
// The roads a player takes out of the main city to the windows met only in a scene of their own or
// at a fight's end, and back, on the fixture the walk and the tour share: the guild boss's scene,
// the guild escort's map, the guild war's map with a round shown from its beginning to its result
// and the war's end, the throne's scene, the buildings whose tap leaves the city or shows their
// window in the building's interior, an outpost's fight to its result, and the team instance's
// fight of three against one to its result; and the role creation an account without a role meets
// on its way in. Each road reaches its windows as the player does (the request the player's way
// sends, answered by the peer; a tap on the building; the fight played to its end), hands each to
// the caller at rest where the player meets it, and leaves as the player leaves, back in the city.
// The tour, the scene windows' test and the layout check walk these roads; each looks at the
// windows in its own way.
#include "app/tests/UnlockedCity.h"
#include "app/tests/walk/WalkWays.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "defs/ChatDefine.h"
#include "defs/SceneDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/guild/GuildManager.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/testing/EscortHarness.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/testing/WarRounds.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "protocol/chat.h"
#include "protocol/guild_war_battle.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "tools/peer/GuildWarAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "world/camera/BaseMapDrag.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// A building whose tap leaves the city for a scene of its own, with the scene's window, or shows
// its window in the building's interior; and the control of that window that leads home.
struct BuildingRoad {
    int32_t location;
    const char* window;
    // The scene the tap leaves for; 0 where the window stands in the building's interior.
    int32_t scene;
    // The interior shown behind the window, where it stands in one.
    std::optional<MainCityCameraType> interior;
    // The control that leads home, by its path below the window.
    const char* home;
};

// The scene of the mine field.
inline constexpr int32_t MINE_SCENE = 12009;

inline const std::vector<BuildingRoad>& buildingRoads() {
    static const std::vector<BuildingRoad> roads = {
        // The tavern shows its window in its own interior.
        {19, "BarWnd", 0, MainCityCameraType::Pub, "closebgsp/btnClose"},
        {27, "RobMineUIWnd", MINE_SCENE, std::nullopt, "closebgsp/btnClose"},
        {28, "DunGeonWnd", DunGeonManager::SCENE_ID, std::nullopt, "buttons/closeBtn"},
        {29, "GemChallengeUI", GemManager::TREASURE_SCENE, std::nullopt, "closeBtn"},
    };
    return roads;
}

class SceneSteps : public UnlockedCity {
protected:
    // How long a scene change may take, in real time.
    static constexpr int SCENE_MS = 30000;
    // The shipped main field and its first outpost.
    static constexpr int32_t FIELD = 2;
    static constexpr int32_t OUTPOST = 101;
    // The battle screen of the team instance's fight, which is no window of the window manager.
    static constexpr std::string_view TEAM_BATTLE_SCREEN = "the battle screen (three against one)";

    // A window the road met, handed to the caller at rest where the player meets it: the caller
    // looks at it and leaves it as it found it (the road goes on from there).
    using Meet = std::function<void(const std::string& window)>;

    struct SceneRoad {
        // What the report calls the road.
        const char* name;
        // The windows it meets, in its order.
        std::vector<std::string> windows;
        // The peer's world for the road, arranged before it is walked (none: the account's).
        std::function<void(SceneSteps&)> arrange;
        // From the city along the road and home again; what went wrong goes into `report`, a line
        // each, naming the window or the step.
        std::function<void(SceneSteps&, const Meet&, std::string& report)> walk;
    };

    static const std::vector<SceneRoad>& sceneRoads() {
        static const std::vector<SceneRoad> roads = makeRoads();
        return roads;
    }
    static const SceneRoad* sceneRoad(std::string_view name) {
        const auto& roads = sceneRoads();
        const auto it = std::find_if(roads.begin(), roads.end(), [&](const SceneRoad& r) { return r.name == name; });
        return it == roads.end() ? nullptr : &*it;
    }

    // Walks the road, each window it meets handed to `meet` once the player has put away what the
    // scene's entry brought over it.
    void followRoad(const SceneRoad& road, const Meet& meet, std::string& report) {
        road.walk(
            *this,
            [&](const std::string& window) {
                putAwayPopUps();
                meet(window);
            },
            report);
    }

    // What a scene's entry brings over its window, which a player puts away first: the tip of a
    // gift waiting on the server, which each entry shows again until it is taken.
    void putAwayPopUps() {
        const std::string tip(WndNameDefine::SERVERGIFT_ROB_WND_NAME);
        if (pw->isOpen(tip)) {
            close(tip);
            runUntil([&] { return settled(); }, 3000);
        }
    }

    template <class Family, class World> void arrange(const std::function<void(World&)>& fn) {
        Family* f = families->find<Family>();
        EXPECT_TRUE(f) << "the peer has no " << Family::family.name;
        if (f) {
            f->with(fn);
        }
    }

    static bool inScene(int32_t id) {
        return Global::use<SceneManager>().SceneId() == id && !Global::use<SceneManager>().isLoading();
    }

    // The city's mode of the main screen, as the entry showed it.
    void rememberCityMode() { m_cityMode = mainScreen() ? mainScreen()->m_type : 0; }

    static WorldCityBuilding* view(MainCityCameraType type) {
        return Global::get<WorldManager>() ? Global::use<WorldManager>().getBuilding(type) : nullptr;
    }
    static bool viewShown(MainCityCameraType type) {
        WorldCityBuilding* v = view(type);
        return v && v->isLoaded && v->CityGo && v->CityGo->activeInHierarchy();
    }
    // The city as a player sees it: its scene settled, its own view and the main screen's mode of
    // the city's entry.
    bool cityAgain() {
        return inMainCity() && viewShown(MainCityCameraType::City) && mainScreen() &&
               (m_cityMode == 0 || mainScreen()->m_type == m_cityMode) && BuildingMapControl::current();
    }

    // Boots an account whose role the player creates on the way in: the role creation is handed to
    // `meet` at rest, and the player's create leads on into the world, with the account's role the
    // peer prepared, and into the city. False when the creation or the city does not come.
    bool bootThroughRoleCreation(const Meet& meet, std::string& report) {
        {
            std::lock_guard lock(world.mu);
            const auto own = world.roles.find(UNLOCKED_UID);
            if (own != world.roles.end() && !own->second.empty()) {
                world.roleOnCreation = own->second.front();
            }
            world.roles.clear();
            world.newUsersWithoutRole = true;
        }
        const std::string name(WndNameDefine::CREATE_ROLE);
        return bootIntoCity([&] {
            CreateRoleWnd* wnd = nullptr;
            const auto ready = [&] {
                wnd =
                    Global::get<CreateRoleManager>() ? Global::use<CreateRoleManager>().m_createRoleWnd.get() : nullptr;
                return wnd && wnd->m_loadNum == 0 && !Global::use<LoadingManager>().isInSceneLoading() &&
                       pw->isOpen(name) && settled();
            };
            if (!runUntil(ready, SCENE_MS)) {
                report += "\n  " + name + ": not reached (showing:" + showing(*pw) + ")";
                return false;
            }
            meet(name);
            wnd = Global::get<CreateRoleManager>() ? Global::use<CreateRoleManager>().m_createRoleWnd.get() : nullptr;
            if (!wnd || !press(wnd->m_createBtn ? wnd->m_createBtn->gameObject() : nullptr)) {
                report += "\n  " + name + ": shows no create button";
                return false;
            }
            return true;
        });
    }

    // ---- the city's buildings ----

    // Drags the city as a player does, a finger across its touch area from the screen's middle,
    // until the building shows near the middle, clear of the main screen's bars. How far and which
    // way the city moves under the finger is the map's own: each drag measures it for the next.
    bool dragIntoView(Module::BaseMapDrag& area, engine::GameObject* go) {
        const float w = static_cast<float>(engine::ui::Screen::width());
        const float h = static_cast<float>(engine::ui::Screen::height());
        const engine::Vector2 middle{w / 2, h / 2};
        // Where the building shows, also off the screen, so that the drag knows its way.
        const auto placeOf = [&] {
            const engine::Vector3 vp = area.worldCamera()->WorldToViewportPoint(aimPoint(*go));
            return engine::Vector2{vp.x * w, vp.y * h};
        };
        // Within the given distance of the screen's middle, and what the finger finds there is the
        // city, not a bar over it.
        const auto near = [&](engine::Vector2 at, float dx, float dy) {
            return std::fabs(at.x - middle.x) < dx && std::fabs(at.y - middle.y) < dy &&
                   engine::ui::PlayerTap::aim(area.gameObject(), at).lands;
        };
        // In the middle half of the screen, where the city's nearer buildings stand clear of it;
        // where the map's edge keeps it farther out, well inside the screen.
        const auto open = [&](engine::Vector2 at) { return near(at, w / 4, h / 4); };
        const auto inside = [&](engine::Vector2 at) { return near(at, w / 2 - 80, h / 2 - 80); };
        engine::Vector2& gain = m_cityDragGain;
        for (int drag = 0; drag < 10 && !open(placeOf()); ++drag) {
            if (!engine::ui::PlayerTap::aim(area.gameObject(), middle).lands) {
                return false;
            }
            const engine::Vector2 before = placeOf();
            // At most a third of the screen a drag, so the finger stays on the screen; a short first
            // drag to learn the way.
            const float reach = m_cityDragMeasured ? 1.0f / 3.0f : 0.1f;
            engine::Vector2 by{(middle.x - before.x) / gain.x, (middle.y - before.y) / gain.y};
            by.x = std::clamp(by.x, -w * reach, w * reach);
            by.y = std::clamp(by.y, -h * reach, h * reach);
            dragFrom(middle, by, 6);
            area.stopMove(); // no glide: the next drag starts from where this one ended
            frame();
            const engine::Vector2 after = placeOf();
            if (std::fabs(after.x - before.x) < 1 && std::fabs(after.y - before.y) < 1) {
                break; // the camera stands at the edge of the map
            }
            // The rate each axis showed, where it moved at all (a move the map's edge cut short
            // shows a slower rate, which the next drag's longer move measures again).
            if (std::fabs(by.x) > 1 && std::fabs(after.x - before.x) > 2) {
                gain.x = (after.x - before.x) / by.x;
                m_cityDragMeasured = true;
            }
            if (std::fabs(by.y) > 1 && std::fabs(after.y - before.y) > 2) {
                gain.y = (after.y - before.y) / by.y;
                m_cityDragMeasured = true;
            }
        }
        return open(placeOf()) || inside(placeOf());
    }

    // A player's tap on an object of the scene, through the touch area that picks it.
    bool tapInScene(engine::Behaviour* surface, engine::GameObject* go, std::string& why) {
        auto* area = dynamic_cast<Module::BaseMapDrag*>(surface);
        if (!area) {
            why = "no touch area over the scene";
            return false;
        }
        if (!tapShown(area->gameObject(), area->worldCamera(), go)) {
            why = "a tap on " + engine::ui::PlayerTap::pathOf(go) + " does not reach the touch area";
            return false;
        }
        return true;
    }

    // A player's tap on the city's building at `location`, dragged into the open first.
    bool tapBuilding(int32_t location, std::string& why) {
        BuildingMapControl* map = BuildingMapControl::current();
        BaseBuildingObject* b = map ? map->buildingAt(location) : nullptr;
        if (!b || !b->buildSprite()) {
            why = "the city shows no building at location " + std::to_string(location);
            return false;
        }
        engine::GameObject* sprite = b->buildSprite()->gameObject();
        engine::GameObject* surface = mainScreen()->nodeOf(HudNode::TouchArea);
        auto* area = surface ? surface->findComponent<Module::BaseMapDrag>() : nullptr;
        if (!area || !area->worldCamera()) {
            why = "the city has no touch area over it";
            return false;
        }
        // A window that went may take taps for a few frames more: the player waits for the city.
        const engine::Vector2 middle{static_cast<float>(engine::ui::Screen::width()) / 2,
                                     static_cast<float>(engine::ui::Screen::height()) / 2};
        runUntil([&] { return engine::ui::PlayerTap::aim(surface, middle).lands; }, 5000);
        if (!dragIntoView(*area, sprite)) {
            const engine::ui::PlayerTap::Aim mid = engine::ui::PlayerTap::aim(surface, middle);
            why = "dragging the city does not bring location " + std::to_string(location) + " into the open" +
                  (mid.lands ? std::string()
                             : " (the screen's middle reaches " +
                                   (mid.hit ? engine::ui::PlayerTap::pathOf(mid.hit) : std::string("nothing")) + ")");
            return false;
        }
        if (!tapShown(surface, area->worldCamera(), sprite)) {
            why = "a tap on the building does not reach the city's touch area";
            return false;
        }
        return true;
    }

    // The control of the building's window that leads home.
    engine::GameObject* homeOf(const BuildingRoad& road) {
        BaseWnd* wnd = pw->getWndByname(road.window);
        return wnd ? buttonAt(wnd->gameObject(), road.home) : nullptr;
    }
    // In the building's scene, settled with the requests of its entry answered, with its window up
    // and its way home shown; or, for a window of the building's interior, the window open with the
    // interior behind it.
    bool arrived(const BuildingRoad& road) {
        if (road.interior) {
            return pw->isOpen(road.window) && pw->getWndByname(road.window) && viewShown(*road.interior) &&
                   !viewShown(MainCityCameraType::City) && settled();
        }
        if (Global::use<SceneManager>().SceneId() != road.scene || !settled() || !pw->isOpen(road.window) ||
            !pw->getWndByname(road.window)) {
            return false;
        }
        engine::GameObject* home = homeOf(road);
        return home && home->activeInHierarchy();
    }
    // The player's way home from the building's window, and the city again.
    void leaveBuilding(const BuildingRoad& road, std::string& report) {
        const std::string at = std::string("\n  ") + road.window + ": ";
        if (road.interior) {
            close(road.window, road.home);
        } else if (!press(homeOf(road))) {
            report += at + "shows no way home " + road.home;
            Global::use<WorldManager>().backToMainCity(true);
        }
        if (!runUntil([&] { return cityAgain() && (!road.interior || !viewShown(*road.interior)); }, SCENE_MS)) {
            report += at + "the city did not show again (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        closeAllButMainScreen();
    }

    // ---- waits ----

    // Waits for the window, open in its scene (`there`), at rest; false, with a line naming it,
    // when it does not come.
    bool reach(const std::string& name, const std::function<bool()>& there, std::string& report,
               int realMs = SCENE_MS) {
        if (!runUntil([&] { return there() && pw->isOpen(name) && pw->getWndByname(name) && settled(); }, realMs)) {
            report += "\n  " + name + ": not reached (scene " + std::to_string(Global::use<SceneManager>().SceneId()) +
                      ", showing:" + showing(*pw) + ")";
            return false;
        }
        return true;
    }

    // Waits until what a scene change brings on (a window it leads on to, the tip of a waiting
    // gift) has come: the windows and the view stay as they are for a second of the game's time.
    void untilItStays() {
        std::string last;
        int steady = 0;
        waitUntil(
            [&] {
                const std::string now = showing(*pw) + (viewShown(MainCityCameraType::City) ? " city" : "") +
                                        (settled() && pw->queuedCount() == 0 ? "" : " busy");
                steady = now == last ? steady + 1 : 0;
                last = now;
                return steady >= 20;
            },
            5000);
    }

    // The city again once the player left a scene, with what its way back reopened (the guild
    // hall's window in its interior) closed as the player closes it, and the city's own view back.
    void backInCity(const std::string& from, std::string& report) {
        if (!runUntil([&] { return inMainCity() && settled(); }, SCENE_MS)) {
            report += "\n  " + from + ": the city did not show again (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        // What the way home leads on to (the guild hall's interior and window) comes after the
        // city.
        untilItStays();
        closeAllButMainScreen();
        if (!runUntil([&] { return cityAgain() && settled(); }, SCENE_MS)) {
            report += "\n  " + from + ": the city's own view did not show again (showing:" + showing(*pw) + ")";
        }
    }

    // The player in a guild, as a guild's scenes want one (their way home leads to its hall): one
    // of the world's guilds invites the player, and the player accepts. False, with a line, when
    // the player is not in one then.
    bool inAGuild(std::string& report) {
        int64_t guild = 0;
        bool member = false;
        arrange<peer::GuildAnswers, peer::PeerGuildWorld>([&](peer::PeerGuildWorld& w) {
            member = w.guildId != 0;
            if (member) {
                return;
            }
            if (w.guilds.empty()) {
                peer::PeerGuild g;
                g.info.guildid = w.nextGuildId++;
                g.info.guildname = "Wolves";
                g.info.leaderid = 7700;
                g.info.leadername = "Alpha";
                g.info.guild_level = 3;
                g.info.badge = 1;
                w.guilds.push_back(g);
            }
            guild = w.guilds.front().info.guildid;
            w.invitedBy.push_back(guild);
        });
        if (member) {
            return true;
        }
        Global::use<GuildManager>().send_guild_accept_invite_c2s(guild);
        bool joined = false;
        runUntil(
            [&] {
                arrange<peer::GuildAnswers, peer::PeerGuildWorld>(
                    [&](peer::PeerGuildWorld& w) { joined = w.guildId != 0; });
                return joined && settled() && pw->queuedCount() == 0;
            },
            SCENE_MS);
        closeAllButMainScreen();
        if (!joined) {
            report += "\n  the guild: the player did not join one";
        }
        return joined;
    }

    // The battle screen as the fight shows it once the first wave's banner has crossed the screen;
    // none until then.
    static BattleUIWnd* battleScreenAtWork() {
        BattleHud* hud = Global::use<UICenterManager>().getBattleWnd();
        BattleUIWnd* screen = hud ? hud->gameObject()->GetComponent<BattleUIWnd>() : nullptr;
        if (!screen || !screen->getIsReady() || !hud->gameObject()->activeInHierarchy()) {
            return nullptr;
        }
        engine::GameObject* banner = screen->gameObject()->findChild("toppanel/wavenode");
        return Global::use<BattleManager>().m_statu == BattleMgrStatu::FIGHTING && banner &&
                       !banner->activeInHierarchy()
                   ? screen
                   : nullptr;
    }

    // The result window's way back from a fight, once its figures have come in.
    engine::GameObject* resultsWayBack() {
        OutPostManager& outposts = Global::use<OutPostManager>();
        engine::GameObject* btn = outposts.m_resultWnd && pw->isOpen(WndNameDefine::FIELD_RESULT_WND)
                                      ? buttonAt(outposts.m_resultWnd->gameObject(), "bottom/sureBtn")
                                      : nullptr;
        return btn && btn->activeInHierarchy() ? btn : nullptr;
    }

    // The fight played to its end, its result window handed to `meet`, and the result's way back
    // taken until `back` holds; false, with a line, where the fight or the way back does not come.
    bool fightToItsResult(const Meet& meet, const std::function<bool()>& back, std::string& report,
                          int realMs = 120000) {
        const std::string name(WndNameDefine::FIELD_RESULT_WND);
        if (!playBattle([&] { return resultsWayBack() != nullptr && settled(); }, realMs)) {
            report +=
                "\n  " + name + ": the fight did not end with its result's way back (showing:" + showing(*pw) + ")";
            return false;
        }
        meet(name);
        if (!press(resultsWayBack())) {
            report += "\n  " + name + ": shows no way back";
            return false;
        }
        if (!runUntil([&] { return Global::use<BattleManager>().m_statu == BattleMgrStatu::NULL_STATU && back(); },
                      SCENE_MS)) {
            report += "\n  " + name + ": its way back did not lead where the fight began (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
            return false;
        }
        return true;
    }

    // The field's way home, and the city again.
    void homeFromField(std::string& report) {
        untilItStays();
        closeAllButMainScreen();
        if (!press(mainScreen() ? mainScreen()->button(HudNode::Left, "backBtn") : nullptr)) {
            report += "\n  the field: shows no way back to the city";
            Global::use<WorldManager>().backToMainCity(true);
        }
        if (!runUntil([&] { return cityAgain() && settled(); }, SCENE_MS)) {
            report += "\n  the field: the city did not show again (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        closeAllButMainScreen();
    }

    int32_t m_cityMode = 0;
    // Pixels a building moves per pixel of finger travel over the city, on each axis: a first guess
    // that the city follows the finger, mended by what the drags show.
    engine::Vector2 m_cityDragGain{1, 1};
    bool m_cityDragMeasured = false;

private:
    // The account the peer's world unlocks every window for.
    static constexpr const char* UNLOCKED_UID = "1001";
    // The shipped guild boss, war point and throne holder's lord.
    static constexpr int32_t BOSS = 1;
    static constexpr int32_t POINT = 1;
    static constexpr int32_t LORD_PROTO = 1;
    // The content's one league flag: its background and emblem.
    static constexpr int32_t LEAGUE_FLAG = 10001;
    // Another guild's van on the escort map, and the shipped goods its crew carries.
    static constexpr int64_t OTHER_VAN = 501;
    static constexpr int32_t ESCORT_GOODS = 1;
    // More rows than the lists of these windows show at once.
    static constexpr int ROWS = 12;

    static std::vector<SceneRoad> makeRoads() {
        using W = WndNameDefine;
        std::vector<SceneRoad> roads;
        // The player, in a guild, takes the guild's boss button into the boss scene, whose window
        // ranks the damage dealt; its close leads home through the guild hall.
        roads.push_back(
            {"the guild boss's scene",
             {std::string(W::GUILDBOSS_UIWND_NAME)},
             [](SceneSteps& s) {
                 s.arrange<peer::GuildBossAnswers, peer::PeerGuildBossWorld>([](peer::PeerGuildBossWorld& w) {
                     w.bosses = {BOSS};
                     w.hpPercent = 60;
                     w.selfDamage = 1200;
                     w.others.clear();
                     for (int i = 1; i <= ROWS; ++i) {
                         qz_net::g_boss_d_rank r;
                         r.role = displayRole(4200 + i, "Striker " + std::to_string(i), 30);
                         r.damage = 2000 - 100 * i;
                         w.others.push_back(r);
                     }
                 });
             },
             [](SceneSteps& s, const Meet& meet, std::string& report) {
                 if (!s.inAGuild(report)) {
                     return;
                 }
                 GuildBossManager& boss = Global::use<GuildBossManager>();
                 boss.send_guild_boss_enter_map_c2s();
                 const std::string name(W::GUILDBOSS_UIWND_NAME);
                 if (s.reach(
                         name, [&] { return inScene(GuildBossManager::BOSS_SCENE) && !boss.p_isLoading; }, report)) {
                     meet(name);
                     s.close(name);
                     s.backInCity(name, report);
                 }
             }});
        // The player, in a guild, takes the guild's escort entry into the escort map with another
        // guild's van on it; the map's close leads back to the guild hall.
        roads.push_back(
            {"the guild escort's map",
             {std::string(W::GUILDESCORT_WND_NAME)},
             [](SceneSteps& s) {
                 s.arrange<peer::GuildEscortAnswers, peer::PeerGuildEscortWorld>(
                     [](peer::PeerGuildEscortWorld& w) { w.cargos = {otherGuildVan(OTHER_VAN, ESCORT_GOODS)}; });
             },
             [](SceneSteps& s, const Meet& meet, std::string& report) {
                 if (!s.inAGuild(report)) {
                     return;
                 }
                 GuildEscortManager& escort = Global::use<GuildEscortManager>();
                 escort.applyGoCargoMap(true);
                 const std::string name(W::GUILDESCORT_WND_NAME);
                 if (s.reach(
                         name, [&] { return inScene(GuildEscortManager::ESCORT_SCENE) && escort.p_isInEscort; },
                         report)) {
                     meet(name);
                     s.close(name);
                     s.backInCity(name, report);
                 }
             }});
        // The player, in a guild, takes the guild's war button into the war map; the round of its
        // point is shown from the window that begins it to its result, whose close asks for what
        // follows: the war's end. The end's close leaves the show for the war map, whose close
        // leads home through the guild hall.
        roads.push_back({"the guild war",
                         {std::string(W::GUILDBATTLE_UI_WND_NAME), std::string(W::GUILDBATTLE_BEGIN_WND_NAME),
                          std::string(W::GUILDBATTLE_RESULT_NAME), std::string(W::GUILDBATTLE_END_WND_NAME)},
                         [](SceneSteps& s) {
                             s.arrange<peer::GuildWarAnswers, peer::PeerGuildWarWorld>([](peer::PeerGuildWarWorld& w) {
                                 w.points = {warPoint(POINT, 77, "Wolves")};
                                 peer::PeerGuildWarRound round = fightingRound(POINT);
                                 round.overview.attack_guild.guildname = "Wolves";
                                 round.overview.defense_guild.guildname = "Ravens";
                                 for (int32_t room = 1; room <= 3; ++room) {
                                     qz_net::g_war_b_overview f;
                                     f.room = room;
                                     f.section = 1;
                                     f.attack = warFighter(10 + room, 1, 1000, 700, 1);
                                     f.defense = warFighter(20 + room, 2, 900, 0, 0);
                                     f.battle_time = 10;
                                     round.overview.list.push_back(f);
                                 }
                                 round.end.protoid = POINT;
                                 round.end.last_index = 1;
                                 round.end.final_win_guild.guildname = "Wolves";
                                 round.end.apply_begin_sec = 600;
                                 w.rounds[POINT] = round;
                             });
                         },
                         [](SceneSteps& s, const Meet& meet, std::string& report) {
                             if (!s.inAGuild(report)) {
                                 return;
                             }
                             GuildBattleManager& war = Global::use<GuildBattleManager>();
                             war.send_guild_war_query_map_c2s();
                             const std::string map(W::GUILDBATTLE_UI_WND_NAME);
                             if (!s.reach(
                                     map, [&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); }, report)) {
                                 return;
                             }
                             meet(map);
                             // The point's ongoing round, as the war's notice leads the player to it.
                             war.send_guild_war_check_ongoing_battle_c2s(POINT);
                             const std::string begin(W::GUILDBATTLE_BEGIN_WND_NAME);
                             if (s.reach(
                                     begin, [&] { return inScene(GuildBattleManager::SHOW_SCENE); }, report)) {
                                 meet(begin);
                             }
                             const std::string result(W::GUILDBATTLE_RESULT_NAME);
                             if (s.reach(
                                     result, [&] { return inScene(GuildBattleManager::SHOW_SCENE); }, report, 60000)) {
                                 meet(result);
                                 // The round was the war's last: what follows it is the war's end.
                                 s.arrange<peer::GuildWarAnswers, peer::PeerGuildWarWorld>(
                                     [](peer::PeerGuildWarWorld& w) {
                                         w.rounds[POINT].stage = peer::PeerGuildWarRound::Stage::Ended;
                                     });
                                 s.close(result);
                                 const std::string end(W::GUILDBATTLE_END_WND_NAME);
                                 if (s.reach(
                                         end, [&] { return inScene(GuildBattleManager::SHOW_SCENE); }, report)) {
                                     meet(end);
                                     s.close(end);
                                 }
                             }
                             if (s.reach(
                                     map, [&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); }, report)) {
                                 meet(map);
                                 s.close(map);
                                 s.backInCity(map, report);
                             }
                         }});
        // The throne's request enters the king's scene, whose window shows the holder; its close
        // leads to the war map, and the camp's way home to the city.
        roads.push_back(
            {"the throne",
             {std::string(W::LEAGUEWAR_KINGUI_WND)},
             [](SceneSteps& s) {
                 s.arrange<peer::LeagueWarAnswers, peer::PeerLeagueWarWorld>([](peer::PeerLeagueWarWorld& w) {
                     w.god = displayRole(990, "Rex", 40);
                     w.godProtoid = LORD_PROTO;
                     w.godLeague.id = 501;
                     w.godLeague.name = "Lanterns";
                     w.godLeague.flag = LEAGUE_FLAG;
                     w.godLeague.force = 1;
                     w.godForce = 1;
                 });
             },
             [](SceneSteps& s, const Meet& meet, std::string& report) {
                 Global::use<MainLandManager>().send_mainland_query_god_c2s();
                 const std::string name(W::LEAGUEWAR_KINGUI_WND);
                 if (!s.reach(
                         name, [&] { return inScene(LeagueWarManager::KING_SCENE_ID); }, report)) {
                     return;
                 }
                 meet(name);
                 s.close(name);
                 if (!s.runUntil([&] { return inScene(LeagueWarManager::LEAGUE_WAR_SCENE_ID) && s.settled(); },
                                 SCENE_MS)) {
                     report += "\n  " + name + ": its close did not lead to the war map";
                 } else if (!s.press(s.mainScreen() ? s.mainScreen()->button(HudNode::LeftCamp, "backTownBtn")
                                                    : nullptr)) {
                     report += "\n  the war map: shows no way home";
                 } else {
                     s.backInCity("the war map", report);
                 }
             }});
        // The buildings whose tap leaves the city or shows their window in their interior.
        for (const BuildingRoad& b : buildingRoads()) {
            roads.push_back({b.window, {b.window}, {}, [b](SceneSteps& s, const Meet& meet, std::string& report) {
                                 std::string why;
                                 if (!s.tapBuilding(b.location, why)) {
                                     report += std::string("\n  ") + b.window + ": " + why;
                                     return;
                                 }
                                 if (!s.runUntil([&] { return s.arrived(b); }, SCENE_MS)) {
                                     report += std::string("\n  ") + b.window + ": not reached from building " +
                                               std::to_string(b.location) + " (scene " +
                                               std::to_string(Global::use<SceneManager>().SceneId()) +
                                               ", showing:" + showing(*s.pw) + ")";
                                     s.leaveBuilding(b, report);
                                     return;
                                 }
                                 meet(b.window);
                                 s.leaveBuilding(b, report);
                             }});
        }
        // An outpost of the field challenged, the fight played to its result, whose way back leads
        // to the field, and the field's home.
        roads.push_back({"an outpost's fight",
                         {std::string(W::FIELD_RESULT_WND)},
                         [](SceneSteps& s) {
                             s.arrange<peer::BattleAnswers, peer::PeerBattleWorld>([](peer::PeerBattleWorld& w) {
                                 w.live = peer::BattleAnswers::outpostBattle();
                                 w.attackersAreTheRole = true;
                             });
                         },
                         [](SceneSteps& s, const Meet& meet, std::string& report) {
                             if (!s.intoField(FIELD, SCENE_MS)) {
                                 report += "\n  the field: not reached";
                                 return;
                             }
                             Global::use<OutPostManager>().send_outpost_challenge_c2s(OUTPOST);
                             FiledManager& field = Global::use<FiledManager>();
                             s.fightToItsResult(
                                 meet, [&] { return field.IsInField() && !field.isLoading() && s.settled(); }, report);
                             s.homeFromField(report);
                         }});
        // The team instance's level: the player's team made in its window, two friends invited, the
        // leader's start; the fight of three against one with its team panel and the team's chat,
        // in which the other two write, played to its result.
        roads.push_back({"the team instance's fight",
                         {std::string(TEAM_BATTLE_SCREEN), std::string(W::FIELD_RESULT_WND)},
                         {},
                         [](SceneSteps& s, const Meet& meet, std::string& report) { s.teamFight(meet, report); }});
        return roads;
    }

    void teamFight(const Meet& meet, std::string& report) {
        const std::string at = "\n  the team instance: ";
        if (!intoField(FIELD, SCENE_MS)) {
            report += "\n  the field: not reached";
            return;
        }
        putAwayPopUps();
        FiledManager& field = Global::use<FiledManager>();
        MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();
        // The team level's entrance, as its outpost's tap in the field opens it.
        mgr.Open_MutilPlayerWnd(peer::TeamAnswers::TEAM_LEVEL, false);
        if (!runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_showTeamList && settled(); }, SCENE_MS)) {
            report += at + "its window did not open on its teams (showing:" + showing(*pw) + ")";
            return;
        }
        const auto button = [&](std::string_view path) {
            return mgr.m_wnd ? mgr.m_wnd->gameObject()->findChildExact(path) : nullptr;
        };
        if (!press(button("Right/bottom/teamlist/createBtn")) ||
            !runUntil([&] { return mgr.getData().hasTeam() && mgr.m_wnd && mgr.m_wnd->p_showTeamInfo && settled(); })) {
            report += at + "no team was made";
            closeAllButMainScreen();
            return;
        }
        if (!press(button("Right/bottom/teaminfo/friendBtn")) || !runUntil([&] {
                return mgr.m_invWnd && mgr.m_invWnd->m_grild && mgr.m_invWnd->m_grild->GetAllCells().size() >= 2 &&
                       settled();
            })) {
            report += at + "the friends to invite did not show";
            closeAllButMainScreen();
            return;
        }
        std::vector<std::string> invited;
        for (QVBaseCell* cell : mgr.m_invWnd->m_grild->GetAllCells()) {
            if (invited.size() < 2 && press(cell->gameObject()->findChild("invBtn"))) {
                invited.push_back(cell->gameObject()->name());
            }
        }
        if (!runUntil([&] { return mgr.getData().getTeamMembers().size() == 3 && settled(); })) {
            report += at + "two invited friends did not join";
            closeAllButMainScreen();
            return;
        }
        close(std::string(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME));
        if (!press(button("Right/bottom/teaminfo/startBtn"))) {
            report += at + "shows no start button";
            closeAllButMainScreen();
            return;
        }
        const std::string screen(TEAM_BATTLE_SCREEN);
        if (!runUntil([&] { return battleScreenAtWork() && settled(); }, 60000)) {
            report += "\n  " + screen + ": not reached (showing:" + showing(*pw) + ")";
            return;
        }
        // The other two write in the team's chat, which the screen shows.
        int64_t writer = 0;
        for (const auto& [place, member] : mgr.getData().getTeamMembers()) {
            if (member.RoleId == mgr.getData().LeaderId()) {
                continue;
            }
            qz_net::chat_s2c line;
            line.info.type = static_cast<int32_t>(ChatChannelType::TEAM);
            line.info.groupid = mgr.getData().GroupId();
            line.info.role = displayRole(member.RoleId, member.Name, 30);
            line.info.msginfo = ++writer == 1 ? "Left flank is mine" : "Hold the king, I heal";
            arrives(line);
        }
        // The lines come in and the strip lays them out, over a few frames.
        for (int i = 0; i < 10; ++i) {
            frame(50);
        }
        meet(screen);
        // The result's way back leads to the field, where the team's window shows again.
        const std::string team(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME);
        if (fightToItsResult(
                meet, [&] { return field.IsInField() && !field.isLoading() && pw->isOpen(team) && settled(); },
                report)) {
            close(team);
        }
        homeFromField(report);
    }
};

} // namespace kt::testing
