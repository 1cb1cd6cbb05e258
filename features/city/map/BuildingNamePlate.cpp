/*
 * Builds one name plate per building location by copying a template child, and fills each from the
 * building record found at that location. Creating a plate stores its location and hands the
 * widget binding to dataCame; drawing then reads the record afresh, so the plate itself keeps no
 * copy of the building's name or level. Placement is separate from drawing: updateUITags moves
 * existing plates over their buildings and has to be called again once the camera or a building
 * has moved. The map from location to plate is the only state the layer's methods share, besides
 * the template and the init flag.
 */
#include "features/city/map/BuildingNamePlate.h"

#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingMapView.h"
#include "features/city/BuildingUtil.h"
#include "features/city/map/BaseBuildingObject.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

using engine::GameObject;

void BaseBuildingObjectNameUI::setData(int32_t locationId) {
    m_locationId = locationId;
    // The location is stored before this call because updateUI looks the record up by
    // m_locationId, whenever the draw comes.
    dataCame([this] { bind(); });
}

// Widgets are found by path under this plate's own object, so the paths must match the template's
// child names. The parent dragshowform is switched on once here; updateUI afterwards toggles just
// its nameform child.
void BaseBuildingObjectNameUI::bind() {
    GameObject* root = gameObject();
    m_undragshowform = root->findChild("undragshowform");
    m_levelform = root->findChild("undragshowform/levelupform");
    m_levelLb = UIUtils::componentAt<engine::ui::UILabel>(root, "undragshowform/levelupform/levelLb");
    m_canlevelSp = UIUtils::componentAt<engine::ui::UISprite>(root, "undragshowform/levelupform/canlevelupsp");
    m_dragshowform = root->findChild("dragshowform");
    m_nameform = root->findChild("dragshowform/nameform");
    m_nameLb = UIUtils::componentAt<engine::ui::UILabel>(root, "dragshowform/nameform/nameLb");
    m_namebgSp = UIUtils::componentAt<engine::ui::UISprite>(root, "dragshowform/nameform/namebgsp");
    widget::show(m_dragshowform.get(), true);
}

void BaseBuildingObjectNameUI::updateUI() {
    BaseBuildingVoPtr rec = Global::use<BuildingManager>().getBuildDataAtPos(m_locationId);
    if (!rec) {
        // An empty location hides both forms and leaves the old texts in place; they are rewritten
        // before the forms show again.
        widget::show(m_levelform.get(), false);
        widget::show(m_nameform.get(), false);
        return;
    }
    if (m_nameLb) {
        m_nameLb->setText(BuildingUtil::getBuildingName(rec->p_buildtype));
        if (m_namebgSp) {
            // The width is measured after the text is set, as it depends on the printed name: a
            // name 84.6 wide is cut to 84 and gets a background of 94.
            m_namebgSp->setWidth(static_cast<int>(m_nameLb->printedSize().x) + 10);
        }
    }
    widget::show(m_nameform.get(), true);
    // The level shows only on a building that levels and stands still.
    const bool levelShown = BuildingUtil::getIsCanLevelUp(rec->p_buildtype) && !rec->getIsBuilding() &&
                            !rec->getIsUpgrading() && !rec->getIsRemoving();
    if (levelShown && m_levelLb) {
        m_levelLb->setText(std::to_string(rec->p_buildlevel));
    }
    widget::show(m_levelform.get(), levelShown);
}

// CreateBuildingName runs this on first use. It starts with an empty plate map, so an explicit
// call belongs before the first plate is made.
void BuildingNameUI::init() {
    m_isInit = true;
    m_buildingGo = gameObject()->findChild("BuildingName");
    m_buildingsUI = OrderedMap<int32_t, engine::Ref<BaseBuildingObjectNameUI>>();
}

BaseBuildingObjectNameUI* BuildingNameUI::CreateBuildingName(int32_t locationId) {
    if (!m_isInit) {
        init();
    }
    // A location that already has a live plate keeps it and only gets its data set again; an entry
    // whose reference is empty goes on to a new copy.
    if (auto* held = m_buildingsUI.find(locationId); held && *held) {
        (*held)->setData(locationId);
        return held->get();
    }
    if (!m_buildingGo) {
        LoggerHelper::Error("building name plates: no \"BuildingName\" template");
        return nullptr;
    }
    GameObject* go = engine::ui::UITools::addChild(gameObject(), m_buildingGo.get());
    go->SetActive(true);
    auto* plate = go->AddComponent<BaseBuildingObjectNameUI>();
    plate->setData(locationId);
    m_buildingsUI.put(locationId, engine::Ref<BaseBuildingObjectNameUI>(plate));
    return plate;
}

void BuildingNameUI::DeleteBuildingName(int32_t locationId) {
    if (auto* held = m_buildingsUI.find(locationId)) {
        if (*held) {
            engine::Object::Destroy((*held)->gameObject());
        }
        // The entry goes even when its plate is already gone, so a later create for this location
        // starts anew.
        m_buildingsUI.erase(locationId);
    }
}

void BuildingNameUI::updateUITags() {
    BuildingManager& bm = Global::use<BuildingManager>();
    if (!bm.getIsInMapBuildingScene()) {
        return;
    }
    BuildingMapView* map = bm.p_buildingmapcontrol.get();
    m_buildingsUI.forEach([map](const int32_t& location, engine::Ref<BaseBuildingObjectNameUI>& plate) {
        if (plate && map) {
            plate->transform()->setPosition(worldToUIRootPoint(map->getBuildingObjectNamePos(location)));
        }
    });
}

void BuildingNameUI::toDestory() {
    engine::Object::Destroy(gameObject());
}

} // namespace kt
