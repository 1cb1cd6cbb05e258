/*
 * Stands in for the city map, so building manager code can be tested without models or a scene.
 * Most requests become a short text in one shared list, which shows both what was asked and in
 * which order. Completion callbacks run at once, inside the call, so a flow that waits for the map
 * finishes without frames.
 */
#pragma once
// A city building map that records what the building manager asks of it.
#include "features/city/BuildingMapView.h"

#include <string>
#include <vector>

namespace kt::testing {

class FakeBuildingMap : public BuildingMapView {
public:
    void init() override { calls.push_back("init"); }
    void preLoadModels(bool, int32_t mapstate, int32_t areaId, std::function<void()> endcall,
                       std::function<void(float)>) override {
        // Noted before the callback runs, so requests made from inside it come later in the list.
        // The flag and the progress callback are ignored, and progress is never reported.
        calls.push_back("preload " + std::to_string(mapstate) + " " + std::to_string(areaId));
        if (endcall) {
            endcall();
        }
    }
    void CreateBuildings(bool, bool, int32_t mapstate, int32_t areaId, int32_t beat, int32_t chosen) override {
        // The two flags are left out of the text: map state 1, area 0, beat 2 and chosen 12 give
        // "create 1 0 2 12".
        calls.push_back("create " + std::to_string(mapstate) + " " + std::to_string(areaId) + " " +
                        std::to_string(beat) + " " + std::to_string(chosen));
    }
    void toDestory() override { calls.push_back("destroy"); }
    // Answers from the public field, which no request changes; a test that needs another state or
    // area sets it itself.
    int32_t mapState() const override { return state; }
    int32_t areaId() const override { return area; }
    void onClickBuildingCollider(engine::GameObject*) override { calls.push_back("click"); }
    void onQuitFromArea(int32_t a) override { calls.push_back("quit " + std::to_string(a)); }
    void hideGuideRow() override { calls.push_back("hide guide"); }
    // Only the fact of the call is kept, not the ids.
    void OnNewFuncOpenIds(const std::vector<int32_t>&) override { calls.push_back("new funcs"); }
    void updateBuildingTipVisibleByBuildingType(int32_t type, int32_t location) override {
        calls.push_back("tip " + std::to_string(type) + " " + std::to_string(location));
    }
    void MoveToMapLocation(int32_t location, std::function<void(bool)> endcall) override {
        calls.push_back("move " + std::to_string(location));
        if (endcall) {
            // Reports success every time, so the path after a failed move cannot be reached with
            // this fake.
            endcall(true);
        }
    }
    void MoveToMapBeforeArea(std::function<void(bool)> endcall) override {
        calls.push_back("move area");
        if (endcall) {
            endcall(true);
        }
    }
    // Answers the origin for every location and leaves no entry in the list.
    engine::Vector3 getBuildingObjectNamePos(int32_t) override { return engine::Vector3::zero(); }

    std::vector<std::string> calls;
    int32_t state = 1;
    int32_t area = 0;
};

} // namespace kt::testing
