/*
 * Handles touches on the camp map by building on BaseMapDrag, which does the dragging and
 * pinching. A tap becomes a request for city details by way of the id in the tapped object's name,
 * and a timer held in whole-second timestamps asks for fresh map data from onLastUpdate. Requests
 * go out through LeagueWarManager.
 */
#include "features/league_war/CampTouch.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/world_map/HeadManager.h"

#include <charconv>

namespace kt {

std::optional<int32_t> CampTouch::cityIdOf(std::string_view name) {
    const size_t at = name.find(CITY_PREFIX);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(at + CITY_PREFIX.size());
    int32_t id = 0;
    // Reading stops at the first character that is no digit, so LeagueWarCity_12_a gives 12, while
    // LeagueWarCity_a or a number too large for 32 bits gives none.
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec != std::errc{} || ptr == rest.data()) {
        return std::nullopt;
    }
    return id;
}

void CampTouch::onInit() {
    m_refreshmaplasttime = TimeUtils::GetTime();
    BaseMapDrag::onInit();
}

void CampTouch::initDrag() {
    BaseMapDrag::initDrag();
    restrictToMapCorners(CornerNames::AfterLayoutName);
    p_multiTouch = true;
}

void CampTouch::onMultiZoom(float dis) {
    if (pinchZoom(dis) && Global::get<HeadManager>()) {
        Global::get<HeadManager>()->update();
    }
}

void CampTouch::onClickCollider(engine::GameObject* go) {
    if (!go) {
        return;
    }
    const std::string_view name = go->name();
    // Objects without the marker are ignored silently; the warning below is kept for a marker with
    // no readable id.
    if (name.find(CITY_PREFIX) == std::string_view::npos) {
        return;
    }
    const auto city = cityIdOf(name);
    if (!city) {
        LoggerHelper::WarningF("camp touch: the tapped {} names no city; the tap does nothing", name);
        return;
    }
    if (Global::use<LeagueWarManager>().getLeagueWarCityVoByCityId(*city)) {
        Global::use<LeagueWarManager>().send_league_war_city_details_c2s(*city);
    }
}

void CampTouch::onLastUpdate() {
    BaseMapDrag::onLastUpdate();
    const int32_t now = TimeUtils::GetTime();
    // The comparison is strict: with an interval of 60 and a last refresh at 1000, the next goes
    // out at 1061.
    if (now - m_refreshmaplasttime > m_refreshmapInterval) {
        m_refreshmaplasttime = now;
        Global::use<LeagueWarManager>().send_league_war_refresh_map_c2s();
    }
}

void CampTouch::initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos) {
    if (cameraT) {
        cameraT->setPosition(restrictCameraPos(pos));
    }
}

} // namespace kt
