/*
 * Fills the promotion and abdication windows from server replies. Each setData() stores the reply
 * and the head template first and then passes init() to dataCame(); drawWhenReady() leads to
 * initWnd(), which draws from the stored fields alone. Updates replace those fields and redraw
 * only once the template has come. For a promotion, guildPositionSlots() turns the holders into
 * ordered slots, the grid hands each one to a GuildPositionCell, and a tap there sends a request
 * through GuildManager.
 */
#include "features/guild/GuildPromotionWnds.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/hero_window/BaseRoleCell.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "world/data/BaseData.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;

// Green for a holder who can be challenged, red for one who cannot. The channels are 0 to 255
// values scaled to 0 to 1; the f suffix matters, as 77 / 255 in integers would be 0.
constexpr engine::Color CAN_CHALLENGE{77 / 255.0f, 213 / 255.0f, 23 / 255.0f, 1.0f};
constexpr engine::Color CANNOT_CHALLENGE{239 / 255.0f, 17 / 255.0f, 17 / 255.0f, 1.0f};

using widget::keyText;

// A value label just after its caption, on its own line.
void follow(engine::ui::UILabel* caption, engine::ui::UILabel* value) {
    if (!caption || !value) {
        return;
    }
    // A caption at x = 10 that prints 100 wide puts the value at x = 114, with its own y and z
    // kept. The caption must have its text by now, because its printed width is measured here.
    const float x = caption->transform()->localPosition().x + static_cast<float>(caption->printedWidth()) + 4;
    const engine::Vector3 own = value->transform()->localPosition();
    value->transform()->setLocalPosition({x, own.y, own.z});
}

using guild::detail::positionName;

// A head made from the shared template under `holder`, its name shown.
BaseRoleCell* makeHead(engine::GameObject* holder, engine::GameObject* rolecellGo, float scale) {
    // The caller keeps the null result, and showHead() then skips the head.
    if (!holder || !rolecellGo) {
        LoggerHelper::Error("guild promotion: no place or no template for a head; none is shown");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(rolecellGo, holder);
    go->SetActive(true);
    go->transform()->setLocalScale({scale, scale, scale});
    go->transform()->setLocalPosition({0, 0, 0});
    auto* cell = go->AddComponent<BaseRoleCell>();
    cell->p_isshowName = true;
    return cell;
}

void showHead(BaseRoleCell* cell, const qz_net::display_role& role) {
    if (!cell) {
        return;
    }
    // The name's size and place are applied after the role is given, on every fill.
    cell->SetData(std::make_shared<World::BaseData>(role));
    cell->setNameFontSize(30);
    cell->setNamePos(0, -58);
}

} // namespace

// Each holder is copied into a new slot, so the caller's list is left as it was. Every held slot
// also carries the player's own contribution, which the cell compares with the holder's.
std::vector<GuildPosRoleVoPtr> guildPositionSlots(const std::vector<qz_net::g_promote>& holders, int32_t nextPos,
                                                  int32_t mycon) {
    std::vector<GuildPosRoleVoPtr> out;
    out.reserve(holders.size());
    for (const auto& h : holders) {
        out.push_back(std::make_shared<GuildPosRoleVo>(h, nextPos, mycon));
    }
    // Contributions of 50, 80 and 50 held by roles 7, 3 and 2 come out as role 3, role 2, role 7.
    // The role id settles ties, so the order does not depend on how the list arrived.
    std::stable_sort(out.begin(), out.end(), [](const GuildPosRoleVoPtr& a, const GuildPosRoleVoPtr& b) {
        if (a->p_con != b->p_con) {
            return a->p_con > b->p_con;
        }
        return a->p_role.roleid < b->p_role.roleid;
    });
    // A position without a table row gets no free slots. The loop only adds, so holders beyond the
    // total are kept: three holders with a total of five gain two free slots, with a total of two
    // they gain none.
    if (const auto* row = Proto::findRow<Proto::guild_pos_proto>(nextPos, Proto::mayLack)) {
        while (static_cast<int64_t>(out.size()) < row->totalnum) {
            out.push_back(std::make_shared<GuildPosRoleVo>());
        }
    }
    return out;
}

// Slot.

void GuildPositionCell::init() {
    // SetRoleCellGo() and SetData() both call this, in either order; the flag keeps the later call
    // from wiring the button again.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "emptyLb"), "GUILD_LANGUAGE_CHANGE_ROLE_EMPTY_STR");
    keyText(widget::labelAt(go, "constrLb"), "GUILD_LANGUAGE_CHANGE_OTHER_ROLE_CONTRIBUTE_STR");
    widget::onRowClick(widget::childAt(go, "actionbtn"), this, [](GuildPositionCell& c) { c.onClick(); });
}

void GuildPositionCell::SetRoleCellGo(engine::GameObject* rolecellGo) {
    init();
    // A cell makes one head in its life; later calls leave it in place instead of stacking another
    // under the holder.
    if (templateHasCome()) {
        return;
    }
    m_rolecell = makeHead(widget::childAt(gameObject(), "headpos"), rolecellGo, 0.8f);
    // The head is stored before this call, since the draw that may follow reads m_rolecell.
    templateCame();
}

void GuildPositionCell::SetData(const GridData& data) {
    init();
    // If the row holds no slot this is null, and both drawing and tapping then do nothing.
    m_roleData = data.as<GuildPosRoleVo>();
    dataCame();
}

GridDataId GuildPositionCell::GetDataId() {
    // Free slots all give 0, so ids are unique among held slots only and cannot tell two free
    // places apart.
    return GridDataId(m_roleData && !m_roleData->isFree() ? m_roleData->p_role.roleid : int64_t{0});
}

void GuildPositionCell::drawWhenReady() {
    if (!m_roleData) {
        return;
    }
    engine::GameObject* go = gameObject();
    auto* btn = UIUtils::componentAt<engine::ui::UIButton>(go, "actionbtn");
    auto* btnLb = widget::labelAt(go, "actionbtn/btnLb");
    auto* con = widget::labelAt(go, "conLb");
    const bool free = m_roleData->isFree();
    // Each part is switched for both states, because a cell can be given a free slot after a held
    // one and the other way round.
    widget::show(widget::childAt(go, "emptyLb"), free);
    widget::show(widget::childAt(go, "constrLb"), !free);
    widget::show(con, !free);
    widget::show(m_rolecell.get(), !free);
    if (free) {
        if (btn) {
            // The cell may have shown a holder out of reach before, and its button would stay
            // disabled without this.
            btn->setIsEnabled(true);
        }
        keyText(btnLb, "GUILD_LANGUAGE_CHANGE_INPROVE_STR");
        return;
    }
    widget::setText(con, std::to_string(m_roleData->p_con));
    keyText(btnLb, "GUILD_LANGUAGE_CHANGE_CHALLENGE_BTN_STR");
    // Strictly less: with the player at 500, a holder at 499 can be challenged and one at 500
    // cannot. The button and the colour both follow this one result.
    const bool canChallenge = m_roleData->p_con < m_roleData->p_mycon;
    if (btn) {
        btn->setIsEnabled(canChallenge);
    }
    if (con) {
        con->setColor(canChallenge ? CAN_CHALLENGE : CANNOT_CHALLENGE);
    }
    showHead(m_rolecell.get(), m_roleData->p_role);
}

void GuildPositionCell::onClick() {
    if (!m_roleData) {
        return;
    }
    // A free slot has no holder to name, so its request goes out without arguments; a challenge
    // names the holder and the position the slot was built for.
    if (m_roleData->isFree()) {
        Global::use<GuildManager>().send_guild_promote_up_c2s();
    } else {
        Global::use<GuildManager>().send_guild_promote_challenge_c2s(m_roleData->p_role.roleid, m_roleData->p_pos);
    }
}

// Promotion window.

void GuildPositionWnd::setData(const qz_net::guild_promote_info_s2c& data, engine::GameObject* rolecellGo) {
    // The template and the figures are stored before dataCame(), because init() and the slots made
    // by the grid read them from the fields.
    m_rolecellGo = rolecellGo;
    initData(data.cur_pos, data.next_pos, data.con_total, data.list);
    dataCame([this] { init(); });
}

// Keeps the template and the wiring from setData(). If the template has not come yet, the new
// figures are just stored and the later draw picks them up.
void GuildPositionWnd::updateWnd(const qz_net::guild_promote_info_update_s2c& data) {
    initData(data.cur_pos, data.next_pos, data.con_total, data.list);
    if (templateHasCome()) {
        initWnd();
    }
}

void GuildPositionWnd::initData(int32_t cur, int32_t next, int32_t conTotal,
                                const std::vector<qz_net::g_promote>& list) {
    m_cur_pos = cur;
    m_next_pos = next;
    m_con_total = conTotal;
    m_holders = list;
}

void GuildPositionWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CHANGE_POS_TITLE_STR");
    keyText(widget::labelAt(go, "tipLb"), "GUILD_LANGUAGE_CHANGE_POS_TIP_STR");
    keyText(widget::labelAt(go, "contributestrLb"), "GUILD_LANGUAGE_CHANGE_POS_CUR_CONTRIBUTE_STR");
    keyText(widget::labelAt(go, "posnode/curstrLb"), "GUILD_LANGUAGE_CHANGE_POS_CUR_POS_STR");
    keyText(widget::labelAt(go, "posnode/nextstrLb"), "GUILD_LANGUAGE_CHANGE_POS_NEXT_POS_STR");
    keyText(widget::labelAt(go, "posnode/rolesstrLb"), "GUILD_LANGUAGE_CHANGE_POS_NEXT_ROLES_STR");
    keyText(widget::labelAt(go, "leaderLb"), "GUILD_LANGUAGE_CHANGE_LEADER_TIP_STR");
    // These calls come after the caption texts above, since each measures the width its caption
    // prints.
    follow(widget::labelAt(go, "contributestrLb"), widget::labelAt(go, "contributeLb"));
    follow(widget::labelAt(go, "posnode/curstrLb"), widget::labelAt(go, "posnode/curLb"));
    follow(widget::labelAt(go, "posnode/nextstrLb"), widget::labelAt(go, "posnode/nextLb"));
    m_cellGo = widget::childAt(go, "ChangeposCell");
    auto* grid = addGrid(widget::childAt(go, "posnode/contentview/content"), m_cellGo.get(),
                         {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 143,
                          .cellH = 80,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 15,
                          .startY = -145,
                          .riskDis = -10,
                          .totaladd = false});
    if (grid) {
        // The handler may run long after init() returns, so it holds a Ref to the window and tests
        // it before reading the template. A cell that already has its component is left alone.
        engine::Ref<GuildPositionWnd> self(this);
        grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
            if (!self || !cellGo || cellGo->GetComponent<GuildPositionCell>()) {
                return;
            }
            cellGo->AddComponent<GuildPositionCell>()->SetRoleCellGo(self->m_rolecellGo.get());
        });
        // The handler is in place before the grid is initialised, so cells created from here on
        // get their component and head.
        grid->init();
        m_grid = grid;
    } else {
        // m_grid stays empty in this case, and initWnd() fills the labels but skips the list.
        LoggerHelper::Error("GuildPositionWnd: no slot list or no slot template; no place is shown");
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CHANGEPOS_WND_NAME, CloseSound::Back);
}

void GuildPositionWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "contributeLb"), std::to_string(m_con_total));
    // A next position of 0 means there is nothing left to rise to: the leader's tip replaces the
    // whole posnode branch, and the labels and slots inside it are not filled.
    const bool top = m_next_pos == 0;
    widget::show(widget::childAt(go, "leaderLb"), top);
    widget::show(widget::childAt(go, "posnode"), !top);
    if (top) {
        return;
    }
    widget::setText(widget::labelAt(go, "posnode/curLb"), positionName(m_cur_pos));
    widget::setText(widget::labelAt(go, "posnode/nextLb"), positionName(m_next_pos));
    if (m_grid) {
        // The slots are built anew on each draw, and the player's total becomes the p_mycon of
        // every held slot.
        m_grid->SetData(toGridData(guildPositionSlots(m_holders, m_next_pos, m_con_total)));
    }
}

// Abdication window.

void GuildAbdicateWnd::setData(const qz_net::guild_abdicate_info_s2c& data, engine::GameObject* rolecellGo) {
    m_rolecellGo = rolecellGo;
    m_cur_pos = data.cur_pos;
    m_con_total = data.con_total;
    m_promote = data.list;
    dataCame([this] { init(); });
}

void GuildAbdicateWnd::updatePromoteWnd(const qz_net::guild_abdicate_info_update_s2c& data) {
    m_cur_pos = data.cur_pos;
    m_con_total = data.con_total;
    m_promote = data.list;
    // Before this point m_rolecell may not exist, so the new values wait in the fields for the
    // first draw.
    if (templateHasCome()) {
        initWnd();
    }
}

void GuildAbdicateWnd::init() {
    engine::GameObject* go = gameObject();
    // The head is made here once and refilled by each initWnd(), so m_rolecellGo must be set
    // before init() runs.
    m_rolecell = makeHead(widget::childAt(go, "abdicate/headpos"), m_rolecellGo.get(), 1.0f);
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CHANGE_POS_TITLE_STR");
    keyText(widget::labelAt(go, "tipLb"), "GUILD_LANGUAGE_CHANGE_POS_TIP_STR");
    keyText(widget::labelAt(go, "leadertipLb"), "GUILD_LANGUAGE_CHANGE_LEADER_POS_TIP_STR");
    keyText(widget::labelAt(go, "contributestrLb"), "GUILD_LANGUAGE_CHANGE_POS_CUR_CONTRIBUTE_STR");
    keyText(widget::labelAt(go, "emptyLb"), "GUILD_LANGUAGE_CHANGE_ROLE_EMPTY_STR");
    keyText(widget::labelAt(go, "abdicate/actionbtn/btnLb"), "GUILD_LANGUAGE_CHANGE_LEADER_POS_BTN_STR");
    follow(widget::labelAt(go, "contributestrLb"), widget::labelAt(go, "contributeLb"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_ABDICATE_WND_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "abdicate/actionbtn"), this, [](GuildAbdicateWnd& w) { w.onClickAbdicate(); });
}

void GuildAbdicateWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "contributeLb"), std::to_string(m_con_total));
    // Only the first entry counts: with three in the list, the first is shown and the other two
    // have no effect here.
    const bool none = m_promote.empty();
    widget::show(widget::childAt(go, "emptyLb"), none);
    widget::show(widget::childAt(go, "abdicate"), !none);
    if (!none) {
        showHead(m_rolecell.get(), m_promote.front().role);
    }
}

void GuildAbdicateWnd::onClickAbdicate() {
    // An update can empty the list after the button was drawn, so it is tested again. The request
    // names the same first entry that initWnd() shows.
    if (!m_promote.empty()) {
        Global::use<GuildManager>().send_guild_abdicate_c2s(m_promote.front().role.roleid);
    }
}

} // namespace kt
