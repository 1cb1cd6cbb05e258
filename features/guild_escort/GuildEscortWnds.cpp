/*
 * Builds and fills the escort's result window, its goods-received notice and the screen over the
 * escort map, and registers them with the window manager. Opening a window runs the callback
 * registered for it, which hands over the data and any layout templates; the window then does its
 * one-time set-up behind m_isinit and fills its widgets. Buttons mostly turn into requests on
 * GuildEscortManager or into other windows opening or hiding. The screen keeps a pointer to the
 * manager's own escort data and reads it again on each update, while the result window keeps a
 * copy of the result it was opened with.
 */
#include "features/guild_escort/GuildEscortWnds.h"

#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ExplainDefine.h"
#include "defs/GuildDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatServices.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/GuildEscortPanels.h"
#include "features/guild_escort/GuildEscortTouch.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/ItemTipWidgets.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;

// Guild names go into the rich text as text: neither a link nor markup of their own.
std::string plain(const std::string& s) {
    return PlayerText::inLink(s);
}

} // namespace

// Result window.

void GuildEscortResultWnd::init() {
    // setData comes through here each time it has a result. Without this guard a further call
    // would copy a second head under rolePos and build the text view again.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_richText = makeRichText(go);
    // The head is copied once, here, from the template setData stored just before. With no rolePos
    // in the layout m_roleCell stays empty, which is why initWnd tests it before use.
    if (engine::GameObject* pos = widget::childAt(go, "success/rolePos")) {
        if (m_roleCellTemplate) {
            // Logged by the copy when it cannot be made.
            if (engine::GameObject* head = engine::Instantiate(m_roleCellTemplate.get(), pos)) {
                head->SetActive(true);
                head->transform()->setLocalPosition(engine::Vector3::zero());
                m_roleCell = head->GetOrAddComponent<BaseRoleCell>();
                m_roleCell->p_isshowName = true;
                // A name at its longest keeps to its place at a size that still reads.
                m_roleCell->setNameWidth(PARTNER_NAME_W);
            }
        } else {
            LoggerHelper::Error("escort result window: no role head template; the partner's head is not shown");
        }
    }
    // The partner group starts hidden; initWnd shows it only for the player's own successful run
    // with a partner.
    widget::show(widget::childAt(go, "success"), false);
    widget::setText(widget::labelAt(go, "sureBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    widget::onClick(widget::childAt(go, "sureBtn"), this, [](GuildEscortResultWnd& w) { w.onClickSure(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDESCORT_RESULT_NAME, CloseSound::Back);
}

void GuildEscortResultWnd::setData(const std::optional<GuildEscortResultVo>& result,
                                   engine::GameObject* roleCellTemplate, engine::GameObject* likeTemplate) {
    // An empty result stops here, before any member changes, so initWnd can dereference m_data
    // without a test of its own.
    if (!result) {
        LoggerHelper::Error("escort result window: no result; nothing is shown");
        return;
    }
    m_data = result;
    // The templates have to be stored before init and initWnd run: init copies the head from the
    // first, initWnd the thumb from the second.
    m_roleCellTemplate = roleCellTemplate;
    m_likeTemplate = likeTemplate;
    init();
    initWnd();
}

// Picks the title and text from two values: p_result_type tells the player's own goods from a
// robbery, p_result tells a win from the rest. Own goods have three endings (won with a partner,
// won alone, lost); a robbery has text only when won. Expects m_data to be set and init to have
// run.
void GuildEscortResultWnd::initWnd() {
    engine::GameObject* go = gameObject();
    const GuildEscortResultVo& r = *m_data;
    const int32_t rate = escortSettings().robot_goods_rate;
    // Filled before any branch, because two of the paths below return early and would otherwise
    // leave the reward slots untouched.
    showRewards();
    auto title = [&](const char* key) { widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(key)); };
    auto text = [&](const char* key, const std::vector<std::string>& params) {
        setRichText(m_richText.get(), UIUtils::lanStr(key, params), HtmlUtils::LINK_TEXT_COLOR);
    };
    if (r.p_result_type == EscortIds::MY_GOODS_RESULT) {
        const auto* goods =
            Proto::findRow<Proto::guild_goods_proto>(int64_t{r.p_goods_id}, "the result shows its rewards only");
        // Without the goods row there is neither a name nor a quality to colour it by, so the
        // title and the text are left as they are.
        if (!goods) {
            return;
        }
        const std::string name = HtmlUtils::getWidgetColorText(std::string(goods->goods_name),
                                                               RoleUtil::getRoleNameByQuality(goods->quality));
        if (r.p_result == EscortIds::WIN) {
            title("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_TITLE_STR");
            // A partner with role id 0 counts as no partner, so the run gets the text for a lone
            // escort.
            if (r.p_partner && r.p_partner->roleid != 0) {
                const qz_net::display_role& partner = *r.p_partner;
                text("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_WITH_PARTNER_TIP_STR", {name, escortRoleLink(partner)});
                if (engine::GameObject* rewards = widget::childAt(go, "rewards")) {
                    // Only x moves, to make room for the head and the like on the right; y stays
                    // as the layout has it.
                    const engine::Vector3 p = rewards->transform()->localPosition();
                    rewards->transform()->setLocalPosition({-100.0f, p.y, 0.0f});
                }
                widget::show(widget::childAt(go, "success"), true);
                if (m_roleCell) {
                    m_roleCell->SetData(std::make_shared<World::BaseData>(partner));
                }
                engine::GameObject* place = widget::childAt(go, "success/likePos");
                // The thumb is copied at most once per window. When m_like already exists the copy
                // is skipped, yet the call further down still binds it to the current partner.
                if (m_likeTemplate && place && !m_like) {
                    m_like = engine::Instantiate(m_likeTemplate.get(), place);
                    widget::show(m_like.get(), true);
                    // The thumb at the result's size, whatever the template's.
                    if (auto* icon = widget::spriteAt(m_like.get(), "btn")) {
                        icon->setType(engine::ui::UISprite::Type::Simple);
                        icon->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
                        icon->setDimensions(LIKE_ICON_W, LIKE_ICON_H);
                    }
                }
                // Kept outside the block that makes the copy, so a thumb kept from an earlier
                // result gets this partner's role id too.
                if (m_like) {
                    ChatHooks::call("the like button", &ChatServices::setEvaluateData, m_like.get(), partner.roleid, 1,
                                    0, false, true);
                }
            } else {
                text("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_TIP_STR", {name});
            }
        } else {
            title("GUILD_CAR_LANGUAGE_RESULT_LOSE_TITLE_STR");
            // The first entry of p_otherrole is named as the robber. With an empty list the name
            // is an empty string, so the text still gets its four parameters in order: goods,
            // guild, robber, rate. A robot_goods_rate of 20 goes in as "20".
            const std::string robber = r.p_otherrole.empty() ? std::string() : escortRoleLink(r.p_otherrole[0]);
            text("GUILD_CAR_LANGUAGE_RESULT_FIAL_TIP_STR",
                 {name, plain(r.p_other_guildname), robber, std::to_string(rate)});
        }
        return;
    }
    // From here on the result is a robbery's. One that was not won has its reward slots filled and
    // nothing else.
    if (r.p_result != EscortIds::WIN) {
        return;
    }
    title("GUILD_CAR_LANGUAGE_RESULT_RECORD_SUCCESS_TITLE_STR");
    std::string crew = r.p_otherrole.empty() ? std::string() : escortRoleLink(r.p_otherrole[0]);
    // At most two of the robbed crew are named: one role gives just its link, two are joined by
    // the language string, and with three the last is left out of the text.
    if (r.p_otherrole.size() > 1) {
        crew += UIUtils::lanStr("GUILD_CAR_LANGUAGE_RECORD_ROB_AND_STR") + escortRoleLink(r.p_otherrole[1]);
    }
    text("GUILD_CAR_LANGUAGE_RESULT_RECORD_SUCCESS_TIP_STR", {plain(r.p_other_guildname), crew, std::to_string(rate)});
}

// Fills the fixed slots reward1 to reward3 from the result's rewards and hides the rest. Two
// rewards show reward1 and reward2 and hide reward3; none hides all three.
void GuildEscortResultWnd::showRewards() {
    engine::GameObject* go = gameObject();
    const auto& rewards = m_data->p_reward;
    // Rewards past the last slot are not drawn, so the log is the only trace of them in this
    // window.
    if (rewards.size() > REWARD_SLOTS) {
        LoggerHelper::WarningF("escort result: {} rewards, {} shown", rewards.size(), REWARD_SLOTS);
    }
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        // Slot names in the layout count from 1 while the rewards count from 0, so rewards[0] goes
        // to reward1.
        engine::GameObject* slot = widget::childAt(go, fmt::format("rewards/reward{}", i + 1));
        widget::show(slot, i < rewards.size());
        if (i < rewards.size()) {
            // The tip sets the icon and shows what the reward is while the icon is pressed.
            if (engine::GameObject* icon = widget::childAt(slot, "iconSp")) {
                icon->GetOrAddComponent<BaseResTips>()->setProtoId(rewards[i].protoid, ITEM_TIP_OFFSET_Y, true);
            }
            widget::setText(widget::labelAt(slot, "numLb"), std::to_string(rewards[i].count));
        }
    }
}

void GuildEscortResultWnd::onClickSure() {
    // Read before the window is told to hide, so that nothing of its data is needed afterwards.
    const bool own = m_data && m_data->p_result_type == EscortIds::MY_GOODS_RESULT;
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_RESULT_NAME, {});
    // Only the player's own run has rewards to collect with this request; confirming a robbery's
    // result just closes the window.
    if (own) {
        Global::use<GuildEscortManager>().send_g_cargo_rewards_c2s();
    }
}

// Accept-success window.

void GuildEscortAcceptSuccessWnd::init() {
    // The registered callback runs init on every opening, so this guard keeps the texts and the
    // click handler to a single set-up.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_TIP_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"),
                    UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_GO_BTN_STR"));
    widget::onClick(widget::childAt(go, "goBtn"), this, [](GuildEscortAcceptSuccessWnd& w) { w.onClickGo(); });
}

void GuildEscortAcceptSuccessWnd::onClickGo() {
    // Both the notice and the goods window under it are hidden before the team request goes out,
    // so neither is left over what the answer brings up.
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_ACCEPT_SUCCESS_NAME, {});
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_GOODS_WND_NAME, {});
    Global::use<GuildEscortManager>().send_g_cargo_goto_team_c2s();
}

// Escort screen.

void GuildEscortUIWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "sendStrLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_LEFT_SEND_TIME_STR"));
    widget::setText(widget::labelAt(go, "robStrLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_LEFT_ROBOT_TIME_STR"));
    widget::setText(widget::labelAt(go, "explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    widget::setText(widget::labelAt(go, "recordBtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    widget::setText(widget::labelAt(go, "goodsBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_CHOOSE_BTN_STR"));
    widget::setText(widget::labelAt(go, "changeBtn/btnLb"), UIUtils::lanStr("EMBATTLE_LANGUAGE_EXCHANGE_BTN_STR"));
    widget::setText(widget::labelAt(go, "teamBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_CHOOSE_TEAMBTN_STR"));
    widget::setText(widget::labelAt(go, "embattleBtn/btnLb"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    if (engine::GameObject* area = widget::childAt(go, "TouchArea")) {
        area->GetOrAddComponent<GuildEscortTouch>();
    }
    // The escort window is the escort scene's own: closing it leaves the scene.
    closeOnRelease(widget::childAt(go, "closeBtn"), {}, CloseSound::Back,
                   [] { Global::use<GuildEscortManager>().closeEscort(); });
    widget::onClick(widget::childAt(go, "explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILDESCORT)});
    });
    widget::onClick(widget::childAt(go, "recordBtn"), this,
                    [](auto&) { Global::use<GuildEscortManager>().send_g_cargo_query_self_records_c2s(); });
    widget::onClick(widget::childAt(go, "goodsBtn"), this,
                    [](auto&) { Global::use<GuildEscortManager>().send_g_cargo_query_goods_c2s(); });
    widget::onClick(widget::childAt(go, "refreshBtn"), this,
                    [](auto&) { Global::use<GuildEscortManager>().send_g_cargo_refresh_map_c2s(); });
    widget::onClick(widget::childAt(go, "teamBtn"), this,
                    [](auto&) { Global::use<GuildEscortManager>().send_g_cargo_goto_team_c2s(); });
    widget::onClick(widget::childAt(go, "changeBtn"), this, [](auto&) {
        // The argument picks the escort's line-up type; embattleBtn below opens the same window
        // with no argument.
        Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, Args{GUILDESCORT_EMBATTLE});
    });
    widget::onClick(widget::childAt(go, "embattleBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, {}); });
    // The red dots start from what the manager knows now. Later changes have to come through
    // updateTipVisible with the matching type.
    updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILDESCORT_INVATE));
    updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILDESCORT_HADGOODS));
}

// The data is borrowed, not owned: registration passes the address of the manager's own object,
// which must outlive this window's use of it. The order matters too, as init sets the fixed texts
// and buttons first and initSkill copies its slots from m_skillGo.
void GuildEscortUIWnd::setData(GuildEscortData* data, engine::GameObject* skillCell) {
    if (!data) {
        LoggerHelper::Error("escort window: no escort data; nothing is shown");
        return;
    }
    m_data = data;
    m_skillGo = skillCell;
    init();
    initTop();
    onUpdateState();
    initSkill();
}

void GuildEscortUIWnd::initSkill() {
    fillSkillSlots(m_skills, widget::childAt(gameObject(), "skill/content"), m_skillGo.get(), GUILDESCORT_EMBATTLE,
                   SKILL_STEP, SKILL_ICON_SCALE);
}

// Updates one slot among those initSkill filled, with the same line-up type, so the whole row need
// not be built again.
void GuildEscortUIWnd::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    updateSkillSlot(m_skills, slot, GUILDESCORT_EMBATTLE);
}

void GuildEscortUIWnd::completedOpen() {
    BaseWnd::completedOpen();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    // The flag is raised before the manager's follow-up runs, so that anything it does there
    // already finds the window marked as open.
    mgr.m_wndOpen = true;
    mgr.onOpenEscortWndFin();
}

void GuildEscortUIWnd::_OnDestroy() {
    // The manager can be gone by the time the window is destroyed, so it is looked up with get
    // first and the flag is cleared only if it is there.
    if (Global::get<GuildEscortManager>()) {
        Global::use<GuildEscortManager>().m_wndOpen = false;
    }
}

void GuildEscortUIWnd::initTop() {
    updateRecvedTimes();
    updateRobTimes();
    // The progress group is shown only while the data reports a van; without one its bar and time
    // are not computed at all.
    const bool hasCar = m_data && m_data->hasCar();
    widget::show(widget::childAt(gameObject(), "progress"), hasCar);
    if (hasCar) {
        updateProgress();
    }
}

void GuildEscortUIWnd::updateRecvedTimes() {
    widget::setText(widget::labelAt(gameObject(), "sendLb"),
                    std::to_string(Global::use<GuildEscortManager>().escortsLeft()));
}

void GuildEscortUIWnd::updateRobTimes() {
    widget::setText(widget::labelAt(gameObject(), "robLb"),
                    std::to_string(Global::use<GuildEscortManager>().robberiesLeft()));
}

void GuildEscortUIWnd::updateProgress() {
    if (!m_data) {
        return;
    }
    // Turns the time left into the share already run. With a total of 5 seconds and 4 left the bar
    // stands at 1 - 4/5 = 0.2; with none left it is full.
    const int32_t left = m_data->getLeftTime(TimeUtils::GetTime());
    const int32_t total = escortSettings().send_goods_time;
    // No run length: the bar stands full rather than taking a division by zero.
    const float value = total > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total) : 1.0f;
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(gameObject(), "progress/bar")) {
        // The time left can fall outside the run length: 6 left of 5 gives -0.2, which is drawn as
        // 0.
        bar->setValue(std::clamp(value, 0.0f, 1.0f));
    }
    widget::setText(widget::labelAt(gameObject(), "progress/timeLb"), TimeUtils::formatTime(int64_t{left}));
}

void GuildEscortUIWnd::onUpdateState() {
    if (!m_data) {
        return;
    }
    // A finished van whose rewards are still uncollected counts as running, so the goods and team
    // buttons stay hidden until the state moves on from FINISH_NOGET.
    const bool running = m_data->p_self_state == EscortIds::GOING || m_data->p_self_state == EscortIds::FINISH_NOGET;
    widget::show(widget::childAt(gameObject(), "goodsBtn"), !running);
    widget::show(widget::childAt(gameObject(), "teamBtn"), !running);
}

void GuildEscortUIWnd::updateTipVisible(int32_t type) {
    using Tip = GuildDefine::GuildTipUpdateType;
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    // Each type refreshes its own dot from the manager's current answer; a type other than these
    // two changes nothing.
    if (type == static_cast<int32_t>(Tip::GUILDESCORT_INVATE)) {
        widget::show(widget::childAt(gameObject(), "recordBtn/tipSp"), mgr.getIsInvadeTip());
    } else if (type == static_cast<int32_t>(Tip::GUILDESCORT_HADGOODS)) {
        widget::show(widget::childAt(gameObject(), "goodsBtn/tipSp"), mgr.getIsHaveCanEscortGoods());
    }
}

void GuildEscortUIWnd::Update() {
    // m_data is null until setData has run, so frames before that do nothing. Only the bar and its
    // time are refreshed from here; showing or hiding the progress group is initTop's work.
    if (!m_data || !m_data->hasCar()) {
        return;
    }
    // At most once a Unix second.
    const int32_t now = TimeUtils::GetTime();
    // m_lastTime starts at 0, so the first frame with a van redraws at once. Frames at seconds
    // 1000, 1000 and 1001 redraw on the first and the third.
    if (now > m_lastTime) {
        m_lastTime = now;
        updateProgress();
    }
}

// Registration.

void registerGuildEscortWindows() {
    LayoutWindowCalls<GuildEscortUIWnd> screen;
    screen.opened = [](GuildEscortUIWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The skill cell layout is the second loaded object. If it did not come, setData gets null
        // for it and the rest of the screen is still filled.
        wnd.setData(&Global::use<GuildEscortManager>().data(), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GuildEscortUIWnd>(W::GUILDESCORT_WND_NAME, WindowLayer::WndBg, &GuildEscortManager::m_wnd,
                                     std::move(screen));
    LayoutWindowCalls<GuildEscortResultWnd> result;
    result.opened = [](GuildEscortResultWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& a) {
        std::optional<GuildEscortResultVo> vo;
        if (!a.empty()) {
            // The pointer form of any_cast gives null on another type instead of throwing. A
            // missing or mistyped argument thus leaves vo empty, and setData logs it and shows
            // nothing.
            if (const auto* r = std::any_cast<GuildEscortResultVo>(&a[0])) {
                vo = *r;
            }
        }
        // The order of the loaded objects is fixed: the role head template is at index 1, the like
        // template at index 2. Swapping them would copy the wrong layout into each place.
        wnd.setData(vo, objs.size() > 1 ? objs[1] : nullptr, objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<GuildEscortResultWnd>(W::GUILDESCORT_RESULT_NAME, WindowLayer::Wnd, &GuildEscortManager::m_resultwnd,
                                         std::move(result));
    WindowCalls<GuildEscortAcceptSuccessWnd> accept;
    // This window needs neither data nor templates, so opening it is just its one-time set-up.
    accept.opened = [](GuildEscortAcceptSuccessWnd& wnd, const Args&) { wnd.init(); };
    registerWindow<GuildEscortAcceptSuccessWnd>(W::GUILDESCORT_ACCEPT_SUCCESS_NAME, WindowLayer::Wnd,
                                                &GuildEscortManager::m_acceptsuccesswnd, std::move(accept));
    // The wait between replayed battles is a plain BaseWnd with no opened callback, as it has
    // nothing to fill in.
    registerWindow<BaseWnd>(W::GUILDESCORT_REPLY_WAIT_NAME, WindowLayer::PopWnd,
                            &GuildEscortManager::m_battleReplyWait);
    // The escort's panels are registered along with these windows, so a caller needs only this one
    // function.
    registerGuildEscortPanelWindows();
}

} // namespace kt
