/*
 * Shows the tavern's discount offers as a row of cells, each with a name, stars, price, purchases
 * left and a 3D model on a stand in the tavern building. The window takes its data when opened,
 * builds its widgets once and then hands offer i to cell i with stand i, clearing the cells left
 * over. A cell loads its model asynchronously, so the model may arrive after the cell has been
 * refilled or destroyed. While the collection is open the window stays up with its controls and
 * cells hidden, and offers arriving then are filled in but not shown.
 */
#include "features/recruiting/tavern/NewBarDiscountWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/NewBarDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/MainUIServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"

#include <algorithm>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// The price of an offer: the buy price of its star grade, 0 (logged) without a row.
int32_t priceOfStar(int32_t star) {
    // The table is keyed by text, so four stars are looked up as "4". The view points into a
    // temporary string that lives only to the end of this statement, so it must not be kept.
    const auto* row = Proto::findRow<Proto::hero_discount_proto>(std::string_view(std::to_string(star)));
    if (!row) {
        return 0;
    }
    return row->buy_price;
}

} // namespace

// --- NewBarDiscountCell ---------------------------------------------------------------------------

std::array<int32_t, NewBarDiscountCell::STAR_PLACES> NewBarDiscountCell::starXs(int32_t star) {
    return newbar::starXs(START_WIDTH, star);
}

// Safe to call repeatedly: setData calls it for every offer, and is_init keeps the star copies and
// click handlers from being made twice.
void NewBarDiscountCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_nameLb = UIUtils::componentAt<UILabel>(root, "title/starnode/nameLb");
    // Layouts may hold the name label inside the star node or directly under the title; the first
    // place wins.
    if (!m_nameLb) {
        m_nameLb = UIUtils::componentAt<UILabel>(root, "title/nameLb");
    }
    m_starnode = root->findChild("title/starnode");
    m_buyleftLb = UIUtils::componentAt<UILabel>(root, "bottom/buyleftLb");
    m_buyBtn = root->findChild("bottom/buyBtn");
    m_priceLb = UIUtils::componentAt<UILabel>(root, "bottom/buyBtn/btnLb");
    m_hadbuyLb = UIUtils::componentAt<UILabel>(root, "bottom/hadbuyLb");
    m_starsps[0] = UIUtils::componentAt<UISprite>(root, "title/starnode/star1");
    // The layout supplies only the first star and the others are copied from it. Without that star
    // or its parent node the remaining places stay null, which setStarPos allows for.
    for (size_t i = 1; i < m_starsps.size() && m_starsps[0] && m_starnode; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_starsps[0]->gameObject(), m_starnode.get());
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        m_starsps[i] = copy->GetComponent<UISprite>();
    }
    widget::onClick(root, this, [](NewBarDiscountCell& s) { s.onTap(); });
    if (m_buyBtn) {
        widget::onClick(m_buyBtn.get(), this, [](NewBarDiscountCell& s) { s.onBuy(); });
    }
    widget::setText(m_hadbuyLb, UIUtils::lanStr("NEW_BAR_TEHUI_HAD_BUY_STR"));
    is_init = true;
}

// Fills the cell and makes it visible; the window then hides it again if its controls are hidden.
// A prototype without a table row gives an empty name, quality 0 and no stars, while the rest of
// the cell is still filled.
void NewBarDiscountCell::setData(const NewBarDiscount& data, engine::GameObject* stand) {
    init();
    m_data = data;
    m_rolepos = stand;
    is_havedata = true;
    gameObject()->SetActive(true);
    place(stand);

    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{data.protoid});
    const int32_t star = row ? row->star : 0;
    if (m_nameLb) {
        m_nameLb->setText(row ? std::string(row->name) : std::string());
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
    }
    setStarPos(star);
    // Exactly 0 purchases left means bought out: the buy button then gives way to the label. The
    // two are always switched together.
    const bool canBuy = data.left_count != 0;
    widget::show(m_buyBtn.get(), canBuy);
    if (m_hadbuyLb) {
        m_hadbuyLb->gameObject()->SetActive(!canBuy);
    }
    widget::setText(m_buyleftLb, UIUtils::lanStr("NEW_BAR_TEHUI_CAN_BUY_COUNT_STR", {std::to_string(data.left_count)}));
    widget::setText(m_priceLb, std::to_string(priceOfStar(star)));
    setModel(RoleUtil::getHeroOrRideModelId(data.protoid, 0));
}

// Dropping m_data is what turns the cell off: taps and purchases do nothing without it, and
// setTitleShow leaves such a cell hidden.
void NewBarDiscountCell::clear() {
    m_data.reset();
    is_havedata = false;
    m_rolepos.reset();
    releaseModel();
    gameObject()->SetActive(false);
}

// Sets the cell over its stand by converting the stand's world position to the interface. Without
// a stand, or when the conversion gives nothing, the cell stays where it was.
void NewBarDiscountCell::place(engine::GameObject* stand) {
    if (!stand) {
        return;
    }
    const auto ui = MainUIHooks::callOr("world to interface", &MainUIServices::worldToUI,
                                        std::optional<engine::Vector3>(), stand->transform()->position());
    if (!ui) {
        return;
    }
    engine::Transform* t = gameObject()->transform();
    t->setPosition(*ui);
    // The raise is added to the local position, after the world position has been set, so it
    // counts in the units of the cell's parent.
    engine::Vector3 local = t->localPosition();
    local.y += RAISE;
    t->setLocalPosition(local);
}

void NewBarDiscountCell::setStarPos(int32_t star) {
    // Keeps the count within the sprites there are: a negative star shows none and one above
    // STAR_PLACES shows them all. The same count goes to starXs, so the positions match what is
    // visible.
    const int32_t shown = std::clamp(star, 0, STAR_PLACES);
    const auto xs = starXs(shown);
    for (size_t i = 0; i < m_starsps.size(); ++i) {
        if (!m_starsps[i]) {
            continue;
        }
        engine::GameObject* go = m_starsps[i]->gameObject();
        go->SetActive(static_cast<int32_t>(i) < shown);
        go->transform()->setLocalPosition(engine::Vector3(static_cast<float>(xs[i]), 0, 0));
    }
}

// Gives the model back to the cache. p_Model is emptied before the release call, and the id
// returns to 0 along with it.
void NewBarDiscountCell::releaseModel() {
    if (p_Model) {
        World::BaseModelPtr previous = std::move(p_Model);
        p_Model.reset();
        Global::use<ModelCacheManager>().release(previous);
    }
    m_modelId = 0;
}

void NewBarDiscountCell::setModel(int32_t modelId) {
    // The same model is kept when an offer is merely refreshed, for instance after its count
    // changed, which saves a reload. Both tests are needed, as the id alone does not show that a
    // model is held.
    if (p_Model && m_modelId == modelId) {
        return;
    }
    releaseModel();
    float scale = MODEL_SCALE;
    // A configured model is scaled by its own emscale times MODEL_SCALE; with an emscale of 2 that
    // is twice MODEL_SCALE. Without a row, MODEL_SCALE alone applies.
    if (const auto* row = Proto::findRow<Proto::model_config>(int64_t{modelId})) {
        scale = row->emscale * MODEL_SCALE;
    }
    p_Model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, scale,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    // The id is still 0 here, so a later call for the same model tries again.
    if (!p_Model) {
        return;
    }
    m_modelId = modelId;
    engine::Ref<NewBarDiscountCell> self(this);
    // The callback holds the model weakly, so a build in progress does not keep alive a model that
    // the cell has already given up.
    std::weak_ptr<World::BaseModel> weak = p_Model;
    p_Model->asyncCreateModel([self, weak, modelId](bool built) {
        World::BaseModelPtr model = weak.lock();
        NewBarDiscountCell* cell = self.get();
        // A cell gone or given a new model meanwhile places nothing.
        if (!model || !cell || cell->p_isDestroy || model != cell->p_Model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("discount shop: model {} could not be built; the cell shows none", modelId);
            // Letting go of the failed model also clears its id, so the next offer with this model
            // starts a new build instead of taking the early return.
            cell->releaseModel();
            return;
        }
        engine::GameObject* go = model->p_ModelNode();
        // The model takes both position and turn from the stand. The stand is read when the build
        // ends, not when it began, and may have been cleared by then.
        if (go && cell->m_rolepos) {
            go->transform()->setPosition(cell->m_rolepos->transform()->position());
            go->transform()->setLocalEulerAngles(cell->m_rolepos->transform()->localEulerAngles());
        }
    });
}

void NewBarDiscountCell::onTap() {
    if (!m_data) {
        return;
    }
    const int32_t proto = m_data->protoid;
    // Mounts have an information window of their own. If the mount service does not answer, the
    // fallback false leads to the hero window below.
    if (NewBarHooks::callOr("mounts", &NewBarServices::getIsRideByProtoId, false, proto)) {
        NewBarHooks::callOr("mounts", &NewBarServices::openRideInfoOfProto, false, proto);
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {proto, true});
}

void NewBarDiscountCell::onBuy() {
    if (!m_data) {
        return;
    }
    // The purchase names the offer by its number and prototype. Nothing on the cell changes here;
    // the count shown is written only by setData.
    Global::use<NewBarManager>().send_send_hero_discount_buy_c2s(m_data->num, m_data->protoid);
}

void NewBarDiscountCell::_OnDestroy() {
    // The flag is set before the model goes, so a build that ends later finds the cell destroyed
    // and places nothing.
    p_isDestroy = true;
    releaseModel();
    KetravoBehaviour::_OnDestroy();
}

// --- NewBarDiscountWnd ----------------------------------------------------------------------------

void NewBarDiscountWnd::setData(const Args& list) {
    // The base runs first, and only then are m_openValid and m_open consulted. Without valid data
    // the window is neither built nor filled, and Update writes no countdown.
    NewBarWindow::setData(list);
    if (!m_openValid || !m_open.data) {
        return;
    }
    m_data = m_open.data;
    m_dataInit = true;
    // Widgets are built on the first call only, since build() reports the template as come. Later
    // calls just refill them.
    if (!templateHasCome()) {
        build();
    }
    initWnd();
}

void NewBarDiscountWnd::build() {
    engine::GameObject* root = gameObject();
    m_topcenter = root->findChild("TopCenter");
    // The title bar is optional: without its template or parent node the window is built without
    // one.
    if (m_topcenter && !m_templates.empty() && m_templates[0]) {
        m_titleBar = engine::Instantiate(m_templates[0].get(), m_topcenter.get());
        if (auto* bar = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                      static_cast<TopTitleBase*>(nullptr), *m_titleBar)) {
            bar->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
        }
    }
    m_closeBtn = root->findChild("closebgsp/btnClose");
    m_showBtn = root->findChild("showBtn");
    m_showTipSp = root->findChild("showBtn/tipsp");
    m_refreshtimeLb = UIUtils::componentAt<UILabel>(root, "refreshtimeLb");
    for (int32_t i = 0; i < CELLS; ++i) {
        // Child names count from 1 and the array from 0, so discount_1 becomes cell 0. A missing
        // child is logged and its slot stays null, which every loop over the cells passes over.
        engine::GameObject* go = root->findChild("discount_" + std::to_string(i + 1));
        if (!go) {
            LoggerHelper::ErrorF("NewBarDiscountWnd: no child discount_{}", i + 1);
            continue;
        }
        m_discountCells[static_cast<size_t>(i)] = go->AddComponent<NewBarDiscountCell>();
    }
    // The stands belong to the building and not to this window. Without the building they stay
    // null, and the cells keep the positions they have in the layout.
    if (engine::GameObject* building =
            NewBarHooks::callOr("tavern building", &NewBarServices::getBuilding, nullptr, PUB_CAMERA)) {
        for (int32_t i = 0; i < CELLS; ++i) {
            m_heropos[static_cast<size_t>(i)] = building->findChild("TeHui" + std::to_string(i + 1));
        }
    }
    // From here on initHero no longer turns back, so this has to come after the cells and stands
    // are in place.
    templateCame();
    widget::setText(UIUtils::componentAt<UILabel>(root, "showBtn/btnLb"), UIUtils::lanStr("BAR_COLLECT_TITLE"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "top/toptipLb"),
                    UIUtils::lanStr("NEW_BAR_TEHUI_TOP_BUY_TIP_STR"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "refreshtimestrLb"),
                    UIUtils::lanStr("NEW_BAR_TEHUI_REFRESH_TIME_STR"));
    widget::onRelease(m_closeBtn.get(), this, [](NewBarDiscountWnd& s) { s.onCloseWnd(); });
    if (m_showBtn) {
        widget::onClick(m_showBtn.get(), this, [](NewBarDiscountWnd& s) { s.onShowCollection(); });
    }
}

// Needs m_data, which setData stores just before the call; the colour choice below reads it
// without a check. The countdown is red while the discount activity runs and cyan otherwise.
void NewBarDiscountWnd::initWnd() {
    updateTipVisible(static_cast<int32_t>(NewBarDefine::NewBarTipUpdateType::NEW_HERO));
    writeCountdown();
    initHero();
    if (m_refreshtimeLb) {
        m_refreshtimeLb->setColor(m_data->getIsInDiscountAct() ? engine::Color(1.0f, 0.106f, 0.106f)
                                                               : engine::Color(0.0f, 0.965f, 1.0f));
    }
}

void NewBarDiscountWnd::initHero() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    const auto& offers = m_data->getDiscountData();
    // Too many offers are logged and the surplus ignored. With fewer offers than cells, the cells
    // at the end are cleared, so nothing of an earlier list stays visible.
    if (offers.size() > static_cast<size_t>(CELLS)) {
        LoggerHelper::ErrorF("NewBarDiscountWnd: {} offers for {} cells; the rest are not shown", offers.size(), CELLS);
    }
    for (size_t i = 0; i < m_discountCells.size(); ++i) {
        NewBarDiscountCell* c = m_discountCells[i].get();
        if (!c) {
            continue;
        }
        if (i < offers.size()) {
            c->setData(offers[i], m_heropos[i].get());
            // New offers that arrive while the collection is open wait hidden.
            c->gameObject()->SetActive(m_titleShown);
        } else {
            c->clear();
        }
    }
}

// Other kinds of tip update are ignored; only news of a new hero touches the mark on the
// collection button.
void NewBarDiscountWnd::updateTipVisible(int32_t kind) {
    if (kind != static_cast<int32_t>(NewBarDefine::NewBarTipUpdateType::NEW_HERO) || !m_data) {
        return;
    }
    widget::show(m_showTipSp.get(), m_data->GetIsHaveNewHero());
}

void NewBarDiscountWnd::setTitleShow(bool show) {
    // Remembered and not just applied, because initHero reads it when offers arrive while the
    // controls are hidden.
    m_titleShown = show;
    widget::show(m_topcenter.get(), show);
    widget::show(m_closeBtn.get(), show);
    widget::show(m_showBtn.get(), show);
    setBgCooliderEnbale(show);
    for (size_t i = 0; i < m_discountCells.size(); ++i) {
        NewBarDiscountCell* c = m_discountCells[i].get();
        // An emptied cell stays hidden when the controls come back.
        if (c) {
            c->gameObject()->SetActive(show && c->getData().has_value());
        }
    }
}

void NewBarDiscountWnd::writeCountdown() {
    if (m_refreshtimeLb && m_data) {
        m_refreshtimeLb->setText(TimeUtils::formatTime(int64_t{m_data->getDiscountLeftTime()}));
    }
}

void NewBarDiscountWnd::Update() {
    NewBarWindow::Update();
    if (!m_dataInit) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Update runs every frame, but the text is rewritten only when the value of GetTime has
    // changed.
    if (now != m_lasttime) {
        m_lasttime = now;
        writeCountdown();
    }
}

void NewBarDiscountWnd::onCloseWnd() {
    closeWindow(WndNameDefine::NEWBAR_TEHUI_WND_NAME);
}

void NewBarDiscountWnd::onShowCollection() {
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
    // The window is not closed, only its controls, background collider and cells are switched off,
    // so its data and loaded models are kept behind the collection.
    setTitleShow(false);
}

} // namespace kt
