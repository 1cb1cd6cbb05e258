/*
 * Fills the four guild function entries with their texts, wires their go buttons and keeps their
 * red dots up to date. show builds everything once and then draws each dot through
 * updateTipVisible, which later calls can use to redraw a single dot. The bounty and quest entries
 * go through GuildHooks, while the donation and the welfare use the guild's own window and
 * manager.
 */
#include "features/guild/GuildFuncWnd.h"

#include "core/Services.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using W = WndNameDefine;
using Tip = GuildDefine::GuildTipUpdateType;

// `node` is the entry's child name under the window; `title` and `des` are language keys, turned
// into text only in show.
struct Entry {
    const char* node;
    const char* title;
    const char* des;
};
constexpr Entry ENTRIES[4] = {
    {"task", "GUILD_LANGUAGE_ACTIVITY_TASK_TITLE_STR", "GUILD_LANGUAGE_ACTIVITY_TASK_DES_STR"},
    {"construction", "GUILD_LANGUAGE_CONSTRUCTION_TITLE_STR", "GUILD_LANGUAGE_FUNC_CONSTRUCTION_TIP_STR"},
    {"welfare", "GUILD_LANGUAGE_WELFARE_TITLE_STR", "GUILD_LANGUAGE_FUNC_WELFARE_TIP_STR"},
    {"quest", "GUILD_LANGUAGE_FUNC_QUEST_TITLE_STR", "GUILD_LANGUAGE_FUNC_QUEST_TIP_STR"},
};

} // namespace

void GuildFuncWnd::show() {
    if (m_isinit) {
        return;
    }
    // Set before the dots are drawn, because updateTipVisible returns at once while this is false.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    for (const Entry& e : ENTRIES) {
        engine::GameObject* node = widget::childAt(go, e.node);
        widget::setText(widget::labelAt(node, "nameLb"), UIUtils::lanStr(e.title));
        widget::setText(widget::labelAt(node, "desLb"), UIUtils::lanStr(e.des));
        widget::setText(widget::labelAt(node, "gobtn/btnLb"), UIUtils::lanStr("GUILD_LANGUAGE_FUNC_GO_BTN_STR"));
    }
    widget::onClick(widget::childAt(go, "task/gobtn"), this,
                    [](auto&) { GuildHooks::call("guild bounties", &GuildServices::bountyOpenWnd); });
    widget::onClick(widget::childAt(go, "construction/gobtn"), this,
                    [](auto&) { openGuildWindow(W::GUILD_CONSTRUCTION_NAME, {}); });
    // No window opens from this handler: the tap only sends the welfare query.
    widget::onClick(widget::childAt(go, "welfare/gobtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_welfare_info_c2s(); });
    widget::onClick(widget::childAt(go, "quest/gobtn"), this,
                    [](auto&) { GuildHooks::call("guild quests", &GuildServices::taskOpenWnd); });
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_FUNC_NAME, CloseSound::Back);
    // One type for each dot is enough, since the types that share a dot end in the same case
    // below. The construction entry has none.
    updateTipVisible(static_cast<int32_t>(Tip::WELFARE));
    updateTipVisible(static_cast<int32_t>(Tip::GUILD_DIS_CAN_REWARD));
    updateTipVisible(static_cast<int32_t>(Tip::MYACCEPTFIN));
}

// Calls before show are dropped without loss, as show draws every dot from the current state.
void GuildFuncWnd::updateTipVisible(int32_t type) {
    if (!m_isinit) {
        return;
    }
    switch (static_cast<Tip>(type)) {
    case Tip::GUILD_DIS_CAN_REWARD:
    case Tip::GUILD_DIS_HAVE_PENDING:
    case Tip::GUILD_DIS_HAVE_GOING:
        widget::show(widget::childAt(gameObject(), "task/gobtn/tipsp"),
                     GuildHooks::callOr("guild bounties", &GuildServices::bountyHaveTips, false));
        return;
    case Tip::MYACCEPTFIN:
    case Tip::MYDISFIN:
        // Both quest types work out the dot from both flags. If MYDISFIN arrives with its flag off
        // while an accepted quest is still finished, the dot stays on.
        widget::show(widget::childAt(gameObject(), "quest/gobtn/tipsp"),
                     Global::use<GuildManager>().getIshaveMyAcceptFin() ||
                         Global::use<GuildManager>().getIshaveMyDisFin());
        return;
    case Tip::WELFARE:
        widget::show(widget::childAt(gameObject(), "welfare/gobtn/tipsp"),
                     Global::use<GuildManager>().getIshaveCangetMelfare());
        return;
    default:
        return;
    }
}

} // namespace kt
