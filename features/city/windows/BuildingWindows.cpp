/*
 * Runs the windows for choosing a new building, challenging an area and reading a building's
 * detail table, plus a list cell for existing buildings. A window stores its data first, then
 * binds its widgets, then draws; the choice and detail windows fill a grid whose cells unpack one
 * GridData item each. A chosen type travels from the cell through a callback to the window, which
 * opens the level-up window with a fresh level 0 record. The detail window picks a title and row
 * layout by building type and uses one cell class for both. Cells look their widgets up once and
 * redraw on each SetData.
 */
#include "features/city/windows/BuildingWindows.h"

#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingNodes.h"
#include "features/city/windows/CityWndSupport.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <charconv>
#include <cmath>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;
using engine::ui::UISprite;

namespace {

// Half the view width, 620 / 2 = 310, is the rows' middle, which leaves 10 on either side of a 600
// wide cell. The first row's middle lies 130 / 2 = 65 below the top edge.
constexpr int CHOOSE_CELL_W = 600;
constexpr int CHOOSE_CELL_H = 130;
constexpr int CHOOSE_VIEW_W = 620;
constexpr int DETAIL_CELL_W = 700;
// The label height a resized detail row keeps within its base height.
constexpr int DETAIL_LABEL_BASE_HEIGHT = 20;
// Used as a divisor, so a smaller value makes the select sprite grow more: 40 of extra row height
// becomes ceil(40 / 0.6) = 67.
constexpr float DETAIL_SELECT_GROWTH = 0.6f;

// The level is the first argument of the translated string and the maximum the second; swapping
// them would turn 5 of 20 into 20 of 5.
std::string levelBarText(int32_t level, int32_t maxLevel) {
    return UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(level), std::to_string(maxLevel)});
}

} // namespace

// ---------------------------------------------------------------- build choice

void BuildingCreateChooseCell::SetData(const GridData& data) {
    // The item is a bare building type number. Anything else is logged, and the cell keeps what it
    // showed before.
    const auto type = data.asNumber();
    if (!type) {
        LoggerHelper::Error("build choice cell: the data is not a building type");
        return;
    }
    m_buildtype = static_cast<int32_t>(*type);
    is_havedata = true;
    // A cell can be given data repeatedly, so lookups and the click handler are set up on the
    // first pass alone; a second pass would register the click again.
    if (!is_init) {
        is_init = true;
        GameObject* go = gameObject();
        m_buildingSp = UIUtils::componentAt<UISprite>(go, "buildingSp");
        m_ownLb = UIUtils::componentAt<UILabel>(go, "ownLb");
        m_nameLb = UIUtils::componentAt<UILabel>(go, "nameLb");
        m_createBtn = widget::childAt(go, "createBtn");
        m_desLb = UIUtils::componentAt<UILabel>(go, "desLb");
        m_conditionLb = UIUtils::componentAt<UILabel>(go, "conditionLb");
        using C = BuildingCreateChooseCell;
        // The handler reads m_buildtype when the click comes, so a cell that has been given
        // another type reports the new one.
        widget::onRowClick(m_createBtn.get(), this, [](C& c) { c.onClickCreate(); });
    }
    updateUI();
}

void BuildingCreateChooseCell::updateUI() {
    // A type without a table row leaves the cell's widgets untouched.
    const auto* row = Proto::findRow<Proto::build_proto>(int64_t{m_buildtype});
    if (!row) {
        return;
    }
    widget::setText(m_nameLb.get(), UIUtils::lanStr(std::string(row->namekey)));
    widget::setText(m_desLb.get(), UIUtils::lanStr(std::string(row->funcdeskey)));
    if (m_buildingSp) {
        // The type may not be built yet, so there is no record to draw from and the picture is
        // asked for at level 1.
        BuildingUtil::setBuildingSp(*m_buildingSp, m_buildtype, 1, true);
    }
    const int32_t owned = Global::use<BuildingManager>().getHadBuildingNumsByBuildingType(m_buildtype);
    // The count label is switched both ways on each redraw, because a cell may have shown a type
    // with a different count before.
    widget::show(citywnd::objectOf(m_ownLb), owned > 0);
    if (owned > 0) {
        widget::setText(m_ownLb.get(), UIUtils::lanStr("BUILDING_LANGUAGE_HAD_OWN_NUMS", {std::to_string(owned)}));
    }
    const bool canBuild = BuildingUtil::getBuildingCurrentCanBuild(m_buildtype);
    widget::show(citywnd::objectOf(m_conditionLb), !canBuild);
    if (!canBuild) {
        widget::setText(m_conditionLb.get(), UIUtils::lanStr("BUINDING_LANGUAGE_UNCONDITION_STR"));
    }
}

void BuildingCreateChooseCell::onClickCreate() {
    // The callback is set by the window that creates the cell; a cell without one ignores the
    // click.
    if (p_onChooseFunc) {
        p_onChooseFunc(m_buildtype);
    }
}

void BuildingCreateChooseWnd::setData(int32_t location) {
    // The location has to be stored before the draw, as initWnd asks which types can be built
    // there.
    m_locationId = location;
    dataCame([this] { init(); });
}

void BuildingCreateChooseWnd::init() {
    GameObject* root = gameObject();
    m_nodeform = widget::childAt(root, "Node");
    GameObject* n = m_nodeform.get();
    m_titleLb = UIUtils::componentAt<UILabel>(n, "titleLb");
    m_closeBtn = widget::childAt(n, "closeBtn");
    m_contentwd = widget::childAt(n, "contentpanel/contentwd");
    m_createcellGo = widget::childAt(n, "createcell");
    m_emptyLb = UIUtils::componentAt<UILabel>(n, "emptyLb");
    // The cell under Node is the template the grid copies, so it is hidden itself.
    widget::show(m_createcellGo.get(), false);
    widget::setText(m_titleLb.get(), UIUtils::lanStr("BUILDING_LANGUAGE_CREATE_TITLE_STR"));
    // The cell callbacks hold this reference and test it before calling, so a click that comes
    // after the window is gone does nothing.
    const engine::Ref<BuildingCreateChooseWnd> self(this);
    // The rows stand in the middle of the view's width, the first one below its top edge.
    m_grid = makeVerticalGrid(m_contentwd.get(),
                              {1, 1, CHOOSE_CELL_W, CHOOSE_CELL_H, CHOOSE_VIEW_W / 2, -CHOOSE_CELL_H / 2, false},
                              m_createcellGo.get(), [self](GameObject* cell) {
                                  auto* c = cell->AddComponent<BuildingCreateChooseCell>();
                                  // Ties the cell to the window without the cell knowing the
                                  // window's type: it hands back just the chosen building type.
                                  c->p_onChooseFunc = [self](int32_t type) {
                                      if (self) {
                                          self->onChooseBuilding(type);
                                      }
                                  };
                              });
    closeOnRelease(m_closeBtn.get(), WND_NAME, CloseSound::Back);
}

void BuildingCreateChooseWnd::initWnd() {
    const std::vector<int32_t> types = BuildingUtil::getAllCanBuildTypeAtLocation(m_locationId);
    if (m_grid) {
        // An empty list goes to the grid as well, which replaces rows from an earlier draw; the
        // label below then explains the empty view.
        m_grid->SetData(toGridData(types));
    }
    widget::show(citywnd::objectOf(m_emptyLb), types.empty());
    if (types.empty()) {
        widget::setText(m_emptyLb.get(), UIUtils::lanStr("BUILDING_CREATE_MAX_EMPTY_TIP_STR"));
    }
}

// A new building is treated as a level-up from 0: a record with level 0 and the EMPTY state goes
// to the same window that levels existing buildings. The record is made here for that window and
// is not added to BuildingManager by this method.
void BuildingCreateChooseWnd::onChooseBuilding(int32_t type) {
    auto record = std::make_shared<BaseBuildingVo>();
    record->p_locationId = m_locationId;
    record->p_buildtype = type;
    record->p_buildlevel = 0;
    record->p_buildstatus = static_cast<int32_t>(BuildingDefine::BuildingState::EMPTY);
    Global::use<PopWindowManager>().open(BuildingLevelUpWnd::WND_NAME, {record});
}

engine::ui::UIWidget* BuildingCreateChooseWnd::getGuideWidget(int32_t type) const {
    // Rows are looked up by building type as a 64-bit id. A missing grid, a row that isn't found
    // or a cell without its button all end in null, so callers must check the result.
    auto* cell = m_grid ? dynamic_cast<BuildingCreateChooseCell*>(m_grid->GetCellById(int64_t{type})) : nullptr;
    return cell && cell->m_createBtn ? cell->m_createBtn->GetComponent<UISprite>() : nullptr;
}

// ---------------------------------------------------------------- area

void BuildingAreaWnd::setData(int32_t area) {
    m_areaId = area;
    dataCame([this] { bind(); });
}

void BuildingAreaWnd::bind() {
    GameObject* root = gameObject();
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_chooseWd = widget::childAt(root, "chooseWd");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "nameLb");
    using W = BuildingAreaWnd;
    widget::onClick(m_chooseWd.get(), this, [](W& w) { w.onClickArea(); });
    // The close button goes through onClose and not closeOnRelease as in the other windows,
    // because leaving an area needs a step before the window closes.
    widget::onRelease(m_closeBtn.get(), this, [](W& w) { w.onClose(); });
}

void BuildingAreaWnd::drawWhenReady() {
    widget::setText(m_nameLb.get(), std::to_string(m_areaId));
}

void BuildingAreaWnd::onClickArea() {
    // An outpost of 0 stands for none: it is logged and no challenge is sent. Otherwise the
    // challenge goes out with the outpost's id and not the area's.
    const int32_t outpost = citytables::areaOutpost(m_areaId);
    if (outpost == 0) {
        LoggerHelper::ErrorF("area {}: no guarding outpost to challenge", m_areaId);
        return;
    }
    Global::use<AreaUnlockManager>().send_area_unlock_challenge_c2s(outpost);
}

void BuildingAreaWnd::onClose() {
    // The manager is told about the area first, while the window and its m_areaId still exist.
    Global::use<BuildingManager>().onQuitFromArea(m_areaId);
    closeWindow(WND_NAME);
}

// ---------------------------------------------------------------- detail

std::optional<BuildingDetailLayout> buildingDetailLayoutOf(int32_t type) {
    // Builds both child paths from the window's root: KEJITA, for example, gives
    // "titleNodeGo/TechContentTitle" and "cellNodeGo/TechContentCell".
    auto make = [](const char* title, const char* cell) {
        return BuildingDetailLayout{std::string("titleNodeGo/") + title, std::string("cellNodeGo/") + cell};
    };
    using BT = BuildingDefine::BuildingType;
    const auto kind = static_cast<BT>(type);
    // Tried in this order: a resource building of the main kind is checked before the fertiliser.
    if (kind == BT::MOFATA) {
        return make("MainTowerContentTitle", "MainTowerContentCell");
    }
    if (kind == BT::YINGXIONGJITAN) {
        return make("HeroExchangeContentTitle", "HeroExchangeContentCell");
    }
    if (kind == BT::LIANJINSHI) {
        return make("AlchemyContentTitle", "AlchemyContentCell");
    }
    if (kind == BT::KEJITA) {
        return make("TechContentTitle", "TechContentCell");
    }
    // FUSHIJUREN is excluded here so that it reaches its own layout in the next test, even if it
    // counts as a resource building.
    if (BuildingUtil::IsResBuilding(type) && kind != BT::FUSHIJUREN) {
        return make("ResContentTitle", "ResContentCell");
    }
    if (kind == BT::FUSHIJUREN) {
        return make("FushiContentTitle", "FushiContentCell");
    }
    if (kind == BT::CANGKU) {
        return make("WarehourseTitle", "WarehourseCell");
    }
    // Not an error: the window then shows no table.
    return std::nullopt;
}

void BuildingDetailContentCell::init() {
    m_isInit = true;
    GameObject* go = gameObject();
    // The seven layouts have different columns: a part a layout lacks is simply absent.
    auto label = [go](const std::string& name) -> engine::Ref<UILabel> {
        GameObject* n = go->findChildExact(name);
        return n ? n->GetComponent<UILabel>() : nullptr;
    };
    auto sprite = [go](const std::string& name) -> engine::Ref<UISprite> {
        GameObject* n = go->findChildExact(name);
        return n ? n->GetComponent<UISprite>() : nullptr;
    };
    m_des1Lb = label("des1Lb");
    m_des2Lb = label("des2Lb");
    m_levelLb = label("levelLb");
    m_selectSp = sprite("selectSp");
    m_des3Lb = label("des3Lb");
    m_titleSp1 = sprite("titleSp1");
    m_titleSp2 = sprite("titleSp2");
    m_titleSp3 = sprite("titleSp3");
    m_titleSp4 = sprite("titleSp4");
    // The order is the column order of the texts, and these four slots are kept even when null. In
    // a layout without des2Lb, text 2 is dropped and text 3 still lands in des3Lb.
    m_lbArr = {m_levelLb, m_des1Lb, m_des2Lb, m_des3Lb};
    for (int32_t i = 4; i <= m_maxrow; ++i) {
        // Further columns are added when they exist, so their names should run on without a gap:
        // if des4Lb were missing, des5Lb would take index 4.
        if (engine::Ref<UILabel> extra = label("des" + std::to_string(i) + "Lb")) {
            m_lbArr.push_back(extra);
        }
    }
    // Unlike the labels, missing sprites leave no slot, so the array closes up and can be used
    // without null checks.
    for (const auto& sp : {m_titleSp1, m_titleSp2, m_titleSp3, m_titleSp4}) {
        if (sp) {
            m_spArr.push_back(sp);
        }
    }
}

void BuildingDetailContentCell::SetData(const GridData& data) {
    auto d = data.as<BuildingDetailCellVo>();
    if (!d) {
        LoggerHelper::Error("building detail row: the data is not a detail row");
        return;
    }
    m_data = std::move(d);
    // Set before UpdateCell, which marks the current level and resizes for rows but not for
    // titles.
    m_isTitle = false;
    if (!m_isInit) {
        init();
    }
    UpdateCell(m_data->p_contentStrList);
}

// A title has texts but no row record, so UpdateCell just fills its labels.
void BuildingDetailContentCell::SetTitle(bool isTitle, const std::vector<std::string>& texts) {
    m_isTitle = isTitle;
    if (!m_isInit) {
        init();
    }
    UpdateCell(texts);
}

// The select sprite's active state is the record of the highlight; a layout without that sprite
// counts as not highlighted.
bool BuildingDetailContentCell::isHighlighted() const {
    return m_selectSp && m_selectSp->gameObject()->activeSelf();
}

void BuildingDetailContentCell::UpdateCell(const std::vector<std::string>& texts) {
    if (!m_isTitle && m_data) {
        // The first column holds the row's level as text. If it is empty or doesn't start with a
        // number, level stays -1; "12" gives 12 and marks the row when the building is at level
        // 12.
        int32_t level = -1;
        if (!texts.empty()) {
            std::from_chars(texts[0].data(), texts[0].data() + texts[0].size(), level);
        }
        widget::show(citywnd::objectOf(m_selectSp), level == m_data->p_curLevel);
    }
    if (texts.size() > m_lbArr.size()) {
        LoggerHelper::ErrorF("building detail row: {} texts for {} columns; the rest are left out", texts.size(),
                             m_lbArr.size());
    }
    UILabel* last = nullptr;
    for (size_t i = 0; i < texts.size() && i < m_lbArr.size(); ++i) {
        if (UILabel* lb = m_lbArr[i].get()) {
            lb->setText(texts[i]);
            // The label is laid out at once, because its height is read further down for the
            // resize.
            lb->processText();
            // Ends up as the last column that exists and got a text; its height decides how much
            // the row grows.
            last = lb;
        }
    }
    if (m_isTitle || !m_data || !m_data->p_needResize || m_resized || !last) {
        return;
    }
    // The growth is applied once per cell, since it is added to the sprites' current heights and a
    // second pass would add it again.
    m_resized = true;
    // A last label 60 high gives 60 - 20 = 40 extra.
    m_cellHAdd = last->height() - DETAIL_LABEL_BASE_HEIGHT;
    for (const auto& sp : m_spArr) {
        sp->setHeight(sp->height() + m_cellHAdd);
    }
    for (size_t i = 0; i < m_lbArr.size() && i < m_spArr.size(); ++i) {
        if (UILabel* lb = m_lbArr[i].get()) {
            engine::Vector3 p = lb->gameObject()->transform()->localPosition();
            // Puts the label at half the height of the sprite with the same index, measured
            // downwards: a sprite grown from 50 to 90 places it at -45. This must follow the loop
            // that sets the heights.
            p.y = -static_cast<float>(m_spArr[i]->height()) / 2.0f;
            lb->gameObject()->transform()->setLocalPosition(p);
        }
    }
    if (m_selectSp) {
        m_selectSp->setHeight(m_selectSp->height() +
                              static_cast<int>(std::ceil(static_cast<float>(m_cellHAdd) / DETAIL_SELECT_GROWTH)));
    }
}

// The extra height is measured in UpdateCell, so the answer counts once the row has had its data.
// Rows that don't ask for resizing report the base height.
int BuildingDetailContentCell::GetContentHeight() {
    const int base = BuildingDefine::BUILDING_DETAIL_CELL_BASE_HEIGHT;
    return m_data && m_data->p_needResize ? base + m_cellHAdd : base;
}

void BuildingDetailWnd::setData(std::shared_ptr<BuildingDetailVo> data) {
    if (!data) {
        LoggerHelper::Error("BuildingDetailWnd: no detail record");
        return;
    }
    // Stored before the first draw, which dereferences m_data unchecked. A null record was turned
    // away above, so a window already showing a building keeps it.
    m_data = std::move(data);
    firstDataCame([this] { bind(); });
}

void BuildingDetailWnd::bind() {
    GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_TipsLb = UIUtils::componentAt<UILabel>(root, "TipsLb");
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_hintLb = UIUtils::componentAt<UILabel>(root, "hintLb");
    m_titleNodeGo = widget::childAt(root, "titleNodeGo");
    closeOnRelease(m_closeBtn.get(), WndNameDefine::BUILDING_DETAIL_WND, CloseSound::Back);
    widget::setText(m_hintLb.get(), UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR"));
}

void BuildingDetailWnd::drawWhenReady() {
    GameObject* root = gameObject();
    widget::setText(m_titleLb.get(), m_data->p_name);
    widget::setText(m_TipsLb.get(), m_data->p_tips.value_or(std::string()));

    // A type without a table shows its name and tips alone.
    const auto layout = buildingDetailLayoutOf(m_data->p_type);
    // Without title texts the table is skipped too, even if the type has a layout.
    if (!layout || !m_data->p_titleStrArr) {
        return;
    }
    m_contentTitleGo = widget::childAt(root, layout->title);
    m_contentCellGo = widget::childAt(root, layout->cell);
    if (m_contentTitleGo) {
        widget::show(m_contentTitleGo.get(), true);
        // The title row uses the same class as the content rows, so texts map to columns by the
        // same rule. An existing component is reused when the window draws again.
        m_titleContent = m_contentTitleGo->GetOrAddComponent<BuildingDetailContentCell>();
        m_titleContent->SetTitle(true, *m_data->p_titleStrArr);
    }
    if (!m_contentCellGo) {
        return;
    }
    widget::show(m_contentCellGo.get(), false);
    m_grid = makeVerticalGrid(
        widget::childAt(root, "contentpanel/contentwd"),
        // The rows hang from their top edges, since a row with a long text grows downwards; the
        // first starts at the view's top edge.
        {1, 1, DETAIL_CELL_W, BuildingDefine::BUILDING_DETAIL_CELL_BASE_HEIGHT, DETAIL_CELL_W / 2, 0, false},
        m_contentCellGo.get(), [](GameObject* cell) { cell->AddComponent<BuildingDetailContentCell>(); });
    if (m_grid) {
        // Set before the data goes in, because resized rows differ in height and the grid must not
        // assume one step for all.
        m_grid->irregularity = true;
        GridDataList rows;
        // A missing list counts as an empty one. Each row is copied into its own shared pointer,
        // the form in which the cell takes it back out of GridData.
        for (const auto& row : m_data->p_contentVoList.value_or(std::vector<BuildingDetailCellVo>{})) {
            rows.emplace_back(std::make_shared<BuildingDetailCellVo>(row));
        }
        m_grid->SetData(std::move(rows));
    }
}

// ---------------------------------------------------------------- building cell

void BuildingCell::SetData(const GridData& data) {
    // Takes a shared building record; another kind of item is logged and the cell keeps its
    // earlier content.
    auto d = data.as<BaseBuildingVo>();
    if (!d) {
        LoggerHelper::Error("building cell: the data is not a building record");
        return;
    }
    m_buildingdata = std::move(d);
    is_havedata = true;
    if (!is_init) {
        is_init = true;
        GameObject* go = gameObject();
        m_buildingSp = UIUtils::componentAt<UISprite>(go, "buildingSp");
        m_levelform = widget::childAt(go, "levelform");
        m_levelbar = UIUtils::componentAt<UIProgressBar>(go, "levelform/levelbar");
        m_levelLb = UIUtils::componentAt<UILabel>(go, "levelform/levelLb");
        m_explainBtn = widget::childAt(go, "explainBtn");
        using C = BuildingCell;
        widget::onRowClick(m_explainBtn.get(), this, [](C& c) { c.onClickExplain(); });
    }
    const BaseBuildingVo& rec = *m_buildingdata;
    if (m_buildingSp) {
        BuildingUtil::setBuildingSp(*m_buildingSp, rec, true);
    }
    const int32_t maxLevel = BuildingUtil::getBuildingMaxLevel(rec.p_buildtype);
    if (m_levelbar) {
        // Bar and text use the same level and maximum as the info node: level 3 of 12 fills a
        // quarter.
        m_levelbar->setValue(buildingLevelShare(rec.p_buildlevel, maxLevel));
    }
    widget::setText(m_levelLb.get(), levelBarText(rec.p_buildlevel, maxLevel));
}

GridDataId BuildingCell::GetDataId() {
    if (!m_buildingdata) {
        return {};
    }
    // The location identifies the row and not the type, as a player can own several buildings of
    // one type. A cell without data returns an empty id.
    return int64_t{m_buildingdata->p_locationId};
}

void BuildingCell::onClickExplain() {
    // A click before the first SetData has no record to show and is ignored.
    if (m_buildingdata) {
        showBuildingDetail(*m_buildingdata);
    }
}

} // namespace kt
