/*
 * Handles hero dragging, the model camera and the skill cells of the line-up window. A finished
 * drag becomes a target position, is checked against the line-up manager, then goes out as a
 * server request and a local field update. The camera stands loaded models on numbered points and
 * renders them into a texture that a widget shows. Skill cells may receive data before or after
 * their widgets are found, so they keep flags and draw once both are there. Equip state is read
 * from the manager, so cells hold little more than ids.
 */
#include "battle/flow/lineup/EmBattleWidgets.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleRole.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/lineup/LineupUi.h"
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CollegeDefine.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

#include <cmath>

namespace kt {

namespace {

using A = AttrKeyDefine;
using engine::Vector3;
// Tutorial show type under which a drop ignores where the icon landed and takes the tutorial's own
// parameter as the target position.
constexpr int32_t GUIDE_FIX_SHOW_POSITION = 1;

// The hero's prototype row; none for a hero the store does not hold or a prototype not in the table.
const Proto::servant_hero_protoItem* heroRow(int64_t heroId) {
    auto hero = lineupHeroData(heroId);
    if (!hero) {
        return nullptr;
    }
    std::string proto = hero->getValueString(A::ATTR_PROTOID).value_or(std::string());
    return Proto::findRowF<Proto::servant_hero_proto>(proto, "line-up hero {}: its position is not told", heroId);
}

// Only 1 and 2 have a word. Anything else, including the 0 used when a hero has no row, gives an
// empty text.
std::string posText(int32_t pos) {
    if (pos == 1) {
        return lineup_ui::lan("EMBATTLE_LANGUAGE_FROND");
    }
    if (pos == 2) {
        return lineup_ui::lan("EMBATTLE_LANGUAGE_AFTER");
    }
    return {};
}

} // namespace

// Hero drag.

int32_t EmBattleRoleDrag::nearMoveTarget(int32_t own, Vector3 d) {
    // A sideways move of NEAR_MOVE_X or more in either direction does not count as a short move,
    // whatever the vertical part was.
    if (std::fabs(d.x) >= NEAR_MOVE_X) {
        return 0;
    }
    // Positions pair up as 1 with 2 and 3 with 4. Dragging down from 3 gives 4, dragging up from 4
    // gives 3, while dragging up from 3 gives 0. Any other position, the lord's included, has no
    // neighbour here and gives 0 too.
    if ((own == 1 || own == 3) && d.y < 0) {
        return own + 1;
    }
    if ((own == 2 || own == 4) && d.y > 0) {
        return own - 1;
    }
    return 0;
}

// The start position is saved before the base class takes over the drag, because both putBack and
// the short-move test in dropOn measure from it. The drag root is the manager's drag form, or the
// message layer when there is none.
void EmBattleRoleDrag::onDragDropStart() {
    origionpos = gameObject()->transform()->localPosition();
    engine::GameObject* root = lineup_ui::manager() ? lineup_ui::manager()->getDragform() : nullptr;
    if (!root && Global::get<UIManager>()) {
        root = Global::get<UIManager>()->msgLayer.get();
    }
    engine::ui::UIDragDropRoot::setRoot(root);
    UIDragDropItem::onDragDropStart();
}

void EmBattleRoleDrag::onDragDropRelease(engine::GameObject* surface) {
    UIDragDropItem::onDragDropRelease(surface);
    dropOn(surface);
}

// Picks the target in a fixed order: the tutorial's forced position, a position's own container,
// another hero's icon (its position is taken over), and last the direction of a short drag. A
// result of 0 means no target and sends the icon back.
void EmBattleRoleDrag::dropOn(engine::GameObject* surface) {
    int32_t target = 0;
    if (LineupHooks::callOr("tutorial", &LineupServices::isGuiding, false) &&
        LineupHooks::callOr("tutorial", &LineupServices::guideFixShowType, 0) == GUIDE_FIX_SHOW_POSITION) {
        target = LineupHooks::callOr("tutorial", &LineupServices::guideFixShowParam, 0);
    } else if (auto* container = surface ? surface->GetComponent<EmBattleContainer>() : nullptr) {
        target = container->getIndex();
    } else if (auto* other = surface ? surface->GetComponent<EmBattleRoleDrag>() : nullptr) {
        target = other->getData().index;
    } else {
        target = nearMoveTarget(m_data.index, gameObject()->transform()->localPosition() - origionpos);
    }
    if (target == 0) {
        putBack();
        return;
    }
    doDragToFieldIndex(target);
}

void EmBattleRoleDrag::putBack() {
    gameObject()->transform()->setLocalPosition(origionpos);
}

// Moves the dragged hero to the target, swapping with whoever stands there. Dropping on the hero's
// own position, or having no manager, only puts the icon back.
void EmBattleRoleDrag::doDragToFieldIndex(int32_t target) {
    EmBattleManager* mgr = lineup_ui::manager();
    if (!mgr || static_cast<uint8_t>(target) == m_data.index) {
        putBack();
        return;
    }
    const int64_t dragged = m_data.heroid;
    auto at = mgr->getFieldDataByIndex(target);
    // An empty position counts as occupant 0, which later also marks the position left behind as
    // empty.
    const int64_t occupant = at ? at->heroid : 0;
    bool allowed = mgr->isCanGoBattleIndex(dragged, target);
    // A swap needs both heroes to fit: the occupant must be allowed on the position the dragged
    // hero leaves.
    if (occupant != 0) {
        allowed = allowed && mgr->isCanGoBattleIndex(occupant, m_data.index);
    }
    if (!allowed) {
        showErrors(dragged, occupant);
        return;
    }
    // With hero A dragged from 2 to 4 where B stands, moved is position 4 with A and left is
    // position 2 with B. If 4 was empty, left is position 2 with hero 0.
    const qz_net::field moved = lineupField(target, dragged);
    const qz_net::field left = lineupField(m_data.index, occupant);
    // The request names only the dragged hero's new position, while the local update gets both
    // halves of the swap so that the other hero moves as well.
    mgr->send_field_update_c2s(moved);
    mgr->updateRoleFieldMove({moved, left});
}

// Puts the icon back first, then explains the refusal. The lord is handled before the table
// lookup. A dragged hero whose position is 3 is refused on account of the occupant, so the text
// names the occupant and its position instead. A hero without a row gets no tip.
void EmBattleRoleDrag::showErrors(int64_t dragged, int64_t occupant) {
    putBack();
    if (dragged == EmBattleData::lordId()) {
        Global::use<FlyWordManager>().showSystemTips(lineup_ui::lan("EMBATTLE_LANGUAGE_CANNOT_MOVE_MAIN"));
        return;
    }
    const auto* row = heroRow(dragged);
    const int32_t pos = row ? row->pos : 0;
    if (pos == 1 || pos == 2) {
        // Reading row->name further down needs no null test: pos can be 3 only when a row was
        // found, since a missing row yields 0.
        Global::use<FlyWordManager>().showSystemTips(lineup_ui::lan("EMBATTLE_LANGUAGE_CANNOT_MOVE", {posText(pos)}));
    } else if (pos == 3 && occupant != 0) {
        if (occupant == EmBattleData::lordId()) {
            Global::use<FlyWordManager>().showSystemTips(lineup_ui::lan("EMBATTLE_LANGUAGE_CANNOT_MOVE_TOMAIN_STR"));
            return;
        }
        const auto* other = heroRow(occupant);
        Global::use<FlyWordManager>().showSystemTips(lineup_ui::lan(
            "EMBATTLE_LANGUAGE_CANNOT_MOVE_FRONDANDAFTER", {other ? std::string(other->name) : std::string(),
                                                            posText(other ? other->pos : 0), std::string(row->name)}));
    }
}

// Model view.

std::optional<std::pair<int32_t, int32_t>> EmbattleModelViewCamera::renderTextureSize(int32_t tw, int32_t th) {
    if (tw <= 0 || th <= 0) {
        return std::nullopt;
    }
    // The product is formed in 64 bits because width times TEXTURE_HEIGHT could exceed 32 bits
    // before the division.
    const int64_t w = static_cast<int64_t>(tw) * TEXTURE_HEIGHT / th;
    return std::pair{static_cast<int32_t>(w), TEXTURE_HEIGHT};
}

void EmbattleModelViewCamera::_Awake() {
    KetravoBehaviour::_Awake();
    m_mpdelPoints.clear();
    for (int32_t p = 1; p <= EmBattleData::LORD_FIELD_ID; ++p) {
        // A point that is not found still takes its place in the list, so position p stays at
        // index p - 1.
        m_mpdelPoints.emplace_back(gameObject()->findChild("ModelPosition_" + std::to_string(p)));
    }
    gameObject()->transform()->setPosition(FAR_POSITION);
    // Comes after the points are collected, since drawing places models on them.
    templateCame();
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) {
        CameraManager::narrowViewport(cam);
    }
}

void EmbattleModelViewCamera::_OnDestroy() {
    releaseTexture();
    KetravoBehaviour::_OnDestroy();
}

// Both values are stored before dataCame, because drawWhenReady reads the models and the texture
// object.
void EmbattleModelViewCamera::setModelDisplay(const Models& models, engine::GameObject* textureObj) {
    m_rolemodels = models;
    m_textureObj = textureObj;
    dataCame();
}

// Stands a model on its point at once, without a slide. Positions count from 1, and the caller
// must not pass less; a position beyond the known points, or a hero without a loaded model, is
// skipped.
void EmbattleModelViewCamera::place(int64_t heroId, int32_t position) {
    auto it = m_rolemodels.find(heroId);
    engine::GameObject* point = m_mpdelPoints.size() >= static_cast<size_t>(position)
                                    ? m_mpdelPoints[static_cast<size_t>(position - 1)].get()
                                    : nullptr;
    engine::GameObject* node = it != m_rolemodels.end() && it->second ? it->second->p_ModelNode() : nullptr;
    if (!node || !point) {
        return;
    }
    m_rolemodelpos[heroId] = position;
    // Parenting comes before the transform is set, so the scale is relative to this object, and
    // moveRole can later slide the model in this object's local space.
    node->setParent(gameObject());
    float scale = 1.0f;
    float angle = 0.0f;
    // The model's table row adjusts its size and turn. A point facing 180 degrees with an emangle
    // of 15 gives 195. Without a row the model keeps scale 1 and the point's own direction.
    if (const auto* row = Proto::findRow<Proto::model_config>(static_cast<int64_t>(it->second->p_modelId))) {
        scale = row->emscale;
        angle = row->emangle;
    }
    node->transform()->setLocalScale({scale, scale, scale});
    node->transform()->setPosition(point->transform()->position());
    Vector3 euler = point->transform()->eulerAngles();
    euler.y += angle;
    node->transform()->setEulerAngles(euler);
    UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), node);
}

// Places the heroes, then the lord, then builds the texture. Hero 0 marks an empty position.
// Models are placed even if the widget turns out to have no usable size; only the texture is left
// out then.
void EmbattleModelViewCamera::drawWhenReady() {
    EmBattleManager* mgr = lineup_ui::manager();
    if (!mgr) {
        return;
    }
    for (int32_t p = 1; p < EmBattleData::LORD_FIELD_ID; ++p) {
        if (int64_t hero = mgr->getHeroIdByfieldId(p); hero != 0) {
            place(hero, p);
        }
    }
    place(EmBattleData::lordId(), EmBattleData::LORD_FIELD_ID);
    // A repeated draw makes a new texture, so the previous one is let go first.
    releaseTexture();
    engine::GameObject* texObj = m_textureObj.get();
    auto* widget = texObj ? texObj->GetComponent<engine::ui::UITexture>() : nullptr;
    auto size = widget ? renderTextureSize(widget->width(), widget->height()) : std::nullopt;
    if (!size) {
        LoggerHelper::Error("line-up: the model view has no texture widget with a size to show it");
        return;
    }
    m_renderTex = std::make_shared<engine::ui::RenderTexture>(size->first, size->second, DEPTH_BITS);
    m_renderTex->create();
    // The camera writes into the same texture the widget shows, which is what brings the models
    // into the window.
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) {
        engine::ui::CameraTarget::setTargetTexture(*cam, m_renderTex);
    }
    widget->setMainTexture(m_renderTex);
}

void EmbattleModelViewCamera::updateRole(const std::vector<qz_net::field>& fields) {
    for (const auto& f : fields) {
        // Skips the emptied half of a move, which carries hero 0, and heroes that have no model
        // here.
        if (f.heroid != 0 && m_rolemodels.count(f.heroid) != 0) {
            moveRole(f.heroid, f.index, MOVE_TIME);
        }
    }
}

// Slides a model to a point using local positions, unlike place, which copies the point's world
// position. Positions outside 1 to the number of points, or with a missing point, are ignored.
void EmbattleModelViewCamera::moveRole(int64_t heroId, int32_t position, float duration) {
    auto it = m_rolemodels.find(heroId);
    engine::GameObject* node = it != m_rolemodels.end() && it->second ? it->second->p_ModelNode() : nullptr;
    if (!node || position < 1 || static_cast<size_t>(position) > m_mpdelPoints.size() ||
        !m_mpdelPoints[static_cast<size_t>(position - 1)]) {
        return;
    }
    m_rolemodelpos[heroId] = position;
    Vector3 to = m_mpdelPoints[static_cast<size_t>(position - 1)]->transform()->localPosition();
    UIUtils::addpositionTween(node, node->transform()->localPosition(), to, 0, 0.0f, UIUtils::Method::Linear, duration);
}

// May be called repeatedly: after the first call there is no texture left to release.
void EmbattleModelViewCamera::releaseTexture() {
    if (m_renderTex) {
        m_renderTex->release();
        m_renderTex.reset();
    }
}

// Slot cell.

void EmBattleSkillCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

// Finds the widgets once; later calls return at once.
void EmBattleSkillCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_skillSp = lineup_ui::spriteAt(root, "skillbg/skillicon");
    m_lockSp = lineup_ui::spriteAt(root, "skillbg/locksp");
    m_checkBtn = root->findChild("skillbg");
    m_lockLb = lineup_ui::labelAt(root, "skillbg/locksp/lockLb");
    m_nextnode = root->findChild("skillbg/locksp/nextnode");
    m_conditionStrLb = lineup_ui::labelAt(m_nextnode.get(), "conditionstrLb");
    widget::dragsList(m_checkBtn.get());
    is_init = true;
    // Data that arrived before the widgets is drawn now. A blank record, with slot 0 and not open,
    // counts as not having arrived.
    if (m_data.p_slot != 0 || m_data.p_isOpen) {
        initUI();
    }
}

void EmBattleSkillCell::_OnDestroy() {
    QVBaseCell::_OnDestroy();
    // Each destroyed cell releases the prefab path once. The manager may already be gone, hence
    // the test.
    if (AssetManager* assets = AssetManager::Instance()) {
        assets->release(PathManager::getUIPrefabPath(EmBattleDefine::EMBATTLECELLPATH));
    }
}

void EmBattleSkillCell::SetData(const GridData& data) {
    auto vo = data.as<EmBattleVo>();
    // A payload of another type resets the cell to a blank record, so a reused cell does not keep
    // its former slot.
    m_data = vo ? *vo : EmBattleVo{};
    if (is_init) {
        initUI();
    }
}

// An open slot shows its icon only if a skill is set. A closed one shows the lock and the guild
// hint, and passes skill 0 to the tip whatever the record holds.
void EmBattleSkillCell::initUI() {
    if (engine::GameObject* btn = m_checkBtn.get()) {
        widget::onRowClick(btn, this, [](EmBattleSkillCell& s) { s.onCheck(); });
    }
    if (m_data.p_isOpen) {
        widget::show(m_skillSp.get(), m_data.p_skillId != 0);
        if (m_data.p_skillId != 0) {
            lineup_ui::setSkillIcon(m_skillSp.get(), m_data.p_skillId);
        }
        lineup_ui::setSkillTip(m_checkBtn ? m_checkBtn->transform() : nullptr, m_data.p_skillId, TIP_OFFSET);
        widget::show(m_lockSp.get(), false);
    } else {
        widget::show(m_skillSp.get(), false);
        widget::show(m_lockSp.get(), true);
        widget::show(m_lockLb.get(), true);
        lineup_ui::setText(m_lockLb.get(), lineup_ui::lan("EMBATTLE_SKILL_JOIN_GUILD_OPEN_STR"));
        widget::show(m_nextnode.get(), false);
        lineup_ui::setSkillTip(m_checkBtn ? m_checkBtn->transform() : nullptr, 0, TIP_OFFSET);
    }
}

// Only the slot number is taken from the argument; the skill is asked from the manager, which must
// therefore be up to date before this call. The slot is not compared with the cell's own, so the
// caller has to pick the right cell.
void EmBattleSkillCell::updateSlot(const qz_net::slot_skill& slotskill, int32_t type) {
    m_data.p_skillId = lineup_ui::manager() ? lineup_ui::manager()->getSkillIdBySlot(slotskill.slot, type) : 0;
    widget::show(m_skillSp.get(), m_data.p_skillId != 0);
    if (m_data.p_skillId != 0) {
        lineup_ui::setSkillIcon(m_skillSp.get(), m_data.p_skillId);
    }
    lineup_ui::setSkillTip(m_checkBtn ? m_checkBtn->transform() : nullptr, m_data.p_skillId, TIP_OFFSET);
}

void EmBattleSkillCell::onOpenSlot() {
    // The effect is optional: without a button or effect manager the sound still plays and the
    // lock still disappears.
    if (engine::GameObject* btn = m_checkBtn.get(); btn && Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->addUIParticleFX(
            std::string(EmBattleManager::WND_NAME), std::to_string(m_data.p_slot), "jinengjiesuo_UI", btn, 3000, -2.0f,
            3.0f, 0.0f, false, nullptr, nullptr, 0, 1.0f, false, false);
    }
    widget::playSound(SoundDefine::BUY_SUCCESS);
    widget::show(m_lockSp.get(), false);
}

// Passes skill 0 to the tip for the flight but leaves m_data alone, so the cell still knows its
// skill.
void EmBattleSkillCell::beginFly() {
    lineup_ui::setSkillTip(m_checkBtn ? m_checkBtn->transform() : nullptr, 0, TIP_OFFSET);
}

// A slot with a skill is passed to the window. An empty slot opens the list of all skills if the
// manager says it is open, which is asked afresh instead of reading p_isOpen.
void EmBattleSkillCell::onCheck() {
    EmBattleWnd* wnd = p_parent.get();
    if (!wnd) {
        return;
    }
    if (!is_showSound) {
        widget::playSound(SoundDefine::CLICKSOUND);
    }
    if (m_data.p_skillId != 0) {
        wnd->onClickSkillCell(m_data);
    } else if (lineup_ui::manager() && lineup_ui::manager()->getSkillSlotIsOpen(m_data.p_slot)) {
        wnd->onShowAllSkill();
    } else {
        // A closed slot opens through the guild, so the cell only says how; the paid slot
        // expansion (skill_slot_expand_c2s) is deliberately not offered from here.
        const std::string text = lineup_ui::lan("EMBATTLE_SKILL_JOIN_GUILD_OPEN_STR");
        const int32_t scene = Global::get<SceneManager>() ? Global::get<SceneManager>()->SceneId() : 0;
        // The way into the guild is offered only in the main city. In another scene, or without a
        // scene manager to ask, the same text appears as a passing tip.
        if (scene == SceneDefine::SCENE_ID_MAINCITY) {
            Global::use<DialogManager>().showDialog(
                text,
                [](MessageResult) {
                    // Pop-up windows are closed before the guild building is entered.
                    Global::use<PopWindowManager>().hideAll();
                    LineupHooks::call("guild", &LineupServices::enterGuildBuilding);
                },
                nullptr);
        } else {
            Global::use<FlyWordManager>().showSystemTips(text);
        }
    }
}

// Learned-skill cell.

void EmBattleLearnSkillCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

void EmBattleLearnSkillCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_skillSp = lineup_ui::spriteAt(root, "skillbg/skillicon");
    m_isequipSp = lineup_ui::spriteAt(root, "skillbg/equipsp");
    m_maskSp = lineup_ui::spriteAt(root, "skillbg/masksp");
    m_checkBtn = root->findChild("skillbg");
    if (engine::GameObject* btn = m_checkBtn.get()) {
        widget::onRowClick(btn, this, [](EmBattleLearnSkillCell& s) { s.onCheck(); });
    }
    is_init = true;
    // A separate flag records that data came, so an id of 0 is not mistaken for data still to
    // come.
    if (m_ishavedata) {
        updateUI();
    }
}

void EmBattleLearnSkillCell::SetData(const GridData& data) {
    m_skillid = static_cast<int32_t>(data.asNumber().value_or(0));
    m_ishavedata = true;
    if (is_init) {
        updateUI();
    }
}

void EmBattleLearnSkillCell::updateUI() {
    lineup_ui::setSkillIcon(m_skillSp.get(), m_skillid);
    // The lookup depends on p_type, so the owner must set it before SetData triggers a draw.
    const bool equipped = lineup_ui::manager() && lineup_ui::manager()->getSlotBySkillID(m_skillid, p_type) != 0;
    widget::show(m_isequipSp.get(), equipped);
    widget::show(m_maskSp.get(), equipped);
    lineup_ui::setSkillTip(m_checkBtn ? m_checkBtn->transform() : nullptr, m_skillid, TIP_OFFSET);
}

// Takes the state straight from the message: a non-zero skill id shows the marks, 0 hides them. It
// is not matched against m_skillid, so the caller must choose the cell.
void EmBattleLearnSkillCell::updateIsEquip(const qz_net::slot_skill& slotskill) {
    widget::show(m_isequipSp.get(), slotskill.skillid != 0);
    widget::show(m_maskSp.get(), slotskill.skillid != 0);
}

// Toggles the skill: one that sits in a slot for this type is taken out, otherwise it is equipped.
// Clicks are ignored while the same skill is flying, which keeps a second request from starting
// mid-flight.
void EmBattleLearnSkillCell::onCheck() {
    EmBattleManager* mgr = lineup_ui::manager();
    if (!mgr || m_skillid == 0 || mgr->getIsFlyingSkillId(m_skillid)) {
        return;
    }
    if (int32_t slot = mgr->getSlotBySkillID(m_skillid, p_type); slot != 0) {
        mgr->unequipSkill(slot, m_skillid, p_type);
    } else {
        mgr->equipSkill(m_skillid, p_type);
    }
    // Reached after equipping as well as unequipping, but not after an ignored click.
    LineupHooks::call("tutorial", &LineupServices::nextGuide);
}

// Learned-skill group.

std::string EmbattleLearnBigCell::titleKey(int32_t level) {
    return CollegeDefine::TIER_TEXTS.key(level <= 4 ? level : 5);
}

// Rounds the number of lines up and adds 3 units of spare height. A title of 30 with 7 cells, 3
// per line, 90.5 high, gives 3 lines and 30 + 3 * 90 + 3 = 303, the cell height losing its
// fraction first. No cells give 33.
int32_t EmbattleLearnBigCell::groupHeight(int32_t titleHeight, int32_t cells, int32_t perLine, float cellHeight) {
    // A grid of one line takes every cell in that line.
    const int32_t lines = perLine > 0 ? (cells + perLine - 1) / perLine : (cells > 0 ? 1 : 0);
    return titleHeight + lines * static_cast<int32_t>(cellHeight) + 3;
}

void EmbattleLearnBigCell::_Awake() {
    QVBaseCell::_Awake();
    // SetData may have run init already. init has no guard of its own, and a second run would
    // empty the list of cells and draw the group again.
    if (!is_init) {
        init();
    }
}

void EmbattleLearnBigCell::init() {
    engine::GameObject* root = gameObject();
    m_widget = root->GetComponent<engine::ui::UIWidget>();
    m_titleSp = lineup_ui::spriteAt(root, "titlesp");
    m_titleLb = lineup_ui::labelAt(root, "titlesp/titleLb");
    engine::GameObject* grid = root->findChild("contentgrid");
    m_contentgrid = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr;
    m_learncellgo = root->findChild("EmbattleLearnCell");
    // The template stays hidden and serves only as the source for copies, which initUI switches on
    // one by one.
    widget::show(m_learncellgo.get(), false);
    m_learnskills.clear();
    is_init = true;
    if (is_havedata) {
        initUI();
    }
}

void EmbattleLearnBigCell::SetData(const GridData& data) {
    m_skilllevel = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    if (is_init) {
        initUI();
    } else {
        // Data came first: init finds the widgets and, with is_havedata already set, draws the
        // group itself.
        init();
    }
}

// Builds one cell per active lord skill of this level, then lays out the grid and sizes the group.
// If the skill service gives nothing, only the title remains.
void EmbattleLearnBigCell::initUI() {
    m_learnskills.clear();
    lineup_ui::setText(m_titleLb.get(), lineup_ui::lan(titleKey(m_skilllevel)));
    engine::ui::UIGrid* grid = m_contentgrid.get();
    auto skills = LineupHooks::callOr("lord skills", &LineupServices::lordActiveSkillsByLevel, {}, m_skilllevel);
    for (int32_t id : skills) {
        if (!m_learncellgo) {
            LoggerHelper::Error("line-up: a learned-skill group has no cell template");
            break;
        }
        engine::GameObject* copy = engine::Instantiate(m_learncellgo.get(), grid ? grid->gameObject() : gameObject());
        copy->SetActive(true);
        copy->transform()->setLocalScale(Vector3::one());
        auto* cell = copy->AddComponent<EmBattleLearnSkillCell>();
        // The type goes in before the id, because the cell may draw as soon as it has the id and
        // looks up its equipped mark by type.
        cell->p_type = p_type;
        cell->SetData(static_cast<int64_t>(id));
        m_learnskills.emplace_back(cell);
    }
    if (grid) {
        grid->reposition();
    }
    // The group's widget takes the title's width and a height computed from the cells actually
    // made. GetContentWidth and GetContentHeight report these values, so they are right only after
    // this step.
    if (auto* w = m_widget.get(); w && m_titleSp) {
        w->setWidth(m_titleSp->width());
        w->setHeight(groupHeight(m_titleSp->height(), static_cast<int32_t>(m_learnskills.size()),
                                 grid ? grid->maxPerLine : 0, grid ? grid->cellHeight : 0.0f));
    }
}

// Gives 0 until init has found the widget, as does the height.
int EmbattleLearnBigCell::GetContentWidth() {
    return m_widget ? m_widget->width() : 0;
}

int EmbattleLearnBigCell::GetContentHeight() {
    return m_widget ? m_widget->height() : 0;
}

// Searches the cells built by the last initUI, and gives null when the skill is not in this group.
EmBattleLearnSkillCell* EmbattleLearnBigCell::getLearnSkillCellById(int32_t skillId) const {
    for (const auto& c : m_learnskills) {
        if (c && c->m_skillid == skillId) {
            return c.get();
        }
    }
    return nullptr;
}

// Reports the carried slot and skill to the manager when the flight ends; without a manager
// nothing happens.
void EmbattleFlyAnim::FlyFinished() {
    if (lineup_ui::manager()) {
        lineup_ui::manager()->flyFinish(p_slotskill);
    }
}

} // namespace kt
