/*
 * Builds the activities window once and afterwards only redraws its red dots. The first show()
 * fills the labels, wires the buttons, draws the boss entry and asks for both dots; later calls
 * return at once. The window holds no activity state beyond m_isinit: counts, dots and the move
 * into an activity go through GuildHooks, while GuildManager tells whether the boss is open.
 * updateTipVisible() takes a tip type and redraws the dot which that type belongs to.
 */
#include "features/guild/GuildActivityWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "features/chat/ChatServices.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "features/league/LeagueServices.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

namespace {

using W = WndNameDefine;
using Tip = GuildDefine::GuildTipUpdateType;
using S = GuildServices;

// initBoss() and onClickBoss() ask GuildManager by the table row, while the enum gives the same
// function as a number. If the two ever differ, the build stops here.
static_assert(Proto::fixed_rows::GUILD_FUNC_BOSS.id() ==
                  static_cast<int32_t>(GuildDefine::GuildFuncOpenType::GUILDBOSS),
              "the guild boss's function row is its function type");

using widget::keyText;

} // namespace

void GuildActivityWnd::show() {
    if (m_isinit) {
        return;
    }
    // Set before the work below, because updateTipVisible() returns without drawing while the flag
    // is false.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "business/nameLb"), "GUILD_LANGUAGE_ACTIVITY_BUSINESS_TITLE_STR");
    keyText(widget::labelAt(go, "business/desLb"), "GUILD_LANGUAGE_ACTIVITY_BUSINESS_DES_STR");
    keyText(widget::labelAt(go, "boss/nameLb"), "GUILD_LANGUAGE_ACTIVITY_BOSS_TITLE_STR");
    keyText(widget::labelAt(go, "business/gobtn/btnLb"), "GUILD_LANGUAGE_FUNC_GO_BTN_STR");
    keyText(widget::labelAt(go, "boss/gobtn/btnLb"), "GUILD_LANGUAGE_FUNC_GO_BTN_STR");
    widget::onClick(widget::childAt(go, "business/gobtn"), this, [](GuildActivityWnd& w) { w.onClickBusiness(); });
    widget::onClick(widget::childAt(go, "boss/gobtn"), this, [](GuildActivityWnd& w) { w.onClickBoss(); });
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_ACTIVITY_WND_NAME, CloseSound::Back);
    initBoss();
    // One escort type is enough here, since each of the three redraws the whole business dot.
    updateTipVisible(static_cast<int32_t>(Tip::GUILDESCORT_INVATE));
    updateTipVisible(static_cast<int32_t>(Tip::GUILD_CAN_BEAT_BOSS));
}

// Runs only from the first show(), so the open state and the left count are those of that moment.
// The go button and the level label exclude each other: an open boss shows the button and the
// count, a closed one the level it opens at.
void GuildActivityWnd::initBoss() {
    engine::GameObject* go = gameObject();
    const bool open = Global::use<GuildManager>().getFuncIsopen(Proto::fixed_rows::GUILD_FUNC_BOSS);
    auto* des = widget::labelAt(go, "boss/desLb");
    auto* level = widget::labelAt(go, "boss/levelLb");
    widget::show(level, !open);
    widget::show(widget::childAt(go, "boss/gobtn"), open);
    if (open) {
        const int32_t left = GuildHooks::callOr("guild boss", &S::bossLeftCount, 0);
        widget::setText(des, UIUtils::lanStr("GUILD_LANGUAGE_ACTIVITY_BOSS_LEFT_STR", {std::to_string(left)}));
        return;
    }
    keyText(des, "GUILD_LANGUAGE_ACTIVITY_BOSS_DES_STR");
    const auto* row = Proto::fixed_rows::GUILD_FUNC_BOSS.find("the boss opens at level 0");
    widget::setText(level, UIUtils::lanStr("GUILD_LANGUAGE_ACTIVITY_BOSS_OPEN_LEVEL_STR",
                                           {std::to_string(row ? row->openlevel : 0)}));
}

// The escort types share one dot, so each of them asks all three questions. If GUILDESCORT_RESULT
// arrives with no result to show while goods can still be escorted, the dot stays on. A type
// without a dot here changes nothing.
void GuildActivityWnd::updateTipVisible(int32_t type) {
    if (!m_isinit) {
        return;
    }
    engine::GameObject* go = gameObject();
    auto ask = [](const char* what, Hook<bool()> S::*hook) { return GuildHooks::callOr(what, hook, false); };
    switch (static_cast<Tip>(type)) {
    case Tip::GUILDESCORT_RESULT:
    case Tip::GUILDESCORT_INVATE:
    case Tip::GUILDESCORT_HADGOODS:
        // Asked in this order, stopping at the first that has news.
        widget::show(widget::childAt(go, "business/gobtn/tipsp"),
                     ask("cargo escort", &S::escortInvadeTip) || ask("cargo escort", &S::escortResultTip) ||
                         ask("cargo escort", &S::escortHaveCanEscortGoods));
        return;
    case Tip::GUILD_CAN_BEAT_BOSS:
        widget::show(widget::childAt(go, "boss/gobtn/tipsp"), ask("guild boss", &S::bossCanBeat));
        return;
    default:
        return;
    }
}

void GuildActivityWnd::onClickBusiness() {
    GuildHooks::call("cargo escort", &S::escortGoCargoMap);
}

void GuildActivityWnd::onClickBoss() {
    const GuildManager& mgr = Global::use<GuildManager>();
    // Asked again at the tap, because the button's visibility was settled when the window was
    // built and the guild or the function may have changed since.
    if (mgr.GetIsHaveGuild() && mgr.getFuncIsopen(Proto::fixed_rows::GUILD_FUNC_BOSS)) {
        GuildHooks::call("guild boss", &S::bossEnterMap);
    }
}

} // namespace kt
