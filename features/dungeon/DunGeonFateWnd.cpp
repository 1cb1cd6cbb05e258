/*
 * Runs the drawing of a fate, from the shuffle of three 3D cards to the face-up card with its
 * panel. setData stores the templates and build creates the cards and wires the buttons; initWnd
 * then either shows a fate already drawn or starts the shuffle. Update waits for the shuffle to
 * settle before it offers the choice, a tap sends the request, and changeToFateShow turns the
 * chosen card when the fate is known. A redraw goes back through onResetSuspendFate to a new
 * shuffle. The panel owns its model, platform and render texture and gives them up when it is
 * destroyed.
 */
#include "features/dungeon/DunGeonFateWnd.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/DunGeonDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITexture.h"
#include "features/dungeon/DunGeonData.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/dungeon.h"
#include "ui/root/UIManager.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WndTitle.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using widget::setText;

// Child names inside the card model, in index order: entry 0 belongs to the tap area choose/card1,
// entry 1 to choose/card2 and entry 2 to choose/card3.
constexpr const char* CARD_NAMES[DunGeonFateWnd::CARDS] = {"jiuguan_zika001", "jiuguan_zika002", "jiuguan_zika003"};
constexpr float CARD_SCALE = 1.28f;
// Where the chosen card ends up, local to its parent; changeToFateShow picks the second position
// for Arabic.
constexpr Vector3 TARGET_POS{10.69f, 1.42f, -1.92f};
constexpr Vector3 TARGET_POS_AR{5.9f, 1.42f, 2.73f};
constexpr Vector3 TARGET_EULER{-48.0f, -136.0f, 0.0f};
// Differs from TARGET_EULER only by 180 degrees about z, so the reveal is a half turn.
constexpr Vector3 START_EULER{-48.0f, -136.0f, 180.0f};
constexpr float TURN_SECONDS = 0.3f;
constexpr int32_t FATE_CARD_KIND = static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::FATE_CHANGE);

bool arabic() {
    return GameLanguageManager::Instance().isArabic();
}

void setLayer(GameObject* go, const char* layer) {
    if (go) {
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer(layer), go);
    }
}

// Shared by every dialog that confirms redrawing a best fate; it captures no window.
const DialogCallback& redrawConfirmed() {
    // The window is looked up when the button is pressed, not when the dialog opens, so a dialog
    // that outlasts the window does nothing.
    static const DialogCallback call = [](MessageResult) {
        if (DunGeonFateWnd* wnd = Global::use<DunGeonManager>().m_fatewnd.get()) {
            wnd->sendDungeonChangeFata();
        }
    };
    return call;
}

} // namespace

bool dungeonIsNarrowScreen(int32_t width, int32_t height) {
    // Cross-multiplied in 64 bits, so there is neither rounding nor overflow. 1200x800 gives 2400
    // <= 2400 and counts as narrow; 1920x1080 gives 3840 against 3240 and does not.
    return int64_t{2} * width <= int64_t{3} * height;
}

// The panel on the face-up card.

void DunGeonFatePanel::init() {
    // SetData calls this once per panel. The text block on the right stays hidden until
    // PlayShowAction.
    is_init = true;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right"), false);
    struct Pair {
        const char* caption;
        const char* value;
        const char* key;
    };
    for (const Pair& p : {Pair{"right/typeCaptionLb", "right/typeLb", "DUNGEON_TYPE_DES_STR"},
                          Pair{"right/effectCaptionLb", "right/effectLb", "DUNGEON_TYPE_EFFECT_STR"},
                          Pair{"right/desCaptionLb", "right/desLb", "DUNGEON_FATE_DES_STR"}}) {
        auto* caption = widget::labelAt(root, p.caption);
        auto* value = widget::labelAt(root, p.value);
        // The caption must be set before its width is read, since the value is placed right behind
        // the printed text. A caption at x = -100 that prints 80 wide puts its value at -100 + 80
        // + 6 = -14.
        setText(caption, UIUtils::lanStr(p.key));
        if (caption && value) {
            const Vector3 at = caption->gameObject()->transform()->localPosition();
            value->gameObject()->transform()->setLocalPosition(
                {at.x + static_cast<float>(caption->printedWidth()) + 6.0f, at.y, 0.0f});
        }
    }
    if (arabic()) {
        // Negating the x scale mirrors the panel. It has to happen once only, because a second
        // pass would flip it back.
        const Vector3 s = root->transform()->localScale();
        root->transform()->setLocalScale({-s.x, s.y, s.z});
    }
}

void DunGeonFatePanel::initPlatform(GameObject* platgo) {
    // One platform per panel: a later SetData keeps the first. Without a template the panel still
    // shows its texts.
    if (m_modelPlat || !platgo) {
        return;
    }
    GameObject* plat = engine::Instantiate(platgo, nullptr);
    plat->SetActive(true);
    m_modelPlat = plat;
    if (GameObject* camGo = widget::childAt(plat, "CameraPos/Camera")) {
        camGo->transform()->setLocalPosition({0.0f, -0.12f, -5.0f});
        auto* cam = camGo->GetOrAddComponent<engine::Camera>();
        m_modelPlatCamera = cam;
        Global::use<CameraManager>().AdjustHorzontalFov(cam);
        // The platform camera draws into this texture and the roleTexture widget displays it,
        // which is how a 3D model appears inside the panel. The panel keeps it in m_renderTex so
        // that _OnDestroy can release it.
        m_renderTex = std::make_shared<engine::ui::RenderTexture>(TEXTURE_W, TEXTURE_H, 24);
        m_renderTex->create();
        engine::ui::CameraTarget::setTargetTexture(*cam, m_renderTex);
        if (auto* tex = UIUtils::componentAt<engine::ui::UITexture>(gameObject(), "roleTexture")) {
            tex->setMainTexture(m_renderTex);
        }
    }
}

// Fills the texts and the platform but loads no model; showModel does that later from m_fateId,
// when PlayShowAction runs.
void DunGeonFatePanel::SetData(int32_t fateid, GameObject* platgo) {
    m_fateId = fateid;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    initPlatform(platgo);
    GameObject* root = gameObject();
    const auto* row = Proto::findRow<Proto::dungeon_fate_proto>(fateid, "the fate card shows no text");
    // With no row the labels keep what they had, and the platform made above stays.
    if (!row) {
        return;
    }
    setText(widget::labelAt(root, "right/typeLb"), UIUtils::lanStr(row->name));
    setText(widget::labelAt(root, "right/desLb"), UIUtils::lanStr(row->des));
    // Type 0 borrows the bonus wording with a 0, where dungeon::fateText has a text of its own. A
    // type 1 row with 15 percent reads as a bonus of 15, and type 2 with 15 as a malus of 15.
    const bool add = row->type == 1 || row->type == 0;
    setText(widget::labelAt(root, "right/effectLb"),
            UIUtils::lanStr(add ? "DUNGEON_TYPE_ADD_EFFECT_STR" : "DUNGEON_TYPE_DELETE_EFFECT_STR",
                            {std::to_string(row->type == 0 ? 0 : row->percent)}));
}

// Reveals the text block, at once for a fate that was already drawn or with a slide after a fresh
// turn, and then loads the model in both cases.
void DunGeonFatePanel::PlayShowAction(bool immediate) {
    GameObject* right = widget::childAt(gameObject(), "right");
    widget::show(right, true);
    if (right) {
        if (immediate) {
            right->transform()->setLocalPosition({-76.0f, 0.0f, 0.0f});
        } else {
            auto* tw = right->GetComponent<engine::ui::TweenPosition>();
            // A tween already on the node keeps its own range and delay. Only a newly made one
            // gets these values: it waits 0.5 seconds, then slides from x = -600 to -76 in another
            // 0.5.
            if (!tw) {
                tw = engine::ui::TweenPosition::begin(right, 0.5f, {-76.0f, 0.0f, 10.0f});
                if (tw) {
                    tw->from = {-600.0f, 0.0f, 10.0f};
                    tw->to = {-76.0f, 0.0f, 10.0f};
                    tw->delay = 0.5f;
                }
            }
            if (tw) {
                // Rewinds first, so a tween that has already finished plays again.
                tw->resetToBeginning();
                tw->playForward();
            }
        }
    }
    showModel();
}

// Swaps the displayed model for the one of m_fateId. The same model id is left alone; otherwise
// the old model goes back to the cache before the new one is requested.
void DunGeonFatePanel::showModel() {
    const auto* row = Proto::findRow<Proto::dungeon_fate_proto>(m_fateId, Proto::mayLack);
    const int32_t modelId = row ? row->modelId : 0;
    if (m_model && m_model->p_modelId == modelId) {
        return;
    }
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        return;
    }
    // Each request gets its own number. If request 2 starts while request 1 is still building, the
    // callback of 1 finds 2 in m_modelSerial and returns without touching the newer model.
    const uint64_t serial = ++m_modelSerial;
    // The callback can run after the panel is gone, so it holds a Ref that it can test instead of
    // a bare this.
    engine::Ref<DunGeonFatePanel> self(this);
    m_model->asyncCreateModel([self, serial, modelId](bool built) {
        if (!self || self->m_modelSerial != serial || !self->m_model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("dungeon fate: model {} could not be built; the panel shows none", modelId);
            // The member is emptied before the cache takes the model back. Left in place, the
            // failed model would match its id in showModel and block another attempt.
            World::BaseModelPtr model = std::move(self->m_model);
            self->m_model.reset();
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        GameObject* node = self->m_model->p_ModelNode();
        if (!node) {
            return;
        }
        setLayer(node, "UIModel");
        self->m_model->setScale(1.0f);
        // Without a platform the node keeps the parent it has.
        if (GameObject* pos = self->m_modelPlat ? widget::childAt(self->m_modelPlat.get(), "ModelPos") : nullptr) {
            node->setParent(pos);
        }
        // Local values are relative to the parent, so they are zeroed after the node has moved to
        // ModelPos.
        node->transform()->setLocalPosition(Vector3::zero());
        node->transform()->setLocalEulerAngles(Vector3::zero());
        self->m_model->simplePlayAction("win", false, 1.0f);
    });
}

void DunGeonFatePanel::_OnDestroy() {
    // Makes every build still under way stale, so its callback stops at the serial check.
    ++m_modelSerial;
    // The model is returned before the platform is destroyed, because its node was hung under the
    // platform's ModelPos and a child goes down with its parent.
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    if (GameObject* plat = m_modelPlat.get()) {
        engine::Object::Destroy(plat);
    }
    m_modelPlat.reset();
    // Released last, once the platform with the camera that draws into it has been told to go.
    if (m_renderTex) {
        m_renderTex->release();
        m_renderTex.reset();
    }
    KetravoBehaviour::_OnDestroy();
}

// The window.

void DunGeonFateWnd::setData(DunGeonData& data, GameObject* card, GameObject* panel, GameObject* plat) {
    // The window does not own the data, so the object passed in must outlive it. All four members
    // are set before takeData because build reads the card template from them.
    m_data = &data;
    m_cardgo = card;
    m_panelgo = panel;
    m_platgo = plat;
    takeData(&DunGeonFateWnd::build);
}

void DunGeonFateWnd::build() {
    GameObject* root = gameObject();
    attachResourceBar(widget::childAt(root, "topRight"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::SOUL,
                      ResourceTypeDefine::GOLD, typeName());
    if (GameObject* icon = widget::childAt(root, "fate/cost/costIcon")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    // Both groups start hidden: initWnd or changeToFateShow opens the fate group, and Update opens
    // the choice.
    widget::show(widget::childAt(root, "choose"), false);
    widget::show(widget::childAt(root, "fate"), false);
    initCrads();
    setText(widget::labelAt(root, "detailBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    setText(widget::labelAt(root, "choose/tipLb"), UIUtils::lanStr("DUNGEON_FATE_CHOOSE_TIP_STR"));
    setText(widget::labelAt(root, "fate/changeBtn/btnLb"), UIUtils::lanStr("DUNGEON_FATE_CHANGE_BTN_STR"));
    setText(widget::labelAt(root, "fate/enterBtn/btnLb"), UIUtils::lanStr("DUNGEON_FATE_ENTER_BTN_STR"));
    for (int32_t i = 0; i < CARDS; ++i) {
        // The loop index is captured by value, so choose/card1 reports 0, choose/card2 reports 1
        // and choose/card3 reports 2.
        widget::onClick(widget::childAt(root, "choose/card" + std::to_string(i + 1)), this,
                        [i](DunGeonFateWnd& s) { s.onClickCard(i); });
    }
    widget::onClick(widget::childAt(root, "fate/changeBtn"), this, [](DunGeonFateWnd& s) { s.onClickChange(); });
    widget::onClick(widget::childAt(root, "fate/enterBtn"), this, [](DunGeonFateWnd& s) { s.onClickEnter(); });
    widget::onClick(widget::childAt(root, "detailBtn"), this, [](DunGeonFateWnd& s) { s.onClickDetail(); });
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](DunGeonFateWnd& s) { s.onClickClose(); });
}

// Takes the first direct child of the 3DUI anchor that has a camera. The result is null without an
// anchor or a camera, and callers must check it.
engine::Camera* DunGeonFateWnd::camera3DUI() const {
    if (!p_camera3DUI) {
        return nullptr;
    }
    for (size_t i = 0; i < p_camera3DUI->childCount(); ++i) {
        if (auto* cam = p_camera3DUI->child(i)->GetComponent<engine::Camera>()) {
            return cam;
        }
    }
    return nullptr;
}

void DunGeonFateWnd::initCrads() {
    GameObject* card = m_cardgo ? engine::Instantiate(m_cardgo.get(), nullptr) : GameObject::Create("kapai2Prefab");
    card->SetActive(true);
    p_card = card;
    p_camera3DUI = Global::use<DunGeonManager>().sceneAnchor("3DUI");
    engine::Camera* cam = camera3DUI();
    // On a narrow screen the camera moves 100 units along x and the card model is rescaled. The
    // new scale is uniform and comes from x alone: an x scale of 2 with a change scale of 0.8
    // gives 1.6 on all three axes.
    if (cam && dungeonIsNarrowScreen(engine::ui::Screen::width(), engine::ui::Screen::height())) {
        engine::Transform* ct = cam->transform();
        const Vector3 p = ct->localPosition();
        ct->setLocalPosition({p.x - 100.0f, p.y, p.z});
        const Vector3 s = card->transform()->localScale();
        const float k = s.x * UIScreen::Instance().GetChangeScale();
        card->transform()->setLocalScale({k, k, k});
    }
    if (p_camera3DUI) {
        card->setParent(p_camera3DUI.get());
    }
    p_cards.clear();
    for (const char* name : CARD_NAMES) {
        GameObject* c = card->findChild(name);
        if (!c) {
            // A missing card is logged but still takes its place in p_cards as a null entry, so
            // the later cards keep their index. Readers of p_cards therefore test each entry.
            LoggerHelper::ErrorF("dungeon: the card model has no card {}", name);
        }
        p_cards.emplace_back(c);
    }
    auto* control = card->GetComponent<ActionController>();
    // A controller already on the model is used as it is; only one added here needs init with the
    // animator.
    if (!control) {
        control = card->AddComponent<ActionController>();
        control->init(card->GetComponentInChildren<engine::Animator>(), nullptr);
    }
    p_cardControl = control;
}

// Called with UI to show the cards in the interface layer and with Default when a redraw starts.
void DunGeonFateWnd::setCardLayer(const char* layer) {
    setLayer(p_card.get(), layer);
}

// Two ways in: a fate drawn earlier but not yet confirmed is shown at once, and anything else
// starts the shuffle. The redraw cost is filled in for both.
void DunGeonFateWnd::initWnd() {
    if (m_data && m_data->getIsHadSureSuspendFate()) {
        if (p_cardControl) {
            p_cardControl->setAction("idle_02", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
        }
        widget::show(widget::childAt(gameObject(), "fate"), true);
        // The data does not record which card was tapped, so the middle one, index 1, stands for
        // the earlier draw.
        changeToFateShow(1, m_data->getSureSuspendFate(), true);
        setCardLayer("UI");
        engine::Ref<DunGeonFateWnd> self(this);
        DelayCall(1.5f, [self] {
            // The window may be closed within the 1.5 seconds, hence the check.
            if (self) {
                self->setCardLayer("UI");
            }
        });
    } else {
        playFlyAction();
    }
    setText(widget::labelAt(gameObject(), "fate/cost/costLb"),
            std::to_string(Proto::DungeonCommon::value(Proto::fixed_rows::COMMON_PROTO_COST_KEY)));
}

void DunGeonFateWnd::playFlyAction() {
    // Both flags are armed before the action starts; Update reads them to find the end of the
    // shuffle.
    m_isflyingcard = true;
    m_isfirstchange = true;
    if (!p_cardControl) {
        return;
    }
    engine::Ref<DunGeonFateWnd> self(this);
    p_cardControl->setAction(
        "paly",
        [self](const std::string&) {
            // The action may outlast the window, so the Ref is tested before use.
            if (self) {
                self->setCardLayer("UI");
            }
        },
        0.3f, false, ActionController::NO_DURATION, 1.0f);
}

// Polls for the end of the shuffle, which shows as the controller reaching idle_02, and then opens
// the choice once.
void DunGeonFateWnd::Update() {
    if (!templateHasCome() || !m_isflyingcard || !p_cardControl || !p_cardControl->isAction("idle_02")) {
        return;
    }
    // The first frame that finds idle_02 only clears this flag. The choice opens on the next such
    // frame, so a single sighting is not enough.
    if (m_isfirstchange) {
        m_isfirstchange = false;
        return;
    }
    m_isflyingcard = false;
    // The areas are placed before they become visible, since their positions come from where the
    // cards have come to rest.
    placeChoiceAreas();
    widget::show(widget::childAt(gameObject(), "choose"), true);
}

// Lays the flat tap areas over the 3D cards. It runs once per window, so the choice after a redraw
// reuses the first placement.
void DunGeonFateWnd::placeChoiceAreas() {
    if (m_ishadresetpos) {
        return;
    }
    m_ishadresetpos = true;
    engine::Camera* cam = camera3DUI();
    const bool wide = !dungeonIsNarrowScreen(engine::ui::Screen::width(), engine::ui::Screen::height());
    const float change = UIScreen::Instance().GetChangeScale();
    for (int32_t i = 0; i < CARDS; ++i) {
        GameObject* area = widget::childAt(gameObject(), "choose/card" + std::to_string(i + 1));
        if (!area) {
            continue;
        }
        // With no camera, no card or no projected point, the area keeps the position it has in the
        // layout.
        if (cam && i < static_cast<int32_t>(p_cards.size()) && p_cards[i]) {
            if (auto at = Global::use<CameraManager>().worldToUI(p_cards[i]->transform()->position(), cam, 0.0f)) {
                area->transform()->setPosition(*at);
            }
        }
        // Undoes the interface scale on wide screens: a change scale of 0.8 gives an area scale of
        // 1.25. The zero test guards the division.
        if (wide && change != 0.0f) {
            area->transform()->setLocalScale({1.0f / change, 1.0f / change, 1.0f / change});
        }
    }
}

// Shows one card face up with its panel, either settled at once or turned and moved into place.
// The fate buttons appear straight away in the first case and after the move in the second.
void DunGeonFateWnd::changeToFateShow(int32_t index, int32_t fateId, bool immediate) {
    widget::show(widget::childAt(gameObject(), "choose"), false);
    // An index outside 0 to 2 falls back to the middle card.
    if (index < 0 || index >= CARDS) {
        index = 1;
    }
    if (p_cardControl) {
        // The card animation is paused because the code below sets the card transforms itself.
        // onResetSuspendFate resumes it.
        p_cardControl->pauseAction(false);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(p_cards.size()); ++i) {
        if (GameObject* c = p_cards[i].get()) {
            c->SetActive(i == index);
            c->transform()->setLocalScale({CARD_SCALE, CARD_SCALE, CARD_SCALE});
        }
    }
    m_fateId = fateId;
    GameObject* card = index < static_cast<int32_t>(p_cards.size()) ? p_cards[index].get() : nullptr;
    // Even without a card model the fate group is shown, so the player can still enter or redraw.
    if (!card) {
        widget::show(widget::childAt(gameObject(), "fate"), true);
        return;
    }
    addPanel(card, fateId);
    const Vector3 target = arabic() ? TARGET_POS_AR : TARGET_POS;
    if (immediate) {
        card->transform()->setLocalPosition(target);
        card->transform()->setLocalEulerAngles(TARGET_EULER);
        widget::show(widget::childAt(gameObject(), "fate"), true);
        if (m_dungeonfatePanel) {
            m_dungeonfatePanel->PlayShowAction(true);
        }
        return;
    }
    if (auto* rot = engine::ui::TweenRotation::begin(card, TURN_SECONDS, TARGET_EULER)) {
        rot->from = START_EULER;
        rot->to = TARGET_EULER;
        rot->resetToBeginning();
        rot->playForward();
    }
    auto* pos = engine::ui::TweenPosition::begin(card, TURN_SECONDS, target);
    engine::Ref<DunGeonFateWnd> self(this);
    // Runs when the move ends. The window may have closed in the meantime, so it works through the
    // Ref.
    auto shown = [self] {
        if (!self) {
            return;
        }
        widget::show(widget::childAt(self->gameObject(), "fate"), true);
        if (self->m_dungeonfatePanel) {
            self->m_dungeonfatePanel->PlayShowAction(false);
        }
    };
    // With no tween there is no finish event to wait for, so the end step is run directly;
    // otherwise the buttons would stay hidden.
    if (!pos) {
        shown();
        return;
    }
    // The move begins wherever the shuffle left the card, while the turn always begins at
    // START_EULER.
    pos->from = card->transform()->localPosition();
    pos->to = target;
    pos->setOnFinished(shown);
}

// Keeps at most one panel: the old one is destroyed before the new one is made as a child of the
// card, so that it turns and moves with it.
void DunGeonFateWnd::addPanel(GameObject* card, int32_t fateId) {
    if (GameObject* old = m_dungeonfatePanel ? m_dungeonfatePanel->gameObject() : nullptr) {
        engine::Object::Destroy(old);
    }
    GameObject* go =
        m_panelgo ? engine::Instantiate(m_panelgo.get(), card) : GameObject::Create("DunGeonFatePanel", card);
    go->SetActive(true);
    const Vector3 p = go->transform()->localPosition();
    go->transform()->setLocalPosition({p.x, p.y - 0.5f, p.z});
    auto* panel = go->GetOrAddComponent<DunGeonFatePanel>();
    m_dungeonfatePanel = panel;
    panel->SetData(fateId, m_platgo.get());
}

// Undoes changeToFateShow and shuffles again. The fate id goes back to 0, which also keeps
// onClickChange from asking about a fate that is no longer shown.
void DunGeonFateWnd::onResetSuspendFate(int32_t) {
    if (!templateHasCome()) {
        return;
    }
    if (GameObject* old = m_dungeonfatePanel ? m_dungeonfatePanel->gameObject() : nullptr) {
        engine::Object::Destroy(old);
    }
    m_dungeonfatePanel.reset();
    m_fateId = 0;
    for (auto& c : p_cards) {
        if (c) {
            c->SetActive(true);
        }
    }
    widget::show(widget::childAt(gameObject(), "fate"), false);
    if (p_cardControl) {
        // changeToFateShow paused the controller, so it is resumed before playFlyAction gives it
        // the next action.
        p_cardControl->resumeAction();
    }
    setCardLayer("Default");
    playFlyAction();
}

// Despite the name, this asks whether the fate is the best bonus.
bool DunGeonFateWnd::getIsBaseFate(int32_t fateid) {
    return dungeon::isBestFate(fateid);
}

// Returns the first dungeon fate card in the bag. Null stands for three cases: no item manager, a
// failed search, which is logged, and no such card.
std::shared_ptr<ItemVo> DunGeonFateWnd::getCard() {
    if (!Global::get<ItemManager>()) {
        return nullptr;
    }
    auto found = Global::use<ItemManager>().getItemByKeys(
        {ItemFindCondition{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(static_cast<int32_t>(ItemDefine::ItemType::COST))},
         ItemFindCondition{ItemAttrKey::ITEM_ATTR_DETAILTYPE,
                           ItemValue(static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::DUNGEON_FATE_CARD))}});
    if (!found) {
        LoggerHelper::ErrorF("dungeon: bag search for a fate card: {}", found.error().message);
        return nullptr;
    }
    return found->empty() ? nullptr : found->front();
}

void DunGeonFateWnd::onClickCard(int32_t index) {
    // Stored before the request goes out because onDrawSuspendFate turns the card at this index.
    // Nothing turns at the tap itself.
    m_chooseindex = index;
    Global::use<DunGeonManager>().send_dungeon_divine_c2s();
}

void DunGeonFateWnd::onClickChange() {
    // Only the best bonus asks first. If the other bonuses reach 15, a fate of 20 opens the
    // dialog, while a malus is redrawn at once. The dialog carries on through redrawConfirmed.
    if (m_fateId != 0 && getIsBaseFate(m_fateId)) {
        DialogArgs args;
        args.info = UIUtils::lanStr("DUNGEON_CHANGE_BEST_TIP_STR");
        args.btnLeftFunc = redrawConfirmed();
        Global::use<DialogManager>().ShowCommonDialog(args);
        return;
    }
    sendDungeonChangeFata();
}

void DunGeonFateWnd::sendDungeonChangeFata() {
    // A fate card in the bag takes precedence: its window opens and no request is sent from here.
    // Only without one does the request go out, with 0 as its argument.
    if (auto card = getCard()) {
        const auto slot = card->getValueInt32(ItemAttrKey::ITEM_ATTR_SLOT);
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_CARD_USE_WND,
                                             Args{FATE_CARD_KIND, card, slot ? *slot : int32_t{0}});
        return;
    }
    Global::use<DunGeonManager>().send_dungeon_change_fate_c2s(0);
}

void DunGeonFateWnd::onClickEnter() {
    Global::use<DunGeonManager>().send_dungeon_enter_c2s();
}

void DunGeonFateWnd::onClickDetail() {
    Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                         Args{static_cast<int32_t>(ExplainDefine::ExplainType::DUNGEON)});
}

void DunGeonFateWnd::onClickClose() {
    closeWindow(NAME);
    Global::use<DunGeonManager>().leaveDunGeonScene(true);
}

// The card model hangs under the scene's 3DUI anchor when there is one, not under the window, so
// it must be destroyed here. The panel is a child of a card and goes with it.
void DunGeonFateWnd::_OnDestroy() {
    if (GameObject* card = p_card.get()) {
        engine::Object::Destroy(card);
    }
    p_card.reset();
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
