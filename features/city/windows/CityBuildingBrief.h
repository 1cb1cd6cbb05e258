#pragma once
// The building record as the small city windows below the city read it, carrying the city's own
// live record so the nodes those windows embed see its later changes.
#include "features/city/BuildingData.h"
#include "features/settings/SimpleWndManager.h"

#include <any>
#include <memory>

namespace kt {

class CityBuildingBrief : public BuildingBriefVo {
public:
    BaseBuildingVoPtr record;
};

// A brief of the record (none for none).
std::shared_ptr<BuildingBriefVo> buildingBriefOf(const BaseBuildingVoPtr& record);
// The live record behind a brief: its own, else the store's record at the brief's location.
BaseBuildingVoPtr buildingRecordOf(const std::shared_ptr<BuildingBriefVo>& brief);

} // namespace kt
