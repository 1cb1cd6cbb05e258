// A tour of the assembled client on the package's own content: the client boots as the launcher
// composes it against the loopback peer, whose world unlocks every feature for the account, enters
// the main city and opens, one after the other, every window that the main screen's buttons (its
// resource bar, purchase cells, construction bar and mini chat among them), the city's buildings
// and the activity lists lead to, pressing what a player presses and closing each window again as a
// player closes it. A building whose window stands in its interior shows that interior behind it
// and the city again after; a building whose tap leaves the city reaches its scene's own interface,
// where the camp's map takes the main screen's buttons of its mode, and whose home button brings
// the city back. Then the campaign: the world map, the first field, a battle for its outpost fought
// through the running display to its result window, the field's buttons and home. Every press is a
// player's tap through the interface camera's hit test (a building is dragged into the open first,
// as a player drags the city), and in every window and panel it opens the tour looks at it at rest
// through the screen check (ScreenCheck.h). The tour fails on a window or scene that is not
// reached, on a tap that lands elsewhere, on whatever the screen check finds, on a city that does
// not come back, on any log line that says a hook, key or window is
// unanswered or not available, on any warning or error, and on a cost cell that tells the player
// owns enough, or not, against what the peer's world holds. The client runs on the launcher's own
// services and texts: no double of the test's answers for it.
#include "app/tests/SceneSteps.h"
#include "app/tests/UnlockedCity.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/JoyStick.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SceneDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "features/activity/ActivityListWnds.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "platform/Facebook.h"
#include "platform/PlatformAdapters.h"
#include "tables/buff_effect.h"
#include "tables/creature_skill.h"
#include "tables/growth_misc.h"
#include "tables/map_scene.h"
#include "tables/resource_model.h"
#include "tables/wheel_vip_chat.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/touch/BaseTouchArea.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/BaseMapDrag.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/objects/GOBase.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace {

using H = HudNode;
using testing::buttonAt;
using testing::eachActiveNode;

// How long a scene change may take, in real time.
constexpr int SCENE_MS = 30000;
// The campaign's first field, its area on the world map's first tab, and the outpost the tour
// fights there (two waves of goblins against the role's lord and heroes, in the peer's world).
constexpr int32_t FIRST_FIELD = 2;
constexpr const char* FIRST_FIELD_AREA = "CaoYuan";
constexpr int32_t FIRST_OUTPOST = 101;
constexpr int32_t OUTPOST_WAVES = 2;

// A building whose tap leaves the city for a scene of its own: the scene, the interface the player
// sees there, and the button that leads home.
struct TourStop;

struct Away {
    int32_t scene;
    // The scene's own window; none where the main screen is the interface.
    const char* window;
    // The home button: a main-screen button's group and node; without a group, its path below the
    // scene's window, else below the main interface layer (a panel of the main screen).
    HudNode homeGroup;
    const char* home;
    // The stops of the scene, taken before the way home; none for no more.
    const std::vector<TourStop>& (*there)() = nullptr;
};

// One stop of the tour: how a player reaches the window, and the window that opens.
struct TourStop {
    enum class Via { Button, Building };
    Via via;
    HudNode group = HudNode::Count; // a main-screen button: its group and node
    const char* node = nullptr;
    int32_t key = 0; // a building: the location it stands at
    const char* window = nullptr;
    // An activity list: the activities it must show for the unlocked account; each row it shows is
    // pressed in turn, and the row's window opens.
    std::vector<int32_t> rows = {};
    std::optional<Away> away = std::nullopt;
    // A building whose window stands in its interior: the view shown behind the window, and the
    // window's close button (its path below the window's root).
    std::optional<MainCityCameraType> interior = std::nullopt;
    const char* closeBtn = nullptr;
};

TourStop button(HudNode group, const char* node, const char* window) {
    return {TourStop::Via::Button, group, node, 0, window};
}

TourStop building(int32_t location, const char* window) {
    return {TourStop::Via::Building, HudNode::Count, nullptr, location, window};
}

TourStop withRows(TourStop stop, std::vector<int32_t> activities) {
    stop.rows = std::move(activities);
    return stop;
}

TourStop leaving(int32_t location, Away away) {
    TourStop stop{TourStop::Via::Building, HudNode::Count, nullptr, location, away.window};
    stop.away = away;
    return stop;
}

TourStop inside(int32_t location, MainCityCameraType view, const char* window, const char* closeBtn) {
    TourStop stop = building(location, window);
    stop.interior = view;
    stop.closeBtn = closeBtn;
    return stop;
}

// The stop of a building the scene roads know (SceneSteps.h): its interior's window, or its scene's.
TourStop along(int32_t location) {
    const auto& roads = testing::buildingRoads();
    const auto b = std::find_if(roads.begin(), roads.end(), [&](const auto& r) { return r.location == location; });
    if (b == roads.end()) {
        ADD_FAILURE() << "no scene road of building " << location;
        return building(location, "");
    }
    return b->interior ? inside(location, *b->interior, b->window, b->home)
                       : leaving(location, {b->scene, b->window, HudNode::Count, b->home});
}

const std::vector<TourStop>& campStops();

// Every stop, in the order the tour takes them.
const std::vector<TourStop>& tourStops() {
    static const std::vector<TourStop> stops = {
        // The main screen in the city: the event column, the bottom and right rows, the lord's
        // card and the left column.
        button(H::CityEvent, "goldeggBtn", "GoldEggWnd"),
        button(H::CityEvent, "limitpacketBtn", "LimitPacketWnd"),
        button(H::CityEvent, "herosellBtn", "MonthActivityWnd"),
        button(H::CityEvent, "crosslimitBtn", "CrossLimitWnd"),
        button(H::CityEvent, "feedbackBtn", "ActivityAccCostGoldWnd"),
        button(H::CityEvent, "registgiftBtn", "Account_Bind_Gift_Wnd"),
        button(H::CityEvent, "speedUpBtn", "SpeedUpGiftWnd"),
        button(H::CityEvent, "scoretableBtn", "ScoreTableWnd"),
        button(H::EventColumn, "newgiftBtn", "NewGiftWnd"),
        button(H::EventColumn, "racBtn", "RaceWnd"),
        button(H::BottomRow, "packBtn", "ItemWnd"),
        button(H::BottomRow, "embattleBtn", "EmBattleWnd"),
        button(H::BottomRow, "heroBtn", "RoleWnd"),
        button(H::BottomRow, "rideBtn", "RideWnd"),
        button(H::BottomCity, "treasureBtn", "GemFragmentWnd"),
        button(H::BottomCity, "emailBtn", "MailWnd"),
        button(H::RightCity, "friendBtn", "FriendWnd"),
        button(H::Normal, "taskBtn", "TaskWnd"),
        button(H::Normal, "helpBtn", "GuildHelpWnd"),
        button(H::Normal, "racBtn", "CommconTaskWnd"),
        button(H::Normal, "achieveBtn", "AchievementWnd"),
        withRows(button(H::LordCard, "rechargeBtn", "ActivityChargeWnd"), {3, 6, 9, 12, 15, 18, 21, 24, 27, 33, 39}),
        button(H::LordCard, "iconBgSp", "RoleInfoWnd"),
        button(H::LeftCity, "msgBtn", "FoeLetterWnd"),
        button(H::LeftCity, "facebookBtn", "FacebookWnd"),
        button(H::LeftCity, "googleBtn", "GoogleTipWnd"),
        // The resource bar: each resource's cell opens its window of ways to more of it.
        button(H::ResBar, "resnode_1/resbgsp", "ResUseAddWnd"),
        button(H::ResBar, "resnode_2/resbgsp", "ResUseAddWnd"),
        button(H::ResBar, "resnode_3/resbgsp", "ResUseAddWnd"),
        button(H::ResBar, "resnode_4/resbgsp", "ResUseAddWnd"),
        button(H::ResBar, "resnode_5/resbgsp", "ResUseAddWnd"),
        // The lord card's purchase cells: stamina, gold and money.
        button(H::Purchase, "phynode", "common_dialog"),
        button(H::Purchase, "glodnode", "ChargeWnd"),
        button(H::Purchase, "moneynode", "BuymoneyWnd"),
        // The construction queue bar: the row of the level-up under way offers its speed-up.
        button(H::Construct, "constructlistform/constructcell(Clone)/actionBtn", "ConstructSpeedUpWnd"),
        // The mini chat opens the chat.
        button(H::MiniChat, "bgsp", "ChatWnd"),
        // The city's buildings, by the location the account has them at: every type whose tap opens
        // a window in the city (the unlocked account says which types are left out, and why). The
        // account has no guild, so the guild hall offers guilds to join.
        building(1, "MainTowerWnd"),
        building(2, "TechBuildingWnd"),
        withRows(building(7, "ActivityWanderFulWnd"),
                 {1, 4, 5, 11, 13, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29, 32, 34, 35, 38}),
        withRows(building(8, "DailyActivityWnd"), {2, 10, 14, 36}),
        building(9, "HeroExchangeMainWnd"),
        building(10, "AlchemyWnd"),
        building(12, "BuildingWarehouseWnd"),
        building(13, "BuildingResWnd"),
        building(14, "BuildingResWnd"),
        building(15, "BuildingResWnd"),
        building(16, "BuildingResWnd"),
        building(17, "BuildingResWnd"),
        building(18, "BuildingResWnd"),
        building(20, "GuildJoinWnd"),
        building(21, "ArenaWnd"),
        building(22, "ExchangeBuildingWnd"),
        building(23, "TaskWnd"),
        building(24, "HeroAdvanceWnd"),
        building(25, "RankWnd"),
        // The shop and the tavern show their window in the building's own interior.
        inside(11, MainCityCameraType::BLACKMARKET, "BlackMarketWnd", "closeform/closeBtn"),
        along(19),
        // The buildings whose tap leaves the city, each for a scene of its own, and back home.
        leaving(26, {SceneDefine::SCENE_ID_MAINCITY, nullptr, HudNode::Count, "WorldPanel/toppanel/backBtn"}),
        along(27),
        along(28),
        along(29),
        leaving(30, {LeagueWarManager::LEAGUE_WAR_SCENE_ID, nullptr, H::LeftCamp, "backTownBtn", &campStops}),
    };
    return stops;
}

// The main screen's buttons in the camp's mode, on the camp map: the camp's own column, its left
// row, its resource bar and its two purchase cells.
const std::vector<TourStop>& campStops() {
    static const std::vector<TourStop> stops = {
        button(H::Camp, "leagueBtn", "LeagueJoinWnd"),
        button(H::Camp, "mapBtn", "CampJoinWnd"),
        button(H::Camp, "energyBtn", "CampDonateWnd"),
        button(H::Camp, "camptask", "LeagueWarTaskWnd"),
        button(H::LeftCamp, "countryBtn", "CampPositionListWnd"),
        button(H::LeftCamp, "campbattleBtn", "LeagueWarGatherWnd"),
        button(H::LeftCamp, "campruleBtn", "ExplainWnd"),
        button(H::CampResBar, "resnode_1/resbgsp", "CampDonateWnd"),
        button(H::CampResBar, "resnode_2/resbgsp", "CampDonateWnd"),
        button(H::CampResBar, "resnode_3/resbgsp", "LeagueWarTaskWnd"),
        button(H::CampResBar, "resnode_4/resbgsp", "LeagueWarTaskWnd"),
        button(H::Purchase, "actionnode", "CampSupplementWnd"),
        button(H::Purchase, "energynode", "CampSupplementWnd"),
    };
    return stops;
}

// The main screen's buttons in the field's mode, in the campaign's first field: the field's event
// column.
const std::vector<TourStop>& fieldStops() {
    static const std::vector<TourStop> stops = {
        button(H::FieldEvent, "downloadBtn", "DownLoadGiftWnd"),
        button(H::FieldEvent, "zhuanpanBtn", "ZhuanPanWnd"),
    };
    return stops;
}

// What the battle's skills ask the screen to show, read from the content: the effects of the
// flying and area spell objects, the buffs' display effects, the other shapes, the state tints, the
// shakes, the skill sounds and the camera place of the next wave. Effects that a skill also plays
// as a hit, cast or sing effect do not tell a buff's display from a hit, so they are left out.
struct BattleAsks {
    std::set<std::string> vitros;   // names of spell objects' effect objects
    std::set<std::string> displays; // names of buffs' display effect objects
    std::set<std::string> avatars;  // names of the model objects of other shapes
    bool tint = false;              // a buff tints its holder
    std::set<int> shakeAxes;        // the axes (x 0, y 1, z 2) the skills shake the camera along
    float shakeRange = 0.0f;        // the widest shake
    std::set<std::string> sounds;   // the skills' sounds at their sing and cast (hits sound as hurts)
    std::optional<std::pair<engine::Vector3, engine::Vector3>> camera; // the battle map's camera place

    static std::string effectObject(int64_t effectId) {
        const auto* row = Proto::effect_display_proto::Instance().Find(effectId);
        return row && !row->model_res.empty() ? row->model_res + std::string_view("(Clone)") : std::string();
    }
    static int64_t number(std::string_view text) {
        int64_t v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    }

    static BattleAsks of(const BattleManager& flow) {
        BattleAsks asks;
        std::set<int32_t> skills;
        for (const auto* side : {&flow.p_data.p_attack, &flow.p_data.p_defense}) {
            for (const qz_net::team_bdata& team : *side) {
                for (const qz_net::hero_bdata& m : team.members) {
                    skills.insert(m.main_skillid);
                    skills.insert(m.skillids.begin(), m.skillids.end());
                }
            }
        }
        std::set<std::string> skillEffects;
        std::set<std::string> displays;
        for (int32_t id : skills) {
            const auto* skill = Proto::active_skill_proto::Instance().Find(int64_t{id});
            if (!skill) {
                continue;
            }
            for (std::string_view fx : {skill->sing_fx, skill->cast_fx, skill->hit_fx}) {
                skillEffects.insert(effectObject(number(fx)));
            }
            for (std::string_view sound : {skill->sing_sound, skill->cast_sound}) {
                if (!sound.empty() && sound != "0") {
                    asks.sounds.emplace(sound);
                }
            }
            // Up and down, left and right, forward, or both of the first two.
            switch (skill->shake_type) {
            case 1:
                asks.shakeAxes.insert(1);
                break;
            case 2:
                asks.shakeAxes.insert(0);
                break;
            case 3:
                asks.shakeAxes.insert(2);
                break;
            case 4:
                asks.shakeAxes.insert({0, 1});
                break;
            default:
                break;
            }
            if (skill->shake_type != 0) {
                asks.shakeRange = std::max(asks.shakeRange, static_cast<float>(skill->shake_range) / 1000.0f);
            }
            const auto* vitro = Proto::vitro_display_proto::Instance().Find(int64_t{skill->vitro_id});
            if (skill->vitro_id != 0 && vitro && vitro->show_type == 1) {
                asks.vitros.insert(effectObject(vitro->effect_id));
            }
            const auto* buff = Proto::buff_proto::Instance().Find(int64_t{skill->buffid});
            if (skill->buffid == 0 || !buff) {
                continue;
            }
            if (buff->displayid != 0 && buff->displaytype == 0) {
                displays.insert(effectObject(buff->displayid));
            }
            const auto* effect = Proto::effect_proto::Instance().Find(int64_t{buff->effectid});
            if (!effect) {
                continue;
            }
            const std::pair<int32_t, const Proto::TableList<int32_t>*> parts[] = {{effect->type_1, &effect->args_1},
                                                                                  {effect->type_2, &effect->args_2},
                                                                                  {effect->type_3, &effect->args_3},
                                                                                  {effect->type_4, &effect->args_4}};
            for (const auto& [type, args] : parts) {
                asks.tint = asks.tint || type == 8 || type == 9 || type == 10 || type == 12;
                if (type == 6 && !args->empty()) {
                    const auto* model = Proto::model_config::Instance().Find(int64_t{*args->begin()});
                    if (model && !model->prefab.empty()) {
                        asks.avatars.insert(model->prefab + std::string_view("ModelObject"));
                    }
                }
            }
        }
        for (const std::string& d : displays) {
            if (!skillEffects.contains(d) && !asks.vitros.contains(d)) {
                asks.displays.insert(d);
            }
        }
        asks.vitros.erase(std::string());
        asks.displays.erase(std::string());
        const auto* instance = Proto::instance_proto::Instance().Find(int64_t{flow.p_data.p_protoId});
        const auto* map = instance ? Proto::map_proto::Instance().Find(int64_t{instance->map_id}) : nullptr;
        if (map && map->cameraP.size() >= 3 && map->cameraR.size() >= 3) {
            const float* p = map->cameraP.begin();
            const float* r = map->cameraR.begin();
            asks.camera = std::make_pair(engine::Vector3{p[0], p[1], p[2]}, engine::Vector3{r[0], r[1], r[2]});
        }
        return asks;
    }
};

bool near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps;
}

// The clip's file name without its folder and ending.
std::string clipName(const engine::AudioClip& clip) {
    std::string_view path = clip.assetPath();
    path = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

// Objects of one kind seen in the scene frame by frame: when each came (or came back from a pool),
// whether it moved while shown, and when it went (destroyed, hidden or taken off its unit). An
// object on a unit counts as gone only while its unit lives on: what goes with a dying unit was not
// taken off.
struct SeenObjects {
    struct Shown {
        engine::GameObject* go;
        int64_t unit = 0; // the unit it stands on; 0 for none
    };
    struct Track {
        engine::Vector3 first;
        int64_t unit = 0;
        bool moved = false;
    };
    std::map<const engine::GameObject*, Track> live;
    size_t made = 0;
    size_t movedAndGone = 0; // went after having moved
    size_t gone = 0;

    // `shown`: this frame's objects of the kind; `alive`: whether a unit still lives.
    void frame(const std::vector<Shown>& shown, const std::function<bool(int64_t)>& alive = {}) {
        std::map<const engine::GameObject*, Track> next;
        for (const Shown& s : shown) {
            auto it = live.find(s.go);
            if (it == live.end()) {
                ++made;
                next[s.go] = Track{s.go->transform()->position(), s.unit};
                continue;
            }
            Track t = it->second;
            t.moved = t.moved || !near(t.first, s.go->transform()->position());
            next[s.go] = t;
        }
        for (const auto& [go, t] : live) {
            if (!next.contains(go) && (t.unit == 0 || (alive && alive(t.unit)))) {
                ++gone;
                movedAndGone += t.moved ? 1 : 0;
            }
        }
        live = std::move(next);
    }
};

// What the scene and the interface showed while a battle was fought, looked at in every frame of
// it: what the display makes comes and goes within the fight, so it is seen as it is made. Every
// check reads the engine's own state: scene nodes and their transforms, the renderers' materials,
// the audio sources' plays, the interface's labels and the world camera's transform.
struct BattleWatch {
    int32_t map = 0;          // the battle map the scene entered
    size_t unitObjects = 0;   // the most world objects of units standing in the world at once
    bool screen = false;      // the battle screen stood ready
    int32_t defenceWaves = 0; // the last defence wave fought
    bool fighting = false;    // the fight itself ran

    std::optional<BattleAsks> asks;
    SeenObjects numbers;            // floating battle numbers in the interface
    SeenObjects vitros;             // spell objects standing in the world, off every unit
    SeenObjects displays;           // buffs' display effects on units
    SeenObjects avatars;            // other shapes on units
    std::map<int64_t, bool> tinted; // per unit: whether it is tinted now
    size_t tintsOn = 0;
    size_t tintsOff = 0;
    std::set<std::string> soundsPlayed;
    std::map<const engine::AudioSource*, int32_t> plays;
    std::optional<engine::Vector3> cameraAt; // the world camera's place in the last frame
    int32_t cameraWave = 0;                  // the defence wave of that frame
    int shakeSign[3] = {0, 0, 0};            // per axis: the way of the camera's last shake-sized move
    bool shook = false;                      // the camera went to and fro along a shake's axis
    bool cameraLeft = false;                 // the camera stood off the battle map's place
    bool cameraPlaced = false;               // then, in a later wave, the camera stood there again

    void look() {
        const auto flow = Global::get<BattleManager>();
        if (!flow || !flow->IsInbattleScene()) {
            return;
        }
        if (!Global::use<SceneManager>().isLoading()) {
            map = Global::use<SceneManager>().SceneId();
        }
        if (const auto objects = Global::get<WorldObjectsManager>()) {
            unitObjects = std::max(unitObjects, objects->worldCount());
        }
        if (BattleHud* hud = Global::use<UICenterManager>().getBattleWnd()) {
            auto* wnd = hud->gameObject()->GetComponent<BattleUIWnd>();
            screen = screen || (wnd && wnd->getIsReady() && hud->gameObject()->activeInHierarchy());
        }
        fighting = fighting || flow->m_statu == BattleMgrStatu::FIGHTING;
        if (flow->p_BattleCore) {
            defenceWaves = std::max(defenceWaves, flow->p_BattleCore->p_defensewaveindex);
        }
        if (!fighting) {
            return;
        }
        if (!asks) {
            asks = BattleAsks::of(*flow);
        }
        lookAtUnits();
        lookAtWorld();
        lookAtNumbers();
        lookAtCamera(flow->p_BattleCore ? flow->p_BattleCore->p_defensewaveindex : 0);
    }

    // A unit of the battle that has not died (a death fade is no tint taken off, and what goes with
    // a dying unit is not taken off it).
    static bool alive(int64_t id) {
        const auto flow = Global::get<BattleManager>();
        const BattleUnitPtr u = flow && flow->p_BattleCore ? flow->p_BattleCore->getCreatureById(id) : nullptr;
        return u && !u->isDead();
    }

    void lookAtUnits() {
        std::vector<SeenObjects::Shown> shownDisplays;
        std::vector<SeenObjects::Shown> shownAvatars;
        std::map<int64_t, bool> tintedNow;
        if (const auto objects = Global::get<WorldObjectsManager>()) {
            objects->foreachObjectsInWorld([&](World::GOBase& unit) {
                engine::GameObject* holder = (unit.p_Model ? unit.p_Model->p_ModelNode() : nullptr);
                bool tint = false;
                eachActiveNode(holder, [&](engine::GameObject& go) {
                    if (asks->displays.contains(go.name())) {
                        shownDisplays.push_back({&go, unit.Id});
                    }
                    if (&go != holder && asks->avatars.contains(go.name())) {
                        shownAvatars.push_back({&go, unit.Id});
                    }
                    std::vector<engine::Renderer*> renderers;
                    go.GetComponents(renderers);
                    for (const engine::Renderer* r : renderers) {
                        for (const engine::Material* m : r->sharedMaterials()) {
                            tint = tint || (m && m->properties().getColor("_TinyColor"));
                        }
                    }
                    std::vector<engine::AudioSource*> sources;
                    go.GetComponents(sources);
                    for (const engine::AudioSource* s : sources) {
                        int32_t& seen = plays[s];
                        if (s->playCount() > seen && s->clip() && asks->sounds.contains(clipName(*s->clip()))) {
                            soundsPlayed.insert(clipName(*s->clip()));
                        }
                        seen = s->playCount();
                    }
                });
                tintedNow[unit.Id] = tint;
            });
        }
        for (const auto& [id, now] : tintedNow) {
            const bool before = tinted.contains(id) && tinted[id];
            tintsOn += now && !before ? 1 : 0;
            tintsOff += !now && before && alive(id) ? 1 : 0;
        }
        tinted = std::move(tintedNow);
        displays.frame(shownDisplays, alive);
        avatars.frame(shownAvatars, alive);
    }

    // Spell objects: effect objects of the spells' names anywhere in the battle's scene but on a unit.
    void lookAtWorld() {
        std::set<const engine::GameObject*> units;
        if (const auto objects = Global::get<WorldObjectsManager>()) {
            objects->foreachObjectsInWorld(
                [&](World::GOBase& unit) { units.insert((unit.p_Model ? unit.p_Model->p_ModelNode() : nullptr)); });
        }
        std::vector<SeenObjects::Shown> shown;
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
            if (!go || !go->activeInHierarchy() || units.contains(go)) {
                return;
            }
            if (asks->vitros.contains(go->name())) {
                shown.push_back({go});
            }
            for (size_t i = 0; i < go->childCount(); ++i) {
                walk(go->child(i));
            }
        };
        if (const engine::Scene* scene = engine::Engine::instance().activeScene()) {
            for (size_t i = 0; i < scene->rootCount(); ++i) {
                walk(scene->root(i));
            }
        }
        vitros.frame(shown);
    }

    // Battle numbers: the interface's "Blood" labels that show a text.
    void lookAtNumbers() {
        std::vector<SeenObjects::Shown> shown;
        eachActiveNode(Global::use<UIManager>().mainUILayer.get(), [&](engine::GameObject& go) {
            const auto* label = go.name() == "Blood" ? go.findComponent<engine::ui::UILabel>() : nullptr;
            if (label && !label->text().empty() && go.parent()) {
                shown.push_back({go.parent()});
            }
        });
        numbers.frame(shown);
    }

    void lookAtCamera(int32_t wave) {
        engine::Camera* cam = Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera() : nullptr;
        if (!cam) {
            cameraAt.reset();
            return;
        }
        const engine::Vector3 at = cam->transform()->localPosition();
        if (asks->camera && near(at, asks->camera->first) &&
            near(cam->transform()->localEulerAngles(), asks->camera->second, 0.05f)) {
            cameraPlaced = cameraPlaced || (wave > 1 && cameraLeft);
        }
        if (!near(at, asks->camera ? asks->camera->first : at)) {
            cameraLeft = true;
        }
        // A shake moves the camera to and fro along its axis within the shake's range; a follow
        // moves it on along the ground, a new place moves it far.
        if (cameraAt && wave == cameraWave) {
            const engine::Vector3 d = at - *cameraAt;
            const float step[] = {d.x, d.y, d.z};
            for (int axis = 0; axis < 3; ++axis) {
                bool alone = asks->shakeAxes.contains(axis) && std::abs(step[axis]) > 1e-5f &&
                             std::abs(step[axis]) <= 2.0f * asks->shakeRange + 1e-4f;
                for (int other = 0; other < 3; ++other) {
                    alone = alone && (other == axis || std::abs(step[other]) <= 1e-5f);
                }
                if (!alone) {
                    continue;
                }
                const int sign = step[axis] > 0.0f ? 1 : -1;
                shook = shook || (shakeSign[axis] != 0 && shakeSign[axis] != sign);
                shakeSign[axis] = sign;
            }
        }
        cameraAt = at;
        cameraWave = wave;
    }

    // What the battle should have shown and did not.
    std::vector<std::string> faults(int32_t battleMap, size_t units, int32_t waves) const {
        std::vector<std::string> out;
        if (map != battleMap) {
            out.push_back("the scene did not enter the battle map " + std::to_string(battleMap) + " (it stood at " +
                          std::to_string(map) + ")");
        }
        if (unitObjects < units) {
            out.push_back("the units' world objects were not made (at most " + std::to_string(unitObjects) + " of " +
                          std::to_string(units) + " at once)");
        }
        if (!screen) {
            out.push_back("the battle screen did not open");
        }
        if (!fighting) {
            out.push_back("the fight did not start");
        }
        if (defenceWaves != waves) {
            out.push_back("the defence fought " + std::to_string(defenceWaves) + " wave(s), not " +
                          std::to_string(waves));
        }
        if (!asks) {
            return out;
        }
        auto names = [](const std::set<std::string>& set) {
            std::string s;
            for (const std::string& n : set) {
                s += (s.empty() ? "" : ", ") + n;
            }
            return s.empty() ? std::string("none") : s;
        };
        if (numbers.movedAndGone == 0) {
            out.push_back("no battle number floated up and went in the interface (" + std::to_string(numbers.made) +
                          " shown)");
        }
        if (asks->vitros.empty()) {
            out.push_back("the battle's skills fly no spell object");
        } else if (vitros.movedAndGone == 0) {
            out.push_back("no spell object (" + names(asks->vitros) + ") was made, moved and taken away (" +
                          std::to_string(vitros.made) + " made, " + std::to_string(vitros.gone) + " gone)");
        }
        if (asks->displays.empty()) {
            out.push_back("the battle's buffs have no display effect of their own");
        } else if (displays.made == 0 || displays.gone == 0) {
            out.push_back("no buff's display effect (" + names(asks->displays) +
                          ") was put on a unit and taken off it alive (" + std::to_string(displays.made) + " on, " +
                          std::to_string(displays.gone) + " off)");
        }
        if (!asks->tint) {
            out.push_back("the battle's buffs tint nobody");
        } else if (tintsOn == 0 || tintsOff == 0) {
            out.push_back("no unit's materials were tinted and given back while it lived (" + std::to_string(tintsOn) +
                          " on, " + std::to_string(tintsOff) + " off)");
        }
        if (asks->avatars.empty()) {
            out.push_back("the battle's buffs change nobody's shape");
        } else if (avatars.made == 0 || avatars.gone == 0) {
            out.push_back("no other shape (" + names(asks->avatars) + ") was put on a unit and taken off it alive (" +
                          std::to_string(avatars.made) + " on, " + std::to_string(avatars.gone) + " off)");
        }
        if (asks->shakeAxes.empty()) {
            out.push_back("the battle's skills shake nothing");
        } else if (!shook) {
            out.push_back("the world camera did not shake");
        }
        if (!asks->camera) {
            out.push_back("the battle map gives no camera place");
        } else if (waves > 1 && !cameraPlaced) {
            out.push_back("the world camera did not take the battle map's place for the next wave");
        }
        if (soundsPlayed.empty()) {
            out.push_back("none of the skills' sounds (" + names(asks->sounds) + ") was played on a unit");
        }
        return out;
    }
};

class ClientTourTest : public testing::SceneSteps {
protected:
    // What the stop's way presses; false when the player finds nothing to press.
    bool reach(const TourStop& stop, std::string& why) {
        switch (stop.via) {
        case TourStop::Via::Button: {
            engine::GameObject* go = mainScreen()->button(stop.group, stop.node);
            if (!go) {
                why = "the main screen has no such button";
            } else if (!go->activeInHierarchy()) {
                why = "the button is not shown";
            } else if (!press(go)) {
                why = "a tap does not reach the button";
            } else {
                return true;
            }
            return false;
        }
        case TourStop::Via::Building:
            return tapBuilding(stop.key, why);
        }
        return false;
    }

    bool opened(const TourStop& stop) {
        return runUntil([&] { return pw->isOpen(stop.window) && pw->getWndByname(stop.window); });
    }

    QVGridList* rowsGrid(const std::string& list) {
        BaseWnd* wnd = pw->getWndByname(list);
        if (auto* total = dynamic_cast<ActivityTotalListWnd*>(wnd)) {
            return total->grid();
        }
        if (auto* daily = dynamic_cast<DailyActivityWnd*>(wnd)) {
            return daily->grid();
        }
        return nullptr;
    }

    // The activities the list shows, in its order.
    std::vector<int32_t> listedActivities(const std::string& list) {
        std::vector<int32_t> out;
        QVGridList* grid = rowsGrid(list);
        if (const GridDataList* rows = grid ? grid->getDatas() : nullptr) {
            for (const GridData& row : *rows) {
                if (auto vo = row.as<const ActivityRowVo>()) {
                    out.push_back(vo->id);
                }
            }
        }
        return out;
    }

    // The button a player presses on the list's row of the activity, scrolled into view.
    engine::GameObject* rowButton(const std::string& list, size_t index, int32_t activity) {
        BaseWnd* wnd = pw->getWndByname(list);
        if (auto* total = dynamic_cast<ActivityTotalListWnd*>(wnd)) {
            return total->getWidgetByIndex(activity);
        }
        QVGridList* grid = rowsGrid(list);
        if (!grid) {
            return nullptr;
        }
        grid->DirectToIndex(static_cast<int>(index));
        QVBaseCell* cell = grid->GetCellById(GridDataId(int64_t{activity}));
        return cell ? BaseWnd::findChild(cell->gameObject(), "detailBtn") : nullptr;
    }

    // Presses every row the list shows; each opens its activity's window, which closes again. A
    // row's window that takes the list's place leaves the list to be reached again.
    void tourRows(const TourStop& stop, std::string& report) {
        const std::vector<int32_t> activities = listedActivities(stop.window);
        std::vector<int32_t> listed = activities;
        std::vector<int32_t> expected = stop.rows;
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        // An activity whose family stops reporting it running would otherwise just drop its row.
        for (int32_t id : expected) {
            if (!std::binary_search(listed.begin(), listed.end(), id)) {
                report += std::string("\n  ") + stop.window + ": does not list activity " + std::to_string(id);
            }
        }
        for (int32_t id : listed) {
            if (!std::binary_search(expected.begin(), expected.end(), id)) {
                report += std::string("\n  ") + stop.window + ": lists activity " + std::to_string(id) +
                          ", which the tour does not expect";
            }
        }
        for (size_t i = 0; i < activities.size(); ++i) {
            const std::string at = std::string("\n  ") + stop.window + " row " + std::to_string(activities[i]) + ": ";
            std::string why;
            if (!pw->isOpen(stop.window) && !(reach(stop, why) && opened(stop))) {
                report += at + "the list is not reached again" + (why.empty() ? "" : " (" + why + ")");
                return;
            }
            const std::vector<std::string> before = pw->showingNames();
            if (!press(rowButton(stop.window, i, activities[i]))) {
                report += at + "the row shows no button to press";
                continue;
            }
            std::string window;
            runUntil([&] {
                for (const std::string& name : pw->showingNames()) {
                    if (name != stop.window && std::find(before.begin(), before.end(), name) == before.end()) {
                        window = name;
                        return pw->getWndByname(name) != nullptr;
                    }
                }
                return false;
            });
            if (window.empty()) {
                report += at + "opened no window (showing:" + showing(*pw) + ")";
            } else {
                lookAtWindow(window);
            }
            for (const std::string& line : window.empty() ? std::vector<std::string>{} : wrongCostCells(window)) {
                report += at + window + ": " + line;
            }
            closeAllButMainScreen(stop.window);
            for (const std::string& line : newFaults()) {
                report += at + window + ": " + line;
            }
        }
    }

    engine::GameObject* homeButton(const Away& away) {
        if (away.homeGroup != HudNode::Count) {
            return mainScreen() ? mainScreen()->button(away.homeGroup, away.home) : nullptr;
        }
        if (away.window) {
            BaseWnd* wnd = pw->getWndByname(away.window);
            return wnd ? buttonAt(wnd->gameObject(), away.home) : nullptr;
        }
        return Global::get<UIManager>() ? buttonAt(Global::use<UIManager>().mainUILayer.get(), away.home) : nullptr;
    }

    // In the stop's scene, settled with the requests of its entry answered, with its interface up:
    // its window, or the main screen's home button where the main screen is the interface.
    bool arrived(const Away& away) {
        if (Global::use<SceneManager>().SceneId() != away.scene || !settled()) {
            return false;
        }
        if (away.window && !(pw->isOpen(away.window) && pw->getWndByname(away.window))) {
            return false;
        }
        engine::GameObject* home = homeButton(away);
        return home && home->activeInHierarchy();
    }

    // One stop: the player reaches its window, looks at it (its rows, its interior) and closes it
    // again, or leaves for its scene and comes home.
    void tourStop(const TourStop& stop, std::string& report) {
        std::string why;
        if (!reach(stop, why)) {
            report += std::string("\n  ") + (stop.window ? stop.window : "building") + ": " + why;
            return;
        }
        if (stop.away) {
            tourAway(stop, report);
            return;
        }
        const bool isOpen = opened(stop);
        if (!isOpen) {
            report += std::string("\n  ") + stop.window + ": did not open (showing:" + showing(*pw) + ")";
        } else {
            lookAtWindow(stop.window);
        }
        for (const std::string& line : wrongCostCells(stop.window)) {
            report += std::string("\n  ") + stop.window + ": " + line;
        }
        if (isOpen && !stop.rows.empty()) {
            tourRows(stop, report);
        }
        if (isOpen && stop.interior) {
            tourInterior(stop, report);
        }
        closeAllButMainScreen();
        for (const std::string& line : newFaults()) {
            report += std::string("\n  ") + stop.window + ": " + line;
        }
    }

    // A building whose tap left the city: the player arrives in its scene, looks, and goes home.
    void tourAway(const TourStop& stop, std::string& report) {
        const Away& away = *stop.away;
        const std::string at =
            "\n  building " + std::to_string(stop.key) + " to scene " + std::to_string(away.scene) + ": ";
        if (!runUntil([&] { return arrived(away); }, SCENE_MS)) {
            report += at + "did not arrive (scene " + std::to_string(Global::use<SceneManager>().SceneId()) +
                      ", showing:" + showing(*pw) + ")";
        } else if (away.window) {
            lookAtWindow(away.window);
            for (const std::string& line : wrongCostCells(away.window)) {
                report += at + away.window + ": " + line;
            }
        } else {
            lookAtMainScreen("in scene " + std::to_string(away.scene));
        }
        for (const std::string& line : newFaults()) {
            report += at + line;
        }
        for (const TourStop& there : away.there ? away.there() : std::vector<TourStop>{}) {
            tourStop(there, report);
        }
        if (!press(homeButton(away))) {
            report += at + "shows no home button " + away.home;
            Global::use<WorldManager>().backToMainCity(true);
        }
        if (!runUntil([&] { return cityAgain(); }, SCENE_MS)) {
            report += at + "the city did not show again (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        closeAllButMainScreen();
        for (const std::string& line : newFaults()) {
            report += at + "back home: " + line;
        }
    }

    // A building whose window stands in its interior: the interior shows behind the window, and the
    // city again once the window closed.
    void tourInterior(const TourStop& stop, std::string& report) {
        const std::string at = std::string("\n  ") + stop.window + ": ";
        if (!runUntil([&] { return viewShown(*stop.interior) && !viewShown(MainCityCameraType::City); })) {
            report += at + "its interior did not show";
        }
        close(stop.window, stop.closeBtn);
        if (!runUntil([&] { return cityAgain() && !viewShown(*stop.interior); })) {
            report += at + "the city did not show again after the window closed";
        }
    }

    // The field shown, settled, with the main screen in its field mode.
    bool inField(int32_t field) {
        return Global::use<FiledManager>().FieldId() == field && !Global::use<FiledManager>().isLoading() &&
               settled() && mainScreen() && mainScreen()->m_type == UIDefine::UITYPE_WNDUI_FILED && FieldUI::current();
    }

    // The campaign as a player reaches it from the city: the main screen's world-map button, the
    // first field's area on the world map, and in the field the outpost's window, whose challenge
    // starts the battle. The battle is played to its end on the virtual clock while `watch` looks
    // at every frame; the result window's button leads back to the field.
    void tourCampaign(std::string& report) {
        const std::string at = "\n  the campaign: ";
        if (!press(mainScreen()->button(HudNode::Left, "worldMapBtn"))) {
            report += at + "the main screen shows no world-map button";
            return;
        }
        WorldMapUI* map = nullptr;
        if (!runUntil([&] {
                map = dynamic_cast<WorldMapUI*>(mainScreen() ? mainScreen()->getWorldMapUI() : nullptr);
                return map && map->m_isinit && mainScreen()->m_type == UIDefine::UITYPE_MAINUI_WORLD_MAP;
            })) {
            report += at + "the world map did not show";
            return;
        }
        lookAtMainScreen("on the world map");
        for (const std::string& line : newFaults()) {
            report += at + "the world map: " + line;
        }
        // A player's tap on the field's area: the world map's touch area picks the area under it.
        engine::GameObject* area = BaseWnd::findChild(map->gameObject(), FIRST_FIELD_AREA);
        engine::GameObject* touchArea = mainScreen()->nodeOf(HudNode::TouchArea);
        if (!area || !touchArea || !touchArea->GetComponent<WorldTouch>()) {
            report += at + "the world map shows no area " + FIRST_FIELD_AREA + " to tap";
            return;
        }
        if (!tapThrough(touchArea, engine::ui::UICamera::screenPointOf(area))) {
            report += at + "a tap on the area " + FIRST_FIELD_AREA + " does not reach the world map's touch area";
            return;
        }
        if (!runUntil([&] { return inField(FIRST_FIELD); }, SCENE_MS)) {
            report += at + "field " + std::to_string(FIRST_FIELD) + " did not show (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ")";
            return;
        }
        lookAtMainScreen("in the field");
        for (const std::string& line : newFaults()) {
            report += at + "the field: " + line;
        }
        fightOutpost(FIRST_OUTPOST, report);
        closeAllButMainScreen();
        for (const std::string& line : newFaults()) {
            report += at + "back in the field: " + line;
        }
        for (const TourStop& stop : fieldStops()) {
            tourStop(stop, report);
        }
        // The field's way home.
        if (!press(mainScreen()->button(HudNode::Left, "backBtn"))) {
            report += at + "the field shows no way back to the city";
            Global::use<WorldManager>().backToMainCity(true);
        }
        if (!runUntil([&] { return cityAgain(); }, SCENE_MS)) {
            report += at + "the city did not show again (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
        for (const std::string& line : newFaults()) {
            report += at + "home: " + line;
        }
    }

    // The outpost's model tapped in the field, its window's challenge, the battle to its end and
    // the result window's way back to the field.
    void fightOutpost(int32_t outpost, std::string& report) {
        const std::string at = "\n  outpost " + std::to_string(outpost) + ": ";
        FieldVoPtr record = Global::use<FiledManager>().getMonsterDataByLevelID(outpost);
        auto* touch = dynamic_cast<FieldTouch*>(mainScreen()->getFieldTouch());
        if (!record || !touch || !runUntil([&] { return record->p_model && !record->p_model->IsLoadingModel; })) {
            report += at + "the field shows no model of it to tap";
            return;
        }
        std::string why;
        if (!tapInScene(touch, record->p_model->p_Node(), why)) {
            report += at + why;
            return;
        }
        if (!runUntil([&] { return pw->isOpen("FieldRewardWnd") && pw->getWndByname("FieldRewardWnd"); })) {
            report += at + "its window did not open (showing:" + showing(*pw) + ")";
            return;
        }
        lookAtWindow("FieldRewardWnd");
        for (const std::string& line : wrongCostCells("FieldRewardWnd")) {
            report += at + "FieldRewardWnd: " + line;
        }
        if (!press(buttonAt(pw->getWndByname("FieldRewardWnd")->gameObject(), "challengeBtn"))) {
            report += at + "its window shows no challenge button";
            return;
        }
        OutPostManager& outposts = Global::use<OutPostManager>();
        BattleWatch watch;
        // The battle ends with the result window, whose button to leave shows once its figures
        // have come in.
        auto leave = [&]() -> engine::GameObject* {
            return outposts.m_resultWnd && pw->isOpen("FieldResultWnd")
                       ? buttonAt(outposts.m_resultWnd->gameObject(), "bottom/sureBtn")
                       : nullptr;
        };
        const bool ended = playBattle([&] {
            watch.look();
            return leave() && leave()->activeInHierarchy();
        });
        for (const std::string& line : newFaults()) {
            report += at + "the battle: " + line;
        }
        // The battle's map is its instance's; its first wave is every attacker and the defence's
        // first team.
        const auto& battle = Global::use<BattleManager>().p_data;
        const auto* instance = Proto::instance_proto::Instance().Find(int64_t{battle.p_protoId});
        size_t firstWave = 0;
        for (const auto& team : battle.p_attack) {
            firstWave += team.members.size();
        }
        for (const auto& team : battle.p_defense) {
            firstWave += team.sn == 1 ? team.members.size() : 0;
        }
        for (const std::string& line : watch.faults(instance ? instance->map_id : 0, firstWave, OUTPOST_WAVES)) {
            report += at + "the battle: " + line;
        }
        if (!ended) {
            report += at + "the battle did not end with its result window (showing:" + showing(*pw) + ")";
            return;
        }
        lookAtWindow("FieldResultWnd");
        if (outposts.m_resultWnd->p_data.result != 1) {
            report += at + "the result window shows result " + std::to_string(outposts.m_resultWnd->p_data.result) +
                      ", not the win";
        }
        if (!press(leave())) {
            report += at + "the result window shows no button to leave";
            Global::use<BattleManager>().onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH,
                                                       BattleFlowDefine::BattleLevelType::NORMAL);
        }
        if (!runUntil(
                [&] {
                    return Global::use<BattleManager>().m_statu == BattleMgrStatu::NULL_STATU && inField(FIRST_FIELD);
                },
                SCENE_MS)) {
            report += at + "the battle did not lead back to the field (scene " +
                      std::to_string(Global::use<SceneManager>().SceneId()) + ", showing:" + showing(*pw) + ")";
        }
    }

    // The cost cells shown in the window that tell the player owns enough, or not, against what
    // the peer's world holds for the player (of the resources the world keeps on the role), and the
    // player's stores that do not hold what the peer's world holds.
    std::vector<std::string> wrongCostCells(const std::string& name) {
        std::vector<std::string> out;
        BaseWnd* wnd = pw->getWndByname(name);
        if (!wnd || !wnd->gameObject()) {
            return out;
        }
        std::vector<BaseResCell*> cells;
        wnd->gameObject()->GetComponentsInChildren(cells);
        for (BaseResCell* cell : cells) {
            if (!cell->p_iscost || !cell->resLb()) {
                continue;
            }
            std::optional<int64_t> held;
            {
                std::lock_guard lock(world.mu);
                const peer::PeerRole& role = world.rolesOf("1001").front();
                switch (cell->resType()) {
                case ResourceTypeDefine::MONEY:
                    held = role.copper;
                    break;
                case ResourceTypeDefine::GOLD:
                    held = role.gold;
                    break;
                case ResourceTypeDefine::PHYSICAL:
                    held = role.stamina;
                    break;
                default:
                    break;
                }
            }
            if (!held) {
                continue;
            }
            const std::string at =
                "the cost cell " + cell->gameObject()->name() + " of resource " + std::to_string(cell->resType()) + " ";
            const int64_t stored =
                Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(cell->resType()));
            if (stored != *held) {
                out.push_back(at + "stands for a store of " + std::to_string(stored) + " where the peer holds " +
                              std::to_string(*held));
            }
            const std::string shown = cell->resLb()->text();
            // A price in its resource's short form ("10K") is read from the cell, any other from its label.
            int64_t cost = cell->resNum();
            if (!cell->p_isshortnum) {
                const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), cost);
                if (ec != std::errc() || end != shown.data() + shown.size()) {
                    out.push_back(at + "shows '" + shown + "', not an amount");
                    continue;
                }
            }
            ++m_costCellsChecked;
            const bool enough = *held >= cost;
            if (cell->resLb()->color() != (enough ? BaseResCell::ENOUGH : BaseResCell::NOT_ENOUGH)) {
                out.push_back(at + "shows " + shown + " as " + (enough ? "more than" : "within") +
                              " what the player owns, where the peer holds " + std::to_string(*held));
            }
        }
        return out;
    }

    int m_costCellsChecked = 0;
};

TEST_F(ClientTourTest, EveryWindowTheMainScreenTheBuildingsAndTheActivityListsLeadToOpensAndCloses) {
    ASSERT_TRUE(bootIntoCity()) << trace();
    rememberCityMode();
    std::string report;
    for (const std::string& line : newFaults()) {
        report += "\n  boot: " + line;
    }
    lookAtMainScreen("in the city");
    for (const TourStop& stop : tourStops()) {
        tourStop(stop, report);
    }
    tourCampaign(report);
    EXPECT_TRUE(report.empty()) << "the tour:" << report;
    EXPECT_TRUE(listFaults.empty()) << "lists that a player's drag does not scroll to their last rows:" << listReport();
    EXPECT_TRUE(screen.clean()) << "of the " << screen.boundSeen.size()
                                << " shown objects bound to a tap, press, drag or touch, or labelled:"
                                << screen.faults();
    EXPECT_GT(m_costCellsChecked, 0) << "no window showed a cost the peer's world holds";
}

} // namespace
} // namespace kt
