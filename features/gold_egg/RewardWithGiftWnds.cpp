/*
 * Fills two popups: one shows a reward with its claim button, the other the gifts that come along
 * with it. Both turn the same shared data, a source kind and a reward id, into one content record,
 * so the drawing code needs no knowledge of whether a gold egg target or a score-table box is
 * behind it. Opening stores the data first, then wires the fixed parts and lays out the item
 * cells. A claim is only sent from here; its success comes back as a separate call that redraws
 * the bottom of the first popup.
 */
#include "features/gold_egg/RewardWithGiftWnds.h"

#include "core/log/LoggerHelper.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/RowLookup.h"
#include "tables/gold_egg.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using K = RewardGetDefine::BoxWithGiftRewardType;

// Turns table lists into item and count pairs, in table order. Values past the second in an entry
// are ignored, so {101, 5, 9} becomes (101, 5).
std::vector<std::pair<int32_t, int32_t>> pairs(const Proto::IntegerListList& lists, std::string_view what, int32_t id) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& entry : lists) {
        // The null and size test keeps the two reads below in bounds. A bad entry costs only
        // itself: the loop goes on, and the result is shorter than the table's list.
        if (!entry || entry->size() < 2) {
            LoggerHelper::ErrorF(
                "goldegg_target_reward_proto row {}: a {} reward has no item and count; it is left out", id, what);
            continue;
        }
        out.emplace_back(entry->list[0], entry->list[1]);
    }
    return out;
}

// The same shape from network rewards, whose id and count are named fields, so no entry can be too
// short and none is dropped.
std::vector<std::pair<int32_t, int32_t>> pairs(const std::vector<qz_net::rw>& rws) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& r : rws) {
        out.emplace_back(r.protoid, r.count);
    }
    return out;
}

// The places from `start` `step` apart that reach no farther than `end`: at least one.
int32_t placesUpTo(int32_t start, int32_t step, int32_t end) {
    // Integer division drops a part step: start 30, step 150 and end 400 give 370 / 150 + 1 = 3
    // places, at 30, 180 and 330. Falling back to 1 avoids dividing by a zero step, and keeps the
    // result usable as the divisor when cells are wrapped into lines.
    return step > 0 && end > start ? (end - start) / step + 1 : 1;
}

// Puts one item cell under `parent` at a local position. Without a template object it creates a
// bare one, so the reward still gets a BaseItem.
BaseItem* addCell(GameObject* itemCell, GameObject* parent, const std::pair<int32_t, int32_t>& reward, int32_t x,
                  int32_t y) {
    GameObject* go = itemCell ? engine::Instantiate(itemCell, parent) : GameObject::Create("itemCell", parent);
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    auto* item = go->GetOrAddComponent<BaseItem>();
    item->is_needShowName = false;
    auto vo = std::make_shared<ItemVo>();
    // A failed lookup is logged but the cell stays, so the cells after it keep the positions
    // worked out from their index.
    if (Status s = vo->initDataByProtoId(reward.first, reward.second, 0); !s) {
        LoggerHelper::ErrorF("reward window: item {} cannot be shown: {}", reward.first, s.error().message);
    }
    item->SetData(vo);
    return item;
}

} // namespace

// Builds the content afresh at each call, so the claim state is as current as its source. An early
// return leaves the lists empty, and the windows then draw no cells.
RewardWithGiftContent rewardWithGiftContent(const CommonRewardWithGIftWndData& data) {
    RewardWithGiftContent c;
    if (data.p_fromtype == static_cast<int32_t>(K::FROM_GOLD_EGG)) {
        const GoldEggManager& mgr = Global::use<GoldEggManager>();
        // Both flags are read before the table row, so they hold even when the row is missing and
        // the rewards and condition stay empty.
        c.got = mgr.getRewardIsGet(data.p_rewardId);
        c.canGet = mgr.getRewardIsCanRecved(data.p_rewardId);
        const auto* row = Proto::findRow<Proto::goldegg_target_reward_proto>(int64_t{data.p_rewardId},
                                                                             "the reward window shows nothing");
        if (!row) {
            return c;
        }
        c.self = pairs(row->self_rewards, "own", data.p_rewardId);
        c.gifts = pairs(row->other_rewards, "gift", data.p_rewardId);
        c.giftNum = row->otherreward_num;
        c.condition = UIUtils::lanStr("GOLD_EGG_TARGET_REWARD_CONDITION_STR", {std::to_string(row->target)});
        return c;
    }
    if (data.p_fromtype == static_cast<int32_t>(K::FORM_SCORE_TABLE)) {
        // Score-table state comes through hooks, each call with a fallback: not claimed, no box,
        // not claimable. Without a box the function ends before asking whether it can be claimed.
        c.got = RewardWithGiftHooks::callOr("score-table boxes", &RewardWithGiftServices::getScoreTableBoxIsGet, false,
                                            data.p_rewardId);
        const auto box = RewardWithGiftHooks::callOr("score-table boxes", &RewardWithGiftServices::getScoreTableBox,
                                                     std::optional<ScoreTableGiftBox>{}, data.p_rewardId);
        if (!box) {
            return c;
        }
        c.canGet = RewardWithGiftHooks::callOr(
            "score-table boxes", &RewardWithGiftServices::getScoreTableBoxIsCanRecved, false, data.p_rewardId);
        c.self = pairs(box->p_normal_rewards);
        c.gifts = pairs(box->p_gift_rewards);
        c.giftNum = box->p_gift_count;
        c.condition =
            UIUtils::lanStr("SCORE_TABLE_BOX_TIMES_REWARD_CONDITION_STR", {std::to_string(box->p_turn_times)});
        return c;
    }
    LoggerHelper::ErrorF("reward window: kind {} is no reward source; nothing is shown", data.p_fromtype);
    return c;
}

// Few rewards start further right so that the line looks centred; gifts take up room, so three or
// four then start further left. Three without gifts start at 100 with step 156: 100, 256, 412.
int32_t CommonRewardWithGIftWnd::getItemCellStartX(int32_t num, bool hasGifts) {
    switch (num) {
    case 1:
        return 250;
    case 2:
        return 150;
    case 3:
        return hasGifts ? 30 : 100;
    case 4:
        return hasGifts ? 0 : 40;
    default:
        return 0;
    }
}

// Start, step and line end must all be taken for the same count and gift flag, otherwise the
// wrapping no longer fits the positions.
int32_t CommonRewardWithGIftWnd::getItemCellsPerLine(int32_t num, bool hasGifts) {
    return placesUpTo(getItemCellStartX(num, hasGifts), getItemCellWidth(num, hasGifts),
                      hasGifts ? LINE_END_WITH_GIFTS : LINE_END);
}

int32_t CommonRewardWithGIftWnd::getItemCellWidth(int32_t num, bool hasGifts) {
    switch (num) {
    case 1:
        return hasGifts ? 118 : 140;
    case 2:
        return hasGifts ? 200 : 210;
    case 3:
        return hasGifts ? 150 : 156;
    default:
        return hasGifts ? 118 : 140;
    }
}

// Null data is logged and leaves the window as it was, with nothing wired or drawn. The members
// are set before dataCame because initWnd dereferences the data unchecked.
void RewardWithGiftWndBase::setData(CommonRewardWithGIftWndDataPtr data, GameObject* itemcellgo) {
    if (!data) {
        LoggerHelper::ErrorF("{}: opened without its reward; nothing is shown", typeName());
        return;
    }
    m_data = std::move(data);
    m_itemcellGo = itemcellgo;
    dataCame([this] { _init(); });
}

// Wires the buttons and sets the texts that are the same for every reward; whatever depends on the
// reward is left to initWnd and updateBottom.
void CommonRewardWithGIftWnd::_init() {
    GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "content/btnClose"), W::COMMON_REWARD_WITH_GIFT_WND_NAME, CloseSound::Back);
    if (GameObject* btn = widget::childAt(go, "content/getBtn")) {
        widget::onClick(btn, this, [](CommonRewardWithGIftWnd& s) { s.onClickGetReward(); });
    }
    if (GameObject* btn = widget::childAt(go, "content/otherreward/otherBtn")) {
        widget::onClick(btn, this, [](CommonRewardWithGIftWnd& s) { s.onClickOtherReward(); });
    }
    widget::setText(widget::labelAt(go, "content/titleLb"), UIUtils::lanStr("Common_TITLE_Reward_Str"));
    widget::setText(widget::labelAt(go, "content/tipsLb"), UIUtils::lanStr("GOLD_EGG_TARGET_REWARD_SEND_GIFT_TIP_STR"));
    widget::setText(widget::labelAt(go, "content/getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
}

// Expects one run per window, since it adds cells without removing earlier ones.
void CommonRewardWithGIftWnd::initWnd() {
    GameObject* go = gameObject();
    const RewardWithGiftContent c = rewardWithGiftContent(*m_data);
    const auto n = static_cast<int32_t>(c.self.size());
    const bool hasGifts = !c.gifts.empty();
    const int32_t start = getItemCellStartX(n, hasGifts);
    const int32_t step = getItemCellWidth(n, hasGifts);
    const int32_t perLine = getItemCellsPerLine(n, hasGifts);
    if (GameObject* pos = widget::childAt(go, "content/itempos")) {
        for (int32_t i = 0; i < n; ++i) {
            // The remainder picks the column and the quotient the line. With four per line and
            // step 118 from 0, index 5 lands at x = 118, one line step down.
            m_cells.emplace_back(addCell(m_itemcellGo.get(), pos, c.self[static_cast<size_t>(i)],
                                         start + (i % perLine) * step, -(i / perLine) * REWARD_LINE_STEP));
        }
    }
    widget::show(widget::childAt(go, "content/otherreward"), hasGifts);
    widget::show(widget::childAt(go, "content/tipsLb"), hasGifts);
    if (hasGifts) {
        widget::setText(widget::labelAt(go, "content/otherreward/countLb"), std::to_string(c.giftNum));
    }
    updateBottom();
}

// Shows either the claim button or the state label, never both. Claimed is tested first, so it
// wins if both flags are set; otherwise an unclaimable reward shows its condition text.
void CommonRewardWithGIftWnd::updateBottom() {
    GameObject* go = gameObject();
    const RewardWithGiftContent c = rewardWithGiftContent(*m_data);
    auto* state = widget::labelAt(go, "content/stateLb");
    if (c.got) {
        widget::show(widget::childAt(go, "content/getBtn"), false);
        widget::show(state, true);
        widget::setText(state, UIUtils::lanStr("FRIEND_LANGUAGE_REWARD_HAD_GET_STR"));
    } else if (c.canGet) {
        widget::show(widget::childAt(go, "content/getBtn"), true);
        widget::show(state, false);
    } else {
        widget::show(widget::childAt(go, "content/getBtn"), false);
        widget::show(state, true);
        widget::setText(state, c.condition);
    }
}

void CommonRewardWithGIftWnd::onGetRewardSuccess(int32_t rewardId, int32_t fromtype) {
    // Id and kind must both match, since two sources can use the same id. The template test comes
    // first because the redraw works on the layout's children.
    if (templateHasCome() && m_data && m_data->p_rewardId == rewardId && m_data->p_fromtype == fromtype) {
        updateBottom();
    }
}

// Only sends the request, by the route of the reward's source; the button stays until
// onGetRewardSuccess arrives. Any other kind sends nothing.
void CommonRewardWithGIftWnd::onClickGetReward() {
    if (!m_data) {
        return;
    }
    if (m_data->p_fromtype == static_cast<int32_t>(K::FROM_GOLD_EGG)) {
        Global::use<GoldEggManager>().send_egg_recv_acc_rewards_c2s(m_data->p_rewardId);
    } else if (m_data->p_fromtype == static_cast<int32_t>(K::FORM_SCORE_TABLE)) {
        RewardWithGiftHooks::call("score-table boxes", &RewardWithGiftServices::send_score_table_recv_times_box_c2s,
                                  m_data->p_rewardId);
    }
}

void CommonRewardWithGIftWnd::onClickOtherReward() {
    if (m_data) {
        // Hands over the same shared pointer as the first argument, which is where the gift
        // window's opened callback looks for it.
        Global::use<PopWindowManager>().open(W::COMMON_GIFT_WND_NAME_WND_NAME, Args{m_data});
    }
}

// Positions here lie around a centre of 0: two gifts sit at -150 and 150, three at -200, 0 and
// 200, four at -220, -74, 72 and 218.
int32_t CommonGiftRewardWnd::getItemCellStartX(int32_t num) {
    switch (num) {
    case 1:
        return 0;
    case 2:
        return -150;
    case 3:
        return -200;
    default:
        return -220;
    }
}

int32_t CommonGiftRewardWnd::getItemCellsPerLine(int32_t num) {
    return placesUpTo(getItemCellStartX(num), getItemCellWidth(num), LINE_END);
}

int32_t CommonGiftRewardWnd::getItemCellWidth(int32_t num) {
    switch (num) {
    case 2:
        return 300;
    case 3:
        return 200;
    default:
        return 146;
    }
}

void CommonGiftRewardWnd::_init() {
    GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "content/btnClose"), W::COMMON_GIFT_WND_NAME_WND_NAME, CloseSound::Back);
    widget::setText(widget::labelAt(go, "content/titleLb"), UIUtils::lanStr("GOLD_EGG_OTHER_REWARD_TITLE_STR"));
    widget::setText(widget::labelAt(go, "content/tipsLb"),
                    UIUtils::lanStr("GOLD_EGG_TARGET_REWARD_OTHER_GIFT_TIP_STR"));
}

// Uses only the gift list of the content; claim state plays no part in this window.
void CommonGiftRewardWnd::initWnd() {
    const RewardWithGiftContent c = rewardWithGiftContent(*m_data);
    const auto g = static_cast<int32_t>(c.gifts.size());
    const int32_t start = getItemCellStartX(g);
    const int32_t step = getItemCellWidth(g);
    const int32_t perLine = getItemCellsPerLine(g);
    if (GameObject* pos = widget::childAt(gameObject(), "content/itempos")) {
        for (int32_t i = 0; i < g; ++i) {
            m_cells.emplace_back(addCell(m_itemcellGo.get(), pos, c.gifts[static_cast<size_t>(i)],
                                         start + (i % perLine) * step, -(i / perLine) * REWARD_LINE_STEP));
        }
    }
}

void registerRewardWithGiftWindows() {
    using Layouts = std::vector<GameObject*>;
    using M = GoldEggManager;
    LayoutWindowCalls<CommonRewardWithGIftWnd> target;
    target.opened = [](CommonRewardWithGIftWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::COMMON_REWARD_WITH_GIFT_WND_NAME));
        // The type test guards the any_cast, which throws on a mismatch. A missing or wrong
        // argument becomes null, which setData logs and refuses. The second loaded object is the
        // item cell template, and null when it did not come.
        w.setData(argIs<CommonRewardWithGIftWndDataPtr>(list, 0)
                      ? std::any_cast<CommonRewardWithGIftWndDataPtr>(list[0])
                      : nullptr,
                  objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CommonRewardWithGIftWnd>(W::COMMON_REWARD_WITH_GIFT_WND_NAME, WindowLayer::Wnd,
                                            &M::m_targetrewardwnd, std::move(target));
    LayoutWindowCalls<CommonGiftRewardWnd> gifts;
    gifts.opened = [](CommonGiftRewardWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::COMMON_GIFT_WND_NAME_WND_NAME));
        w.setData(argIs<CommonRewardWithGIftWndDataPtr>(list, 0)
                      ? std::any_cast<CommonRewardWithGIftWndDataPtr>(list[0])
                      : nullptr,
                  objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CommonGiftRewardWnd>(W::COMMON_GIFT_WND_NAME_WND_NAME, WindowLayer::Wnd, &M::m_targetotherrewardwnd,
                                        std::move(gifts));
}

} // namespace kt
