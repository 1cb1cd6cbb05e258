/*
 * Turns a building record into a brief and back; a brief made here returns the very same shared
 * record, with no lookup.
 */
#include "features/city/windows/CityBuildingBrief.h"

#include "features/city/BuildingManager.h"

namespace kt {

std::shared_ptr<BuildingBriefVo> buildingBriefOf(const BaseBuildingVoPtr& record) {
    if (!record) {
        return nullptr;
    }
    auto brief = std::make_shared<CityBuildingBrief>();
    brief->p_locationID = record->p_locationId;
    brief->p_type = record->p_buildtype;
    brief->p_level = record->p_buildlevel;
    brief->record = record;
    return brief;
}

BaseBuildingVoPtr buildingRecordOf(const std::shared_ptr<BuildingBriefVo>& brief) {
    if (!brief) {
        return nullptr;
    }
    // A plain BuildingBriefVo, or one whose record is null, fails this test and is looked up by
    // location.
    if (const auto* own = dynamic_cast<const CityBuildingBrief*>(brief.get()); own && own->record) {
        return own->record;
    }
    return Global::use<BuildingManager>().getBuildDataAtPos(brief->p_locationID);
}

} // namespace kt
