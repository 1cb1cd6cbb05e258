/*
 * Lists the recorded fights of other players for one outpost or exchange, each with a button to
 * watch it and a head to inspect the player. setData stores the kind of video, the id and the
 * records; initList builds the grid once and fills it with the current records on every call. Each
 * cell keeps its own record and a reference to the window, because the request to watch needs the
 * window's kind and id as well as the record's video id.
 */
#include "features/campaign/outposts/StrategyWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/OutPostDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/chat/ChatUtils.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace team_ui;

namespace {
// The room between the level's caption and the level.
constexpr float LEVEL_GAP = 6.0f;
} // namespace

// The cell.

void StrategyCell::bind() {
    // SetData calls this only while the flag is unset, so a cell reused for another record keeps
    // its captions and does not get its tap handlers a second time.
    is_init = true;
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "levelStrLb"), UIUtils::lanStr("FIELD_LANGUAGE_STRATEGY_LEVEL_STR"));
    write(widget::childAt(root, "watchBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_WATCH_REPLAY_BTN_STR"));
    // In every language: right to left, the mirrored screen shows the level left of its caption,
    // where it reads on from it; moved apart by hand as well, the two swapped back onto each other.
    widget::placeAfter(widget::labelAt(root, "levelStrLb"), widget::childAt(root, "levelLb"), LEVEL_GAP);
    widget::onRowRelease(widget::childAt(gameObject(), "watchBtn"), this, [](StrategyCell& c) { c.OnCheck(); });
    widget::onRowRelease(widget::childAt(gameObject(), "head"), this, [](StrategyCell& c) { c.OnCheckRole(); });
}

void StrategyCell::SetData(const GridData& data) {
    // On data of another type the cell reports the error and keeps the record and the look it had
    // before.
    auto record = data.as<qz_net::outpost_replay>();
    if (!record) {
        LoggerHelper::Error("strategy: a cell was given no recorded fight");
        return;
    }
    m_data = std::move(record);
    // Binding waits for the first valid record and comes before drawing; later records only
    // redraw.
    if (!is_init) {
        bind();
    }
    draw();
}

// Rewrites all that depends on the record, since the same cell may have shown another player
// before. Expects m_data to be set, which SetData ensures.
void StrategyCell::draw() {
    engine::GameObject* root = gameObject();
    const qz_net::display_role& role = m_data->role;
    RoleUtil::setRoleIconSp(widget::spriteAt(root, "head/iconSp"), role.icon);
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(root, "head/frameSp"), role.frame);
    // The winner's name is their own text: shown as written, never as markup.
    writePlayerText(widget::childAt(root, "nameLb"), role.rolename);
    RoleUtil::setRoleNameByTitle(widget::labelAt(root, "nameLb"), role.role_title);
    write(widget::childAt(root, "levelLb"), "lv." + std::to_string(role.rolelevel));
}

// Asks for the recording through the manager that matches the window's kind: the single field
// video goes to the outposts, any other kind to the exchange. The same m_outpostId is sent in both
// cases, so for the second it has to be an exchange's id. Without a parent or a record the tap
// does nothing.
void StrategyCell::OnCheck() {
    if (!p_parent || !m_data) {
        return;
    }
    if (p_parent->p_type == static_cast<int32_t>(OutPostDefine::OutPostVideoType::FIELD_SINGLE_VIDEO)) {
        Global::use<OutPostManager>().send_outpost_hint_c2s(p_parent->m_outpostId, m_data->video_id);
    } else {
        Global::use<ExChangeManager>().send_exchange_hint_c2s(p_parent->m_outpostId, m_data->video_id);
    }
}

// The player is looked up by name, as the request carries no role id. It needs no parent, unlike
// watching.
void StrategyCell::OnCheckRole() {
    if (m_data) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(m_data->role.rolename, 0);
    }
}

// The window.

void StrategyWnd::_Awake() {
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "titlesp/titleLb"), UIUtils::lanStr("Common_Strategy_Str"));
    templateCame();
}

// All three values are in place before dataCame, since the drawing it can set off reads them.
void StrategyWnd::setData(int32_t videoType, int32_t id, std::vector<qz_net::outpost_replay> list) {
    p_type = videoType;
    m_outpostId = id;
    m_data = std::move(list);
    dataCame();
}

void StrategyWnd::initList() {
    engine::GameObject* root = gameObject();
    if (!m_listBuilt) {
        // Marks the one-time part as done, so a second call adds no second grid or close handler.
        // It is set even if the layout has no list; the count is then still written and the rows
        // are skipped.
        m_listBuilt = true;
        closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::FIELD_STRATEGY_WND, CloseSound::Back);
        engine::GameObject* cellTmpl = widget::childAt(root, "cellTmpl");
        // The template is itself an object of the layout, so it is hidden to keep it from showing
        // as an extra row.
        widget::show(cellTmpl, false);
        if (engine::GameObject* container = widget::childAt(root, "list/content")) {
            auto* grid = container->AddComponent<QVGridList>();
            setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = CELL_W,
                              .cellH = CELL_H,
                              .colNum = 1,
                              .rowNum = 4,
                              .startX = START_X,
                              .startY = START_Y,
                              .changePageDis = PAGE_DIS,
                              .cellPrefabObj = engine::Ref<engine::GameObject>(cellTmpl)});
            engine::Ref<StrategyWnd> self(this);
            m_subs += grid->OnCreateCell.connect(*this, [self](engine::GameObject* go) {
                // A cell object that already has the component keeps it; adding another would
                // leave two cells answering for one row. The parent is set here because OnCheck
                // does nothing without it.
                if (go && !go->GetComponent<StrategyCell>()) {
                    go->AddComponent<StrategyCell>()->p_parent = self;
                }
            });
            grid->init(nullptr, nullptr);
            m_strategyGrid = grid;
        }
    }
    write(widget::childAt(root, "introduceLb"),
          UIUtils::lanStr("FIELD_LANGUAGE_STRATEGY_INTRODUCE", {std::to_string(m_data.size())}));
    // Runs on each call, so new records replace the old rows in the existing grid. Each row gets
    // its own copy of a record: a cell holds on to its copy even after setData has replaced
    // m_data. With 3 records the text above names 3 and the grid receives 3 rows; an empty list
    // gives 0 and no rows.
    if (m_strategyGrid) {
        std::vector<std::shared_ptr<qz_net::outpost_replay>> rows;
        for (const auto& r : m_data) {
            rows.push_back(std::make_shared<qz_net::outpost_replay>(r));
        }
        m_strategyGrid->SetData(toGridData(rows), 0, true, true);
    }
}

} // namespace kt
