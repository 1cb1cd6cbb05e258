/*
 * Fills the window that announces an opened city area from that area's table row. setData keeps
 * the area id and passes init to dataCame; init looks up the widgets, notes their unchanged sizes
 * and sets the texts that do not depend on the area. initWnd, reached through drawWhenReady, then
 * builds the cells and stretches the layout from those noted sizes, so it relies on init having
 * run. Once the window is open, completedOpen reports it to the guide under a name that carries
 * the area id.
 */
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
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using engine::ui::UIWidget;

// ---------------------------------------------------------------- cell

void AreaUnlockNewAreaOpenCell::SetData(const GridData& data) {
    // A datum that holds no number counts as building type 0.
    m_buildtype = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    // The widgets are looked up on the first call only, so a cell can be given new data again and
    // again without searching its children.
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

// The id is the building type itself, so two cells of the same type would share one id.
GridDataId AreaUnlockNewAreaOpenCell::GetDataId() {
    return int64_t{m_buildtype};
}

// ---------------------------------------------------------------- window

void AreaUnlockNewAreaOpenWnd::setData(int32_t area) {
    // Stored before init is handed over, because initWnd and completedOpen both read the area from
    // here.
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
    m_buildingview = engine::Ref<GameObject>(node ? node->findChild("buildingview") : nullptr);
    m_viewcells = engine::Ref<GameObject>(node ? node->findChild("buildingview/content/cells") : nullptr);
    // These must be read before initWnd first resizes or moves anything, since it computes each
    // size and position from them and not from the current ones.
    m_bgBaseHeight = m_bgtexture ? m_bgtexture->height() : 0;
    m_contentBaseHeight = m_contentbgSp ? m_contentbgSp->height() : 0;
    m_tipsBaseY = m_tipsLb ? m_tipsLb->transform()->localPosition().y : 0.0f;
    m_nodeBaseY = node ? node->transform()->localPosition().y : 0.0f;
    // The cell in the window is only a template: it stays hidden, and initWnd switches each copy
    // on after instantiating it.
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
    // An area without a table row leaves the window as it is, including the cells of an area drawn
    // earlier.
    const auto* row = Proto::findRow<Proto::build_area_proto>(int64_t{m_areaId});
    if (!row) {
        return;
    }
    if (m_opentipLb) {
        m_opentipLb->setText(
            UIUtils::lanStr("AREA_UNLOCK_NEWAREA_NAME_STR", {UIUtils::lanStr(std::string(row->name))}));
    }
    // Cells of an earlier draw go first, or the new ones would be laid over them.
    for (auto& c : m_cells) {
        if (c) {
            engine::Object::Destroy(c->gameObject());
        }
    }
    m_cells.clear();
    const int32_t count = static_cast<int32_t>(row->building_type.size());
    // Rounds up to whole rows: 5 types give (5 + 3) / 4 = 2 rows, 4 give 1, and an empty list
    // gives 0.
    const int32_t rows = (count + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    // Rows past what the screen holds scroll in the view, which stands where the free rows do.
    const bool scrolls = rows > ROWS_SHOWN && m_buildingview && m_viewcells;
    widget::show(m_buildingview.get(), scrolls);
    GameObject* parent = scrolls ? m_viewcells.get() : m_buildingpos.get();
    // The list is added once and kept for later draws.
    if (scrolls && !m_scroll) {
        m_scroll = addDetailScroll(m_buildingview->findChild("content"));
    }
    if (m_buildingcellGo && parent) {
        for (int32_t i = 0; i < count; ++i) {
            GameObject* go = engine::Instantiate(m_buildingcellGo.get(), parent);
            go->SetActive(true);
            auto* cell = go->GetOrAddComponent<AreaUnlockNewAreaOpenCell>();
            cell->SetData(GridData(row->building_type[static_cast<size_t>(i)]));
            // Cells fill from left to right, then downwards: index 5 is column 1 of row 1 and
            // lands at (133, -140).
            go->transform()->setLocalPosition({static_cast<float>((i % CELLS_PER_ROW) * CELL_WIDTH),
                                               static_cast<float>(-(i / CELLS_PER_ROW) * CELL_HEIGHT), 0.0f});
            m_cells.emplace_back(cell);
        }
    }
    if (scrolls && m_scroll) {
        // The container covers all rows, not just the visible ones: 5 rows make it 532 by 700.
        m_scroll->setContainerSize(CELLS_PER_ROW * CELL_WIDTH, rows * CELL_HEIGHT);
    }
    // The backgrounds hang from their top edges and grow downwards, the tip below the last row
    // moving down with them; the window moves up by half of it to stay in the screen's middle.
    const int32_t grown = std::min(rows, ROWS_SHOWN);
    // The first row is already part of the base size, so 0 or 1 row adds nothing, 2 rows add 140,
    // and 3 or more add 280.
    const int32_t grow = grown > 1 ? (grown - 1) * CELL_HEIGHT : 0;
    if (m_bgtexture) {
        m_bgtexture->setHeight(m_bgBaseHeight + grow);
    }
    if (m_contentbgSp) {
        m_contentbgSp->setHeight(m_contentBaseHeight + grow);
    }
    if (m_tipsLb) {
        const engine::Vector3 p = m_tipsLb->transform()->localPosition();
        m_tipsLb->transform()->setLocalPosition({p.x, m_tipsBaseY - static_cast<float>(grow), p.z});
    }
    if (m_nodeform) {
        const engine::Vector3 p = m_nodeform->transform()->localPosition();
        m_nodeform->transform()->setLocalPosition({p.x, m_nodeBaseY + static_cast<float>(grow) / 2.0f, p.z});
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
