#pragma once
// Likes and dislikes: how many the player has given and received, the evaluations received, the
// tip when someone evaluates the player, and the thumb button (BaseEvaluateTip) that stands next
// to another player: a tap evaluates that player and, on the server's success, the button counts
// up with a flying "+1". Only the button tapped last hears the success.
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "defs/EvaluateDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "protocol/evaluation.h"
#include "protocol/ranking_racing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
namespace ui {
class UIButton;
class UILabel;
class UISprite;
} // namespace ui
} // namespace engine

// An evaluation's kind as the server sends it, as the plain number the records hold.
struct EvaluateKind {
    static constexpr int32_t LIKE = static_cast<int32_t>(EvaluateDefine::LIKE_HATE_TYPE::LIKE);
    static constexpr int32_t HATE = static_cast<int32_t>(EvaluateDefine::LIKE_HATE_TYPE::HATE);
};

struct EvaluateRecordVo {
    int32_t p_type = 0;
    qz_net::display_role p_role;
    int32_t p_timestamp = 0;
};

struct EvaluateData {
    template <class Msg> void takeAll(const Msg& msg) {
        p_like_times = msg.like_times;
        p_hate_times = msg.hate_times;
        p_be_like_times = msg.be_like;
        p_be_hate_times = msg.be_hate;
        p_records.clear();
        for (const auto& r : msg.records) {
            addRecord(r);
        }
    }
    void addRecord(const qz_net::like_hate_record& r) { p_records.push_back({r.type, r.role, r.timestamp}); }

    int32_t p_like_times = 0;
    int32_t p_hate_times = 0;
    int32_t p_be_like_times = 0;
    int32_t p_be_hate_times = 0;
    std::vector<EvaluateRecordVo> p_records;
};

class BaseEvaluateTip;
class EvaluateRecordWnd;
class EvaluateExplainWnd;

class EvaluateManager : public BaseManager<EvaluateManager> {
public:
    EvaluateManager();

    int32_t getLikeOrHideTimes(int32_t type) const;
    int32_t getBeLikeOrHideTimes(int32_t type) const;
    // Evaluations of the type still to give today, never below 0.
    int32_t getLeftLikeOrHideTimes(int32_t type) const;
    // The reward row of a like-ranking place: the last row whose range holds it, or -1.
    static int32_t getMyDailyRewardId(int32_t rank);

    void AddChooseEvaluateTip(BaseEvaluateTip* tip);
    void RemoveChooseEvaluateTip(BaseEvaluateTip* tip);
    BaseEvaluateTip* chosenTip() const { return m_chooseTip.get(); }
    void send_like_hate_do_c2s(int64_t roleid, int32_t type);

    void recv_like_hate_init_s2c(const qz_net::like_hate_init_s2c& msg) { m_data.takeAll(msg); }
    void recv_like_hate_reinit_s2c(const qz_net::like_hate_reinit_s2c& msg) { m_data.takeAll(msg); }
    void recv_like_hate_update_s2c(const qz_net::like_hate_update_s2c& msg) { m_data.takeAll(msg); }
    void recv_like_hate_add_times_s2c(const qz_net::like_hate_add_times_s2c& msg);
    void recv_like_hate_add_record_s2c(const qz_net::like_hate_add_record_s2c& msg) { m_data.addRecord(msg.record); }
    void recv_like_hate_be_s2c(const qz_net::like_hate_be_s2c& msg);
    void recv_like_hate_do_success_s2c(const qz_net::like_hate_do_success_s2c& msg);
    void recv_like_hate_query_self_rank_s2c(const qz_net::like_hate_query_self_rank_s2c& msg);

    // The ranking detail's explanation: opens with the player's place in the like ranking once
    // that ranking has come (`likeRanking`, the ranking manager's list of the kind), else nothing.
    void onOpenEvaluateExplainWnd(const std::shared_ptr<const qz_net::rank_infos_s2c>& likeRanking);

    engine::Ref<EvaluateRecordWnd> m_recordwnd;
    engine::Ref<EvaluateExplainWnd> m_explainwnd;

    EvaluateData& data() { return m_data; }
    const EvaluateData& data() const { return m_data; }

private:
    EvaluateData m_data;
    engine::Ref<BaseEvaluateTip> m_chooseTip;
    engine::Connections m_subs;
};

// The thumb button, added by its host to a copy of the thumb layout (children "btn", "numLb",
// "addLb"). It finds its children on first use, so a host may size it before giving it data.
class BaseEvaluateTip : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BaseEvaluateTip"; }

    void setEvaluateData(int64_t roleId, int32_t type, int32_t num, bool needshownum);
    void setCanClick(bool canClick) { m_canClick = canClick; }
    void setIconSize(int32_t width, int32_t height);
    void onClick();
    void onLikeHateDoSuccess(int64_t roleId, int32_t type);

    int64_t roleId() const { return m_roleId; }
    int32_t type() const { return m_type; }
    int32_t num() const { return m_num; }
    // The "+1" copies flown so far (each removes itself after its flight).
    int32_t flights() const { return m_flights; }

protected:
    void _OnDestroy() override;

private:
    void init();
    void draw();

    engine::Ref<engine::ui::UISprite> m_actionSp;
    engine::Ref<engine::ui::UIButton> m_actionBtn;
    engine::Ref<engine::ui::UILabel> m_numLb;
    engine::Ref<engine::ui::UILabel> m_addnumLb;
    bool m_canClick = true;
    bool is_havedata = false;
    bool is_init = false;
    int64_t m_roleId = 0;
    int32_t m_type = EvaluateKind::LIKE;
    int32_t m_num = 0;
    bool m_needshownum = false;
    int32_t m_flights = 0;
};

} // namespace kt
