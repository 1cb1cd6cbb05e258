/*
 * Runs the hall's cycle of building the scene, asking for a shop, flying to its keeper and flying
 * back. Loading hides the whole window until the city's building is ready; the camera's start pose
 * is then recorded and the keepers are wired up. A tapped title or a shop chosen in advance only
 * sends a query, and the flight starts in onOpenShoper. One keeper index, 0 to 3, ties together
 * the KEEPER table, the query switch and the four vectors filled by initShoper. m_isDetail holds
 * off further openings from the start of a flight to the end of the return flight.
 */
#include "features/shops/BlackMarketUIWnd.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/ShopSupport.h"
#include "features/world_map/WorldManager.h"
#include "ui/tween/TransformTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WndTitle.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"

namespace kt {

namespace {

using engine::GameObject;

// The names one keeper is found by. title is a child of this window, while node and camera are
// looked up inside the market building, so the two sets belong to different object trees.
struct Keeper {
    const char* title;
    const char* titleKey;
    const char* node;
    const char* camera;
    std::string_view voice;
};
// The row order is the keeper index that keeperOf returns and requestOpenDetail switches on, so a
// row can't be moved without changing both. The scene names must match the building's nodes letter
// for letter, including the uneven "camerepos" and "camerapos" endings.
constexpr std::array<Keeper, BlackMarketUIWnd::KEEPERS> KEEPER{{
    {"CollegeShop", "BLACKMARKET_LANGUAGE_SHOP_TITLE_0", "xueyuan", "xueyuancamerepos", SoundDefine::XUEYUANSHANGREN},
    {"MallShop", "BLACKMARKET_LANGUAGE_SHOP_TITLE_1", "zahuo", "zahuocamerapos", SoundDefine::ZAHUOSHANGREN},
    {"StoneShop", "BLACKMARKET_LANGUAGE_SHOP_TITLE_2", "fushi", "fushicamerapos", SoundDefine::FUSHISHANGREN},
    {"ResShop", "BLACKMARKET_LANGUAGE_RES_SHOP_TITLE", "ziyuan", "ziyuancamerepos", SoundDefine::ZIYUANSHANGREN},
}};
// How far above the keeper's head its title stands, in world units.
constexpr float HEAD_RAISE = 0.4f;

// Null without a camera manager. Callers then skip the flight and carry on at once.
engine::Camera* worldCamera() {
    return Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera() : nullptr;
}

// Falls back to null, which initShoper logs before leaving the keepers, but not the titles,
// unplaced.
GameObject* marketBuilding() {
    return MarketHallHooks::callOr("the market building", &MarketHallServices::marketBuilding,
                                   static_cast<GameObject*>(nullptr));
}

} // namespace

// Any type without its own case lands on the resource keeper, in step with the last branch of
// requestOpenDetail and of the window choice in onOpenShoper.
int32_t BlackMarketUIWnd::keeperOf(int32_t type) {
    switch (type) {
    case BlackMarketManager::COLLEGE_SHOP:
        return 0;
    case BlackMarketManager::MALL_SHOP:
        return 1;
    case BlackMarketManager::STONE_SHOP:
        return 2;
    default:
        return 3;
    }
}

void BlackMarketUIWnd::onLoadFin() {
    // A second load must not go on: it would attach the resource bar and the close handler again.
    if (m_built) {
        return;
    }
    m_built = true;
    GameObject* root = gameObject();
    m_toprightform = widget::childAt(root, "toprightform");
    attachResourceBar(m_toprightform.get(), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD,
                      ResourceTypeDefine::FUSHI, typeName());
    m_closeform = widget::childAt(root, "closeform");
    m_closetBtn = widget::childAt(root, "closeform/closeBtn");
    widget::onRelease(m_closetBtn.get(), this, [](BlackMarketUIWnd& w) { w.onClickClose(); });
    // initShoper appends to these four, so they have to start empty for position j to mean keeper
    // j.
    m_shopTitle.clear();
    m_cameraWant.clear();
    m_shoper.clear();
    m_shoperController.clear();
    // Nothing of the window shows until onBuildingReady turns the children on again.
    for (size_t i = 0; i < root->childCount(); ++i) {
        root->child(i)->SetActive(false);
    }
    m_discountform = widget::childAt(root, "CollegeShop/sale");
    m_discountLb = widget::labelAt(root, "CollegeShop/sale/Label");
    widget::setText(m_discountLb, UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
    // The building may become ready after this window is gone, so the callback holds a Ref and
    // tests it instead of capturing this.
    const engine::Ref<BlackMarketUIWnd> self(this);
    auto ready = [self] {
        if (self) {
            self->onBuildingReady();
        }
    };
    if (MarketHallHooks::has(&MarketHallServices::showMarketBuilding)) {
        MarketHallHooks::get().showMarketBuilding(ready);
    } else {
        LoggerHelper::Warning("market hall: no city to show the market building in; the hall shows where it is");
        ready();
    }
}

// The pose is taken before any flight can start, because onCloseDetailWnd returns to it.
// initShoper comes before templateCame so that the camera targets exist by the time a shop chosen
// in advance is requested.
void BlackMarketUIWnd::onBuildingReady() {
    GameObject* root = gameObject();
    for (size_t i = 0; i < root->childCount(); ++i) {
        root->child(i)->SetActive(true);
    }
    if (engine::Camera* cam = worldCamera()) {
        p_cameraStartPos = cam->transform()->position();
        p_cameraStartRot = cam->transform()->localEulerAngles();
    }
    initShoper();
    templateCame();
    updateTipsVisible();
}

// Finds each keeper's objects and pushes exactly one entry per keeper into each of the four
// vectors, null where something is missing. That keeps the vectors the same length and lets one
// index address them all.
void BlackMarketUIWnd::initShoper() {
    GameObject* root = gameObject();
    GameObject* building = marketBuilding();
    if (!building) {
        LoggerHelper::Error("market hall: the city has no market building; the keepers are not placed");
    }
    const bool arabic = GameLanguageManager::Instance().isArabic();
    for (int32_t j = 0; j < KEEPERS; ++j) {
        const Keeper& k = KEEPER[static_cast<size_t>(j)];
        GameObject* title = widget::childAt(root, k.title);
        widget::setText(widget::labelAt(title, "Label"), UIUtils::lanStr(k.titleKey));
        widget::onClick(title, this, [j](BlackMarketUIWnd& w) { w.requestOpenDetail(j); });
        // Arabic uses a separate set of targets under ArabicCamera: the sundry keeper's is
        // "ArabicCamera/zahuocamerapos" instead of "zahuocamerapos".
        GameObject* camera =
            building ? building->findChild(arabic ? std::string("ArabicCamera/") + k.camera : std::string(k.camera))
                     : nullptr;
        GameObject* holder = building ? building->findChild(k.node) : nullptr;
        GameObject* keeper = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
        GameObject* animated = keeper;
        // The Animator may sit on the keeper or one level below it. The object chosen here
        // supplies both the animator for the controller and the HeadPos node for the title.
        if (keeper && !keeper->GetComponent<engine::Animator>() && keeper->childCount() > 0) {
            animated = keeper->child(0);
        }
        ActionController* controller = nullptr;
        if (keeper) {
            UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("Character"), keeper);
            controller = keeper->GetComponent<ActionController>();
            // A keeper that already has a controller keeps it and is not initialised again.
            if (!controller) {
                controller = keeper->AddComponent<ActionController>();
                controller->init(animated ? animated->GetComponent<engine::Animator>() : nullptr, nullptr);
            }
        } else {
            LoggerHelper::ErrorF("market hall: the market building has no keeper under '{}'", k.node);
        }
        GameObject* head = animated ? animated->findChild("HeadPos") : nullptr;
        if (title && head && Global::get<CameraManager>()) {
            engine::Vector3 at = head->transform()->position();
            at.y += HEAD_RAISE;
            // Without a projected point the title keeps the place it has in the window.
            if (auto ui = Global::get<CameraManager>()->worldToUI(at)) {
                title->transform()->setPosition(*ui);
                engine::Vector3 local = title->transform()->localPosition();
                // The projected position may carry a depth; zeroing the local z keeps the title in
                // its parent's plane.
                local.z = 0;
                title->transform()->setLocalPosition(local);
            }
        }
        m_shopTitle.emplace_back(title);
        m_cameraWant.emplace_back(camera);
        m_shoper.emplace_back(keeper);
        m_shoperController.emplace_back(controller);
    }
}

// The index is stored before dataCame, since that call may lead straight to drawWhenReady, which
// reads it.
void BlackMarketUIWnd::setPreOpenDetail(int32_t index) {
    m_preOpenDetail = index;
    dataCame();
}

void BlackMarketUIWnd::drawWhenReady() {
    // -1 means that no shop was asked for, and the hall just stays open.
    if (m_preOpenDetail != -1) {
        requestOpenDetail(m_preOpenDetail);
    }
}

// Takes a keeper index, not a shop type: the sundry shop is type 3 but index 1. It only sends the
// query, so the hall stays as it is until onOpenShoper is called.
void BlackMarketUIWnd::requestOpenDetail(int32_t index) {
    BlackMarketManager& market = Global::use<BlackMarketManager>();
    switch (index) {
    case 0:
        market.send_bm_college_query_item_c2s();
        return;
    case 1:
        market.send_bm_sundry_query_item_c2s();
        return;
    case 2:
        market.send_bm_stone_query_item_c2s();
        return;
    default:
        // The resource shop is the only one behind a function check; if that fails, or there is no
        // manager to ask, no query goes out.
        if (Global::get<FunctionOpenManager>() &&
            Global::get<FunctionOpenManager>()->checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_BLACK_RES)) {
            market.send_bm_res_query_item_c2s();
        }
        return;
    }
}

// The discount sign is a child of the CollegeShop title, so it disappears and returns with that
// title.
void BlackMarketUIWnd::showHall(bool on) {
    widget::show(m_toprightform.get(), on);
    widget::show(m_closeform.get(), on);
    for (const auto& title : m_shopTitle) {
        widget::show(title.get(), on);
    }
}

// Plays the actions one after another by starting the first and handing the rest to its finish
// callback. {"play", "fun", "idle_02"} starts "play" with two left, then "fun" with one left, then
// "idle_02" with no callback, which ends the chain. An index outside the vector, an empty chain or
// a missing controller does nothing.
void BlackMarketUIWnd::play(int32_t j, std::vector<std::string> chain) {
    if (j < 0 || static_cast<size_t>(j) >= m_shoperController.size() || chain.empty()) {
        return;
    }
    ActionController* c = m_shoperController[static_cast<size_t>(j)].get();
    if (!c) {
        return;
    }
    const std::string first = chain.front();
    chain.erase(chain.begin());
    ActionController::FinCall next;
    if (!chain.empty()) {
        const engine::Ref<BlackMarketUIWnd> self(this);
        next = [self, j, chain](const std::string&) {
            if (self) {
                self->play(j, chain);
            }
        };
    }
    c->setAction(first, std::move(next), 1.0f, false, ActionController::NO_DURATION, 1.0f);
}

// j indexes KEEPER unchecked here, so it must be 0 to 3, as keeperOf guarantees. The voice plays
// even when the keeper has no controller to animate.
void BlackMarketUIWnd::waiterPlayFun(int32_t j) {
    if (j == SHOP_STONE_KEEPER) {
        play(j, {"play", "fun", "idle_02"});
    } else {
        play(j, {"fun", "idle_02"});
    }
    widget::playSound(KEEPER[static_cast<size_t>(j)].voice);
}

// A call made while a shop is open or a flight is under way is dropped.
void BlackMarketUIWnd::onOpenShoper(int32_t type) {
    if (m_isDetail) {
        return;
    }
    m_isDetail = true;
    showHall(false);
    const int32_t j = keeperOf(type);
    m_chooseIndex = j;
    waiterPlayFun(j);
    const std::string_view wnd = type == BlackMarketManager::COLLEGE_SHOP ? WndNameDefine::BLACKMARKET_COLLEGESHOP_WND
                                 : type == BlackMarketManager::STONE_SHOP ? WndNameDefine::BLACKMARKET_STONESHOP_WND
                                 : type == BlackMarketManager::MALL_SHOP  ? WndNameDefine::BLACKMARKET_MALLSHOP_WND
                                                                          : WndNameDefine::BLACKMARKET_RESSHOP_WND;
    auto open = [wnd] { Global::use<PopWindowManager>().open(wnd, {}); };
    engine::Camera* cam = worldCamera();
    // The vector is still empty before initShoper has run, hence the size check; an entry may also
    // be null.
    GameObject* target =
        static_cast<size_t>(j) < m_cameraWant.size() ? m_cameraWant[static_cast<size_t>(j)].get() : nullptr;
    if (!cam || !target) {
        LoggerHelper::Warning("market hall: no camera or keeper target to fly to; the shop opens at once");
        open();
        return;
    }
    const engine::Ref<BlackMarketUIWnd> self(this);
    StartTween(std::make_shared<CameraTargetMoveTween>(
        cam, target->transform()->position(), target->transform()->localEulerAngles(), PULL_TIME,
        [self, open] {
            // The shop opens at the end of the flight, after PULL_TIME, and only if the hall still
            // exists by then.
            if (self) {
                open();
            }
        },
        nullptr));
}

void BlackMarketUIWnd::onCloseDetailWnd() {
    // Only the stone keeper's greeting begins with "play", and only this keeper gets a "back"
    // action on closing.
    if (m_chooseIndex == SHOP_STONE_KEEPER) {
        play(SHOP_STONE_KEEPER, {"back", "idle_03"});
    }
    const engine::Ref<BlackMarketUIWnd> self(this);
    // The flag is cleared and the titles return only when the camera has arrived, so no shop can
    // open during the half-second return flight. Without a camera this happens at once.
    auto back = [self] {
        if (self) {
            self->m_isDetail = false;
            self->showHall(true);
        }
    };
    engine::Camera* cam = worldCamera();
    if (!cam) {
        back();
        return;
    }
    StartTween(std::make_shared<CameraTargetMoveTween>(cam, p_cameraStartPos, p_cameraStartRot, PULLBACK_TIME,
                                                       std::move(back), nullptr));
}

void BlackMarketUIWnd::updateTipsVisible() {
    // The sign is unset until onLoadFin has found it, so an earlier call has nothing to update.
    if (!m_discountform) {
        return;
    }
    const bool on = Global::use<BlackMarketManager>().data().m_college_discount_act_tag == 1;
    widget::show(m_discountform.get(), on);
    if (!on) {
        return;
    }
    // Each restart bobs from the sign's own place, not from where the last bob left it.
    if (!m_discountBase) {
        m_discountBase = m_discountform->transform()->localPosition();
    }
    m_discountform->transform()->setLocalPosition(*m_discountBase);
    if (auto* tween =
            UIUtils::addpositionTween(m_discountform.get(), 0, 0.0f, UIUtils::Method::Linear, 1.0f, 10.0f, 0.0f)) {
        tween->style = engine::ui::UITweener::Style::PingPong;
        tween->resetToBeginning();
        tween->playForward();
    }
}

// Either manager may be absent; the window closes regardless.
void BlackMarketUIWnd::onClickClose() {
    if (Global::get<WorldManager>()) {
        Global::use<WorldManager>().backToMainCity(false);
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().cameraReturn();
    }
    closeWindow(NAME);
}

} // namespace kt
