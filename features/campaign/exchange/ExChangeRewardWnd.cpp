#include "features/campaign/exchange/ExChangeRewardWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ModelDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/exchange_explain.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/grid/BaseResCell.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

using namespace team_ui;

namespace {
constexpr std::string_view SLOT_PATHS[] = {"reward/expSlot", "reward/moneySlot", "reward/firstSlot"};

const Proto::wild_outpost_protoItem* collegeOutpostRow(int32_t collegeId) {
    const auto* college = Proto::findRow<Proto::exchange_proto>(collegeId, "its reward window shows no outpost");
    return college ? Proto::findRowF<Proto::wild_outpost_proto>(
                         college->outpostid, "the reward window of college {} shows no outpost", collegeId)
                   : nullptr;
}
} // namespace

void ExChangeRewardWnd::_Awake() {
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    if (engine::GameObject* slot = widget::childAt(root, "TopRight/BuyTitle");
        slot && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        engine::GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), slot);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    if (engine::GameObject* phy = widget::childAt(root, "costnode/physp")) {
        if (BaseResTipsBase* tip = addResTips(*phy)) {
            tip->setProtoId(ResourceTypeDefine::PHYSICAL, ITEM_TIP_OFFSET_Y, true);
        }
    }
    m_toprewards.clear();
    for (std::string_view path : SLOT_PATHS) {
        engine::GameObject* slot = widget::childAt(root, path);
        widget::show(slot, false);
        m_toprewards.emplace_back(slot);
    }
    if (engine::GameObject* view = widget::childAt(root, "modelView")) {
        m_model = view->GetOrAddComponent<RotateModel>();
        m_model->p_needaction = false;
    }
    templateCame();
}

void ExChangeRewardWnd::setCollegeId(int32_t id) {
    m_collegeId = id;
    const auto* college = Proto::findRow<Proto::exchange_proto>(id, Proto::mayLack);
    m_levelId = college ? college->outpostid : 0;
    dataCame();
}

void ExChangeRewardWnd::initWnd() {
    engine::GameObject* root = gameObject();
    if (!m_bound) {
        m_bound = true;
        using W = ExChangeRewardWnd;
        widget::onClick(widget::childAt(root, "challengeBtn"), this, [](W& w) { w.onChallenge(); });
        widget::onClick(widget::childAt(root, "strategyBtn"), this, [](W& w) { w.onCheckStrate(); });
        widget::onClick(widget::childAt(root, "costnode/addBtn"), this, [](W& w) { w.onBuyChallenge(); });
        widget::onRelease(widget::childAt(gameObject(), "closeBtn"), this,
                          [](ExChangeRewardWnd& w) { w.onCloseWnd(); });
    }
    const auto* outpost = collegeOutpostRow(m_collegeId);
    const auto* college = Proto::findRow<Proto::exchange_proto>(m_collegeId, Proto::mayLack);
    if (!outpost || !college) {
        return;
    }
    if (m_model) {
        m_model->setData(outpost->model_id, nullptr, 0, nullptr,
                         static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL));
    }
    write(widget::childAt(root, "nameLb"), std::string(outpost->name));
    write(widget::childAt(root, "desLb"), std::string(outpost->des));
    write(widget::childAt(root, "fightLb"), std::to_string(outpost->battlelevel));
    updateRecord();
    write(widget::childAt(root, "costnode/costLb"), std::to_string(outpost->cost));
    write(widget::childAt(root, "tipLb"), std::string(college->finishdes));
    widget::show(widget::childAt(root, "finishSp"), Global::use<ExChangeManager>().getFinished(m_collegeId));
    initReward();
}

void ExChangeRewardWnd::initReward() {
    m_topRewardId.clear();
    for (const auto& slot : m_toprewards) {
        widget::show(slot.get(), false);
    }
    const std::vector<FieldResReward> lines = NewExChangeWnd::getResReward(m_collegeId, m_levelId);
    for (size_t i = 0; i < lines.size(); ++i) {
        m_topRewardId.push_back(lines[i].restype);
        engine::GameObject* slot = i < m_toprewards.size() ? m_toprewards[i].get() : nullptr;
        if (!slot) {
            continue;
        }
        slot->SetActive(true);
        widget::setSprite(widget::spriteAt(slot, "iconSp"), ResourceTypeDefine::getRespath(lines[i].restype));
        std::string text = std::to_string(lines[i].resvalue);
        if (lines[i].first) {
            text += UIUtils::lanStr("FIELD_REWARD_FIRST_DROP_STR");
        }
        write(widget::childAt(slot, "numLb"), "[" + std::string(SLOT_TEXT_COLOR) + "]" + text + "[-]");
    }
}

void ExChangeRewardWnd::updateRecord() {
    write(widget::childAt(gameObject(), "costnode/leftLb"),
          std::to_string(Global::use<ExChangeManager>().getLeftCount(m_collegeId)));
}

void ExChangeRewardWnd::onChallenge() {
    const auto* outpost = collegeOutpostRow(m_collegeId);
    if (!outpost) {
        return;
    }
    if (Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL) < outpost->cost) {
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, false);
        return;
    }
    if (Global::use<ExChangeManager>().getLeftCount(m_collegeId) > 0) {
        Global::use<ExChangeManager>().send_exchange_challenge_c2s(m_collegeId);
        return;
    }
    openBuyWnd(OutPostDefine::OutPostBuyLeftType::BEAUTO);
}

void ExChangeRewardWnd::onBuyChallenge() {
    openBuyWnd(OutPostDefine::OutPostBuyLeftType::AUTO);
}

void ExChangeRewardWnd::openBuyWnd(OutPostDefine::OutPostBuyLeftType mode) {
    OutPostManager::openBuyTimesWnd(*this, Global::use<ExChangeManager>().getDataBuyTimesByLevelId(m_collegeId), mode,
                                    OutPostDefine::BUY_TIMES_TYPE::EXCHANGE, &ExChangeRewardWnd::callbackBuyTimes);
}

void ExChangeRewardWnd::callbackBuyTimes(int32_t times) {
    Global::use<ExChangeManager>().send_exchange_buy_times_c2s(m_collegeId, times);
}

void ExChangeRewardWnd::onCheckStrate() {
    Global::use<ExChangeManager>().send_exchange_hint_list_c2s(m_collegeId);
}

void ExChangeRewardWnd::onCloseWnd() {
    closeWindow(WndNameDefine::EXCHANGE_REWARD_WND);
}

} // namespace kt
