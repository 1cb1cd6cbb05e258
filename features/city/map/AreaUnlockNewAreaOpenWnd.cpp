#include "features/city/map/AreaUnlockNewAreaOpenWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/CityMapRecords.h"
#include "features/guide/GuideManager.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/UIServices.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using engine::ui::UIWidget;

// ---------------------------------------------------------------- cell

void AreaUnlockNewAreaOpenCell::SetData(const GridData& data) {
    m_buildtype = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    if (!is_init) {
        is_init = true;
        m_buildingSp = UIUtils::componentAt<UISprite>(gameObject(), "buildsp");
        m_buildingnameLb = UIUtils::componentAt<UILabel>(gameObject(), "nameLb");
    }
    if (m_buildingSp) {
        citymap::setBuildingTypeSp(*m_buildingSp, m_buildtype, 1, true);
    }
    if (m_buildingnameLb) {
        m_buildingnameLb->setText(citymap::getBuildingName(m_buildtype));
    }
}

GridDataId AreaUnlockNewAreaOpenCell::GetDataId() {
    return int64_t{m_buildtype};
}

// ---------------------------------------------------------------- window

void AreaUnlockNewAreaOpenWnd::setData(int32_t area) {
    m_areaId = area;
    dataCame([this] { init(); });
}

void AreaUnlockNewAreaOpenWnd::init() {
    GameObject* node = gameObject()->findChild("Node");
    m_nodeform = engine::Ref<GameObject>(node);
    m_closeBtn = engine::Ref<GameObject>(node ? node->findChild("closebtn") : nullptr);
    m_titleLb = UIUtils::componentAt<UILabel>(node, "titleLb");
    m_bgtexture = UIUtils::componentAt<engine::ui::UITexture>(node, "bgtexture");
    m_contentbgSp = UIUtils::componentAt<UISprite>(node, "contentsp");
    m_opentipLb = UIUtils::componentAt<UILabel>(node, "opentipsLb");
    m_tipsLb = UIUtils::componentAt<UILabel>(node, "tipsLb");
    m_buildingpos = engine::Ref<GameObject>(node ? node->findChild("buildingpos") : nullptr);
    m_buildingcellGo = engine::Ref<GameObject>(node ? node->findChild("buildingcell") : nullptr);
    m_bgBaseHeight = m_bgtexture ? m_bgtexture->height() : 0;
    m_contentBaseHeight = m_contentbgSp ? m_contentbgSp->height() : 0;
    if (m_buildingcellGo) {
        m_buildingcellGo->SetActive(false);
    }
    // Fixed texts.
    if (m_titleLb) {
        m_titleLb->setText(UIUtils::lanStr("AREA_UNLOCK_NEWAREA_TITLE_STR"));
    }
    if (m_tipsLb) {
        m_tipsLb->setText(UIUtils::lanStr("AREA_UNLOCK_NEWAREA_TIP_STR"));
    }
    // The tutorial goes on once the announcement has closed.
    closeOnRelease(m_closeBtn.get(), AreaUnlockManager::NEW_AREA_OPEN_WND, CloseSound::Back,
                   [] { Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide); });
}

void AreaUnlockNewAreaOpenWnd::initWnd() {
    const auto* row = Proto::findRow<Proto::build_area_proto>(int64_t{m_areaId});
    if (!row) {
        return;
    }
    if (m_opentipLb) {
        m_opentipLb->setText(
            UIUtils::lanStr("AREA_UNLOCK_NEWAREA_NAME_STR", {UIUtils::lanStr(std::string(row->name))}));
    }
    for (auto& c : m_cells) {
        if (c) {
            engine::Object::Destroy(c->gameObject());
        }
    }
    m_cells.clear();
    const int32_t count = static_cast<int32_t>(row->building_type.size());
    if (m_buildingcellGo && m_buildingpos) {
        for (int32_t i = 0; i < count; ++i) {
            GameObject* go = engine::Instantiate(m_buildingcellGo.get(), m_buildingpos.get());
            go->SetActive(true);
            auto* cell = go->GetOrAddComponent<AreaUnlockNewAreaOpenCell>();
            cell->SetData(GridData(row->building_type[static_cast<size_t>(i)]));
            go->transform()->setLocalPosition({static_cast<float>((i % CELLS_PER_ROW) * CELL_WIDTH),
                                               static_cast<float>(-(i / CELLS_PER_ROW) * CELL_HEIGHT), 0.0f});
            m_cells.emplace_back(cell);
        }
    }
    const int32_t rows = (count + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    const int32_t grow = rows > 1 ? (rows - 1) * CELL_HEIGHT : 0;
    if (m_bgtexture) {
        m_bgtexture->setHeight(m_bgBaseHeight + grow);
    }
    if (m_contentbgSp) {
        m_contentbgSp->setHeight(m_contentBaseHeight + grow);
    }
}

void AreaUnlockNewAreaOpenWnd::completedOpen() {
    BaseWnd::completedOpen();
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->TriggerEvent(
            GuideManager::TriggerType::OpenWnd, {std::string("AreaUnlockNewAreaOpenWnd_") + std::to_string(m_areaId)});
    }
}

} // namespace kt
