/*
 * Draws the three hero advance windows and the 3D model stage two of them share. The main window
 * lists the heroes that can advance; choosing a cell sets the selected hero, and the information
 * panel, costs and stage model are redrawn from it. Promoting hands the hero id to
 * HeroAdvanceManager, and the success handler then refreshes the list, panel and model. Each
 * window's setData stores its inputs before dataCame, because init and drawWhenReady read them.
 * Models load asynchronously, so the stage numbers its builds and drops late completions. A pushed
 * render setting is popped when its window is destroyed.
 */
#include "features/heroes/HeroAdvanceWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/RoleAdvanceCell.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/data/AttrValue.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <limits>

namespace kt {

using namespace item_popup;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using A = AttrKeyDefine;
using W = WndNameDefine;

namespace {

// Used when the amount held is below the cost; holding exactly the cost already counts as met.
const engine::Color COST_SHORT{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color COST_MET{133.0f / 255.0f, 187.0f / 255.0f, 91.0f / 255.0f, 1.0f};

int32_t protoOf(const World::BaseData& hero) {
    return static_cast<int32_t>(roleAttr(hero, A::ATTR_PROTOID));
}
// The advance level shown as "+N" in the windows; level + 1 is the next level, whose text row and
// costs are looked up.
int32_t advanceOf(const World::BaseData& hero) {
    return static_cast<int32_t>(roleAttr(hero, A::ATTR_UPGRADE_LEVEL));
}

void moveTo(GameObject* go, float x, float y) {
    if (go) {
        go->transform()->setLocalPosition({x, y, 0.0f});
    }
}

} // namespace

// Each push needs one matching pop. The windows that call this set m_renderPushed afterwards and
// pop in _OnDestroy when that flag is set, so a window destroyed before its init pops nothing.
void pushAdvanceRender() {
    Global::use<SceneManager>().pushRender(engine::Color{152.0f / 255.0f, 182.0f / 255.0f, 1.0f, 1.0f}, 1.0f,
                                           engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, false, engine::FogMode::Linear, 0.0f,
                                           0.0f, 0.0f);
}

// ---- the model stage ----

bool AdvanceModelStage::makeStage(GameObject* layout, GameObject* parent) {
    // Without a layout the stage stays empty and the callers skip their placing and camera work.
    // The window itself still opens, with its texts and costs.
    if (!layout) {
        LoggerHelper::Error("hero advance: no model stage layout; no model is shown");
        return false;
    }
    GameObject* plat = engine::Instantiate(layout, parent);
    if (!plat) {
        return false;
    }
    m_modelPlat = plat;
    GameObject* cam = plat->findChild("CameraPos/Camera");
    // A layout without the camera node still counts as a made stage, so callers must test the
    // camera for null before they use it.
    m_modelPlatCamera = cam ? cam->GetOrAddComponent<engine::Camera>() : nullptr;
    return true;
}

// Builds the stage, then points its camera at a square render texture and shows that texture on
// the widget. This is how the preview window draws a 3D model inside its UI, while the advance
// window leaves its camera without a target texture.
bool AdvanceModelStage::makePreviewStage(GameObject* layout, int32_t side, GameObject* widget) {
    if (!makeStage(layout, nullptr)) {
        return false;
    }
    GameObject* plat = m_modelPlat.get();
    // The advance window puts its stage at this same spot; the two differ in the pose of the
    // camera node.
    plat->transform()->setLocalPosition({3000.0f, 2000.0f, 0.0f});
    if (GameObject* camPos = plat->findChild("CameraPos")) {
        camPos->transform()->setLocalPosition({-7.45f, 2.4f, 11.62f});
    }
    if (engine::Camera* cam = m_modelPlatCamera.get()) {
        Global::use<CameraManager>().AdjustHorzontalFov(cam);
        // An existing texture is used again, so a second call allocates none; tearDown is what
        // releases it.
        if (!m_renderTex) {
            m_renderTex = std::make_shared<engine::ui::RenderTexture>(side, side, 24);
            m_renderTex->create();
        }
        engine::ui::CameraTarget::setTargetTexture(*cam, m_renderTex);
        if (auto* tex = widget ? widget->GetOrAddComponent<engine::ui::UITexture>() : nullptr) {
            tex->setMainTexture(m_renderTex);
        }
    }
    return true;
}

// The order matters: the model's node hangs under the stage, so the model goes back to the cache
// before the stage is destroyed, and the texture goes last because the stage camera renders into
// it.
void AdvanceModelStage::tearDown() {
    release();
    destroyStage();
    if (m_renderTex) {
        m_renderTex->release();
        m_renderTex.reset();
    }
}

// Puts a model on the stage, replacing the one there. Loading is asynchronous: the members change
// at once, while the node is placed in the completion callback. With win set, the new model plays
// its "win" action once it stands on the stage.
void AdvanceModelStage::show(int32_t modelId, bool win, int32_t ride) {
    // Asking for the model already held, with the same ride, does nothing, so it is neither
    // reloaded nor made to play "win" again.
    if (m_model && m_modelId == modelId && m_ride == ride) {
        return;
    }
    release();
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, std::numeric_limits<float>::quiet_NaN(),
                                                                     World::BaseModel::ModelType::NORMAL, ride, 0);
    if (!m_model) {
        return;
    }
    m_modelId = modelId;
    m_ride = ride;
    // The number taken here is compared in the callback. If model A is asked for as build 2 and B
    // soon after, release and this line move the counter to 4, so A's completion sees 2 against 4
    // and returns.
    const uint64_t build = ++m_build;
    // The callback holds the model weakly, so a pending build does not keep alive a model the
    // stage has let go.
    std::weak_ptr<World::BaseModel> weak = m_model;
    // A completion after the window went, or after a newer model was asked for, places nothing.
    m_model->asyncCreateModel([life = engine::Ref<AdvanceModelStage>(this), weak, build, modelId, win](bool built) {
        World::BaseModelPtr model = weak.lock();
        AdvanceModelStage* self = life.get();
        if (!self || !model || build != self->m_build || model != self->m_model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("hero advance: model {} could not be built; the stage shows none", modelId);
            // Releasing also sets the model id back to 0, so a later request for the same id tries
            // again instead of being taken for the model already shown.
            self->release();
            return;
        }
        // The model may finish when no stage was made or after it was destroyed; there is then
        // nothing to hang it on, and it stays held until release.
        if (!self->m_modelPlat) {
            return;
        }
        GameObject* plat = self->m_modelPlat.get();
        GameObject* go = model->p_ModelNode();
        if (!go) {
            return;
        }
        // The model moves to the UIModel layer before it is hung on the stage.
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), go);
        float scale = 1.0f;
        float angle = 0.0f;
        // A model without a config row keeps scale 1 and angle 0, so it still appears, facing the
        // stage's own forward direction.
        if (const auto* row = Proto::findRow<Proto::model_config>(int64_t{modelId})) {
            scale = row->bar_scale;
            angle = row->angle;
        }
        go->transform()->setLocalScale({scale, scale, scale});
        GameObject* pos = plat->findChild("ModelPos");
        // Parenting comes before the position and angles below, since both are relative to the new
        // parent. A layout without ModelPos takes the model at its root.
        go->setParent(pos ? pos : plat);
        go->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        go->transform()->setLocalEulerAngles({0.0f, angle, 0.0f});
        if (win) {
            model->simplePlayAction("win", false, 1.0f);
        }
    });
}

// Gives the current model back to the cache and clears the stage's record of it. It can be called
// with no model held, and show, the empty panel and both clean-up paths rely on that.
void AdvanceModelStage::release() {
    // Raised even when no model is held, so that any build still under way is out of date and its
    // callback places nothing.
    ++m_build;
    if (m_model) {
        // The local pointer keeps the model alive until the cache has taken it, while the member
        // is already empty during that call.
        World::BaseModelPtr previous = std::move(m_model);
        m_model.reset();
        // A window torn down after the clean-up gives its model back to no cache: asking for one
        // would make a fresh cache that nothing drops.
        if (auto cache = Global::get<ModelCacheManager>()) {
            cache->release(previous);
        }
    }
    m_modelId = 0;
    m_ride = 0;
}

// Call release first: this destroys the stage object without returning the model to the cache. The
// references are cleared so that a late completion finds no stage.
void AdvanceModelStage::destroyStage() {
    if (m_modelPlat) {
        engine::Object::Destroy(m_modelPlat.get());
    }
    m_modelPlat.reset();
    m_modelPlatCamera.reset();
}

void AdvanceModelStage::playWin() {
    if (m_model) {
        m_model->simplePlayAction("win", false, 1.0f);
    }
}

// Tells a tap from a hold by the time between press and release. The press stores the time in
// microseconds, and the release divides the difference by 1000 to compare milliseconds with
// TAP_MS.
void AdvanceModelStage::onPress(bool pressed) {
    if (pressed) {
        m_starttime = engine::Time::timeMicros();
        return;
    }
    const double heldMs = static_cast<double>(engine::Time::timeMicros() - m_starttime) / 1000.0;
    // A tap starts "attack" only when the model's node exists and the action is not already
    // playing, so quick taps do not restart it.
    if (heldMs < TAP_MS && m_model && m_model->p_ModelNode() && !m_model->isAction("attack")) {
        m_model->simplePlayAction("attack", false, 1.0f);
    }
}

// Turns the model about its vertical axis by one degree per unit dragged, against the sign of the
// drag: from angle 30, a dx of 10 gives 20. The other two angles are kept.
void AdvanceModelStage::onDrag(float dx) {
    GameObject* go = m_model ? m_model->p_ModelNode() : nullptr;
    if (!go) {
        return;
    }
    engine::Vector3 e = go->transform()->localEulerAngles();
    e.y -= dx;
    go->transform()->setLocalEulerAngles(e);
}

// The handlers keep a plain pointer to the stage, so the stage must live as long as the owner.
// Both windows meet this by holding the stage as a member and passing themselves as owner.
void bindModelTouch(GameObject* widget, AdvanceModelStage* stage, engine::Behaviour* owner) {
    if (!widget) {
        return;
    }
    // The parameter `widget` hides the helpers' namespace here.
    kt::widget::onPressAndTap(widget, owner, [stage](engine::Behaviour&, bool pressed) { stage->onPress(pressed); });
    // The drag handler sits on the widget and can outlive the owner, so it checks this reference
    // before it touches the stage.
    engine::Ref<engine::Behaviour> self(owner);
    engine::ui::UIEventListener::get(widget)->onDrag = [self, stage](GameObject*, engine::Vector2 delta) {
        if (self) {
            stage->onDrag(delta.x);
        }
    };
}

// ---- the list cell ----

void HeroAdvanceCell::initCell() {
    // initRoleGo and SetData both call this, in either order; the flag keeps the click handler
    // from being bound twice.
    if (is_init) {
        return;
    }
    GameObject* go = gameObject();
    m_heroPos = go->findChild("hadchoosepos");
    m_chooseBtn = go->findChild("selectBtn");
    m_hadchooseLb = widget::labelAt(go, "hadchooseLb");
    widget::setText(m_hadchooseLb.get(), lan("HERO_UPGRADE_LANGUAGE_HADSELECT_TIP_STR"));
    widget::onRowClick(m_chooseBtn.get(), this, [](HeroAdvanceCell& c) { c.onChoose(); });
    is_init = true;
}

// Makes the tavern head inside the cell once. Without a head layout templateCame is not called,
// and a later call with a layout can still complete the cell.
void HeroAdvanceCell::initRoleGo(GameObject* headLayout) {
    initCell();
    // Once the head has been made, further calls must not add a second one to the same cell.
    if (templateHasCome() || !headLayout) {
        return;
    }
    GameObject* parent = m_heroPos ? m_heroPos.get() : gameObject();
    GameObject* head = engine::Instantiate(headLayout, parent);
    if (!head) {
        return;
    }
    head->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    head->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    head->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    // Stored before templateCame, because drawWhenReady fills the head through this member.
    m_roleCell = head;
    HeroHeadCellHooks::call("tavern head cell", &HeroHeadCellServices::attach, *head,
                            std::function<void(const World::BaseDataPtr&)>(&HeroAdvanceCell::onClickRoleCell));
    templateCame();
}

// A cell is given new heroes as the list changes, so anything drawn for the earlier hero has to be
// drawn again from m_roleData.
void HeroAdvanceCell::SetData(const GridData& data) {
    initCell();
    m_roleData = data.as<World::BaseData>();
    dataCame();
}

void HeroAdvanceCell::drawWhenReady() {
    if (m_roleCell) {
        HeroHeadCellHooks::call("tavern head cell", &HeroHeadCellServices::setData, *m_roleCell, m_roleData);
        HeroHeadCellHooks::call("tavern head cell", &HeroHeadCellServices::setBottomPos, *m_roleCell, 0, -25);
    }
    // The selection is asked of the window on each draw instead of being remembered in the cell,
    // so a cell that is handed another hero shows that hero's state. Without p_func the cell shows
    // as not selected.
    setSelect(p_func && p_func(m_roleData));
}

// The choose button and the "already chosen" label exclude each other: one is shown exactly when
// the other is hidden.
void HeroAdvanceCell::setSelect(bool select) {
    widget::show(m_chooseBtn.get(), !select);
    widget::show(m_hadchooseLb ? m_hadchooseLb->gameObject() : nullptr, select);
    if (m_roleCell) {
        HeroHeadCellHooks::call("tavern head cell", &HeroHeadCellServices::setSelect, *m_roleCell, select);
    }
}

void HeroAdvanceCell::onChoose() {
    if (p_chooseAction) {
        p_chooseAction(*this);
    }
}

// Opens the role window at the tapped hero. The position is counted from 1 in the sorted list of
// all heroes, not in this window's list of those that can advance; a hero found third gives 3, and
// one not found gives 0.
void HeroAdvanceCell::onClickRoleCell(const World::BaseDataPtr& hero) {
    std::vector<World::BaseDataPtr> all = Global::use<HeroInfoManager>().getAllHeroData();
    sortByHeroOrder(all);
    int32_t position = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == hero) {
            position = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    Global::use<PopWindowManager>().open(W::ROLE_WND_NAME, {position, int32_t{0}, true, std::any(), true});
}

// ---- the advance window ----

void HeroAdvanceWnd::setData(GameObject* stageLayout, GameObject* heroCellLayout, GameObject* itemCellLayout,
                             const World::BaseDataPtr& hero) {
    // Both layouts must be stored before dataCame: init copies the item cell, and the list's cell
    // handler reads the head layout.
    m_rolecellGo = heroCellLayout;
    m_itemcellGo = itemCellLayout;
    if (m_stage.makeStage(stageLayout, nullptr)) {
        GameObject* plat = m_stage.stage();
        plat->transform()->setLocalPosition({3000.0f, 2000.0f, 0.0f});
        if (GameObject* camPos = plat->findChild("CameraPos")) {
            camPos->transform()->setLocalPosition({0.526f, -0.154f, -2.68f});
            camPos->transform()->setLocalEulerAngles({-7.94f, 11.2f, -1.476f});
        }
        if (engine::Camera* cam = m_stage.camera()) {
            Global::use<CameraManager>().AdjustHorzontalFov(cam);
        }
    }
    m_openHero = hero;
    // The hero to open with is kept in m_openHero, as it is drawn later, from drawWhenReady, once
    // the list exists.
    dataCame([this] { init(); });
}

void HeroAdvanceWnd::drawWhenReady() {
    initBottom(m_openHero);
}

// Finds the nodes, fills the fixed texts, binds the buttons and makes the two grids. Missing nodes
// leave null members, which the drawing code checks or hands to the widget helpers.
void HeroAdvanceWnd::init() {
    GameObject* root = gameObject();
    // The stones and gold held stay in sight while the player decides.
    const WndTitleParts title =
        attachWndTitle(root->findChild("top"), ResourceTypeDefine::FUSHI, ResourceTypeDefine::GOLD, 0);
    widget::setText(title.title, lan("HERO_UPGRADE_LANGUAGE_TOP_TITLE_STR"));
    widget::onRelease(title.close, this, [](HeroAdvanceWnd& w) { w.onClose(); });

    m_leftNode = root->findChild("left");
    GameObject* left = m_leftNode.get();
    m_nameLb = widget::labelAt(left, "nameLb");
    m_advanceLb = widget::labelAt(left, "advanceLb");
    m_collider = left ? left->findChild("collider") : nullptr;
    m_starNode = left ? left->findChild("starnode") : nullptr;
    for (size_t i = 0; i < m_starsps.size(); ++i) {
        // The nodes are named from 1, so slot 0 holds "star1".
        m_starsps[i] = widget::spriteAt(m_starNode.get(), "star" + std::to_string(i + 1));
    }
    m_attackSp = widget::spriteAt(left, "attackSp");
    m_attackLb = widget::labelAt(left, "attackLb");
    // Bound after the collider has been looked up, and to this window as owner, since m_stage is
    // its member.
    bindModelTouch(m_collider.get(), &m_stage, this);

    GameObject* right = root->findChild("right");
    m_nextNode = right ? right->findChild("nextnode") : nullptr;
    GameObject* next = m_nextNode.get();
    widget::setText(widget::labelAt(next, "titleLb"), lan("HERO_UPGRADE_LANGUAGE_TOP_TITLE_STR"));
    GameObject* info = next ? next->findChild("info/content") : nullptr;
    widget::setText(widget::labelAt(info, "levelCaptionLb"), lan("HERO_UPGRADE_LANGUAGE_LEVEL_STR"));
    widget::setText(widget::labelAt(info, "effectCaptionLb"), lan("HERO_UPGRADE_LANGUAGE_EFFECT_STR"));
    m_curLb = widget::labelAt(info, "curLb");
    m_nextLb = widget::labelAt(info, "nextLb");
    m_skillTagSp = widget::spriteAt(info, "skilltagSp");
    m_desLb = widget::labelAt(info, "desLb");
    // This grid has no cells of its own; it serves as a scroll container whose size
    // showDescription sets from the height of the text.
    if (info) {
        auto* grid = info->AddComponent<QVGridList>();
        // The next level's information scrolls in its view when the effect text outgrows it.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 0,
                          .startY = 0,
                          .changePageDis = 100,
                          .irregularity = true,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        grid->init();
        m_gridinfo = grid;
    }
    if (GameObject* cost = next ? next->findChild("stonecost") : nullptr) {
        if (GameObject* cell = cost->findChild("itemcell")) {
            if (m_itemcellGo) {
                GameObject* copy = engine::Instantiate(m_itemcellGo.get(), cell);
                m_stoneItem = copy ? copy->GetOrAddComponent<BaseItem>() : nullptr;
                if (m_stoneItem) {
                    m_stoneItem->is_needShowCount = false; // the cost label beside it says how many
                }
            }
        }
        m_stoneLb = widget::labelAt(cost, "numLb");
    }
    m_heroFrameSp = widget::spriteAt(next, "herocost/frameSp");
    m_heroHeadSp = widget::spriteAt(next, "herocost/headSp");
    m_heroNumLb = widget::labelAt(next, "herocost/numLb");
    m_promoteBtn = next ? next->findChild("promoteBtn") : nullptr;
    widget::setText(widget::labelAt(m_promoteBtn.get(), "btnLb"), lan("HERO_UPGRADE_LANGUAGE_PROMOTE_BTN_STR"));
    widget::onClick(m_promoteBtn.get(), this, [](HeroAdvanceWnd& w) { w.onPromote(); });
    m_rightTipLb = widget::labelAt(right, "tipLb");

    m_leftBottom = root->findChild("leftbottom");
    GameObject* lb = m_leftBottom.get();
    widget::onClick(lb ? lb->findChild("leftBtn") : nullptr, this, [](HeroAdvanceWnd& w) { w.onArrow(-1); });
    widget::onClick(lb ? lb->findChild("rightBtn") : nullptr, this, [](HeroAdvanceWnd& w) { w.onArrow(1); });
    GameObject* content = lb ? lb->findChild("contentview/content") : nullptr;
    GameObject* tmpl = content ? content->findChild("AdvanceCell") : nullptr;
    if (content && tmpl) {
        // The template is hidden because it lies in the list's own content node and would
        // otherwise show beside the cells copied from it.
        widget::show(tmpl, false);
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 136,
                          .cellH = 200,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 60,
                          .startY = -94,
                          .changePageDis = 200,
                          .totaladd = false,
                          .cellPrefabObj = tmpl,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        engine::Ref<HeroAdvanceWnd> self(this);
        // Added before init and before the first SetData, so that the cells the grid creates pass
        // through it. The handlers hold a Ref to the window and do nothing once it is gone.
        grid->OnCreateCell.add([self](GameObject* go) {
            HeroAdvanceWnd* w = self.get();
            if (!w) {
                return;
            }
            // The component is added only when the template does not already carry it, which keeps
            // one cell component per object.
            auto* cell = go->GetComponent<HeroAdvanceCell>();
            if (!cell) {
                cell = go->AddComponent<HeroAdvanceCell>();
            }
            cell->p_chooseAction = [self](HeroAdvanceCell& c) {
                if (self) {
                    self->onChooseCell(c);
                }
            };
            cell->p_func = [self](const World::BaseDataPtr& h) { return self && self->getIsSelect(h); };
            // Comes after both callbacks are set, because completing the template can draw the
            // cell, and drawing asks p_func for the selection.
            cell->initRoleGo(w->m_rolecellGo.get());
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("HeroAdvanceWnd: no hero list (leftbottom/contentview/content/AdvanceCell missing)");
    }
    m_bottomTipLb = widget::labelAt(root, "bottomTipLb");
    widget::setText(m_bottomTipLb.get(), lan("HERO_UPGRADE_LANGUAGE_BOTTOM_TIP_STR"));
    pushAdvanceRender();
    // Remembers that one render setting is owed back to the scene manager.
    m_renderPushed = true;
}

// The opening list and the refresh after a success both go through here, so an index found in one
// of these lists fits the data given to the grid with it.
std::vector<World::BaseDataPtr> HeroAdvanceWnd::sortedHeroes() const {
    std::vector<World::BaseDataPtr> heroes = Global::use<HeroInfoManager>().getAllCanAdvanceHeroData();
    sortByHeroOrder(heroes);
    return heroes;
}

// Fills the list and selects the opening hero if it is in it. A hero that cannot advance, or none,
// leaves the selection empty, and the panel then asks the player to choose.
void HeroAdvanceWnd::initBottom(const World::BaseDataPtr& hero) {
    const std::vector<World::BaseDataPtr> heroes = sortedHeroes();
    m_selectData = nullptr;
    // Counted from 1, with 0 for "not in the list"; the grid call below takes it less 1.
    int32_t index = 0;
    for (size_t i = 0; hero && i < heroes.size(); ++i) {
        if (heroes[i] == hero) {
            index = static_cast<int32_t>(i) + 1;
            m_selectData = hero;
        }
    }
    if (m_grid) {
        m_grid->SetData(toGridData(heroes));
        if (index > 0) {
            m_grid->DirectToIndex(index - 1);
        }
    }
    initHeroInfo(m_selectData, true);
    // Must follow initHeroInfo, which for an empty selection writes the "choose a hero" tip; with
    // no heroes at all this text replaces it.
    if (heroes.empty()) {
        widget::show(m_leftBottom.get(), false);
        widget::show(m_rightTipLb ? m_rightTipLb->gameObject() : nullptr, true);
        widget::setText(m_rightTipLb.get(), lan("HERO_UPGRADE_LANGUAGE_EMPTY_TIP_STR"));
    }
}

// Draws the effect text of the next level. A leading '#' or '&' is a mark that picks the skill tag
// sprite and is cut off; other text is split at commas into lines. Both end in the same layout
// step, which needs the measured height.
void HeroAdvanceWnd::showDescription(const std::string& des) {
    if (!m_desLb) {
        return;
    }
    UILabel* lb = m_desLb.get();
    const bool tagged = !des.empty() && (des[0] == '#' || des[0] == '&');
    if (tagged) {
        widget::show(m_skillTagSp ? m_skillTagSp->gameObject() : nullptr, true);
        widget::setSprite(m_skillTagSp.get(), des[0] == '#' ? "putong" : "nu");
        lb->setWidth(280);
        lb->setText(des.substr(1));
    } else {
        widget::show(m_skillTagSp ? m_skillTagSp->gameObject() : nullptr, false);
        lb->setWidth(260);
        // One part per line, each without one leading space.
        std::string text;
        size_t start = 0;
        bool first = true;
        // Running up to and including des.size() takes in the last part, which has no comma after
        // it. "a, b" gives "a", then " b" less its space, so the label reads "a" and "b" on two
        // lines. An empty text gives one empty part and ends.
        while (start <= des.size()) {
            const size_t end = std::min(des.find(',', start), des.size());
            std::string part = des.substr(start, end - start);
            if (!part.empty() && part[0] == ' ') {
                part.erase(0, 1);
            }
            if (!first) {
                text += " \n";
            }
            text += part;
            first = false;
            start = end + 1;
        }
        lb->setText(text);
    }
    // The text must be processed before the height is read, as the position and the scroll size
    // below depend on it.
    lb->processText();
    const float height = static_cast<float>(lb->height());
    // A text lower than 100 is moved down by half the missing height: height 40 gives -58 - 30 =
    // -88. From 100 upwards the value stays at -58 and the text grows into the scroll area.
    const float y = -58.0f - std::max(0.0f, (100.0f - height) * 0.5f);
    moveTo(lb->gameObject(), tagged ? 170.0f : 208.0f, y);
    if (tagged) {
        moveTo(m_skillTagSp ? m_skillTagSp->gameObject() : nullptr, 140.0f, y + 4.0f);
    }
    lb->setColor(ColorDefine::NORMALDESCOLORVEC);
    if (m_gridinfo) {
        // The container is the text height plus 60, so a text of height 120 gives a scroll size of
        // 180.
        m_gridinfo->setContainerSize(500, static_cast<int>(height) + 60);
    }
}

// Redraws the left and right panels and the stage for one hero; null clears them and shows a tip.
// With isfirst set, a newly shown model does not play its "win" action, which is how the window
// opens quietly.
void HeroAdvanceWnd::initHeroInfo(const World::BaseDataPtr& hero, bool isfirst) {
    GameObject* rightTip = m_rightTipLb ? m_rightTipLb->gameObject() : nullptr;
    if (!hero) {
        m_stage.release();
        widget::show(m_leftNode.get(), false);
        widget::show(m_nextNode.get(), false);
        widget::show(rightTip, true);
        widget::setText(m_rightTipLb.get(), lan("HERO_UPGRADE_LANGUAGE_NO_CHOOSE_TIP_STR"));
        return;
    }
    const int32_t proto = protoOf(*hero);
    const int32_t level = advanceOf(*hero);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(
        proto, "HeroAdvanceWnd: the hero shows quality, attack type and stars 0");
    widget::show(m_leftNode.get(), true);
    widget::setText(m_nameLb.get(), hero->getValueString(A::ATTR_NAME).value_or(std::string()));
    RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
    widget::setText(m_advanceLb.get(), "+" + std::to_string(level));
    itempanel::fillAttackType(m_attackLb.get(), m_attackSp.get(), row);

    // Limited to the number of star sprites, so a larger value in the table cannot run past the
    // array; a hero without a row shows no stars.
    const int32_t star = std::clamp(row ? row->star : 0, 0, static_cast<int32_t>(m_starsps.size()));
    const int32_t startX = UIUtils::getStartIndexPosx(START_WIDTH, 6, star);
    for (int32_t i = 0; i < static_cast<int32_t>(m_starsps.size()); ++i) {
        UISprite* sp = m_starsps[static_cast<size_t>(i)].get();
        if (!sp) {
            continue;
        }
        widget::show(sp->gameObject(), i < star);
        moveTo(sp->gameObject(), static_cast<float>(startX + i * START_WIDTH), 0.0f);
    }

    // At the highest level there is no next row or cost to show, so the whole next-level panel
    // gives way to a tip naming the level that is not open.
    if (level >= HeroAdvanceDefine::HEROMAXADCANCE_LEVEL) {
        widget::show(m_nextNode.get(), false);
        widget::show(rightTip, true);
        widget::setText(m_rightTipLb.get(), lan("HERO_UPGRADE_LANGUAGE_NO_OPEN_TIP_STR", {std::to_string(level + 1)}));
    } else {
        widget::show(rightTip, false);
        widget::show(m_nextNode.get(), true);
        widget::setText(m_curLb.get(), "+" + std::to_string(level));
        widget::setText(m_nextLb.get(), "+" + std::to_string(level + 1));
        // The row belongs to the level being bought: prototype 1234 at level 3 reads "1234_4". A
        // missing row gives an empty description, and the costs are still drawn.
        const std::string key = std::to_string(proto) + "_" + std::to_string(level + 1);
        const auto* attr = Proto::findRow<Proto::hero_upgrade_attr_proto>(std::string_view(key));
        showDescription(attr ? std::string(attr->des) : std::string());

        if (m_stoneItem) {
            m_stoneItem->SetData(tableItem(ResourceTypeDefine::FUSHI, 0, 0));
        }
        const int32_t stones = HeroAdvanceManager::getCostStone(*hero);
        widget::setText(m_stoneLb.get(), std::to_string(stones));
        if (m_stoneLb) {
            m_stoneLb->setColor(
                Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_FUSHI) < stones ? COST_SHORT : COST_MET);
        }
        RoleUtil::setHeroIconBgSp(m_heroFrameSp.get(), row ? row->star : 0);
        widget::setSprite(m_heroHeadSp.get(), row ? std::string(row->headicon) : std::string());
        // Shown as held/needed: 1 held of 2 needed reads "1/2" in the short colour, and 2 of 2
        // turns to the met colour.
        const int32_t have = Global::use<HeroInfoManager>().getCanAdvanceCount(*hero);
        const int32_t need = HeroAdvanceManager::getCostHeroNum(*hero);
        widget::setText(m_heroNumLb.get(), std::to_string(have) + "/" + std::to_string(need));
        if (m_heroNumLb) {
            m_heroNumLb->setColor(have < need ? COST_SHORT : COST_MET);
        }
    }
    const int32_t modelId = RoleUtil::getHeroOrRideModelId(proto, level);
    // Choosing another hero with the same model leaves the model standing, without a reload or a
    // new "win" action.
    if (m_stage.model() && m_stage.modelId() == modelId) {
        return;
    }
    m_stage.show(modelId, !isfirst);
}

// Moves the selection to the tapped cell. The old cell is unmarked before m_selectData changes,
// since it is found by comparing its hero with the old selection.
void HeroAdvanceWnd::onChooseCell(HeroAdvanceCell& cell) {
    if (cell.hero() == m_selectData) {
        return;
    }
    if (m_grid && m_selectData) {
        // The old hero may have no cell at the moment, in which case nothing is unmarked; a cell
        // that receives it later asks getIsSelect while drawing.
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            auto* other = dynamic_cast<HeroAdvanceCell*>(c);
            if (other && other->hero() == m_selectData) {
                other->setSelect(false);
            }
        }
    }
    cell.setSelect(true);
    m_selectData = cell.hero();
    initHeroInfo(m_selectData, false);
}

// Starts the advance at once when the selected hero is at least as far as the highest reported for
// its prototype. Otherwise a dialog names both levels first: choosing a +2 copy while a +5 one
// exists asks the player to confirm.
void HeroAdvanceWnd::onPromote() {
    if (!m_selectData) {
        return;
    }
    const int64_t heroId = roleAttr(*m_selectData, A::ATTR_ID);
    const int32_t proto = protoOf(*m_selectData);
    const int32_t level = advanceOf(*m_selectData);
    const int32_t max = Global::use<HeroInfoManager>().getMaxAdvanceByProtoId(proto);
    if (level >= max) {
        Global::use<HeroAdvanceManager>().onAdvanceHero(heroId);
        return;
    }
    const std::string name = m_selectData->getValueString(A::ATTR_NAME).value_or(std::string());
    const std::string colour = RoleUtil::getHeroNameColorByProto(proto);
    auto named = [&](int32_t lv) {
        return HtmlUtils::getWidgetColorText(
            lan("HERO_UPGRADE_LANGUAGE_ADVANCE_HERONAME_STR", {std::to_string(lv), name}), colour);
    };
    DialogArgs args;
    args.info = lan("HERO_UPGRADE_LANGUAGE_HAD_HIGT_TIP_STR", {named(max), named(level)});
    args.btnLeftstr = lan("Common_notice_text_0001");
    args.btnRightstr = lan("Common_notice_text_0002");
    args.IsBanding = true;
    // The id is captured by value, so the confirmation advances the hero it named even if the
    // selection has changed since.
    args.btnLeftFunc = [heroId](MessageResult) {
        Global::use<PopWindowManager>().hide(W::COMMON_DIALOG, {});
        Global::use<HeroAdvanceManager>().onAdvanceHero(heroId);
    };
    args.btnRightFunc = [](MessageResult) { Global::use<PopWindowManager>().hide(W::COMMON_DIALOG, {}); };
    Global::use<DialogManager>().ShowTopDialog(args);
}

// Refreshes the open window after the server's success reply: list, panel and model first, then
// the effect and the rising attribute texts. Before the window's template has come there is
// nothing to refresh.
void HeroAdvanceWnd::onUpgradeSuccess(int64_t heroId, const std::vector<qz_net::kvobject>& change_attrs) {
    if (!templateHasCome()) {
        return;
    }
    // The list is fetched and sorted again, because the advance may have changed which heroes are
    // in it and their order.
    const std::vector<World::BaseDataPtr> heroes = sortedHeroes();
    int32_t index = 0;
    int32_t modelId = 0;
    for (size_t i = 0; i < heroes.size(); ++i) {
        if (roleAttr(*heroes[i], A::ATTR_ID) == heroId) {
            index = static_cast<int32_t>(i);
            // The model is worked out from the level now held, since an advance can change it. It
            // stays 0 when the hero is no longer in the list.
            modelId = RoleUtil::getHeroOrRideModelId(protoOf(*heroes[i]), advanceOf(*heroes[i]));
            break;
        }
    }
    if (m_grid) {
        m_grid->SetData(toGridData(heroes), index + 1, true, true);
    }
    initHeroInfo(m_selectData, false);
    // initHeroInfo may already have put the new model on the stage; asking again would be ignored
    // by show, so the "win" action is started through playWin instead.
    if (modelId != 0 && modelId != m_stage.modelId()) {
        m_stage.show(modelId, true);
    } else {
        m_stage.playWin();
    }
    // The previous effect goes first, so that successes in quick succession leave one effect on
    // the collider, and one key to remove at the end.
    if (m_effectShowKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectShowKey);
    }
    m_effectShowKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(W::HEROADVANCE_WND_NAME), "", "zhaomubaokai_jinse_UI", m_collider.get(), 0, 0.0f, 0.0f, 0.0f, true,
        nullptr, nullptr, 1, 1.0f, false, false);
    for (const qz_net::kvobject& kv : change_attrs) {
        Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key),
                                                   World::AttrValue::fromKv(kv.value).toInt64(), -220, 0, true);
    }
}

// The step is -1 for the left button and 1 for the right, counted from the page the grid is on
// now.
void HeroAdvanceWnd::onArrow(int32_t step) {
    if (m_grid) {
        m_grid->TweentoPage(m_grid->CrtPage() + step, 0.15f, false, 0.1f, 2.0f);
    }
}

void HeroAdvanceWnd::onClose() {
    Global::use<UICenterManager>().cameraReturn();
    Global::use<PopWindowManager>().hide(W::HEROADVANCE_WND_NAME, {});
}

// Undoes what the window set up outside its own nodes: the cached model, the stage, the effect and
// the render setting. Global::get is used here so that closing during shutdown does not create a
// manager anew.
void HeroAdvanceWnd::_OnDestroy() {
    m_stage.release();
    // The stage was made without a parent, so it does not go with the window's own objects and has
    // to be destroyed here.
    m_stage.destroyStage();
    if (auto fx = Global::get<UIParticleEffectManager>(); fx && m_effectShowKey != 0) {
        fx->removeFXByKey(m_effectShowKey);
    }
    m_effectShowKey = 0;
    if (auto scene = Global::get<SceneManager>(); scene && m_renderPushed) {
        scene->popRender();
    }
    // Cleared after the pop, so a second run of this method cannot pop a setting that belongs to
    // someone else.
    m_renderPushed = false;
    BaseWnd::_OnDestroy();
}

// ---- the advance steps ----

void HeroAdvancePreWnd::setData(int32_t protoId, int32_t advanceLevel) {
    m_protoId = protoId;
    m_advancelevle = advanceLevel;
    dataCame([this] { init(); });
}

// Lists the advance steps of one prototype. A prototype that cannot advance gets an empty list,
// which also clears any cells drawn earlier.
void HeroAdvancePreWnd::drawWhenReady() {
    if (!m_grid) {
        return;
    }
    const int32_t protoId = m_protoId;
    const int32_t advanceLevel = m_advancelevle;
    if (!HeroAdvanceManager::getIsCanAdvance(protoId)) {
        m_grid->SetData(GridDataList{});
        return;
    }
    // A stand-alone record, not a hero of the roster: it carries the prototype, the level passed
    // in and the hero type. All the steps share it and differ in their step number.
    auto record = std::make_shared<World::BaseData>();
    record->init(A::ATTR_PROTOID, protoId);
    record->init(A::ATTR_UPGRADE_LEVEL, advanceLevel);
    record->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(CreatureDefine::HEROTYPE_HERO));
    GridDataList steps;
    // Steps run from 1 to the highest level inclusive; level 0 is the state before any advance and
    // has no row.
    for (int32_t step = 1; step <= HeroAdvanceDefine::HEROMAXADCANCE_LEVEL; ++step) {
        steps.emplace_back(std::make_shared<RoleAdcanceData>(record, step));
    }
    m_grid->SetData(std::move(steps));
}

// When either node is missing m_grid stays null, and drawWhenReady returns at once; the title and
// the close button still work.
void HeroAdvancePreWnd::init() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), lan("HERO_UPGRADE_LANGUAGE_PRE_TITLE_STR"));
    widget::setText(widget::labelAt(root, "introLb"), lan("HERO_UPGRADE_LANGUAGE_TOP_TITLE_STR"));
    closeOnRelease(root->findChild("closeBtn"), W::HEROADVANCE_PRE_WND_NAME, CloseSound::None);
    GameObject* content = root->findChild("contentview/content");
    GameObject* tmpl = root->findChild("bode/AdvanceCell");
    if (content && tmpl) {
        m_grid = makeAdvanceStepGrid(content, tmpl, 230, -26);
    } else {
        LoggerHelper::Error("HeroAdvancePreWnd: no list (contentview/content or bode/AdvanceCell missing)");
    }
}

// ---- the model preview ----

void HeroAdvanceModelPreWnd::setData(GameObject* stageLayout, int32_t protoId) {
    m_stageLayout = stageLayout;
    m_protoId = protoId;
    dataCame([this] { init(); });
}

void HeroAdvanceModelPreWnd::drawWhenReady() {
    // The preview stage renders into the texture the set-up found, so it is made once that has run.
    m_stage.makePreviewStage(m_stageLayout.get(), TEXTURE_SIDE, m_roletexture.get());
    // Called even if no stage could be made; the finished model then finds no stage and is placed
    // nowhere.
    showModel();
}

void HeroAdvanceModelPreWnd::init() {
    GameObject* root = gameObject();
    const WndTitleParts title =
        attachWndTitle(root->findChild("TopRight"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    widget::setText(title.title, lan("HERO_CHANGE_MODEL_PRE_VIEW_STR"));
    closeOnRelease(title.close, W::HERO_ADVANCE_MODELPRE_WND_NAME, CloseSound::Back);
    m_roletexture = root->findChild("nowTe");
    // Gives the preview the same tap and drag as the advance window, taken from the texture widget
    // that displays the model.
    bindModelTouch(m_roletexture.get(), &m_stage, this);
    pushAdvanceRender();
    m_renderPushed = true;
}

// Shows the model of the level at which the hero's look changes, whatever level the player's own
// copy has. The row key is built as in initHeroInfo, and without a row the stage stays empty.
void HeroAdvanceModelPreWnd::showModel() {
    const std::string key = std::to_string(m_protoId) + "_" + std::to_string(HeroAdvanceDefine::HEROCHANGEVIEW_LEVEL);
    const auto* row = Proto::findRow<Proto::hero_upgrade_attr_proto>(std::string_view(key));
    if (!row) {
        return;
    }
    m_stage.show(row->model_Id, true);
}

// Here tearDown is used, not just release and destroyStage, because this stage also owns a render
// texture.
void HeroAdvanceModelPreWnd::_OnDestroy() {
    BaseWnd::_OnDestroy();
    if (auto scene = Global::get<SceneManager>(); scene && m_renderPushed) {
        scene->popRender();
    }
    m_renderPushed = false;
    m_stage.tearDown();
}

} // namespace kt
