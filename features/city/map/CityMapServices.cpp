#include "features/city/map/CityMapServices.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/mainui/UICenterManager.h"
#include "tables/city_building.h"

namespace kt {

namespace citytables {

int32_t areaOutpost(int32_t area) {
    const auto* row = Proto::build_area_proto::Instance().Find(int64_t{area});
    if (!row) {
        LoggerHelper::ErrorF("table build_area_proto has no row {}", area);
        return 0;
    }
    // An area row without condition values opens by nothing the map can click.
    return row->contiditon_params.empty() ? 0 : row->contiditon_params[0];
}

int32_t positionOutpost(int32_t location) {
    const auto* row = Proto::build_pos_proto::Instance().Find(int64_t{location});
    return row ? row->unlock_outpostid : 0;
}

bool hasPosition(int32_t location) {
    return Proto::build_pos_proto::Instance().Find(int64_t{location}) != nullptr;
}

} // namespace citytables

CityMapServices CityMapServices::standIns() {
    CityMapServices s;
    // An area opens by itself (type 0) or by beating its outpost (type 1).
    s.getIsUnLockAtArea = [](int32_t area) {
        const auto* row = Proto::build_area_proto::Instance().Find(int64_t{area});
        if (!row) {
            LoggerHelper::ErrorF("table build_area_proto has no row {}", area);
            return false;
        }
        if (row->contiditon_type == 0) {
            return true;
        }
        if (row->contiditon_type == 1) {
            return areaUnlockManager().getoutpostIdIsBeaten(citytables::areaOutpost(area));
        }
        return false;
    };
    s.getIsCanUnLockByOutPost = [](int32_t location) { return citytables::positionOutpost(location) != 0; };
    s.getIsCanNotUnLockFixBuildingByOutPost = [](int32_t location) {
        const auto* row = Proto::build_pos_proto::Instance().Find(int64_t{location});
        return row && row->default_build != 0 && row->unlock_outpostid == 0;
    };
    s.getBuildTouch = []() -> engine::Behaviour* {
        return Global::uiCenterMgr ? Global::uiCenterMgr->getBuildTouch() : nullptr;
    };
    return s;
}

} // namespace kt
