#pragma once
// The floating name plates of the main city's function buildings: one plate per building with its
// name, a red dot and for some an activity marker, placed over the building's anchor in the 3D
// city and hidden when other scenery stands between the camera and the building.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class MainCityUI : public KetravoBehaviour {
public:
    void init();
    void setBuildNameEnable(bool active);
    void setTipsVisible(std::string_view buildingname, bool visible);
    void setActitityVisible(std::string_view buildingname, bool visible);
    // Refreshes the city tips through the coordinator.
    void UpdataAllCityUITips();
    // The ranking plate keeps its building name.
    void updateRankName() {}
    void toDestory();

    // The plate of a building, or none.
    engine::GameObject* plateOf(std::string_view buildingname) const;
    size_t plateCount() const { return m_plates.size(); }
    bool isInit() const { return m_isInit; }

private:
    struct Plate {
        std::string name;
        engine::Ref<engine::GameObject> plate;
        engine::Ref<engine::GameObject> anchor;
    };
    void updateUITags();

    engine::Ref<engine::ui::UILabel> m_rankLb;
    std::vector<Plate> m_plates; // creation order; m_tags2UI of the anchors
    bool m_isInit = false;
    bool m_isDestroy = false;
};

} // namespace kt
