/*
 * Draws the offer window and the smaller recommendation window that leads to it, both reading the
 * offer straight from MonthActivityManager. In each, setData triggers a one-time init of widgets,
 * initWnd fills in the hero and the first time text, and Update runs the countdown until it ends.
 * The offer window also handles the purchase: it locks the buy button, starts the charge and
 * unlocks the button when the store fails or the waiting overlay has gone. The two windows share
 * the helpers for stars, hero rows and time text.
 */
#include "features/offers/MonthActivityWnd.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/assets/ResourceManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/charging/ChargeManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mounts/RideUtil.h"
#include "features/offers/MonthActivityManager.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/LoadedPicture.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

using engine::GameObject;

namespace {

// The number of star sprites made, and also the upper bound in monthStarX, so the sprites and
// their placing stay in step.
constexpr int32_t STARS = 6;

// Returns the manager's own data by reference. The windows keep no copy, so the next read sees
// whatever the latest message stored.
const MonthActivityData& offer() {
    return Global::use<MonthActivityManager>().data();
}

// The layout's one star and five copies of it beside it.
std::vector<engine::Ref<engine::ui::UISprite>> makeStars(GameObject* starnode) {
    std::vector<engine::Ref<engine::ui::UISprite>> stars;
    auto* first = widget::spriteAt(starnode, "starSp");
    // Without the layout's star the list stays empty, and showStars then has nothing to do.
    if (!first) {
        return stars;
    }
    stars.emplace_back(first);
    for (int32_t i = 1; i < STARS; ++i) {
        GameObject* copy = engine::Instantiate(first->gameObject(), starnode);
        copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        stars.emplace_back(copy->GetComponent<engine::ui::UISprite>());
    }
    return stars;
}

// Shows the first n stars and hides the rest. With n = 4, indices 0 to 3 are shown and placed
// while 4 and 5 are hidden. An n above the list's size simply shows them all.
void showStars(const std::vector<engine::Ref<engine::ui::UISprite>>& stars, int32_t n, int32_t width) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) {
            continue;
        }
        GameObject* go = stars[i]->gameObject();
        const bool on = static_cast<int32_t>(i) < n;
        widget::show(go, on);
        if (on) {
            go->transform()->setLocalPosition({monthStarX(static_cast<int32_t>(i), n, width), 0.0f, 0.0f});
        }
    }
}

// May return null; callers then show an empty name and no stars.
const Proto::servant_hero_protoItem* heroRow(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{protoId}, "the hero is shown without it");
    return row;
}

std::string timeText(int32_t left) {
    return ServerDataTimeManager::getHaveDayInfoTime(left);
}

// A frame of either window's countdown: the time left, or once it has run out the end text;
// true when it has run out.
bool tickCountdown(GameObject* root, std::string_view path) {
    // The time is read once, so the text and the returned result agree even at the moment the
    // offer runs out.
    const int32_t left = offer().getLeftTime();
    widget::setText(widget::labelAt(root, path),
                    left < 1 ? UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_END_TIME_STR") : timeText(left));
    return left < 1;
}

} // namespace

// Gives the x of star i in a row of the given number of shown stars. The start depends on that
// number, clamped to 0 to 6, and each further star adds one width: at a width of 30, star 2 stands
// 60 right of star 0.
float monthStarX(int32_t i, int32_t shown, int32_t width) {
    const int32_t n = std::clamp(shown, 0, STARS);
    return static_cast<float>(UIUtils::getStartIndexPosx(width, STARS, n) + i * width);
}

// Offer window.

void MonthActivityWnd::setData(GameObject* itemcellgo) {
    // Stored before init can run, because init builds the hero's item cell from it.
    m_itemcellgo = itemcellgo;
    dataCame([this] { init(); });
}

// Draws everything that depends on the offer. The widgets it fills, such as the stars and the item
// cell, are created in init, so init has to come first.
void MonthActivityWnd::initWnd() {
    if (!dataHasCome()) {
        return;
    }
    initModeInfo();
    initBuyInfo();
    updateCountTime();
}

// One-time setup of captions, click handlers and created widgets. Optional parts of the layout are
// tested one by one, so a missing node costs that part and not the whole window.
void MonthActivityWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("HERO_SELL_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "middleform/counttimeform/counttimestrLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_TIME_STR"));
    widget::setText(widget::labelAt(go, "sellform/hadbuyform/hadbuyLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR"));
    if (GameObject* tex = widget::childAt(go, "heroform/roleTexture")) {
        auto* model = tex->GetOrAddComponent<RotateModel>();
        // Both flags are set here, before initModeInfo gives the model its data.
        model->p_needaction = false;
        model->p_needInitAction = false;
        widget::onClick(tex, this, [](MonthActivityWnd& s) { s.onRoleClick(); });
    }
    m_stars = makeStars(widget::childAt(go, "heroform/starnode"));
    if (GameObject* holder = widget::childAt(go, "sellform/heronode")) {
        // Uses the template if there is one, otherwise a bare node that receives its BaseItem
        // below. The item's own name and count are switched off; initBuyInfo writes the number of
        // heroes into a separate label.
        GameObject* cell =
            m_itemcellgo ? engine::Instantiate(m_itemcellgo.get(), holder) : GameObject::Create("item", holder);
        cell->SetActive(true);
        cell->transform()->setLocalScale({0.6f, 0.6f, 0.6f});
        auto* item = cell->GetOrAddComponent<BaseItem>();
        item->is_needShowName = false;
        item->is_needShowCount = false;
        m_itemcell = item;
    }
    if (GameObject* cost = widget::childAt(go, "sellform/costSp")) {
        m_costTip = cost->GetOrAddComponent<BaseResTips>();
    }
    widget::onClick(widget::childAt(go, "sellform/buyBtn"), this, [](MonthActivityWnd& s) { s.onBuyClick(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), MonthActivityManager::WND, CloseSound::Back);
}

// Shows the featured hero or mount with its model, name and stars. The model is found from the
// item id alone, so it is set even when the hero table has no row for that id.
void MonthActivityWnd::initModeInfo() {
    GameObject* go = gameObject();
    const int32_t hero = offer().p_hero_item_protoid;
    if (auto* model = UIUtils::componentAt<RotateModel>(go, "heroform/roleTexture")) {
        model->setData(RoleUtil::getHeroOrRideModelId(hero, 0), nullptr, 0, nullptr, 2);
    }
    const auto* row = heroRow(hero);
    auto* name = widget::labelAt(go, "heroform/nameLb");
    widget::setText(name, row ? row->name.str() : std::string());
    // The quality colour needs the row, so without one the label stays empty and keeps its colour.
    if (row) {
        RoleUtil::setRoleNameByQuality(name, row->quality);
    }
    showStars(m_stars, row ? row->star : 0, START_WIDTH);
}

// Fills the purchase area. The number is the sum over all hero and mount rewards, while the icon
// is that of the first one: rewards of 1 and 2 heroes show "X 3" beside the first hero's icon.
void MonthActivityWnd::initBuyInfo() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "sellform/numLb"), "X " + std::to_string(offer().getRoleNums()));
    if (auto hero = offer().getHeroReward(); hero && m_itemcell) {
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(hero->protoid, offer().getRoleNums(), 0)) {
            m_itemcell->SetData(vo);
        }
    }
    // The icon and amount change only when the offer contains a resource reward; otherwise both
    // keep what they showed.
    if (auto stone = offer().getStoneReward()) {
        if (m_costTip) {
            m_costTip->setProtoId(stone->protoid, ITEM_TIP_OFFSET_Y, true);
        }
        widget::setText(widget::labelAt(go, "sellform/costLb"), std::to_string(stone->count));
    }
    widget::setText(widget::labelAt(go, "sellform/buyBtn/label"),
                    Global::use<ChargeManager>().getChargeCost(offer().p_chargeid));
    // A charge without a table row is shown as 0 VIP experience.
    const auto* charge = Proto::findRow<Proto::recharge_proto>(offer().p_chargeid, Proto::mayLack);
    widget::setText(widget::labelAt(go, "sellform/additionLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_REWARD_VIP_EXP_STR",
                                    {std::to_string(charge ? charge->vipexp : 0)}));
    updateBuyState();
}

// Switches between the bought mark and the buy button. The manager calls this directly when
// messages arrive, possibly before the window has its data; the offer then counts as not bought.
void MonthActivityWnd::updateBuyState() {
    GameObject* go = gameObject();
    const bool bought = dataHasCome() && offer().p_buy_tag == 1;
    widget::show(widget::childAt(go, "sellform/hadbuyform"), bought);
    widget::show(widget::childAt(go, "sellform/buyBtn"), !bought);
    // Removing the overlay also ends a pending purchase: the next Update finds it gone, clears
    // m_waitingStore and enables the button.
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
    }
}

// Writes the first time text when the window is drawn; after that Update keeps the same label
// current.
void MonthActivityWnd::updateCountTime() {
    widget::setText(widget::labelAt(gameObject(), "middleform/counttimeform/counttimeLb"),
                    timeText(dataHasCome() ? offer().getLeftTime() : 0));
}

void MonthActivityWnd::setBuyEnabled(bool on) {
    if (auto* btn = UIUtils::componentAt<engine::ui::UIButton>(gameObject(), "sellform/buyBtn")) {
        btn->setIsEnabled(on);
    }
}

// Opens the detail window that fits the featured reward. A mount returns early even when its data
// cannot be built, so that its id is not passed to the hero window.
void MonthActivityWnd::onRoleClick() {
    if (!dataHasCome() || !Global::get<PopWindowManager>()) {
        return;
    }
    const int32_t hero = offer().p_hero_item_protoid;
    if (RideUtil::getIsRideByProtoId(hero)) {
        if (auto ride = RideUtil::getProtoRideVo(hero, 0, 0, 0, 0)) {
            Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {ride, true});
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {hero, true});
}

void MonthActivityWnd::onBuyClick() {
    if (!dataHasCome()) {
        return;
    }
    // Checked again at the click, because the button is not disabled when the countdown ends. An
    // expired offer gives a notice and starts no charge.
    if (offer().getLeftTime() < 1) {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_END_TIME_STR"));
        return;
    }
    // The button is locked and the flag set before doCharge. A second click cannot start another
    // purchase, and a failure reported from within the call still finds the flag to clear.
    setBuyEnabled(false);
    m_waitingStore = true;
    engine::Ref<MonthActivityWnd> self(this);
    // Only a failure unlocks the button here. After a success it stays locked until the overlay
    // has gone, which Update watches for. The window may close before the store answers, so the
    // reference is tested.
    Global::use<ChargeManager>().doCharge(offer().p_chargeid, [self](bool ok) {
        if (self && !ok) {
            self->m_waitingStore = false;
            self->setBuyEnabled(true);
        }
    });
}

void MonthActivityWnd::Update() {
    BaseWnd::Update();
    if (m_waitingStore) {
        // A purchase whose store never answers (no store on the channel, or its caller replaced by
        // another purchase) ends without a result: once its overlay is gone the button comes back.
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        // Any job of this type counts, whoever started it, so the button stays locked while the
        // client is still waiting for the server for another reason.
        const bool overlay = std::any_of(jobs.begin(), jobs.end(), [](const LoadingManager::LoadJob& j) {
            return j.p_type == Module::LoadingDefine::LoadingType::CONNECT_SERVER;
        });
        if (!overlay) {
            m_waitingStore = false;
            setBuyEnabled(true);
        }
    }
    // m_iscountdown becomes true once the time has run out. From then on the end text stays and
    // the label is no longer rewritten each frame.
    if (readyToDraw() && !m_iscountdown) {
        m_iscountdown = tickCountdown(gameObject(), "middleform/counttimeform/counttimeLb");
    }
}

// Recommendation window.

void MonthActivityNewRecomentWnd::setData() {
    // Unlike the offer window this one shows no reward item, so no template is passed in.
    dataCame([this] { init(); });
}

void MonthActivityNewRecomentWnd::init() {
    GameObject* go = gameObject();
    // The portrait stays hidden until its picture has been loaded and set, so that no empty or
    // earlier texture is seen.
    widget::show(widget::childAt(go, "roleTexture"), false);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_NEWHERO_TIELT_STR"));
    widget::setText(widget::labelAt(go, "goBtn/label"), UIUtils::lanStr("ACTIVITY_NEWHERO_GOBTN_STR"));
    m_stars = makeStars(widget::childAt(go, "starnode"));
    widget::onClick(widget::childAt(go, "goBtn"), this, [](MonthActivityNewRecomentWnd& s) { s.onGoClick(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), MonthActivityManager::RECOMMEND_WND, CloseSound::Back);
}

// Requests the logo, then fills in the hero and the time. The logo is delivered through a
// callback, so the drawing below does not depend on it.
void MonthActivityNewRecomentWnd::initWnd() {
    GameObject* go = gameObject();
    engine::Ref<MonthActivityNewRecomentWnd> self(this);
    UIUtils::setLogoTexture(
        UIUtils::componentAt<engine::ui::UITexture>(go, "logtexture"), [self](engine::ui::TexturePtr tex) {
            // If the window is gone when the logo arrives, the callback releases the asset itself,
            // since there is no widget left to take it.
            if (!self || self->m_is_destroy) {
                if (AssetManager::Instance()) {
                    AssetManager::Instance()->release(UIUtils::getLogoTexturePath());
                }
                return;
            }
            if (auto* logo = UIUtils::componentAt<engine::ui::UITexture>(self->gameObject(), "logtexture")) {
                logo->setMainTexture(std::move(tex));
            }
        });
    initModeInfo();
    updateCountTime();
}

// Shows name and stars at once and loads the portrait separately. Without a model row, a picture
// path or an existing bundle the method ends early, and the window stays usable with the portrait
// hidden.
void MonthActivityNewRecomentWnd::initModeInfo() {
    GameObject* go = gameObject();
    const int32_t hero = offer().p_hero_item_protoid;
    const auto* row = heroRow(hero);
    widget::setText(widget::labelAt(go, "nameLb"), row ? row->name.str() : std::string());
    showStars(m_stars, row ? row->star : 0, START_WIDTH);
    const int32_t modelId = RoleUtil::getHeroOrRideModelId(hero, 0);
    const auto* model = Proto::findRow<Proto::model_config>(modelId, Proto::mayLack);
    if (!model || model->role_path.empty()) {
        return;
    }
    const std::string path = PathManager::getHeroTexture(model->role_path);
    const auto& resources = ResourceManager::Instance();
    // The bundle is looked for before the request, so a hero whose picture is not present causes
    // no load.
    if (!resources || !resources->checkBundleExistByResName(path) || !AssetManager::Instance()) {
        return;
    }
    engine::Ref<MonthActivityNewRecomentWnd> self(this);
    AssetManager::Instance()->getResource(
        path,
        [self](const AssetObject& loaded) {
            // The load can finish after the window has been destroyed, or deliver nothing; in both
            // cases no widget is touched.
            if (!self || self->m_is_destroy || !loaded) {
                return;
            }
            auto* portrait = UIUtils::componentAt<engine::ui::UITexture>(self->gameObject(), "roleTexture");
            // The portrait becomes visible only after the picture was actually put on it.
            if (portrait && widget::showLoadedPicture(portrait, loaded)) {
                widget::show(portrait->gameObject(), true);
            }
        },
        nullptr, true);
}

void MonthActivityNewRecomentWnd::updateCountTime() {
    widget::setText(widget::labelAt(gameObject(), "counttimeLb"), timeText(dataHasCome() ? offer().getLeftTime() : 0));
}

// Replaces this window with the offer itself: the recommendation is hidden first, then the offer
// window is opened.
void MonthActivityNewRecomentWnd::onGoClick() {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    Global::use<PopWindowManager>().hide(MonthActivityManager::RECOMMEND_WND, {});
    Global::use<PopWindowManager>().open(MonthActivityManager::WND, {});
}

void MonthActivityNewRecomentWnd::Update() {
    BaseWnd::Update();
    // Same rule as in the offer window: it ticks once the window can draw and stops for good after
    // the end text is written.
    if (readyToDraw() && !m_iscountdown) {
        m_iscountdown = tickCountdown(gameObject(), "counttimeLb");
    }
}

void MonthActivityNewRecomentWnd::_OnDestroy() {
    // Set before the base class cleans up, because the logo and portrait callbacks test this flag
    // to see whether they may still use the window.
    m_is_destroy = true;
    BaseWnd::_OnDestroy();
}

} // namespace kt
