/*
 * Draws the guild help window: the player's own requests, the guild members' requests with a help
 * button, and the day's contribution from helping. setData copies the panel, builds the fixed
 * parts and the two grids once, then fills them from the copy. The window's lists and its grids
 * are handed the same request objects, so a later message changes an object in place and redraws
 * just the progress of its cell. The manager calls the add, delete, update and clear methods as
 * messages arrive, and destroying the window tells the server that the panel is closed.
 */
#include "features/guild_help/GuildHelpWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ConstructQueueDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/city/BuildingUtil.h"
#include "features/guild/GuildManager.h"
#include "features/guild_help/GuildHelpManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;

// The queue types as plain integers, because a request carries its type as a number.
constexpr int32_t BUILD_QUEUE = static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD);
constexpr int32_t SCENE_QUEUE = static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE);

// One language text for both counts on this window: a request's helps and the day's contribution.
std::string fraction(int64_t a, int64_t b) {
    return UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(a), std::to_string(b)});
}

// A role head cell copied from the template under `pos`, its own name hidden (the window shows it).
BaseRoleCell* makeRoleCell(engine::GameObject* roleCellGo, engine::GameObject* pos) {
    // Returns null on failure, and both users check for it: the rest of the row or window is drawn
    // without a head.
    if (!roleCellGo || !pos) {
        LoggerHelper::Error("GuildHelpWnd: no role head template or no place for it; the head is not shown");
        return nullptr;
    }
    engine::GameObject* head = engine::Instantiate(roleCellGo, pos);
    if (!head) {
        LoggerHelper::Error("GuildHelpWnd: the role head template could not be copied; the head is not shown");
        return nullptr;
    }
    // The template may be inactive, and a copy takes over that state.
    head->SetActive(true);
    head->transform()->setLocalPosition(engine::Vector3::zero());
    // Reuses the cell component if the template already has one, so the head does not end up with
    // two.
    auto* cell = head->GetOrAddComponent<BaseRoleCell>();
    cell->p_isshowName = false;
    return cell;
}

void setBar(engine::GameObject* root, std::string_view path, float value) {
    // A layout without the bar is passed over silently.
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, path)) {
        bar->setValue(value);
    }
}

} // namespace

float GuildHelpVo::getProgressValue() const {
    // The casts come before the division, so 3 of 10 gives 0.3 and not the integer 0. A maximum of
    // 0 or less gives an empty bar instead of a division by zero.
    return p_max_count > 0 ? static_cast<float>(p_cur_count) / static_cast<float>(p_max_count) : 0.0f;
}

std::string GuildHelpVo::getProgressStr() const {
    return fraction(p_cur_count, p_max_count);
}

std::string GuildHelpVo::getQueueTypeStr() const {
    // Two wordings only: any type other than building reads as research.
    return UIUtils::lanStr(p_queue_type == BUILD_QUEUE ? "BUILDING_CREATE_BTN_STR" : "TECH_GRADE_BTN_STR");
}

std::string GuildHelpVo::getQueueNameStr() const {
    std::string name;
    // The content id means a research row for one queue type and a building for the other, so the
    // type has to be checked before the lookup.
    if (p_queue_type == SCENE_QUEUE) {
        if (const auto* row =
                Proto::findRow<Proto::tech_proto>(int64_t{p_queue_content}, "the research is not named")) {
            name = UIUtils::lanStr(std::string(row->namekey));
        }
    } else if (p_queue_type == BUILD_QUEUE) {
        name = BuildingUtil::getBuildingName(p_queue_content);
    }
    // The level is added whatever the lookup gave; if no name was found, the text is a space and
    // the level.
    return name + " " + UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(p_queue_value)});
}

// Cell.

void GuildHelpCell::init() {
    // SetData calls this for every row the cell is given, and cells are reused. Without the guard,
    // each new row would add another click handler, and one press would send several requests.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    // The player's own rows have no help button, so there is nothing to set up for them.
    if (!isOther()) {
        return;
    }
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "helpbtn/btnLb"), UIUtils::lanStr("GUILD_HELP_HELP_BTN_STR"));
    if (engine::GameObject* btn = widget::childAt(go, "helpbtn")) {
        widget::onRowClick(btn, this, [](GuildHelpCell& s) {
            // The id is read at the moment of the press, so a reused cell helps with the request
            // it shows now and not with the one it was first given.
            if (s.m_data) {
                Global::use<GuildHelpManager>().send_guild_queue_help_do_c2s(s.m_data->p_id);
            }
        });
    }
}

void GuildHelpCell::SetData(const GridData& data) {
    // Checked before m_data is replaced, so a row of another type does not leave the cell with a
    // null pointer.
    auto vo = data.as<GuildHelpVo>();
    if (!vo) {
        LoggerHelper::Error("GuildHelpCell: a row that is not a help request is not shown");
        return;
    }
    init();
    m_data = std::move(vo);
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "nameLb"), m_data->getQueueNameStr());
    widget::setText(widget::labelAt(go, "typeLb"), m_data->getQueueTypeStr());
    // The own list's rows show no player's name: the label is looked up only in the other list's
    // cells.
    if (auto* role = isOther() ? widget::labelAt(go, "roleLb") : nullptr) {
        widget::setPlayerText(role, m_data->p_role.rolename);
        RoleUtil::setRoleNameByTitle(role, m_data->p_role.role_title);
    }
    // Says that the row is there; setRoleCellGo says the same of the head with templateCame. The
    // two can come in either order, and m_data is set above so that drawWhenReady can read it.
    dataCame();
    updateProgress();
}

void GuildHelpCell::setRoleCellGo(engine::GameObject* roleCellGo) {
    // One head per cell: a second call would put another copy on top of the first.
    if (!isOther() || m_rolecell) {
        return;
    }
    m_rolecell = makeRoleCell(roleCellGo, widget::childAt(gameObject(), "rolePos"));
    templateCame();
}

void GuildHelpCell::drawWhenReady() {
    // The head is null if the template or its place was missing. m_data is read without a check,
    // so this must not run before SetData has stored a row.
    if (m_rolecell) {
        m_rolecell->SetData(std::make_shared<World::BaseData>(m_data->p_role));
    }
}

// Redraws the bar and the count alone. The window calls it after changing the request in place,
// when the name and the type on the row can stay.
void GuildHelpCell::updateProgress() {
    if (!m_data) {
        return;
    }
    setBar(gameObject(), "progress", m_data->getProgressValue());
    widget::setText(widget::labelAt(gameObject(), "progressLb"), m_data->getProgressStr());
}

// Window.

void GuildHelpWnd::init() {
    // The window can be given data again while its parts exist; a second pass would add click
    // handlers and grids twice.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_HELP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "self/contributestrLb"),
                    UIUtils::lanStr("GUILD_HELP_EVERY_DAY_CONTRIBUTE_STR"));
    widget::setText(widget::labelAt(go, "self/contributetipLb"), UIUtils::lanStr("GUILD_HELP_CONTRIBUTE_TIP_STR"));
    // Either list, empty, says so.
    widget::setText(widget::labelAt(go, "self/emptyLb"), UIUtils::lanStr("FRIEND_LANGUAGE_GUILD_EMPTY"));
    widget::setText(widget::labelAt(go, "other/emptyLb"), UIUtils::lanStr("FRIEND_LANGUAGE_GUILD_EMPTY"));
    widget::setText(widget::labelAt(go, "noguild/tipLb"), UIUtils::lanStr("GUILD_HELP_EMPTY_TIP_STR"));
    widget::setText(widget::labelAt(go, "noguild/joinbtn/btnLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_JOIN_WND_JOIN_BTN_STR"));
    widget::setText(widget::labelAt(go, "explainbtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    widget::setText(widget::labelAt(go, "allhelpbtn/btnLb"), UIUtils::lanStr("GUILD_HELP_ALL_HELP_BTN_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILDHELPWND_WND_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "explainbtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(W::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILD_HELP)});
    });
    widget::onClick(widget::childAt(go, "allhelpbtn"), this,
                    [](auto&) { Global::use<GuildHelpManager>().send_guild_queue_help_do_all_c2s(); });
    // Both lists take a drag: the player's own requests are one per queue that asked, and the city's
    // effects add queues, so they can outgrow the own view; a drag brings the later ones into it.
    auto makeGrid = [&](const char* content, const char* cell, int cellH, bool other) -> QVGridList* {
        engine::GameObject* c = widget::childAt(go, content);
        engine::GameObject* t = widget::childAt(go, cell);
        if (!c || !t) {
            LoggerHelper::ErrorF("GuildHelpWnd: the layout has no list {} or no row {}", content, cell);
            return nullptr;
        }
        // The start is half a cell in from the corner, which puts the first cell's centre in
        // place: 210 is half of 420, and startY is -35 for the own rows of 70 and -56 for the
        // others of 112.
        auto* grid = addGrid(c, t,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 420,
                              .cellH = cellH,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 210,
                              .startY = -cellH / 2,
                              .totaladd = !other});
        // Added before grid->init(), so cells made from then on get their component. The head
        // template is captured as it is now, which is why setData stores it before calling init.
        grid->OnCreateCell.add([other, roleCellGo = m_rolecellGo](engine::GameObject* cellGo) {
            // A cell object that already has the component is left alone; otherwise it would get a
            // second one and a second head.
            if (!cellGo || cellGo->GetComponent<GuildHelpCell>()) {
                return;
            }
            if (other) {
                cellGo->AddComponent<GuildHelpOtherCell>()->setRoleCellGo(roleCellGo.get());
            } else {
                cellGo->AddComponent<GuildHelpCell>();
            }
        });
        grid->init();
        return grid;
    };
    m_selfrolecell = makeRoleCell(m_rolecellGo.get(), widget::childAt(go, "self/rolePos"));
    m_selfGrid = makeGrid("self/contentview/content", "self/SelfCell", 70, false);
    m_otherGrid = makeGrid("other/contentview/content", "other/OtherCell", 112, true);
}

void GuildHelpWnd::setData(std::shared_ptr<const qz_net::guild_queue_help_panel_s2c> msg,
                           engine::GameObject* roleCellGo) {
    if (!msg) {
        LoggerHelper::Error("GuildHelpWnd: opened without the help panel; nothing is shown");
        return;
    }
    // A copy of its own, because the message came as const and shared, while updateContribute
    // later writes the day's new contribution into it.
    m_msg = std::make_shared<qz_net::guild_queue_help_panel_s2c>(*msg);
    m_rolecellGo = roleCellGo;
    // The order matters: init needs the head template stored above, and initWnd needs the labels
    // and grids that init prepares.
    init();
    initWnd();
}

void GuildHelpWnd::initWnd() {
    engine::GameObject* go = gameObject();
    // Both may be missing: the head if it could not be copied, the data if the main character is
    // not there yet.
    if (m_selfrolecell && Global::use<MainCharManager>().getMainCharData()) {
        m_selfrolecell->SetData(Global::use<MainCharManager>().getMainCharData());
    }
    if (auto* name = widget::labelAt(go, "self/nameLb")) {
        const MainCharManager& me = Global::use<MainCharManager>();
        widget::setPlayerText(name, me.getAttrValue(AttrKeyDefine::ATTR_NAME).toString());
        RoleUtil::setRoleNameByTitle(name, static_cast<int32_t>(me.getAttrValueInt64(AttrKeyDefine::ATTR_SELF_TITLE)));
    }
    initSelfprogress();
    // init runs once but this runs with every panel, so both lists are emptied before they are
    // filled again.
    m_self.clear();
    for (const auto& h : m_msg->self_list) {
        m_self.push_back(std::make_shared<GuildHelpVo>(h));
    }
    widget::show(widget::childAt(go, "self/emptyLb"), m_self.empty());
    if (m_selfGrid) {
        m_selfGrid->SetData(toGridData(m_self));
    }
    m_others.clear();
    for (const auto& h : m_msg->other_list) {
        m_others.push_back(std::make_shared<GuildHelpVo>(h));
    }
    showOthers();
    const bool inGuild = Global::use<GuildManager>().GetMyGuildId() != 0;
    widget::show(widget::childAt(go, "allhelpbtn"), inGuild);
    widget::show(widget::childAt(go, "noguild"), !inGuild);
    // Has to come after showOthers, which shows the empty note for an empty list. Without a guild
    // the invitation to join takes its place, and both would otherwise be seen together.
    if (!inGuild) {
        widget::show(widget::childAt(go, "other/emptyLb"), false);
    }
}

void GuildHelpWnd::showOthers() {
    widget::show(widget::childAt(gameObject(), "other/emptyLb"), m_others.empty());
    if (m_otherGrid) {
        m_otherGrid->SetData(toGridData(m_others));
    }
}

void GuildHelpWnd::initSelfprogress() {
    const int32_t limit = GuildHelpManager::getHelpMaxNums();
    // With a limit of 120 and 30 earned today, the bar stands at 0.25 and the text gets 30 and
    // 120. Without a panel the day counts as 0.
    const int32_t today = m_msg ? m_msg->obt_contribute_today : 0;
    // A limit of 0 would divide by zero: the bar stays empty.
    setBar(gameObject(), "self/progress", limit != 0 ? static_cast<float>(today) / static_cast<float>(limit) : 0.0f);
    widget::setText(widget::labelAt(gameObject(), "self/progressLb"), fraction(today, limit));
}

void GuildHelpWnd::addOther(const qz_net::guild_q_help& h) {
    // The list and the grid get the same object, so a later update found through the list reaches
    // the row as well.
    m_others.push_back(std::make_shared<GuildHelpVo>(h));
    widget::show(widget::childAt(gameObject(), "other/emptyLb"), false);
    if (m_otherGrid) {
        m_otherGrid->AddData(GridData(m_others.back()));
    }
}

void GuildHelpWnd::deleteOther(int32_t id) {
    auto it = std::find_if(m_others.begin(), m_others.end(), [id](const GuildHelpVoPtr& v) { return v->p_id == id; });
    if (it == m_others.end()) {
        return;
    }
    // Taken before the erase, which makes the iterator invalid; the grid needs the object to find
    // the row to remove.
    GridData gone(*it);
    m_others.erase(it);
    if (m_otherGrid) {
        m_otherGrid->RemoveCellByData(gone);
    }
}

void GuildHelpWnd::update(std::vector<GuildHelpVoPtr>& list, QVGridList* grid, const qz_net::guild_q_help& h) {
    auto it = std::find_if(list.begin(), list.end(), [&](const GuildHelpVoPtr& v) { return v->p_id == h.id; });
    // An id not in the list is ignored, not added: new requests come through addOther.
    if (it == list.end()) {
        return;
    }
    (*it)->updateData(h);
    // Looks for the cell by the request's id, widened to the 64-bit key the grid is asked with.
    // There may be no cell for the row, and then the changed object is enough.
    if (auto* cell = grid ? dynamic_cast<GuildHelpCell*>(grid->GetCellById(GridDataId(int64_t{h.id}))) : nullptr) {
        cell->updateProgress();
    }
}

void GuildHelpWnd::updateOther(const qz_net::guild_q_help& h) {
    update(m_others, m_otherGrid.get(), h);
}

void GuildHelpWnd::updateSelf(const qz_net::guild_q_help& h) {
    update(m_self, m_selfGrid.get(), h);
}

void GuildHelpWnd::clearOthers() {
    // Goes through showOthers so that the empty note and the grid follow the emptied list.
    m_others.clear();
    showOthers();
}

void GuildHelpWnd::updateContribute(int32_t today) {
    // Stored first, since initSelfprogress reads the day's value from the panel copy and not from
    // a parameter.
    if (m_msg) {
        m_msg->obt_contribute_today = today;
    }
    initSelfprogress();
}

void GuildHelpWnd::_OnDestroy() {
    // Only the registered manager: a window torn down after the registry's clean-up (a restart)
    // must not make a manager again just to say that its panel closed.
    if (Global::get<GuildHelpManager>()) {
        Global::get<GuildHelpManager>()->send_guild_queue_help_close_panel_c2s();
    }
    // The base class's clean-up comes last, after the window has sent its own message.
    BaseWnd::_OnDestroy();
}

} // namespace kt
