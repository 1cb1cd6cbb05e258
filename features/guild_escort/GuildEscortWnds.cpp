#include "features/guild_escort/GuildEscortWnds.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/chat/ChatServices.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "tables/guild_core.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;

// Other players' names and guild names go into the text as text, never as markup.
std::string plain(const std::string& s) {
    return engine::ui::text::escapeMarkup(s);
}

void bindClick(engine::GameObject* go, std::function<void()> fn) {
    if (go) {
        engine::ui::UIEventListener::get(go)->onClick = [fn = std::move(fn)](engine::GameObject*) { fn(); };
    }
}

} // namespace

// Result window.

void GuildEscortResultWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::show(widget::childAt(go, "success"), false);
    widget::setText(widget::labelAt(go, "sureBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    engine::Ref<GuildEscortResultWnd> self(this);
    bindClick(widget::childAt(go, "sureBtn"), [self] {
        if (self) {
            self->onClickSure();
        }
    });
    if (engine::GameObject* close = widget::childAt(go, "closeBtn")) {
        engine::ui::UIEventListener::get(close)->onPress = [](engine::GameObject*, bool pressed) {
            if (!pressed) {
                Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, "back.mp3", false);
                popWindowManager().hide(W::GUILDESCORT_RESULT_NAME, {});
            }
        };
    }
}

void GuildEscortResultWnd::setData(const std::optional<GuildEscortResultVo>& result, engine::GameObject* likeTemplate) {
    if (!result) {
        LoggerHelper::Error("escort result window: no result; nothing is shown");
        return;
    }
    m_data = result;
    m_likeTemplate = likeTemplate;
    init();
    initWnd();
}

void GuildEscortResultWnd::initWnd() {
    engine::GameObject* go = gameObject();
    const GuildEscortResultVo& r = *m_data;
    const int32_t rate = escortSettings().robot_goods_rate;
    showRewards();
    auto title = [&](const char* key) { widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(key)); };
    auto text = [&](const char* key, const std::vector<std::string>& params) {
        widget::setText(widget::labelAt(go, "textLb"), UIUtils::lanStr(key, params));
    };
    if (r.p_result_type == GuildEscortDefine::MY_GOODS_RESULT) {
        const auto* goods = Proto::guild_goods_proto::Instance().Find(int64_t{r.p_goods_id});
        if (!goods) {
            LoggerHelper::ErrorF("guild_goods_proto has no row {}; the result shows its rewards only", r.p_goods_id);
            return;
        }
        const std::string name(goods->goods_name);
        if (r.p_result == GuildEscortDefine::WIN) {
            title("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_TITLE_STR");
            if (r.p_partner && r.p_partner->roleid != 0) {
                const qz_net::display_role& partner = *r.p_partner;
                text("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_WITH_PARTNER_TIP_STR", {name, plain(partner.rolename)});
                if (engine::GameObject* rewards = widget::childAt(go, "rewards")) {
                    const engine::Vector3 p = rewards->transform()->localPosition();
                    rewards->transform()->setLocalPosition({-100.0f, p.y, 0.0f});
                }
                widget::show(widget::childAt(go, "success"), true);
                widget::setText(widget::labelAt(go, "success/nameLb"), plain(partner.rolename));
                engine::GameObject* place = widget::childAt(go, "success/likePos");
                if (m_likeTemplate && place && !m_like) {
                    m_like = engine::Instantiate(m_likeTemplate.get(), place);
                    m_like->SetActive(true);
                }
                if (m_like) {
                    ChatHooks::call("the like button", &ChatServices::setEvaluateData, m_like.get(), partner.roleid, 1,
                                    0, false);
                }
            } else {
                text("GUILD_CAR_LANGUAGE_RESULT_SUCCESS_TIP_STR", {name});
            }
        } else {
            title("GUILD_CAR_LANGUAGE_RESULT_LOSE_TITLE_STR");
            const std::string robber = r.p_otherrole.empty() ? std::string() : plain(r.p_otherrole[0].rolename);
            text("GUILD_CAR_LANGUAGE_RESULT_FIAL_TIP_STR",
                 {name, plain(r.p_other_guildname), robber, std::to_string(rate)});
        }
        return;
    }
    if (r.p_result != GuildEscortDefine::WIN) {
        return;
    }
    title("GUILD_CAR_LANGUAGE_RESULT_RECORD_SUCCESS_TITLE_STR");
    std::string crew = r.p_otherrole.empty() ? std::string() : plain(r.p_otherrole[0].rolename);
    if (r.p_otherrole.size() > 1) {
        crew += UIUtils::lanStr("GUILD_CAR_LANGUAGE_RECORD_ROB_AND_STR") + plain(r.p_otherrole[1].rolename);
    }
    text("GUILD_CAR_LANGUAGE_RESULT_RECORD_SUCCESS_TIP_STR", {plain(r.p_other_guildname), crew, std::to_string(rate)});
}

void GuildEscortResultWnd::showRewards() {
    engine::GameObject* go = gameObject();
    const auto& rewards = m_data->p_reward;
    if (rewards.size() > REWARD_SLOTS) {
        LoggerHelper::WarningF("escort result: {} rewards, {} shown", rewards.size(), REWARD_SLOTS);
    }
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        engine::GameObject* slot = widget::childAt(go, fmt::format("rewards/reward{}", i + 1));
        widget::show(slot, i < rewards.size());
        if (i < rewards.size()) {
            widget::setSprite(widget::spriteAt(slot, "iconSp"), ResourceTypeDefine::getRespath(rewards[i].protoid));
            widget::setText(widget::labelAt(slot, "numLb"), std::to_string(rewards[i].count));
        }
    }
}

void GuildEscortResultWnd::onClickSure() {
    const bool own = m_data && m_data->p_result_type == GuildEscortDefine::MY_GOODS_RESULT;
    popWindowManager().hide(W::GUILDESCORT_RESULT_NAME, {});
    if (own) {
        guildEscortManager().send_g_cargo_rewards_c2s();
    }
}

// Accept-success window.

void GuildEscortAcceptSuccessWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_TIP_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"),
                    UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSSUCCESSWND_GO_BTN_STR"));
    engine::Ref<GuildEscortAcceptSuccessWnd> self(this);
    bindClick(widget::childAt(go, "goBtn"), [self] {
        if (self) {
            self->onClickGo();
        }
    });
}

void GuildEscortAcceptSuccessWnd::onClickGo() {
    popWindowManager().hide(W::GUILDESCORT_ACCEPT_SUCCESS_NAME, {});
    popWindowManager().hide(W::GUILDESCORT_GOODS_WND_NAME, {});
    guildEscortManager().send_g_cargo_goto_team_c2s();
}

// Registration.

void registerGuildEscortWindows() {
    LayoutWindowCalls<GuildEscortResultWnd> result;
    result.opened = [](GuildEscortResultWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& a) {
        std::optional<GuildEscortResultVo> vo;
        if (!a.empty()) {
            if (const auto* r = std::any_cast<GuildEscortResultVo>(&a[0])) {
                vo = *r;
            }
        }
        wnd.setData(vo, objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<GuildEscortResultWnd>(W::GUILDESCORT_RESULT_NAME, WindowLayer::Wnd, &GuildEscortManager::m_resultwnd,
                                         std::move(result));
    WindowCalls<GuildEscortAcceptSuccessWnd> accept;
    accept.opened = [](GuildEscortAcceptSuccessWnd& wnd, const Args&) { wnd.init(); };
    registerWindow<GuildEscortAcceptSuccessWnd>(W::GUILDESCORT_ACCEPT_SUCCESS_NAME, WindowLayer::Wnd,
                                                &GuildEscortManager::m_acceptsuccesswnd, std::move(accept));
    registerWindow<BaseWnd>(W::GUILDESCORT_REPLY_WAIT_NAME, WindowLayer::PopWnd,
                            &GuildEscortManager::m_battleReplyWait);
}

} // namespace kt
