/*
 * Keeps the player's evaluation counts in step with the server and runs the thumb button. The
 * constructor subscribes the manager to the server's messages, and the handlers change m_data,
 * open the explanation window or pass a success on. A tap goes from BaseEvaluateTip::onClick to
 * the manager, which remembers the button and sends the request; the number on the button counts
 * up when the success message comes back through m_chooseTip. The manager's own counts change
 * through separate messages, not through that success.
 */
#include "features/evaluate/EvaluateManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/FunctionOpenManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/boss_activity.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {
// Seconds a "+1" flies; the rise and the fade share it, so the copy turns fully transparent just
// as it reaches the top.
constexpr float FLIGHT_SEC = 0.5f;
constexpr float FLIGHT_RISE = 30.0f;
} // namespace

EvaluateManager::EvaluateManager() {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = EvaluateManager;
    onErrorTips<qz_net::like_hate_error_s2c>(this, m_subs);
    m_subs += d->on(this, &M::recv_like_hate_init_s2c);
    m_subs += d->on(this, &M::recv_like_hate_reinit_s2c);
    m_subs += d->on(this, &M::recv_like_hate_update_s2c);
    m_subs += d->on(this, &M::recv_like_hate_add_times_s2c);
    m_subs += d->on(this, &M::recv_like_hate_add_record_s2c);
    m_subs += d->on(this, &M::recv_like_hate_be_s2c);
    m_subs += d->on(this, &M::recv_like_hate_do_success_s2c);
    m_subs += d->on(this, &M::recv_like_hate_query_self_rank_s2c);
}

void EvaluateManager::recv_like_hate_query_self_rank_s2c(const qz_net::like_hate_query_self_rank_s2c& msg) {
    Global::use<PopWindowManager>().open(WndNameDefine::EVALUATE_EXPLAIN_WND_NAME, Args{msg.rank});
}

void EvaluateManager::onOpenEvaluateExplainWnd(const std::shared_ptr<const qz_net::rank_infos_s2c>& likeRanking) {
    if (!likeRanking) {
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::EVALUATE_EXPLAIN_WND_NAME, Args{likeRanking->self_index});
}

int32_t EvaluateManager::getLikeOrHideTimes(int32_t type) const {
    return type == EvaluateKind::LIKE ? m_data.p_like_times : m_data.p_hate_times;
}

int32_t EvaluateManager::getBeLikeOrHideTimes(int32_t type) const {
    return type == EvaluateKind::LIKE ? m_data.p_be_like_times : m_data.p_be_hate_times;
}

// Subtracts what was given from the table's maximum: with a maximum of 10, 3 given leave 7, and 12
// given leave 0 instead of -2. Without the table row the answer is 0 as well.
int32_t EvaluateManager::getLeftLikeOrHideTimes(int32_t type) const {
    const auto* row = Proto::fixed_rows::COMMON_PROTO_MAX_TIMES_VALUE.find("no evaluation counts as left");
    if (!row) {
        return 0;
    }
    return std::max(0, row->value - getLikeOrHideTimes(type));
}

int32_t EvaluateManager::getMyDailyRewardId(int32_t rank) {
    int32_t result = -1;
    // The scan does not stop at a match. With ranges 1 to 1 and 2 to 10, rank 2 gets the second
    // row's id and rank 11 keeps -1; a row whose id does not convert to a number leaves the
    // earlier result in place.
    Proto::like_hate_reward_proto::Instance().ListItem([&](const Proto::like_hate_reward_protoItem& row) {
        // Both ends are read below, so a shorter range is reported and skipped.
        if (row.rankarea.size() < 2) {
            LoggerHelper::ErrorF("like_hate_reward_proto {}: the rank range needs two values", row.id);
            return;
        }
        if (row.rankarea[0] <= rank && row.rankarea[1] >= rank) {
            if (const auto id = Proto::decimalRowId<Proto::like_hate_reward_proto>(row.id)) {
                result = *id;
            }
        }
    });
    return result;
}

void EvaluateManager::AddChooseEvaluateTip(BaseEvaluateTip* tip) {
    m_chooseTip = tip;
}

void EvaluateManager::RemoveChooseEvaluateTip(BaseEvaluateTip*) {
    m_chooseTip.reset();
}

void EvaluateManager::send_like_hate_do_c2s(int64_t roleid, int32_t type) {
    sendRequest(qz_net::like_hate_do_c2s(roleid, static_cast<uint8_t>(type)));
}

void EvaluateManager::recv_like_hate_add_times_s2c(const qz_net::like_hate_add_times_s2c& msg) {
    if (msg.type == EvaluateKind::LIKE) {
        ++m_data.p_like_times;
    } else {
        ++m_data.p_hate_times;
    }
}

void EvaluateManager::recv_like_hate_be_s2c(const qz_net::like_hate_be_s2c& msg) {
    if (msg.type == EvaluateKind::LIKE) {
        m_data.p_be_like_times = msg.new_be_times;
    } else {
        m_data.p_be_hate_times = msg.new_be_times;
    }
    // The tip needs an exact kind: a type that is neither LIKE nor HATE has its count stored above
    // but shows no tip.
    const char* key = msg.type == EvaluateKind::LIKE   ? "EVALUATE_LANGUAGE_LIKE_TO_ME_TIP_STR"
                      : msg.type == EvaluateKind::HATE ? "EVALUATE_LANGUAGE_HATE_TO_ME_TIP_STR"
                                                       : nullptr;
    if (key) {
        // Another player's name: embedded as text, never as markup.
        Global::use<FlyWordManager>().showEvaluateTip(
            UIUtils::lanStr(key, {PlayerText::literal(msg.rolename), std::to_string(msg.new_be_times)}));
    }
}

void EvaluateManager::recv_like_hate_do_success_s2c(const qz_net::like_hate_do_success_s2c& msg) {
    // The choice stays after a success, and the button itself checks that the role and type are
    // its own.
    if (BaseEvaluateTip* tip = m_chooseTip.get()) {
        tip->onLikeHateDoSuccess(msg.roleid, msg.type);
    }
}

// The thumb button.

void BaseEvaluateTip::init() {
    // Both setters call init, and a second run would register the tap handler again.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* btn = go->findChild("btn");
    m_actionBtn = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr;
    m_actionSp = btn ? btn->GetComponent<engine::ui::UISprite>() : nullptr;
    engine::GameObject* num = go->findChild("numLb");
    m_numLb = num ? num->GetComponent<engine::ui::UILabel>() : nullptr;
    engine::GameObject* add = go->findChild("addLb");
    m_addnumLb = add ? add->GetComponent<engine::ui::UILabel>() : nullptr;
    if (btn) {
        widget::onClick(btn, this, [](BaseEvaluateTip& s) { s.onClick(); });
    } else {
        LoggerHelper::Error("evaluate button: no child btn; it takes no taps");
    }
}

void BaseEvaluateTip::setEvaluateData(int64_t roleId, int32_t type, int32_t num, bool needshownum) {
    init();
    m_roleId = roleId;
    m_type = type;
    m_num = num;
    m_needshownum = needshownum;
    is_havedata = true;
    draw();
}

void BaseEvaluateTip::setIconSize(int32_t width, int32_t height) {
    init();
    // Simple type and a free aspect ratio come first so that width and height both apply as given;
    // a fixed ratio would tie one side to the other.
    if (m_actionSp) {
        m_actionSp->setType(engine::ui::UISprite::Type::Simple);
        m_actionSp->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
        m_actionSp->setDimensions(width, height);
    }
}

void BaseEvaluateTip::draw() {
    const std::string sprite{m_type == EvaluateKind::LIKE ? EvaluateDefine::LIKE_SP_NAME
                                                          : EvaluateDefine::HATE_SP_NAME};
    if (m_actionBtn) {
        m_actionBtn->setNormalSprite(sprite);
    }
    if (m_actionSp) {
        m_actionSp->setSpriteName(sprite);
    }
    // addLb only serves as the pattern for the flying copies and stays hidden itself.
    if (m_addnumLb) {
        m_addnumLb->gameObject()->SetActive(false);
    }
    if (m_numLb) {
        m_numLb->gameObject()->SetActive(m_needshownum);
        if (m_needshownum) {
            m_numLb->setText(std::to_string(m_num));
        }
    }
}

void BaseEvaluateTip::onClick() {
    // A role id of 0 counts as no player, and the host can switch taps off with setCanClick.
    if (!is_havedata || m_roleId == 0 || !m_canClick) {
        return;
    }
    // Checked before the button is remembered, so a tap on a closed function neither changes the
    // choice nor sends anything.
    if (Global::get<FunctionOpenManager>() &&
        !Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_EVALUATE)) {
        return;
    }
    EvaluateManager& mgr = Global::use<EvaluateManager>();
    // Remembered before the request goes out, so that the success finds this button.
    mgr.AddChooseEvaluateTip(this);
    mgr.send_like_hate_do_c2s(m_roleId, m_type);
}

void BaseEvaluateTip::onLikeHateDoSuccess(int64_t roleId, int32_t type) {
    // The host may have given the button another player since the tap. A button for role 42 and
    // LIKE ignores a success for role 42 and HATE.
    if (!is_havedata || roleId != m_roleId || type != m_type) {
        return;
    }
    if (m_needshownum) {
        ++m_num;
        if (m_numLb) {
            m_numLb->setText(std::to_string(m_num));
        }
    }
    if (!m_addnumLb) {
        return;
    }
    engine::GameObject* pattern = m_addnumLb->gameObject();
    engine::GameObject* copy = engine::Instantiate(pattern, gameObject());
    // The pattern was hidden by draw, and a copy of an inactive object starts inactive too.
    copy->SetActive(true);
    copy->transform()->setLocalPosition(pattern->transform()->localPosition());
    if (auto* lb = copy->GetComponent<engine::ui::UILabel>()) {
        lb->setText("+1");
    }
    ++m_flights;
    // The flight is relative to the pattern: from a local y of 10 the copy rises to 40.
    const engine::Vector3 from = pattern->transform()->localPosition();
    UIUtils::addpositionTween(copy, from, from + engine::Vector3{0.0f, FLIGHT_RISE, 0.0f}, 0, 0.0f,
                              engine::ui::UITweener::Method::Linear, FLIGHT_SEC);
    UIUtils::addAlphaTween(copy, 0, 0.0f, FLIGHT_SEC, 1.0f, 0.0f);
}

void BaseEvaluateTip::_OnDestroy() {
    if (Global::get<EvaluateManager>()) {
        Global::use<EvaluateManager>().RemoveChooseEvaluateTip(this);
    }
}

} // namespace kt
