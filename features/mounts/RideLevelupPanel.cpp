/*
 * Shows one mount's level, experience and attributes, and for the player's own mount a row of
 * material slots with a preview of what the chosen heroes would give. setData takes the record,
 * init finds the widgets once, and updateContent drops the selection and refreshes the parts. A
 * tap on a slot opens the choosing window, whose answer arrives in onChooseCallBack; updateSlots
 * then rebuilds slots and preview from m_selectcostheros, the same list onLevelUp sends. While the
 * preview gains a level, Update flips the level label between the real and the raised level. Real
 * changes come back through undateAttr.
 */
#include "features/mounts/RideLevelupPanel.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/exp/HeroExpShow.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarManager.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVBar.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cstdint>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::TweenAlpha;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;
using engine::ui::UISprite;
using ride_ui::setText;
using ride_ui::show;

namespace {

// Gives null for a label that was not found, so one test covers both the label and its object.
engine::GameObject* goOf(const engine::Ref<UILabel>& lb) {
    return lb ? lb->gameObject() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- a material slot

GridDataId RideLevelUpCell::GetDataId() {
    // The id is the slot's position, counted from 1, and does not change with the hero in the
    // slot. A cell without data gives the default id.
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// Called from each accepted SetData; is_init makes the second and later calls do nothing, so the
// tap handler is bound once.
void RideLevelUpCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::GameObject* bg = root->findChild("bgsp");
    m_bgSp = bg ? bg->GetComponent<UISprite>() : nullptr;
    m_iconSp = UIUtils::componentAt<UISprite>(root, "bgsp/iconsp");
    if (bg) {
        // A drag that starts on a slot still scrolls the list.
        widget::onRowClick(bg, this, [](RideLevelUpCell& c) {
            // The function is looked up at the moment of the tap, so it may be set or replaced
            // after this handler is bound.
            if (c.p_chooseFunc) {
                c.p_chooseFunc();
            }
        });
    }
    is_init = true;
}

void RideLevelUpCell::SetData(const GridData& data) {
    auto d = data.as<RideLeaveUpCellUIData>();
    // The check comes before anything is touched, so a refused call leaves both m_data and the
    // sprites as they were.
    if (!d || !d->p_toridevo) {
        LoggerHelper::Error("RideLevelUpCell: a slot takes the mount and its chosen hero; nothing changed");
        return;
    }
    init();
    m_data = std::move(d);
    is_havedata = true;
    // The frame follows the star of the mount, not of the hero, so the slots of one mount look
    // alike, filled or empty.
    RoleUtil::setHeroIconBgSp(m_bgSp.get(), NewBarHeroLists::starOf(*m_data->p_toridevo->p_horseData));
    // An empty slot hides the icon, which may still show the hero of an earlier SetData.
    if (!m_data->getIsHaveHeroData()) {
        if (m_iconSp) {
            m_iconSp->gameObject()->SetActive(false);
        }
        return;
    }
    // A hero the roster no longer knows keeps whatever the slot showed.
    World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(m_data->p_heroId);
    if (!hero || !m_iconSp) {
        return;
    }
    const int32_t proto = hero->getValueInt32(A::ATTR_PROTOID);
    // The icon is switched on only after its sprite is set, because an earlier empty slot may have
    // hidden it.
    if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "the slot keeps what it showed")) {
        m_iconSp->setSpriteName(row->headicon);
        m_iconSp->gameObject()->SetActive(true);
    }
}

// ---------------------------------------------------------------- the panel

size_t RideLevelupPanel::rowOf(int32_t key) {
    auto it = std::find(attraddorder.begin(), attraddorder.end(), key);
    // For example 3906 gives 2. An unknown key gives 0 just as 3902 does, so a caller that must
    // tell them apart checks the key first, as undateAttr does.
    return it == attraddorder.end() ? 0 : static_cast<size_t>(it - attraddorder.begin());
}

// Finds the children by path and builds the attribute rows and the slot list, once for the life of
// the panel. Renaming a child in the layout means changing its path here.
void RideLevelupPanel::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_introceLb = UIUtils::componentAt<UILabel>(root, "introcebgsp/introceLb");
    m_node = root->findChild("node");
    m_top = root->findChild("node/Top");
    m_cosform = root->findChild("node/cosform");
    m_bottom = root->findChild("node/Bottom");
    m_maxform = root->findChild("node/maxform");
    m_attrPos = root->findChild("node/Top/attraddpos");
    m_attrTmpl = root->findChild("node/Top/attrgo");
    m_levelstrLb = UIUtils::componentAt<UILabel>(root, "node/Top/levelstrLb");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "node/Top/levelLb");
    m_expParBg = root->findChild("node/Top/expParBg");
    m_expLb = UIUtils::componentAt<UILabel>(root, "node/Top/expParBg/expLb");
    m_expBar = UIUtils::componentAt<UIProgressBar>(root, "node/Top/expParBg/expParFore");
    m_expAddBar = UIUtils::componentAt<UIProgressBar>(root, "node/Top/expParBg/expParForeadd");
    m_slotTmpl = root->findChild("node/cosform/CostRoleCell");
    m_desLb = UIUtils::componentAt<UILabel>(root, "node/Bottom/desLb");
    m_levelupBtn = root->findChild("node/Bottom/levelupbtn");
    m_btnLb = UIUtils::componentAt<UILabel>(root, "node/Bottom/levelupbtn/infoLb");
    m_maxLb = UIUtils::componentAt<UILabel>(root, "node/maxform/maxLb");

    // Four rows in two columns and two lines.
    show(m_attrTmpl, false);
    m_attraddcells.clear();
    // A row is added even when the template or its parent is missing, with empty references, so
    // that m_attraddcells[i] keeps matching attraddorder[i]. The update methods rely on that
    // pairing.
    for (size_t j = 0; j < attraddorder.size(); ++j) {
        RideLevelUpAttrAddCell row;
        if (m_attrTmpl && m_attrPos) {
            engine::GameObject* go = engine::Instantiate(m_attrTmpl.get(), m_attrPos.get());
            go->SetActive(true);
            go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
            go->transform()->setLocalRotation(engine::Quaternion());
            // j % 2 picks the column and j / 2 the line: row 1 goes to (200, 0), row 2 to (0, -40)
            // and row 3 to (200, -40).
            go->transform()->setLocalPosition(
                engine::Vector3(200.0f * static_cast<float>(j % 2), -40.0f * static_cast<float>(j / 2), 0));
            row.p_cellgo = go;
            row.p_attrstrLb = UIUtils::componentAt<UILabel>(go, "attrstrLb");
            row.p_attrLb = UIUtils::componentAt<UILabel>(go, "attrLb");
            row.p_attraddLb = UIUtils::componentAt<UILabel>(go, "attraddLb");
        }
        m_attraddcells.push_back(row);
    }

    engine::GameObject* content = root->findChild("node/cosform/contentview/content");
    if (content && m_slotTmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 113,
                          .cellH = 100,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 63,
                          .startY = -58,
                          .changePageDis = 50,
                          .totaladd = true,
                          .cellPrefabObj = m_slotTmpl});
        // The callbacks below run later than this call, so they hold a Ref and test it before use
        // instead of capturing a bare this.
        engine::Ref<RideLevelupPanel> self(this);
        // Added before init and before any SetData, so that a cell created by either already gets
        // its component and its tap function.
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            if (!self || !go) {
                return;
            }
            auto* cell = go->GetComponent<RideLevelUpCell>();
            if (!cell) {
                cell = go->AddComponent<RideLevelUpCell>();
            }
            cell->p_chooseFunc = [self] {
                if (self) {
                    self->onClickSlot();
                }
            };
        });
        grid->init();
        grid->UpdateComponentSize(240, 180);
        m_grid = grid;
    } else {
        LoggerHelper::Error("RideLevelupPanel: no slot list or slot template");
    }
    m_barAnim = HeroExpShow::addBarAnimator(m_expBar.get());

    setText(m_introceLb, UIUtils::lanStr("RIDE_LANGUAGE_RIDE_ATTR_STR"));
    setText(m_levelstrLb, UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr("Common_Level_Str")}));
    UIUtils::SetNameLevelPos(m_levelstrLb.get(), m_levelLb.get(), 4);
    setText(m_btnLb, UIUtils::lanStr("RIDE_LANGUAGE_TAG_STR_3"));
    setText(m_desLb, UIUtils::lanStr("RIDE_LANGUAGE_RIDE_LEVEL_UP_TIP_STR"));
    setText(m_maxLb, UIUtils::lanStr("RIDE_LANGUAGE_RIDE_LEVEL_UP_MAX_STR"));
    widget::onClick(m_levelupBtn.get(), this, [](RideLevelupPanel& p) { p.onLevelUp(); });
    // From here on undateAttr and OnRideLevelUpSuccess act; before it they return at once, as the
    // labels and the list are not there yet.
    is_init = true;
}

void RideLevelupPanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RideLevelupPanel: no mount record to show; nothing changed");
        return;
    }
    // The base goes first because level, storeRide and the update methods all read p_heroData.
    RoleBasePanel::setData(herodata);
    init();
    is_havedata = true;
    updateContent();
}

int32_t RideLevelupPanel::level() const {
    return p_heroData ? p_heroData->getValueInt32(A::ATTR_LEVEL) : 0;
}

// The slots and the choosing window need the store's mount, not the bare record, so it is looked
// up by id on each call and never kept. Null means no record or a mount the store does not know.
RideVoPtr RideLevelupPanel::storeRide() const {
    return p_heroData ? Global::use<RideManager>().getOneRideData(p_heroData->getValueInt64(A::ATTR_ID)) : nullptr;
}

void RideLevelupPanel::updateContent() {
    // Cleared before updateSlots reads it; heroes picked for the mount shown earlier must not be
    // carried over to this one.
    m_selectcostheros.clear();
    for (size_t i = 0; i < m_attraddcells.size(); ++i) {
        updateAttrRow(i);
    }
    updateLevel();
    updateExp();
    if (isOwn()) {
        updateSlots();
    }
    if (isOwn() && !p_isonleshowfromparent) {
        show(m_node, true);
    } else {
        // This has to come after updateLevel: for an own mount below its top level that call has
        // just shown both parts, and a tab that is for display only hides them again.
        show(m_cosform, false);
        show(m_bottom, false);
    }
}

// Refreshes the name and the present value of one row. The added value beside it belongs to
// updateAddEffect and is left alone.
void RideLevelupPanel::updateAttrRow(size_t i) {
    if (i >= m_attraddcells.size() || !p_heroData) {
        return;
    }
    const RideLevelUpAttrAddCell& row = m_attraddcells[i];
    const int32_t key = attraddorder[i];
    setText(row.p_attrstrLb, UIUtils::getAttrStr(key));
    setText(row.p_attrLb, std::to_string(HeroExpShow::attrOr0(*p_heroData, key)));
    UIUtils::SetNameLevelPos(row.p_attrstrLb.get(), row.p_attrLb.get(), 4);
}

// Writes the real level for any mount, then for an own mount chooses between the material part and
// the top-level text. With a top level of 60, level 59 shows bar, slots and button, while level 60
// hides them and shows the text.
void RideLevelupPanel::updateLevel() {
    showLevel(level());
    if (!isOwn() || !p_heroData) {
        return;
    }
    const bool below = level() < RideUtil::getRideMaxLevel(*p_heroData);
    show(m_expParBg, below);
    show(m_cosform, below);
    show(m_bottom, below);
    show(m_maxform, !below);
}

void RideLevelupPanel::showLevel(int32_t lv) {
    setText(m_levelLb, std::to_string(lv));
}

void RideLevelupPanel::updateExp() {
    if (!p_heroData) {
        return;
    }
    // The animator was made for this same bar, so it is reset before the new value is set.
    if (m_barAnim) {
        m_barAnim->reset();
    }
    // A need of 0 (the top level) gives an empty bar, never NaN.
    if (m_expBar) {
        m_expBar->setValue(HeroExpShow::expFraction(*p_heroData));
    }
    setText(m_expLb, HeroExpShow::expText(*p_heroData));
}

// Rebuilds the whole slot list from m_selectcostheros. A mount missing from the store gives an
// empty list, which still goes to the grid so that it does not keep slots of another mount.
void RideLevelupPanel::updateSlots() {
    RideVoPtr ride = storeRide();
    GridDataList items;
    if (ride) {
        for (int32_t i = 1; i <= SLOT_COUNT; ++i) {
            auto d = std::make_shared<RideLeaveUpCellUIData>();
            d->p_index = i;
            d->p_toridevo = ride;
            // Slots count from 1 and the selection from 0: with two heroes chosen, slots 1 and 2
            // take entries 0 and 1, and the remaining slots stay empty.
            if (static_cast<size_t>(i) <= m_selectcostheros.size()) {
                d->p_heroId = m_selectcostheros[static_cast<size_t>(i) - 1];
                d->p_havedata = true;
            }
            items.emplace_back(std::move(d));
        }
    } else {
        LoggerHelper::Warning("RideLevelupPanel: the mount is not in the mount store; no material slots");
    }
    if (m_grid) {
        m_grid->SetData(std::move(items));
    }
    // This is the only place that refreshes the preview, so code that changes m_selectcostheros
    // has to pass through here to keep the two in step.
    updateAddEffect();
}

void RideLevelupPanel::startFade(engine::GameObject* go) {
    if (TweenAlpha* t = UIUtils::addAlphaTween(go, 0, 0.0f, m_actiontime, 1.0f, 0.0f)) {
        // PingPong runs the fade back and forth without an end, so it goes on until stopFade
        // removes it.
        t->style = engine::ui::UITweener::Style::PingPong;
    }
}

// Removes every alpha tween on the object, not just the latest one. They are gathered into a list
// first, so destroying one does not disturb the walk.
void RideLevelupPanel::stopFade(engine::GameObject* go) {
    if (!go) {
        return;
    }
    std::vector<TweenAlpha*> all;
    go->GetComponents(all);
    for (TweenAlpha* t : all) {
        // Destroyed at once rather than at the end of the frame, so no tween can write the alpha
        // again after the caller has reset it.
        engine::Object::DestroyImmediate(t);
    }
}

// Ends in one of three states: nothing chosen, with the added bar hidden; heroes chosen but no
// level gained, with only the bar preview; or at least one level gained, with bar, level label and
// added attributes all fading. The first two share the reset at the end, the third returns before
// it.
void RideLevelupPanel::updateAddEffect() {
    const int64_t n = static_cast<int64_t>(m_selectcostheros.size());
    const int64_t exp = p_heroData ? HeroExpShow::attrOr0(*p_heroData, A::ATTR_SELF_EXP) : 0;
    const int64_t need = p_heroData ? HeroExpShow::attrOr0(*p_heroData, A::ATTR_SELF_UPEXP) : 0;
    // Used by both states without a level gain, since an earlier, larger selection may have left
    // the added values visible and fading.
    auto hideAdded = [this] {
        for (const RideLevelUpAttrAddCell& row : m_attraddcells) {
            if (engine::GameObject* go = goOf(row.p_attraddLb)) {
                go->SetActive(false);
                stopFade(go);
            }
        }
    };
    if (n > 0) {
        if (m_expAddBar) {
            // Nothing needed means nothing left to fill: the preview stands full.
            const float v = need > 0 ? std::min(1.0f, static_cast<float>(exp + n) / static_cast<float>(need)) : 1.0f;
            m_expAddBar->gameObject()->SetActive(true);
            m_expAddBar->setValue(v);
            startFade(m_expAddBar->gameObject());
        }
        // Whole levels gained, at one unit of experience per hero. With 8 of 10 and three heroes,
        // 11 / 10 gives 1 and the bar is capped at full; with one hero, 9 / 10 gives 0 and the bar
        // stands at 0.9. The present level's need is used for further levels too. A need of 0
        // gives no gain and avoids the division.
        const int64_t gain = need > 0 ? (exp + n) / need : 0;
        if (gain >= 1 && p_heroData) {
            isplaylevelaction = true;
            // Step 0 makes the first flip in Update show the raised level, and the fresh time
            // stamp lets a full m_actiontime pass before it.
            m_playstep = 0;
            // Capped before the cast, so that a very large gain cannot wrap to a negative level
            // count.
            m_addlevel = static_cast<int32_t>(std::min<int64_t>(gain, INT32_MAX));
            m_lasttime = TimeUtils::GetTimeStampMS(true);
            startFade(goOf(m_levelLb));
            const OrderedMap<int32_t, int32_t> adds =
                RoleUtil::getRideLevelUpAddAttrs(BaseDataBag(*p_heroData), m_addlevel);
            for (size_t i = 0; i < m_attraddcells.size(); ++i) {
                const RideLevelUpAttrAddCell& row = m_attraddcells[i];
                // An attribute missing from the result counts as 0, and its label is hidden below
                // rather than showing an added zero.
                const int32_t* add = adds.find(attraddorder[i]);
                const int32_t v = add ? *add : 0;
                setText(row.p_attraddLb, UIUtils::lanStr("COMMON_ADD_STR", {std::to_string(v)}));
                UIUtils::SetNameLevelPos(row.p_attrLb.get(), row.p_attraddLb.get(), 6);
                if (engine::GameObject* go = goOf(row.p_attraddLb)) {
                    go->SetActive(v >= 1);
                    startFade(go);
                }
            }
            // Leaves before the reset below, which would switch off the flip that was just
            // started.
            return;
        }
        hideAdded();
        stopFade(goOf(m_levelLb));
        // Update may have left the raised level on the label, so the real one is written back.
        showLevel(level());
    } else {
        if (m_expAddBar) {
            m_expAddBar->gameObject()->SetActive(false);
            stopFade(m_expAddBar->gameObject());
        }
        hideAdded();
        stopFade(goOf(m_levelLb));
        showLevel(level());
    }
    if (m_levelLb) {
        // The fade may have been cut off halfway, so the label is made fully opaque again.
        m_levelLb->setAlpha(1.0f);
    }
    isplaylevelaction = false;
    m_addlevel = 0;
    m_playstep = 0;
}

void RideLevelupPanel::Update() {
    if (!isplaylevelaction) {
        return;
    }
    const int32_t now = TimeUtils::GetTimeStampMS(true);
    // The difference is taken in 64 bits so that it cannot overflow. m_actiontime is in seconds:
    // 1.0 means a flip once more than 1000 ms have passed.
    if (static_cast<int64_t>(now) - m_lasttime > static_cast<int64_t>(m_actiontime * 1000.0f)) {
        m_lasttime = now;
        // At level 12 with two levels gained the label shows 14, then 12, then 14 again, for as
        // long as isplaylevelaction holds.
        showLevel(m_playstep == 0 ? level() + m_addlevel : level());
        m_playstep = (m_playstep + 1) % 2;
    }
}

// Which slot was tapped does not matter: the window gets the whole present selection and answers
// with a whole new one.
void RideLevelupPanel::onClickSlot() {
    RideVoPtr ride = storeRide();
    if (!ride) {
        return;
    }
    auto req = std::make_shared<RideChooseWndData>();
    req->p_alldatas = Global::use<NewBarManager>().GetAllCanLevelUpRideHeros(*ride->p_horseData);
    req->p_hadchooseIds = m_selectcostheros;
    req->p_maxChooseNum = RideUtil::getRideLevelUpMaxCostCount(*ride->p_horseData);
    engine::Ref<RideLevelupPanel> self(this);
    // The answer may come when this panel is gone, hence the Ref and its test.
    req->p_chooseCall = [self](std::vector<int64_t> ids) {
        if (self) {
            self->onChooseCallBack(ids);
        }
    };
    Global::use<PopWindowManager>().open(WndNameDefine::RIDE_CHOOSE_WND_NAME, {req});
}

void RideLevelupPanel::onChooseCallBack(const std::vector<int64_t>& ids) {
    if (!Global::use<PopWindowManager>().isOpen(WndNameDefine::RIDE_WND_NAME)) {
        return;
    }
    // Replaces the selection instead of adding to it, because the window started from the ids in
    // p_hadchooseIds.
    m_selectcostheros = ids;
    // Five slots show the material; more ids than slots would send heroes the player never saw.
    if (m_selectcostheros.size() > static_cast<size_t>(SLOT_COUNT)) {
        LoggerHelper::ErrorF("RideLevelupPanel: {} heroes chosen for {} slots; the extra ones are dropped",
                             m_selectcostheros.size(), SLOT_COUNT);
        m_selectcostheros.resize(static_cast<size_t>(SLOT_COUNT));
    }
    updateSlots();
}

void RideLevelupPanel::onLevelUp() {
    if (m_selectcostheros.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_LANGUAGE_RIDE_LEVEL_UP_CHOOSE_STR"));
        return;
    }
    // The selection is kept after sending and is cleared only in OnRideLevelUpSuccess, so a
    // request without success leaves the player's choice in place.
    if (p_heroData) {
        Global::use<RideManager>().send_horse_levelup_c2s(p_heroData->getValueInt64(A::ATTR_ID), m_selectcostheros);
    }
}

void RideLevelupPanel::undateAttr(int32_t attrkey, const World::AttrValue& /*newvalue*/,
                                  const World::AttrValue& /*oldvalue*/) {
    // The passed values are not used: the update methods read p_heroData again, so the record must
    // already hold the new value when this is called.
    if (!is_init) {
        return;
    }
    switch (attrkey) {
    case A::ATTR_LEVEL:
        updateLevel();
        break;
    case A::ATTR_SELF_EXP:
    case A::ATTR_SELF_UPEXP:
        updateExp();
        break;
    default:
        // rowOf answers 0 for a key that is not shown, so without this test any other attribute
        // would refresh the first row.
        if (std::find(attraddorder.begin(), attraddorder.end(), attrkey) != attraddorder.end()) {
            updateAttrRow(rowOf(attrkey));
        }
        break;
    }
}

void RideLevelupPanel::OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& /*msg*/) {
    if (!is_init || !isOwn()) {
        return;
    }
    // The spent heroes leave the selection before updateSlots, which then empties the slots and
    // ends the preview. The new level and experience are not taken from this message.
    m_selectcostheros.clear();
    updateSlots();
}

} // namespace kt
