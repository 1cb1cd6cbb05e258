/*
 * Lists dungeon results by level, one row per result, with an input for the player's own
 * declaration. The window's setData keeps the message and hands build to takeData; build makes the
 * grid and wires the input, and initWnd fills both from the kept message. Rows travel through the
 * grid as shared DungeonResultVo objects, which each cell copies before drawing. A submitted
 * declaration goes to DunGeonManager, and onSignChangeSuccess writes the declaration it receives
 * back into the input.
 */
#include "features/dungeon/DunGeonStatisticsWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

} // namespace

// A row.

void DunGeonStatisticsCell::init() {
    // Runs once per cell, on its first valid data, so a cell reused for other rows does not
    // register its click twice. The handler reads m_data at the time of the click and so follows
    // whichever row the cell then shows.
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "playerLb"), this,
                       [](DunGeonStatisticsCell& s) { s.onClickPlayer(); });
}

void DunGeonStatisticsCell::SetData(const GridData& data) {
    auto vo = data.as<DungeonResultVo>();
    // Data of another type leaves the cell untouched: the earlier row stays both on screen and in
    // m_data.
    if (!vo) {
        LoggerHelper::Error("dungeon: a statistics row was given something other than a result; it is left as it was");
        return;
    }
    // Must be set before draw, which dereferences m_data without checking it.
    m_data = *vo;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    draw();
}

GridData DunGeonStatisticsCell::GetData() {
    // Hands out a new copy, so a holder of the returned data cannot change the cell's own row. A
    // cell without data returns an empty GridData.
    return m_data ? GridData(std::make_shared<DungeonResultVo>(*m_data)) : GridData();
}

GridDataId DunGeonStatisticsCell::GetDataId() {
    // A row is identified by its level index, not by its player or its place in the list.
    return m_data ? GridDataId(m_data->p_index) : GridDataId();
}

void DunGeonStatisticsCell::draw() {
    GameObject* root = gameObject();
    const DungeonResultVo& r = *m_data;
    setText(widget::labelAt(root, "levelLb"),
            UIUtils::lanStr("DUNGEON_LEVEL_INDEX_F_SHOW_STR", {std::to_string(r.p_index)}));
    widget::setPlayerText(widget::labelAt(root, "serverLb"), r.p_servername);
    auto* player = widget::labelAt(root, "playerLb");
    // Only the player's name goes through PlayerText::literal; the underline tags are added around
    // the result, so they remain markup for the label.
    setText(player, "[u]" + PlayerText::literal(r.p_role.rolename) + "[/u]");
    RoleUtil::setRoleNameByTitle(player, r.p_role.role_title);
    setText(widget::labelAt(root, "timesLb"), std::to_string(r.p_challenge_times));
}

void DunGeonStatisticsCell::onClickPlayer() {
    if (m_data) {
        Global::use<CheckOtherManager>().send_inspect_role(m_data->p_role.roleid, 0);
    }
}

// The window.

void DunGeonStatisticsWnd::setData(const std::optional<qz_net::dungeon_statistics_s2c>& msg) {
    // Returning before takeData means build is not requested, and whatever m_data held is kept.
    if (!msg) {
        LoggerHelper::Error("dungeon: the statistics window was opened without its statistics; it stays empty");
        return;
    }
    m_data = *msg;
    takeData(&DunGeonStatisticsWnd::build);
}

// Makes the grid, the captions and the input's wiring; nothing here depends on the message. Each
// part is skipped if its object is absent from the layout, which is why later methods test m_grid
// and m_input.
void DunGeonStatisticsWnd::build() {
    GameObject* root = gameObject();
    GameObject* tmpl = widget::childAt(root, "rowTmpl");
    widget::show(tmpl, false);
    if (GameObject* content = widget::childAt(root, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 800,
                          .cellH = 45,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 87,
                          .startY = -22,
                          .riskDis = 2,
                          .totaladd = false,
                          .cellPrefabObj = engine::Ref<GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // Connected before init so that cells made from then on get their component, and an object
        // that already has one is not given a second.
        m_subs += grid->OnCreateCell.connect(*this, [](GameObject* go) {
            if (go && !go->GetComponent<DunGeonStatisticsCell>()) {
                go->AddComponent<DunGeonStatisticsCell>();
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("DUNGEON_STATISTICS_BTN_STR"));
    setText(widget::labelAt(root, "head/levelLb"), UIUtils::lanStr("DUNGEON_LEVEL_TILTE_STR"));
    setText(widget::labelAt(root, "head/serverLb"), UIUtils::lanStr("COMMON_SERVER_TILTE_STR"));
    setText(widget::labelAt(root, "head/playerLb"), UIUtils::lanStr("COMMON_PLAYER_TILTE_STR"));
    setText(widget::labelAt(root, "head/timesLb"), UIUtils::lanStr("COMMON_CHALENGLL_TILTE_STR"));
    if (auto* input = UIUtils::componentAt<engine::ui::UIInput>(root, "signInput")) {
        // A label already bound to the input is kept; otherwise signLb is bound, before the
        // default text is set.
        if (!input->label()) {
            input->setLabel(widget::labelAt(root, "signInput/signLb"));
        }
        input->setDefaultText(UIUtils::lanStr("DUNGEON_SIGN_DEFAULT_VALUE_STR"));
        m_input = input;
        // The submit handler holds a Ref rather than a bare pointer, so it does nothing once the
        // window is gone.
        engine::Ref<DunGeonStatisticsWnd> self(this);
        m_subs += input->onSubmit.connect(*this, [self] {
            if (self) {
                self->onSubmit();
            }
        });
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
}

// Builds a fresh list from the message on each call and leaves the message's own order alone. The
// sort is stable: levels 3, 1, 3 become 1, 3, 3, with the two results for level 3 in the order
// they arrived.
std::vector<DungeonResultVo> DunGeonStatisticsWnd::rows() const {
    std::vector<DungeonResultVo> out;
    out.reserve(m_data.list.size());
    for (const auto& d : m_data.list) {
        out.emplace_back(d);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const DungeonResultVo& a, const DungeonResultVo& b) { return a.p_index < b.p_index; });
    return out;
}

void DunGeonStatisticsWnd::initWnd() {
    GameObject* root = gameObject();
    // The progress comes from the manager's last beaten index, not from the message, so it can be
    // shown even when the list is empty.
    setText(widget::labelAt(root, "progressLb"),
            UIUtils::lanStr("DUNGEON_HAD_PASS_TIP_STR",
                            {std::to_string(Global::use<DunGeonManager>().getLastBeatIndex())}));
    if (m_input) {
        // The player's own text, shown as the input holds it.
        m_input->setValue(m_data.declaration);
    }
    const std::vector<DungeonResultVo> list = rows();
    if (m_grid) {
        std::vector<std::shared_ptr<DungeonResultVo>> data;
        data.reserve(list.size());
        for (const auto& r : list) {
            // Each row is wrapped in a shared DungeonResultVo because that is the type SetData in
            // the cell asks for.
            data.push_back(std::make_shared<DungeonResultVo>(r));
        }
        m_grid->SetData(toGridData(data), static_cast<int>(data.size()), true, true);
    }
    // Set on every call, so the empty notice is also hidden again when a later message brings
    // rows.
    widget::show(widget::childAt(root, "emptyLb"), list.empty());
    if (list.empty()) {
        setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("DUNGEON_PASS_EMPTY_TIP_STR"));
    }
}

// Replaces whatever the input holds with the declaration passed in, including text typed since the
// submit. m_data.declaration is not updated, so another initWnd on the same message would show the
// earlier text.
void DunGeonStatisticsWnd::onSignChangeSuccess(const std::string& declaration) {
    if (m_input) {
        m_input->setValue(declaration);
    }
}

void DunGeonStatisticsWnd::onSubmit() {
    if (!m_input) {
        return;
    }
    const std::string text = TypedText::of(m_input.get());
    // Empty text is not sent, so clearing the input and submitting leaves the declaration as it
    // was.
    if (!text.empty()) {
        Global::use<DunGeonManager>().send_dungeon_modify_declaration_c2s(text);
    }
}

} // namespace kt
