/*
 * Shows the guild beside its donation tiers and sends the donation for the tier that is tapped.
 * setData stores the guild and passes init to dataCame; initWnd, reached through drawWhenReady,
 * fills the guild's texts, badge and experience and gives the cells their tier ids. The cells read
 * the day's state from the tag in GuildManager and keep no copy of it. A change of that state
 * therefore needs just onConstructionStateChange, which redraws the experience and updates the
 * cells.
 */
#include "features/guild/GuildConstructionWnd.h"

#include "core/Args.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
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
using Tag = GuildDefine::GuildConstructionType;

using guild::detail::rgb;
using widget::keyText;

void resTip(engine::GameObject* go, int32_t type) {
    // The component is reused when present, so calling this again for the same widget changes its
    // tip and adds no second one.
    if (go) {
        go->GetOrAddComponent<BaseResTips>()->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
    }
}

// The tier ids of the table, ascending.
std::vector<int32_t> tierIds() {
    std::vector<int32_t> ids;
    for (const auto& row : Proto::guild_donate_proto::Instance().table()) {
        // Rows whose id does not read as a decimal number are left out.
        if (auto id = Proto::decimalRowId<Proto::guild_donate_proto>(row.id)) {
            ids.push_back(*id);
        }
    }
    // Sorted as numbers, so 10 follows 9. The order decides which cell a tier lands in, so it must
    // not depend on how the table is stored.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Tier cell.

void GuildConstructionCell::init() {
    // SetData calls this every time, but the widgets are wired once. The tap handler reads
    // m_constructionId when it runs, so a cell given another tier needs no new handler.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    resTip(widget::childAt(go, "phySp"), ResourceTypeDefine::PHYSICAL);
    resTip(widget::childAt(go, "contributeSp"), ResourceTypeDefine::CONTRIBUTE);
    resTip(widget::childAt(go, "expSp"), ResourceTypeDefine::GUILDEXP);
    keyText(widget::labelAt(go, "hadSp/Label"), "GUILD_LANGUAGE_CONSTRUCTION_BTN_HAD_CONSTRUCTION_STR");
    if (engine::GameObject* btn = widget::childAt(go, "constructionbtn")) {
        // The three tiers stand side by side in the window, not in a list: a drag on the button has
        // no list to scroll, so the button takes its tap alone.
        widget::onClick(btn, this, [](GuildConstructionCell& s) {
            // The flag is set after a table row was found, so a tap on a cell that never had a
            // tier sends nothing.
            if (s.is_havedata) {
                Global::use<GuildManager>().send_guild_donate_c2s(s.m_constructionId);
            }
        });
    }
}

void GuildConstructionCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("GuildConstructionCell: a tier that is not a number is not shown");
        return;
    }
    init();
    // Stored before the row is looked up, so GetData and GetDataId answer with the new id even
    // when the table has no such tier.
    m_constructionId = static_cast<int32_t>(*id);
    const auto* row = Proto::findRow<Proto::guild_donate_proto>(int64_t{m_constructionId}, "the tier is not shown");
    if (!row) {
        return;
    }
    is_havedata = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "nameLb"), std::string(row->name));
    widget::setSprite(widget::spriteAt(go, "iconSp"), std::string(row->icon));
    widget::setText(widget::labelAt(go, "phyLb"), "+" + std::to_string(row->addphy));
    widget::setText(widget::labelAt(go, "contributeLb"), "+" + std::to_string(row->contribution));
    widget::setText(widget::labelAt(go, "expLb"), "+" + std::to_string(row->addexp));
    auto* costSp = widget::spriteAt(go, "costnode/costSp");
    widget::setSprite(costSp, ResourceTypeDefine::getRespath(row->cost_type));
    // The cost's resource differs from tier to tier, so its tip is set here and not in init with
    // the fixed ones.
    resTip(costSp ? costSp->gameObject() : nullptr, row->cost_type);
    widget::setText(widget::labelAt(go, "costnode/costLb"), std::to_string(row->cost_num));
    // Must follow is_havedata = true, since updateState returns at once without it.
    updateState();
}

// Picks one of three looks by comparing the day's tag with this tier. If the tag names tier 2, the
// cell of tier 2 shows hadSp in place of its button, and the other cells keep a grey, disabled
// button. If the tag is UNCONSTRUCTION, the buttons are white and enabled.
void GuildConstructionCell::updateState() {
    if (!is_havedata) {
        return;
    }
    engine::GameObject* go = gameObject();
    engine::GameObject* btnGo = widget::childAt(go, "constructionbtn");
    auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
    auto* btnLb = widget::labelAt(go, "constructionbtn/btnLb");
    engine::GameObject* had = widget::childAt(go, "hadSp");
    const int32_t tag = Global::use<GuildManager>().GetConstructionTag();
    const bool done = tag == m_constructionId;
    widget::show(had, done);
    widget::show(btnGo, !done);
    // The button is hidden now, so its text, colour and enabled state need no update.
    if (done) {
        return;
    }
    keyText(btnLb, "GUILD_LANGUAGE_CONSTRUCTION_BTN_CONSTRUCTION_STR");
    const bool free = tag == static_cast<int32_t>(Tag::UNCONSTRUCTION);
    if (btn) {
        btn->setIsEnabled(free);
    }
    if (btnLb) {
        btnLb->setColor(free ? rgb(255, 255, 255) : rgb(128, 128, 128));
    }
}

// Donation window.

void GuildConstructionWnd::init() {
    // Appends its cells with no guard against a second run, so it must run once per window. For
    // that reason setData hands it to dataCame and does not call it directly.
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CONSTRUCTION_TITLE_STR");
    keyText(widget::labelAt(go, "left/recordbtn/btnLb"), "GUILD_LANGUAGE_CONSTRUCTION_RECORD_STR");
    keyText(widget::labelAt(go, "left/levelstrLb"), "GUILD_LANGUAGE_GUILDMANAGER_LEVEL_STR");
    if (engine::GameObject* flag = widget::childAt(go, "left/flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
    }
    engine::GameObject* tmpl = widget::childAt(go, "right/ConstructionCell");
    engine::GameObject* holder = widget::childAt(go, "right/cells");
    if (!tmpl || !holder) {
        LoggerHelper::Error("GuildConstructionWnd: the layout has no tier cell or no place for them; no tier is shown");
    } else {
        // The template stays hidden and serves for copying alone; each copy is switched on after
        // it is made.
        tmpl->SetActive(false);
        for (int32_t j = 0; j < CONSTRUCTION_NUM; ++j) {
            engine::GameObject* cellGo = engine::Instantiate(tmpl, holder);
            cellGo->SetActive(true);
            cellGo->transform()->setLocalScale({1, 1, 1});
            // The cells stand 203 apart, starting at -43: the three land at x = -43, 160 and 363.
            cellGo->transform()->setLocalPosition({static_cast<float>(j * 203 - 43), 0, 0});
            m_cells.emplace_back(cellGo->AddComponent<GuildConstructionCell>());
        }
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CONSTRUCTION_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "left/recordbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_donate_info_c2s(); });
}

void GuildConstructionWnd::setData(GuildData* data) {
    if (!data) {
        LoggerHelper::Error("GuildConstructionWnd: opened without the guild; nothing is shown");
        return;
    }
    // A plain pointer that the window does not own: the guild must outlive each later draw.
    m_data = data;
    dataCame([this] { init(); });
}

// Reads m_data without a check, so setData must have stored a guild before this runs.
void GuildConstructionWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setPlayerText(widget::labelAt(go, "left/nameLb"), m_data->p_guildname);
    if (m_flagcell) {
        m_flagcell->setBadgeId(m_data->p_badge, false);
    }
    widget::setText(widget::labelAt(go, "left/levelLb"), std::to_string(m_data->p_guild_level));
    updateExp();
    const std::vector<int32_t> ids = tierIds();
    // Stops at the shorter of the two lists. With four tiers in the table and three cells, the
    // three lowest ids are shown; with two tiers, the third cell gets no data and its button stays
    // unwired.
    for (size_t i = 0; i < ids.size() && i < m_cells.size(); ++i) {
        if (m_cells[i]) {
            m_cells[i]->SetData(GridData(ids[i]));
        }
    }
}

// Writes the experience as text and as a bar. With 30 of 120 the label reads 30/120 and the bar
// stands at 0.25; with 150 of 120 the label reads 150/120 and the bar is capped at 1.
void GuildConstructionWnd::updateExp() {
    engine::GameObject* go = gameObject();
    const auto* row =
        Proto::findRow<Proto::guild_level_proto>(int64_t{m_data->p_guild_level}, "the experience needed reads 0");
    // A level without a table row counts as needing 0, which also fills the bar.
    const int32_t needed = row ? row->exp : 0;
    widget::setText(widget::labelAt(go, "left/expLb"),
                    std::to_string(m_data->p_guild_exp) + "/" + std::to_string(needed));
    // The top level needs nothing more: its bar stays full.
    const float value =
        needed > 0 ? std::clamp(static_cast<float>(m_data->p_guild_exp) / static_cast<float>(needed), 0.0f, 1.0f)
                   : 1.0f;
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "left/expbar")) {
        bar->setValue(value);
    }
}

void GuildConstructionWnd::onConstructionStateChange() {
    // The state can change before the guild's data is there, and updateExp would then read m_data
    // too early. Nothing is lost, because initWnd draws the current state later.
    if (!dataHasCome()) {
        return;
    }
    updateExp();
    for (const auto& cell : m_cells) {
        if (cell) {
            cell->updateState();
        }
    }
}

} // namespace kt
