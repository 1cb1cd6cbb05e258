/*
 * Shows the rewards of the 3-day charge box and lets the player claim them. Opening the window
 * passes the item cell template and the activity type to SetItemGo, which stores both and hands
 * init over as the set-up step; fill then draws the item cells and picks one of three end states.
 * The activity type decides twice between the mount and the hero variant: which table row the
 * rewards come from and which claim message is sent. The claim button shows only while the box is
 * reached and not yet taken.
 */
#include "features/activity_panels/AccChargeBoxWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "engine/Instantiate.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_panels/PanelRules.h"
#include "features/activity_panels/PanelSupport.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace {

using activity_panels::ACC_CHARGE_HORSE;
// The previewed box is the one of three charged days.
constexpr int32_t PREVIEW_BOX_DAYS = static_cast<int32_t>(ActivityDefine::ActivityAccChargeType::THREE);

// The one place that holds the open window. The registration gets its address, so it has to be
// static and outlive every opening.
engine::Ref<AccChargeBoxPreviewWnd>& previewSlot() {
    static engine::Ref<AccChargeBoxPreviewWnd> wnd;
    return wnd;
}

// The 3-day rewards of the type's table, as [proto id, count] pairs; none (logged) without its row.
std::vector<std::pair<int32_t, int32_t>> boxRewards(int32_t type) {
    // Points into the table row and copies nothing; it stays null when the row is not found, and
    // both variants then end in the same empty result.
    const Proto::IntegerListList* list = nullptr;
    if (type == ACC_CHARGE_HORSE) {
        if (const auto* row = Proto::fixed_rows::HORSE_RECHARGE_FIRST_TIER.findF(
                "AccChargeBoxWnd: the box of activity {} shows empty", type)) {
            list = &row->three_rewards;
        }
    } else if (const auto* row = Proto::fixed_rows::RECHARGE_FIRST_TIER.findF(
                   "AccChargeBoxWnd: the box of activity {} shows empty", type)) {
        list = &row->three_rewards;
    }
    std::vector<std::pair<int32_t, int32_t>> out;
    if (!list) {
        return out;
    }
    for (const auto& pair : *list) {
        // An entry needs at least an id and a count; further numbers are ignored. A bad entry is
        // logged and skipped, so the rest still show.
        if (pair && pair->size() >= 2) {
            out.emplace_back(pair->list[0], pair->list[1]);
        } else {
            LoggerHelper::ErrorF("AccChargeBoxWnd: a 3-day reward of activity {} is not an [id, count] pair", type);
        }
    }
    return out;
}

} // namespace

// Both values are stored before dataCame, because the drawing depends on them. The template may be
// null.
void AccChargeBoxPreviewWnd::SetItemGo(engine::GameObject* itemcellGo, int32_t activitytype) {
    m_itencellGo = itemcellGo;
    m_activity_type = activitytype;
    dataCame([this] { init(); });
}

void AccChargeBoxPreviewWnd::drawWhenReady() {
    fill();
}

void AccChargeBoxPreviewWnd::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("Common_Reward_Str"));
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    if (engine::GameObject* get = widget::childAt(go, "getBtn")) {
        // The type is read when the button is clicked, not when the handler is set.
        widget::onClick(get, this, [](AccChargeBoxPreviewWnd& w) {
            if (w.m_activity_type == ACC_CHARGE_HORSE) {
                Global::use<ActivityManager>().send_acc_charge_horse_3_day_rewards_c2s();
            } else {
                Global::use<ActivityManager>().send_acc_charge_3_day_rewards_c2s();
            }
        });
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
}

void AccChargeBoxPreviewWnd::fill() {
    engine::GameObject* go = gameObject();
    engine::GameObject* area = widget::childAt(go, "itemwg");
    const auto rewards = boxRewards(m_activity_type);
    // Without the item area no cells are made, but the button and the status below are still set.
    for (size_t i = 0; i < rewards.size() && area; ++i) {
        // Without a template the cell starts as a bare object, and BaseItem is added to it further
        // down.
        engine::GameObject* cell =
            m_itencellGo ? engine::Instantiate(m_itencellGo.get(), area) : engine::GameObject::Create("itemCell", area);
        cell->SetActive(true);
        cell->transform()->setLocalScale(engine::Vector3::one());
        // The x depends on the number of rewards as well as the index, so skipped entries leave no
        // gap in the row.
        cell->transform()->setLocalPosition(
            {static_cast<float>(activity_panels::accChargeRewardX(rewards.size(), i)), 0.f, 0.f});
        auto item = std::make_shared<ItemVo>();
        // A failure is only logged; the cell still gets the item, so the other rewards keep their
        // places.
        if (Status st = item->initDataByProtoId(rewards[i].first, rewards[i].second, 0); !st) {
            LoggerHelper::ErrorF("AccChargeBoxWnd: reward {} cannot be shown: {}", rewards[i].first,
                                 st.error().message);
        }
        cell->GetOrAddComponent<BaseItem>()->SetData(item);
    }
    engine::GameObject* get = widget::childAt(go, "getBtn");
    auto* status = widget::labelAt(go, "statusLb");
    // Taken is asked first: a taken box has usually reached its days too, and the next branch
    // would offer the button again.
    if (activity_panels::accChargeBoxTaken(m_activity_type, PREVIEW_BOX_DAYS)) {
        widget::show(get, false);
        widget::show(status, true);
        widget::setText(status, UIUtils::lanStr("FIELD_BOX_HAD_GET_STR"));
    } else if (activity_panels::accChargeDays(m_activity_type) >= PREVIEW_BOX_DAYS) {
        widget::show(get, true);
        widget::show(status, false);
    } else {
        widget::show(get, false);
        widget::show(status, true);
        widget::setText(status,
                        UIUtils::lanStr("ACTIVITY_ACCCHARGE_CONDITION_STR", {std::to_string(PREVIEW_BOX_DAYS)}));
    }
}

// The item cell template is expected as the second loaded object, and the activity type as the
// first argument. If they are missing, the window gets null and 0, and any type other than
// ACC_CHARGE_HORSE is treated as the hero variant.
void installAccChargeBoxWnd() {
    LayoutWindowCalls<AccChargeBoxPreviewWnd> calls;
    calls.opened = [](AccChargeBoxPreviewWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        wnd.SetItemGo(objs.size() > 1 ? objs[1] : nullptr, argAt<int32_t>(list, 0, 0));
    };
    registerWindow<AccChargeBoxPreviewWnd, AccChargeBoxPreviewWnd>(
        Global::use<PopWindowManager>(), AccChargeBoxPreviewWnd::NAME, WindowLayer::Wnd, [] { return &previewSlot(); },
        std::move(calls));
}

} // namespace kt
