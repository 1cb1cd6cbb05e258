/*
 * Runs the dungeon's current level on screen: builds its model, hangs the rival's head over it and
 * turns taps on it into the challenge window. DunGeonLevelEntity starts an asynchronous build in
 * Create, and onCreateModelFin places the result. The head needs both a built model and a call to
 * CreateHead, and whichever comes second makes it. DunGeonTouch highlights the object under the
 * finger, then finds the level again through DunGeonManager when the touch ends. Changing the
 * rival goes from the head's button through a confirming dialog to DunGeonManager.
 */
#include "features/dungeon/DunGeonScene.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/dungeon/DunGeonSupport.h"
#include "features/world_map/HeadManager.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/RendererMaterialSetter.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UILabel;

// Passed to DelayCall by onChangeRoleSuccess, so the head's effect starts before the tip appears.
constexpr float SUCCESS_TIP_DELAY = 0.5f;
constexpr int32_t GAP = 6;

// Shared by every head: they capture no head, so a head gone before the dialog's answer or the
// delayed tip leaves nothing dangling.
const DialogCallback& changeConfirmed() {
    static const DialogCallback call = [](MessageResult) {
        Global::use<DunGeonManager>().send_dungeon_change_rival_c2s();
    };
    return call;
}
const std::function<void()>& successTip() {
    static const std::function<void()> call = [] {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("DUNGEON_CHANGE_RIVAL_SUCCESS_TIP");
    };
    return call;
}

} // namespace

// The rival's head.

DunGeonRivalHead::DunGeonRivalHead(std::shared_ptr<World::BaseModel> owner, qz_net::dungeon_rival_info_s2c data)
    : DunGeonHead(std::move(owner), std::move(data)) {}

// Sets what does not depend on the rival: the button's caption and its click. Everything that
// varies with the data is written by updateInfo, which can run again on the same widgets.
void DunGeonRivalHead::onTemplate() {
    GameObject* head = m_head.get();
    widget::setText(widget::labelAt(head, "footdown/ChangeBtn/BtnLb"), UIUtils::lanStr("DUNGEON_CHANGE_ROLE_BTN_STR"));
    widget::onClick(widget::childAt(head, "footdown/ChangeBtn"), this, [](DunGeonRivalHead& s) { s.onClickChange(); });
}

// Rewrites the whole head from m_data and the manager's counters. It does nothing until the head
// is initialised and its object exists. Texts are set before any width is read, because the enemy
// tag and the change button are placed by the width of the label beside them.
void DunGeonRivalHead::updateInfo() {
    GameObject* head = m_head.get();
    if (!m_isInit || !head) {
        return;
    }
    const DunGeonBaseInfoVo info = roleInfo();
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    UILabel* name = widget::labelAt(head, "headtop/NameLb");
    widget::setText(name, info.getShowName());
    RoleUtil::setRoleNameByTitle(name, info.p_role.role_title);
    UILabel* level = widget::labelAt(head, "footdown/LevelLb");
    widget::setText(level, UIUtils::lanStr("DUNGEON_LEVEL_INDEX_STR", {std::to_string(m_data.index)}));
    GameObject* enemy = widget::childAt(head, "headtop/EnemySp");
    GameObject* change = widget::childAt(head, "footdown/ChangeBtn");
    if (enemy && name) {
        widget::show(enemy, info.getIsEnemy());
        if (info.getIsEnemy()) {
            const auto* sp = enemy->GetComponent<engine::ui::UISprite>();
            const engine::Vector3 at = name->gameObject()->transform()->localPosition();
            // Half the sprite's width is added because x is the tag's own position, taken as its
            // centre. With a name 120 wide and a sprite 40 wide the tag lands at the name's x +
            // 120 + 20 + 6 = 146. Without a sprite the half is 0.
            const int32_t half = sp ? sp->width() / 2 : 0;
            enemy->transform()->setLocalPosition({at.x + static_cast<float>(name->width() + half + GAP), at.y, at.z});
        }
    }
    if (change && level) {
        const engine::Vector3 at = level->gameObject()->transform()->localPosition();
        const engine::Vector3 own = change->transform()->localPosition();
        // Only x follows the level label; the button keeps its own y and z. A label 80 wide puts
        // the button 86 to the right of the label's x.
        change->transform()->setLocalPosition({at.x + static_cast<float>(level->width() + GAP), own.y, own.z});
    }
    widget::setText(widget::labelAt(head, "footdown/ChangeBtn/LeftLb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(mgr.getChangeRivalLeftTimes()),
                                                                    std::to_string(mgr.getChangeRivalTotalTimes())}));
    widget::show(widget::childAt(head, "headtop/GuildNode"), info.getIshaveGuild());
    if (info.getIshaveGuild()) {
        widget::setPlayerText(widget::labelAt(head, "headtop/GuildNode/GuildLb"), info.p_guildname);
    }
    widget::show(change, mgr.getIsCanChangeRival());
}

void DunGeonRivalHead::onClickChange() {
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    DialogArgs args;
    args.info = UIUtils::lanStr("DUNGEON_CHANGE_ROLE_TIP_STR", {std::to_string(mgr.getChangeRivalTotalTimes()),
                                                                std::to_string(mgr.getChangeRivalLeftTimes())});
    // Only the left button gets a handler here, so the request to change the rival is sent from
    // that answer alone. The handler ignores the MessageResult it is given.
    args.btnLeftFunc = changeConfirmed();
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void DunGeonRivalHead::onChangeRoleSuccess() {
    if (!m_isInit || !m_head) {
        return;
    }
    // The lower background's effect is optional in the head's layout.
    if (GameObject* bg = m_head->findChildExact("footdown/bg")) {
        if (auto* fx = bg->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
    // The delay runs on the persistent behaviour, not on the head, so it does not depend on the
    // head staying alive. When there is no such behaviour the tip is shown at once instead of
    // being lost.
    if (KetravoBehaviour* gs = persistentBehaviour()) {
        gs->DelayCall(SUCCESS_TIP_DELAY, successTip());
    } else {
        successTip()();
    }
}

void DunGeonRivalHead::dispose() {
    // The base disposal runs while m_owner is still set; the head's reference to the model is
    // dropped only afterwards.
    BaseHead::dispose();
    m_owner.reset();
}

// The level.

DunGeonLevelEntity::DunGeonLevelEntity(qz_net::dungeon_rival_info_s2c data) : m_data(std::move(data)) {}

// Asks for the model of m_data.index, giving any earlier one back to the cache first. It can be
// called again for a new level. p_isCreate stays false until the build reports success, so
// setShouldPos does nothing and CreateHead only records its request in the meantime.
void DunGeonLevelEntity::Create() {
    if (p_levelModel) {
        Global::use<ModelCacheManager>().release(p_levelModel);
        p_levelModel.reset();
    }
    p_isCreate = false;
    // Each request gets its own number. If request 1 is still building when a refresh makes
    // request 2, the callback holding 1 no longer matches and returns without touching the newer
    // model. Destroy raises the number too.
    const uint64_t serial = ++m_modelSerial;
    p_levelModel = Global::use<ModelCacheManager>().loadFromCacheOrCreate(
        dungeon::levelModelId(m_data.index), World::BaseModel::NO_SCALE, World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!p_levelModel) {
        LoggerHelper::ErrorF("dungeon: the model of level {} could not be made", m_data.index);
        return;
    }
    // The build may finish after the entity is gone, so the callback holds a weak reference and
    // checks it before using any member.
    auto self = weakSelf(this);
    p_levelModel->asyncCreateModel([self, serial](bool built) {
        if (!self || self->m_modelSerial != serial) {
            return;
        }
        if (built) {
            self->onCreateModelFin();
            return;
        }
        // No figure, and no plate to hang over it.
        LoggerHelper::ErrorF("dungeon: the model of level {} could not be built; the level shows no rival",
                             self->m_data.index);
        // The pointer is moved into a local first, so the entity no longer holds the model while
        // the cache takes it back.
        if (World::BaseModelPtr model = std::move(self->p_levelModel)) {
            self->p_levelModel.reset();
            Global::use<ModelCacheManager>().release(model);
        }
    });
}

void DunGeonLevelEntity::onCreateModelFin() {
    if (p_isDestroy) {
        return;
    }
    // Must be set before setShouldPos, which returns early while it is false.
    p_isCreate = true;
    setShouldPos();
    // Serves a CreateHead call that came before the model was ready. A head that already exists,
    // as after a rebuild for another level, is kept.
    if (p_isHeadCanCreate && !m_header) {
        createHead();
    }
}

// Puts the model at the manager's position and rotation with a uniform scale chosen by level
// index, then moves the head along with it. It quietly does nothing before the model is built or
// after Destroy, so it can be called at any time.
void DunGeonLevelEntity::setShouldPos() {
    if (!p_isCreate || p_isDestroy || !p_levelModel || !p_levelModel->p_ModelNode()) {
        return;
    }
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    engine::Transform* t = p_levelModel->p_ModelNode()->transform();
    t->setPosition(mgr.getModelPos());
    t->setLocalEulerAngles(mgr.getModelRotation());
    const float s = dungeon::levelModelScale(m_data.index);
    t->setLocalScale({s, s, s});
    updateHeadPos();
}

// Makes the head without checking for an existing one; both callers test m_header first.
// HeadManager adopts the head, while the entity keeps its own pointer for updates and disposal.
void DunGeonLevelEntity::createHead() {
    m_header = std::make_shared<DunGeonRivalHead>(p_levelModel, m_data);
    Global::use<HeadManager>().adopt(m_header);
}

void DunGeonLevelEntity::CreateHead() {
    if (p_isCreate) {
        if (!m_header) {
            createHead();
        }
    } else {
        // Remembered until onCreateModelFin, which then makes the head.
        p_isHeadCanCreate = true;
    }
}

void DunGeonLevelEntity::refreshData(const qz_net::dungeon_refresh_rival_info_s2c& msg) {
    // A different index needs another model, so moving from level 5 to 6 rebuilds, while a new
    // rival on level 5 keeps the model. The index is stored before Create because Create derives
    // the model id from it.
    if (msg.index != m_data.index) {
        m_data.index = msg.index;
        Create();
    }
    m_data.rival_info = msg.rival_info;
    if (m_header) {
        m_header->updateData(msg.index, msg.rival_info);
    }
}

void DunGeonLevelEntity::onClickLevelModel() {
    Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_CHALLENGE_WND_NAME, Args{m_data});
}

bool DunGeonLevelEntity::isMyModel(const GameObject* go) const {
    // Compares with p_Node() itself, so an object elsewhere in the model's hierarchy does not
    // match. The lookup is by identity, and a null object never matches.
    return go && p_levelModel && p_levelModel->p_Node() == go;
}

void DunGeonLevelEntity::updateHeadPos() {
    if (m_header) {
        m_header->updatePos();
    }
}

void DunGeonLevelEntity::onChangeRoleSuccess() {
    if (m_header) {
        m_header->onChangeRoleSuccess();
    }
}

// Ends the entity: p_isDestroy is not cleared again here, and the raised serial makes a build
// still under way ignore its result. The head is disposed through HeadManager, which adopted it,
// before the entity drops its pointer.
void DunGeonLevelEntity::Destroy() {
    p_isDestroy = true;
    p_isCreate = false;
    ++m_modelSerial;
    if (p_levelModel) {
        Global::use<ModelCacheManager>().release(p_levelModel);
        p_levelModel.reset();
    }
    if (m_header) {
        Global::use<HeadManager>().dispose(m_header);
        m_header.reset();
    }
}

// The touch.

void DunGeonTouch::onTouchBegin() {
    engine::Camera* cam = dunGeonWorldCamera();
    if (!cam) {
        return;
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::ScreenPointToRay(*cam, m_touchScreenPos), hit) && hit.collider) {
        onTouchCollider(hit.collider);
    }
}

void DunGeonTouch::onTouchCollider(engine::ui::BoxCollider* co) {
    GameObject* go = co->gameObject();
    setSelect(true, go);
    m_clickGo = go;
}

// Finishes the touch as a click or as a drag. Both ways remove the highlight, but only a click
// opens the window. If the touch hit nothing, or the object has since gone, m_clickGo yields null
// and neither runs.
void DunGeonTouch::onTouchEnd() {
    if (GameObject* go = m_clickGo.get()) {
        if (isCanSendMessage()) {
            onClickCollider(go);
        } else {
            onMoveUpCollider(go);
        }
    }
    m_clickGo.reset();
}

bool DunGeonTouch::isCanSendMessage() const {
    // The limit itself counts as a drag. With m_dragMax at 40, an offset of (24, 31) is about 39.2
    // and still a click, while (24, 32) is exactly 40 and is not.
    return (m_startPos - m_callPos).magnitude() < m_dragMax;
}

void DunGeonTouch::onClickCollider(GameObject* go) {
    setSelect(false, go);
    if (DunGeonLevelEntity* level = Global::use<DunGeonManager>().getLevelDataByModel(go)) {
        level->onClickLevelModel();
    }
}

void DunGeonTouch::onMoveUpCollider(GameObject* go) {
    setSelect(false, go);
}

// Adds or removes the click highlight on the level that owns the object; objects belonging to no
// level are ignored. The effect is set as INFINITE, so it stays until it is removed under the same
// key.
void DunGeonTouch::setSelect(bool isSelect, GameObject* go) {
    DunGeonLevelEntity* level = Global::use<DunGeonManager>().getLevelDataByModel(go);
    if (!level || !level->p_levelModel || !level->p_levelModel->p_Node()) {
        return;
    }
    if (isSelect) {
        level->p_levelModel->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr,
                                               RendererMaterialSetter::CLICK_HIGHLIGHT_KEY,
                                               RendererMaterialSetter::ClickHighlightRenderArgs());
    } else {
        level->p_levelModel->UnSetMaterialEffect(RendererMaterialSetter::CLICK_HIGHLIGHT_KEY);
    }
}

} // namespace kt
