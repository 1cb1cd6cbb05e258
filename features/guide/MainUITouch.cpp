/*
 * Drives the city map's camera along a rail of stations and turns a tap on a building into its
 * window, scene or request. The rail is read once in initDrag, sorted by falling x and kept in
 * m_positions; drags and building look-ups both turn an x into a pose through caclTransFromByX,
 * which relies on that order. A tap goes through pullAndOpenWndInCity, which hides the guide step,
 * checks that the building may open and looks its name up in TAPS. The entry either finishes the
 * job itself or returns a target, which is then opened as a window or passed to pullToWnd.
 */
#include "features/guide/MainUITouch.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideArgs.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/player/FunctionOpenManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <utility>

namespace kt {
namespace {

using engine::Vector3;

struct LookAt {
    std::string_view name;
    float x;
};
// Rail x for each building name. TAPS is a separate list: huodong, heroexchange and quyewai have a
// tap there but no entry here, so they get DEFAULT_LOOK_AT_X.
constexpr LookAt LOOK_AT[] = {
    {"heishi", -550},      {"jingjichang", -570},    {"jiuguan", -528},     {"mofaxueyuan", -523},
    {"shengxuebu", -522},  {"zhuanzhi", -577},       {"tushuguan", -509},   {"xiulianshi", -576.12f},
    {"xueshenghui", -540}, {"xueyuanjiaoliu", -523}, {"youxiang", -540},    {"renwuban", -526},
    {"mijing", -530},      {"dilao", -554},          {"paihangbang", -544}, {"gonggao", -544},
};

// What a building tap does: act directly, or name a target (a window, or one of the places the
// target step knows). An empty target after acting means nothing more happens.
using TapAction = std::string (*)(const Args& args);

// Opens the window at once and returns the empty target, so pullAndOpenWndInCity stops there and
// does not open it a second time.
std::string openNamed(std::string_view wnd, const Args& args) {
    Global::use<PopWindowManager>().open(wnd, args);
    return {};
}

// The action is a plain function pointer, so the lambdas in TAPS cannot capture; whatever they
// need comes from args or from global services.
struct Tap {
    std::string_view name;
    TapAction action;
};

bool isOpen(int32_t functionId) {
    return Global::use<FunctionOpenManager>().checkandFlyTip(functionId);
}

// Searched from the top by exact name, so the first of two equal names would win. A lambda that
// returns {} or a literal has to spell out its std::string return type.
const Tap TAPS[] = {
    {"renwuban",
     [](const Args&) -> std::string {
         GuideHooks::call("quests", &GuideServices::send_quest_query_list_c2s);
         return {};
     }},
    {"tushuguan", [](const Args& a) { return openNamed(WndNameDefine::LIBRARY_WND_NAME, a); }},
    {"youxiang", [](const Args& a) { return openNamed(WndNameDefine::MAIL_WND_NAME, a); }},
    {"xueyuanjiaoliu", [](const Args& a) { return openNamed(WndNameDefine::EXCHANGE_WND_NAME, a); }},
    {"jingjichang",
     [](const Args&) -> std::string {
         GuideHooks::call("arena", &GuideServices::arenaOpenWnd, false);
         return {};
     }},
    {"paihangbang",
     [](const Args&) -> std::string {
         if (isOpen(FunctionOpenDefine::FUNCTION_OPEN_ID_RANK)) {
             GuideHooks::call("rankings", &GuideServices::send_rank_query_self_indexs_c2s);
         }
         return {};
     }},
    {"gonggao", [](const Args&) { return openNamed(WndNameDefine::DAILY_ACTIVITY_WND_NAME, {}); }},
    {"huodong", [](const Args&) { return openNamed(WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME, {}); }},
    {"heroexchange", [](const Args&) { return openNamed(WndNameDefine::HEROEXCHANGE_MAIN_WND_NAME, {}); }},
    {"jiuguan", [](const Args&) -> std::string { return std::string(WndNameDefine::NEWBAR_WND_NAME); }},
    {"mofaxueyuan", [](const Args&) -> std::string { return std::string(WndNameDefine::COLLEGE_WND); }},
    {"heishi", [](const Args&) -> std::string { return std::string(WndNameDefine::BLACKMARKET_UIWND_NAME); }},
    {"shengxuebu", [](const Args&) -> std::string { return std::string(WndNameDefine::PROMOTE_WND); }},
    {"zhuanzhi", [](const Args&) -> std::string { return std::string(WndNameDefine::HEROADVANCE_WND_NAME); }},
    {"xiulianshi",
     [](const Args&) -> std::string {
         return isOpen(FunctionOpenDefine::FUNCTION_OPEN_ID_TREASURE) ? "xiulianshi" : "";
     }},
    {"xueshenghui",
     [](const Args&) -> std::string {
         if (GuideHooks::call("guild", &GuideServices::GetIsHaveGuild)) {
             return std::string(WndNameDefine::GUILD_WND_NAME);
         }
         GuideHooks::call("guild", &GuideServices::send_guild_enter_building_c2s);
         return {};
     }},
    {"quyewai", [](const Args&) -> std::string { return "quyewai"; }},
    {"mijing",
     [](const Args&) -> std::string {
         // The target is named only when the data is already there. Otherwise the tap just sends
         // the request and ends, and nothing in this function resumes it when the answer comes.
         if (GuideHooks::call("mine map", &GuideServices::getMineDataIsInit)) {
             return "mijing";
         }
         GuideHooks::call("mine map", &GuideServices::send_seize_join_map_c2s);
         return {};
     }},
    {"dilao",
     [](const Args&) -> std::string {
         // Checked before the status, so a dungeon that is not open sends no request.
         if (!isOpen(FunctionOpenDefine::FUNCTION_OPEN_ID_DUNGEON)) {
             return {};
         }
         if (GuideHooks::call("dungeon", &GuideServices::getDungeonIsHadCheck)) {
             return "dilao";
         }
         GuideHooks::call("dungeon", &GuideServices::send_dungeon_check_status_c2s);
         return {};
     }},
};

// Gives 0 both for an empty list and for a first argument that argInt32 cannot convert.
int32_t firstLevel(const Args& args) {
    return args.empty() ? 0 : argInt32(args[0]).value_or(0);
}

} // namespace

float MainUITouch::buildingToLookAtX(std::string_view name) {
    for (const LookAt& l : LOOK_AT) {
        if (l.name == name) {
            return l.x;
        }
    }
    return DEFAULT_LOOK_AT_X;
}

// Expects the stations sorted by falling x, as initPoses leaves them. An x beyond either end is
// clamped to that end's station, and only an empty list gives no pose.
std::optional<MainUITouch::Pose> MainUITouch::caclTransFromByX(const std::vector<Pose>& s, float x) {
    if (s.empty()) {
        return std::nullopt;
    }
    if (x >= s.front().position.x) {
        return s.front();
    }
    if (x <= s.back().position.x) {
        return s.back();
    }
    // An exact hit returns the station untouched by arithmetic; among stations sharing that x, the
    // first one is taken.
    for (const Pose& p : s) {
        if (p.position.x == x) {
            return p;
        }
    }
    for (size_t i = 1; i < s.size(); ++i) {
        const Pose& b = s[i];
        if (b.position.x < x) {
            const Pose& a = s[i - 1];
            // Here a.x > x > b.x, so the divisor is never zero and t lies between 0 and 1. With
            // stations at -500 and -540 and x = -523, t = 23 / 40 = 0.575, and the x comes out as
            // -500 - 40 * 0.575 = -523.
            const float t = (a.position.x - x) / (a.position.x - b.position.x);
            // Each component on its own, without wrapping the angles at 360.
            return Pose{a.position + (b.position - a.position) * t, a.angles + (b.angles - a.angles) * t};
        }
    }
    // An ordinary x has returned by now, because it is above the last station's x; a NaN, which
    // fails every comparison, ends here.
    return s.back();
}

// A missing scene root or "CameraPos" leaves the list empty, which initPoses logs and accepts.
void MainUITouch::initDrag() {
    BaseMapDrag::initDrag();
    setDragRate(DRAG_FLY_RATE);
    std::vector<Pose> stations;
    engine::GameObject* root = GuideHooks::call("city scene", &GuideServices::cityThingRoot);
    engine::GameObject* rail = root ? root->findChildExact("CameraPos") : nullptr;
    if (rail) {
        std::vector<engine::Transform*> nodes;
        rail->GetComponentsInChildren(nodes, false);
        for (size_t i = 1; i < nodes.size(); ++i) { // the first entry is "CameraPos" itself
            stations.push_back({nodes[i]->position(), nodes[i]->localEulerAngles()});
        }
    }
    initPoses(std::move(stations));
}

void MainUITouch::initPoses(std::vector<Pose> stations) {
    // Falling x is the order caclTransFromByX needs. The sort is stable, so stations with equal x
    // keep the order they were given in.
    std::stable_sort(stations.begin(), stations.end(),
                     [](const Pose& a, const Pose& b) { return a.position.x > b.position.x; });
    m_positions = std::move(stations);
    if (m_positions.size() < 2) {
        // The camera starts at the second station; a city scene without two has no rail.
        LoggerHelper::ErrorF("city camera rail: {} stations under CameraPos, two are needed", m_positions.size());
        // Must return before the index below: size() - 1 on an empty list would wrap to a huge
        // number and std::min would then pick index 1.
        if (m_positions.empty()) {
            return;
        }
    }
    // Stations at -540, -500 and -520 sort to -500, -520, -540, so the camera starts at -520. A
    // lone station is used as index 0.
    setPose(m_positions[std::min<size_t>(1, m_positions.size() - 1)]);
}

void MainUITouch::setPose(const Pose& pose) {
    m_lastPose = pose;
    setCamera(pose.position, pose.angles, true);
}

// Only the horizontal drag counts: it is scaled and added to the start x, and the pose at that x
// supplies the whole position and the angles. Without stations the base class's free drag applies.
void MainUITouch::caclCameraDragPos(Vector3& cameraPos, Vector3& cameraAngle) {
    const auto pose = caclTransFromByX(m_positions, m_startCameraPos.x + DRAG_FLY_RATE * m_dragMove.x);
    if (!pose) {
        BaseMapDrag::caclCameraDragPos(cameraPos, cameraAngle);
        return;
    }
    cameraPos = pose->position;
    cameraAngle = pose->angles;
}

void MainUITouch::onClickCollider(engine::GameObject* go) {
    // A null object becomes an empty name, which matches no tap, so the call ends in stopGuide
    // whether or not the open check passes.
    pullAndOpenWndInCity(go ? go->name() : std::string(), false, {});
}

void MainUITouch::setMainWorldCameraByBuildingName(std::string_view name) {
    // With no stations there is no pose, and the camera stays where it is.
    if (auto pose = caclTransFromByX(m_positions, buildingToLookAtX(name))) {
        setPose(*pose);
    }
}

void MainUITouch::openWnd(const std::string& name, bool noTargetStep, const Args& args) {
    pullAndOpenWndInCity(name, noTargetStep, args);
}

void MainUITouch::pullAndOpenWndInCity(const std::string& name, bool noTargetStep, const Args& args) {
    Global::use<GuideManager>().HideCurGuideShow();
    widget::playSound(SoundDefine::CLICKSOUND);
    if (name == "lianjinshi") {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_SWAPTEN_IS_NOT_OPEN"));
        return;
    }
    if (!Global::use<FunctionOpenManager>().checkBuildCanopenandFly(name)) {
        Global::use<GuideManager>().stopGuide();
        return;
    }
    for (const Tap& t : TAPS) {
        if (t.name != name) {
            continue;
        }
        const std::string target = t.action(args);
        if (target.empty()) {
            return;
        }
        // The flag bypasses pullToWnd, so the target goes to PopWindowManager as it stands.
        if (noTargetStep) {
            Global::use<PopWindowManager>().open(target, args);
        } else {
            pullToWnd(target, args);
        }
        return;
    }
    // Reached when no entry in TAPS has this name.
    Global::use<GuideManager>().stopGuide();
}

// The four place names are handled by their features; any other target is taken as a window name.
// The arguments reach only the window and, through firstLevel, showField.
void MainUITouch::pullToWnd(const std::string& target, const Args& args) {
    if (target == "xiulianshi") {
        GuideHooks::call("treasures", &GuideServices::gemOnGoToOutpost, 0);
    } else if (target == "quyewai") {
        GuideHooks::call("campaign", &GuideServices::openWorldscene);
    } else if (target == "mijing") {
        GuideHooks::call("fields", &GuideServices::showField, 100001, firstLevel(args));
    } else if (target == "dilao") {
        GuideHooks::call("dungeon", &GuideServices::onGoToDunGeon);
    } else {
        Global::use<PopWindowManager>().open(target, args);
    }
}

} // namespace kt
