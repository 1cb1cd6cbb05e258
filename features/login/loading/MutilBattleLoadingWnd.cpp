/*
 * Fills a fixed row of slots with players and their progress. _Awake finds and hides the slots,
 * setData brings the players, and whichever comes second lets build do its work. Afterwards one
 * setPercent takes a value per player, while the other derives staggered values from a single one;
 * both end in showSlotPercent.
 */
#include "features/login/loading/MutilBattleLoadingWnd.h"

#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "protocol/item_use_training.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

void MutilBattleLoadingWnd::_Awake() {
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        // Index 0 is the node "Icon1" and index 2 is "Icon3"; a slot whose node is missing is
        // skipped by build.
        engine::GameObject* node = gameObject()->findChild("Icon" + std::to_string(i + 1));
        m_loadings[i] = node;
        m_bars[i] = UIUtils::componentAt<engine::ui::UIProgressBar>(node, "par/parSp");
        m_barTfs[i] = UIUtils::componentAt<engine::ui::UILabel>(node, "par/parTf");
        if (node) {
            node->SetActive(false);
        }
    }
    isInitWnd = true;
    build();
}

void MutilBattleLoadingWnd::setData(std::vector<LoaderInfo> infos) {
    m_loaderInfo = std::move(infos);
    isInitData = true;
    build();
}

void MutilBattleLoadingWnd::build() {
    if (!isInitWnd || !isInitData) {
        return;
    }
    // Players beyond the third get no slot: with five, n is 3.
    const size_t n = std::min(m_loaderInfo.size(), SLOT_COUNT);
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* node = m_loadings[i].get();
        if (!node) {
            continue;
        }
        const LoaderInfo& info = m_loaderInfo[i];
        node->SetActive(true);
        RoleUtil::setRoleIconSp(node->GetComponent<engine::ui::UISprite>(), info.iconid);
        RoleUtil::setRoleIconFrameSp(UIUtils::componentAt<engine::ui::UISprite>(node, "iconBg"), info.frameid);
        if (auto* lb = UIUtils::componentAt<engine::ui::UILabel>(node, "LevelLabel")) {
            lb->setText(std::to_string(info.level));
        }
        if (auto* lb = UIUtils::componentAt<engine::ui::UILabel>(node, "NameLabel")) {
            lb->setPlayerText(info.name);
            RoleUtil::setRoleNameByTitle(lb, info.title);
        }
        if (auto* lb = UIUtils::componentAt<engine::ui::UILabel>(node, "fightLb")) {
            lb->setText(std::to_string(info.fight));
        }
        // Progress starts at 0, and a later setData also puts it back to 0 until the next
        // setPercent.
        showSlotPercent(i, 0);
    }
}

// 45 gives a bar value of 0.45 and the text "45%"; 255 is cut to 100.
void MutilBattleLoadingWnd::showSlotPercent(size_t i, int32_t percent) {
    // A server's value outside 0-100 would overfill the bar and read as "255%".
    percent = std::clamp(percent, 0, 100);
    if (m_bars[i]) {
        m_bars[i]->setValue(static_cast<float>(percent) / 100.0f);
    }
    if (m_barTfs[i]) {
        m_barTfs[i]->setText(std::to_string(percent) + "%");
    }
}

void MutilBattleLoadingWnd::setPercent(const std::vector<qz_net::u_p>& percents) {
    // Entry i goes to slot i, and a list shorter than the row leaves the remaining slots
    // unchanged.
    const size_t n = std::min(percents.size(), SLOT_COUNT);
    for (size_t i = 0; i < n; ++i) {
        showSlotPercent(i, percents[i].percent);
    }
}

void MutilBattleLoadingWnd::setPercent(int32_t percent) {
    // Zero means not drawn yet. The step is drawn once and kept, so the gaps between slots do not
    // jump from call to call.
    if (m_randomDec == 0) {
        m_randomDec = engine::Random::Range(1, 5);
    }
    int32_t p = percent;
    const size_t n = std::min(m_loaderInfo.size(), SLOT_COUNT);
    for (size_t i = 0; i < n; ++i) {
        // p carries over from slot to slot, so the gaps grow: 50 with a step of 3 gives 50, 47 and
        // 41. Low values stop at 0: 5 gives 5, 2 and 0.
        p = std::max(p - static_cast<int32_t>(i) * m_randomDec, 0);
        showSlotPercent(i, p);
    }
}

} // namespace kt
