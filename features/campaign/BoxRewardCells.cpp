/*
 * Fills reward cells and times their reveal. Setting data stores the values and hands a building
 * step to dataCame, while drawWhenReady puts the stored values into the item or hero copy. A
 * revealing cell then hides that copy, and Update counts frame time until endShow brings it back
 * and raises the flag that tells a window the show is over. The titled cell shares this timing but
 * builds no hero. A separate function turns a window's loose arguments into the values these cells
 * take.
 */
#include "features/campaign/BoxRewardCells.h"

#include <algorithm>

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/EffectDefine.h"
#include "defs/SoundDefine.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIGrid.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/wild_map.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

namespace {

using engine::GameObject;

// Gives null when the template or the parent is missing, so callers have to check. The copy is
// switched on even if the template is hidden, and a component the template already carries is
// reused, not added twice.
template <class Cell> Cell* cellFrom(GameObject* tmpl, GameObject* parent) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, parent);
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3::zero());
    go->transform()->setLocalScale(engine::Vector3::one());
    return go->GetOrAddComponent<Cell>();
}

// An unknown item gives null after logging; callers then skip SetData and the cell gets no new
// content.
ItemVoPtr tableItem(int32_t protoid, int32_t count) {
    auto vo = std::make_shared<ItemVo>();
    if (!vo->initDataByProtoId(protoid, count, 0)) {
        LoggerHelper::ErrorF("reward cell: item {} is not in the tables; the cell stays empty", protoid);
        return nullptr;
    }
    return vo;
}

} // namespace

// Box preview reward.

void BoxRewardCell::setdata(GameObject* itemcellgo, int32_t protoid, int32_t count, bool showname) {
    m_itemcellgo = itemcellgo;
    m_protoid = protoid;
    m_count = count;
    m_showname = showname;
    dataCame([&] { m_itemcell = cellFrom<BaseItem>(itemcellgo, widget::childAt(gameObject(), "itempos")); });
}

void BoxRewardCell::drawWhenReady() {
    // With no item copy nothing is drawn. The flags are set even when the item proves unknown.
    if (BaseItem* item = m_itemcell.get()) {
        item->is_needShowName = m_showname;
        item->is_needShowCount = true;
        if (auto vo = tableItem(m_protoid, m_count)) {
            item->SetData(vo);
        }
    }
}

std::vector<BoxRewardCell*> addBoxRewardCells(GameObject* row, GameObject* cellTemplate, GameObject* itemCell,
                                              int32_t boxId, bool showName) {
    std::vector<BoxRewardCell*> cells;
    // When both are missing, the log names the row.
    if (!row || !cellTemplate) {
        LoggerHelper::ErrorF("box {}: the window has no reward {}; its rewards are not shown", boxId,
                             row ? "cell template" : "row");
        return cells;
    }
    // The table is walked in full and rows of other boxes are skipped. The item layout is not
    // checked here: without it a cell is still made and counted, but has no item to fill.
    Proto::wild_box_rewards_proto::Instance().ListItem([&](const Proto::wild_box_rewards_protoItem& r) {
        if (r.boxId != boxId || r.rewardId == 0 || r.rewardtype == 0) {
            return;
        }
        GameObject* go = engine::Instantiate(cellTemplate, row);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        auto* cell = go->AddComponent<BoxRewardCell>();
        cell->setdata(itemCell, r.rewardId, r.rewardcount, showName);
        cells.push_back(cell);
    });
    return cells;
}

void standRewardRow(GameObject* row, size_t cells, const std::array<float, 3>& xs) {
    if (!row) {
        return;
    }
    if (auto* grid = row->GetComponent<engine::ui::UIGrid>()) {
        grid->reposition();
    }
    // The count starts at one and the array at zero, so two cells take xs[1]. Zero cells, or four
    // and more, leave the row where it is; y and z are kept in either case.
    if (cells >= 1 && cells <= xs.size()) {
        engine::Vector3 p = row->transform()->localPosition();
        p.x = xs[cells - 1];
        row->transform()->setLocalPosition(p);
    }
}

// Revealed reward.

void BoxSuccessCell::init() {
    GameObject* root = gameObject();
    if (BaseItem* item = cellFrom<BaseItem>(p_itemcellGo.get(), widget::childAt(root, "itempos"))) {
        // The copy starts hidden so that nothing appears before its reveal.
        item->gameObject()->SetActive(false);
        m_itemcell = item;
    }
    // The titled cell clears this flag in its constructor, so it gets no hero and its rare mark is
    // not touched.
    if (m_withHero) {
        if (NewBarRoleCell* hero = cellFrom<NewBarRoleCell>(p_roleCellGo.get(), widget::childAt(root, "heropos"))) {
            hero->p_isshowLevel = true;
            hero->gameObject()->SetActive(false);
            m_rolecell = hero;
        }
        widget::show(widget::childAt(root, "rareSp"), false);
    }
    m_isShowEnd = false;
}

void BoxSuccessCell::SetData(const GridData& data) {
    if (auto vo = data.as<BoxSucCellVo>()) {
        // The row is kept only once its type fits, so after wrong data GetData still returns the
        // row that is being shown.
        m_row = data;
        SetData(*vo);
        return;
    }
    LoggerHelper::Error("BoxSuccessCell: data that is not a reward; the cell is left as it was");
}

void BoxSuccessCell::SetData(const BoxSucCellVo& vo) {
    // Checked before m_data is overwritten: an empty value leaves the earlier reward in place, and
    // drawWhenReady can count on a hero's record whenever there is no item.
    if (!vo.p_rw && !vo.p_bd) {
        return;
    }
    m_data = vo;
    dataCame([this] { init(); });
}

void BoxSuccessCell::drawWhenReady() {
    const BoxSucCellVo& vo = m_data;
    GameObject* root = gameObject();
    // An item wins if both are set. The positions are switched, not just the copies, because
    // endShow turns both copies on and relies on the unused position staying hidden.
    if (vo.p_rw) {
        widget::show(widget::childAt(root, "heropos"), false);
        widget::show(widget::childAt(root, "itempos"), true);
        showItem(vo.p_rw->protoid, vo.p_rw->count);
    } else {
        widget::show(widget::childAt(root, "itempos"), false);
        widget::show(widget::childAt(root, "heropos"), true);
        if (NewBarRoleCell* hero = m_rolecell.get()) {
            hero->gameObject()->SetActive(true);
            hero->SetData(vo.p_bd);
            hero->setCount(vo.p_bd->getValueInt32(AttrKeyDefine::ATTR_COUNT));
        }
    }
    // Has to come last, since filling the copies also switches them on and the start of the show
    // hides them again.
    startShow();
}

void BoxSuccessCell::showItem(int32_t protoid, int32_t count) {
    m_protoid = protoid;
    m_count = count;
    if (BaseItem* item = m_itemcell.get()) {
        item->gameObject()->SetActive(true);
        if (auto vo = tableItem(protoid, count)) {
            item->SetData(vo);
        }
    }
}

void BoxSuccessCell::startShow() {
    // Each show runs from its own start, so new data reveals itself again.
    m_isShowEnd = false;
    m_isShowing = true;
    m_showStep = 0;
    m_showTime = 0.0f;
    widget::show(m_itemcell ? m_itemcell->gameObject() : nullptr, false);
    widget::show(m_rolecell ? m_rolecell->gameObject() : nullptr, false);
}

void BoxSuccessCell::Update() {
    if (!m_isShowing) {
        return;
    }
    // Time is added before the step is looked at, so the first frame counts. At 0.125 s a frame,
    // the sound plays at 0.125, nothing happens at 0.25, and the show ends at 0.375. One very long
    // frame still cannot end it, as the steps take separate updates.
    m_showTime += static_cast<float>(engine::Time::deltaTime());
    if (m_showStep == 0) {
        m_showStep = 1;
        if (auto* fx = gameObject()->GetComponent<UIEffect>()) {
            fx->play();
        }
        // The source is made on the first show and reused when new data starts another.
        if (!m_audio) {
            m_audio = gameObject()->AddComponent<engine::AudioSource>();
        }
        widget::playSound(SoundDefine::ITEM_SHOW, m_audio.get());
    } else if (m_showStep == 1 && m_showTime > SHOW_SEC) {
        m_showStep = 2;
        endShow();
    }
}

void BoxSuccessCell::endShow() {
    m_isShowEnd = true;
    m_isShowing = false;
    widget::show(m_itemcell ? m_itemcell->gameObject() : nullptr, true);
    widget::show(m_rolecell ? m_rolecell->gameObject() : nullptr, true);
    // The rare mark appears only now, with the reward, and its animation is rewound so that a
    // repeated show starts from the first picture.
    if (m_withHero && m_data.p_israre) {
        if (GameObject* rare = widget::childAt(gameObject(), "rareSp")) {
            rare->SetActive(true);
            if (auto* anim = rare->GetComponent<QVSpriteAnimation>()) {
                UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON), false);
                anim->ResetToBeginning();
                anim->Play();
            }
        }
    }
}

void BoxSuccessCell::_OnDestroy() {
    // A sound still playing is stopped before the base class takes the cell down.
    if (m_audio) {
        m_audio->Stop();
    }
    QVBaseCell::_OnDestroy();
}

void BoxSuccessWithTitleCell::SetData(const GridData& data) {
    if (auto rw = data.as<qz_net::rw>()) {
        SetData(*rw);
        return;
    }
    LoggerHelper::Error("BoxSuccessWithTitleCell: data that is not a reward; the cell is left as it was");
}

void BoxSuccessWithTitleCell::SetData(const qz_net::rw& reward) {
    // A plain reward is wrapped as an item with no hero and no rare flag, so the inherited show
    // can run on it unchanged.
    m_data = BoxSucCellVo{reward, nullptr, false};
    dataCame([this] { init(); });
}

void BoxSuccessWithTitleCell::drawWhenReady() {
    if (m_data.p_rw) {
        showItem(m_data.p_rw->protoid, m_data.p_rw->count);
    }
    startShow();
}

std::vector<BoxSucCellVo> boxSuccessCells(const Args& list) {
    std::vector<BoxSucCellVo> cells;
    // Heroes are added before rewards because the flags below count along the joined list. An
    // argument of another type is passed over without a log.
    if (list.size() > 3 && argIs<std::vector<World::BaseDataPtr>>(list, 3)) {
        for (const auto& bd : std::any_cast<const std::vector<World::BaseDataPtr>&>(list[3])) {
            BoxSucCellVo vo;
            vo.p_bd = bd;
            cells.push_back(std::move(vo));
        }
    }
    if (argIs<std::vector<qz_net::rw>>(list, 1)) {
        for (const auto& r : std::any_cast<const std::vector<qz_net::rw>&>(list[1])) {
            BoxSucCellVo vo;
            vo.p_rw = r;
            cells.push_back(std::move(vo));
        }
    }
    if (argIs<std::vector<bool>>(list, 4)) {
        const auto& rare = std::any_cast<const std::vector<bool>&>(list[4]);
        // With two heroes and three rewards, flags 0 and 1 go to the heroes and 2 to 4 to the
        // rewards. A sixth flag is ignored, and cells beyond a short list stay not rare.
        for (size_t i = 0; i < std::min(rare.size(), cells.size()); ++i) {
            cells[i].p_israre = rare[i];
        }
    }
    return cells;
}

} // namespace kt
