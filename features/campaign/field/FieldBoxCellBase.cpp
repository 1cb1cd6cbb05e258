/*
 * Keeps one box cell in step with its table row and the claim state held by the outpost manager.
 * SetData wires the tap on first use, stores the id, writes the threshold and then hands over to
 * onUpdateState. That method looks everything up again from m_boxId, so it can also be called
 * alone when only the state has changed.
 */
#include "features/campaign/field/FieldBoxCellBase.h"

#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "tables/wild_map.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

using campaign::detail::boxRow;
using campaign::detail::outposts;

// The threshold's colour: red below the box's progress, green at or above it.
engine::Color thresholdColor(int32_t progress, int32_t process) {
    return progress < process ? engine::Color{255.0f / 255.0f, 49.0f / 255.0f, 49.0f / 255.0f, 1.0f}
                              : engine::Color{53.0f / 255.0f, 253.0f / 255.0f, 7.0f / 255.0f, 1.0f};
}

} // namespace

// The tap handler reads m_boxId when the tap comes, not when it is wired, so a cell given another
// box later needs no second handler.
void FieldBoxCellBase::init() {
    is_init = true;
    if (engine::GameObject* box = widget::childAt(gameObject(), "boxSp")) {
        widget::onRowClick(box, this, [](FieldBoxCellBase& s) {
            Global::use<PopWindowManager>().open(WndNameDefine::BOX_REWARD_WND, Args{s.m_boxId});
        });
    }
}

void FieldBoxCellBase::SetData(int32_t boxId) {
    if (!is_init) {
        init();
    }
    m_boxId = boxId;
    is_havedata = true;
    // An id without a table row ends here: the label and picture stay as they were, while m_boxId
    // already holds the new id.
    const auto* row = boxRow(boxId);
    if (!row) {
        return;
    }
    auto* lb = widget::labelAt(gameObject(), "numLb");
    widget::setText(lb, thresholdText(row->process));
    if (lb) {
        // Without an outpost manager progress counts as 0, so a threshold above 0 reads red.
        const int32_t progress = outposts() ? outposts()->getFieldProgress(row->sceneid) : 0;
        lb->setColor(thresholdColor(progress, row->process));
    }
    onUpdateState();
}

void FieldBoxCellBase::onUpdateState() {
    const auto* row = boxRow(m_boxId);
    OutPostManager* m = outposts();
    if (!row || !m) {
        return;
    }
    const bool claimed = m->getBoxIsHadGet(m_boxId);
    const bool claimable = !claimed && m->getBoxIsCanGet(m_boxId);
    // A box neither claimed nor claimable is closed; a claimed one takes hadgetpath unless the
    // subclass keeps the open picture.
    const auto& picture = !claimed && !claimable                  ? row->closepath
                          : claimed && !claimedShowsOpenPicture() ? row->hadgetpath
                                                                  : row->openpath;
    engine::GameObject* box = widget::childAt(gameObject(), "boxSp");
    auto* sp = widget::spriteAt(gameObject(), "boxSp");
    UIUtils::changeSpriteToNowFix(sp, picture.str());
    if (sp) {
        // A claimed box is drawn black.
        sp->setColor(claimed ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    m_glow.set(claimable, WndNameDefine::FIELD_PROGRESS_WND, box ? box : gameObject(),
               sp ? static_cast<float>(sp->height()) / 2.0f : 0.0f);
}

void FieldBoxCellBase::_OnDestroy() {
    m_glow.hide();
    QVBaseCell::_OnDestroy();
}

} // namespace kt
