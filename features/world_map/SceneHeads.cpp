/*
 * Fills and places the plates of battle creatures, seized mines, tower floors, guild war points,
 * bosses, escort carts, league cities and dungeon rivals. Most constructors only note the owner
 * and the template path, so m_head is empty until the template arrives. Positions and texts asked
 * for before then are skipped, while settings such as focus or health rate are kept in fields and
 * applied later. Owners are held by weak or engine references and looked up on each move, so a
 * plate whose owner has gone stays where it was. Contents come from table rows and the HeadHooks
 * answers.
 */
#include "features/world_map/SceneHeads.h"
#include "core/PlayerIds.h"
#include "defs/WndNameDefine.h"
#include "features/world_map/HeadParts.h"

#include "battle/flow/BattleManager.h"
#include "core/Args.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Particles.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "tables/ConstantTables.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/league.h"
#include "tables/wild_map.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/objects/GOBase.h"

#include <algorithm>
#include <cmath>

namespace kt {

using namespace heads;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

const engine::Color NAME_COLOR_SELF{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color NAME_COLOR_ENEMY{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color NAME_COLOR_NORMAL_OTHER{1.0f, 0.451f, 0.129f, 1.0f};
const engine::Color NAME_COLOR_NORMAL{1.0f, 1.0f, 1.0f, 1.0f};
// A reference to the colour above, so the two names cannot drift apart.
const engine::Color& NAME_COLOR_OTHER = NAME_COLOR_NORMAL_OTHER;

using widget::setText;

// The progress shown by a bar: a progress bar's value, else a sprite's fill.
void setBar(GameObject* go, float value) {
    if (!go) {
        return;
    }
    // std::clamp passes NaN through, so a value that is not finite becomes 0 first; 1.2 shows as 1
    // and -0.3 as 0.
    value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    if (auto* bar = go->GetComponent<engine::ui::UIProgressBar>()) {
        bar->setValue(value);
    } else if (auto* sp = go->GetComponent<UISprite>()) {
        sp->setFillAmount(value);
    }
}

// The interface point of a world point's viewport position (the creature bars, whose height is
// capped so they stay on screen).
bool viewportToUi(engine::Vector3 vp, engine::Vector3& out) {
    engine::Camera* uiCam = cameras().GetUIRootCamera();
    const auto* ui = uiCam ? uiCam->gameObject()->GetComponent<engine::ui::UICamera>() : nullptr;
    if (!ui) {
        return false;
    }
    out = ui->viewportToWorldPoint({vp.x, vp.y});
    // Depth is flattened to the interface plane; the finite check then keeps a degenerate
    // projection from being written into a transform.
    out.z = 0.0f;
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// A war mark: the own guild's or the applied one, at their fixed sizes.
void setMark(UISprite* mark, const char* sprite) {
    if (!mark) {
        return;
    }
    // The in-battle branch of GuildBattleHead::updateInfo switches this object off, so it has to
    // be switched on again here.
    mark->gameObject()->SetActive(true);
    mark->setSpriteName(sprite);
    // Compared through string_view, so the characters decide and not the pointer.
    if (std::string_view(sprite) == WarHeadMark::SELFGUILD) {
        mark->setDimensions(56, 90);
    } else {
        mark->setDimensions(56, 58);
    }
}

void playEffect(GameObject* label, bool play) {
    auto* fx = label ? label->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (!fx) {
        return;
    }
    if (play) {
        fx->Play();
    } else {
        fx->Stop();
    }
}

} // namespace

// Splits a plate in two: the `top` part follows the billboard, or the model node when there is
// none, and the `foot` part follows the model node, `lowered` pixels down. If the foot point
// cannot be projected nothing moves; if only the top point fails, the foot still does.
void placeTopAndFoot(GameObject* head, const char* top, const char* foot, const World::BaseModel& owner,
                     float lowered) {
    GameObject* node = owner.p_ModelNode();
    if (!head || !node) {
        return;
    }
    engine::Vector3 a;
    engine::Vector3 b;
    GameObject* bb = owner.p_Billboard.get();
    const bool hasTop = worldToUiPosition(bb ? bb->transform()->position() : node->transform()->position(), 0.0f, a);
    if (!worldToUiPosition(node->transform()->position(), lowered, b)) {
        return;
    }
    if (GameObject* t = child(head, top); t && hasTop) {
        // The x comes from the foot and only the y from the billboard, which keeps both parts on
        // one vertical line even when perspective tilts the model. With the billboard at (4, 9)
        // and the foot at (3, 2), the top goes to (3, 9).
        t->transform()->setPosition({b.x, a.y, 0.0f});
    }
    if (GameObject* f = child(head, foot)) {
        f->transform()->setPosition(b);
    }
}

// Battle creatures.

BaseCreatureHead::BaseCreatureHead(World::GOBaseCreature* creature) : m_creature(creature) {
    m_path = TEMPLATE;
    // Held apart from the creature, so that dispose can take its listeners off without asking the
    // creature for its data.
    m_data = creature ? creature->p_Data : nullptr;
}

void BaseCreatureHead::AddToParent() {
    // One request for one template.
    if (m_headTemplate || m_requested) {
        return;
    }
    // Set before the request goes out: m_headTemplate is still empty while the load is pending,
    // and this flag is what stops a second call from asking again.
    m_requested = true;
    BaseHead::AddToParent();
}

void BaseCreatureHead::onTemplate() {
    // Without data there is nothing to listen to, and refreshBars falls back to full health and no
    // anger.
    if (!m_data) {
        refreshBars();
        return;
    }
    const auto listener = World::AttrListener::of(this, &BaseCreatureHead::onAttr);
    m_data->addUpdateListener(AttrKeyDefine::ATTR_HP, listener);
    // The two flags record which listeners were really added, since a plate can be disposed before
    // its template arrives or without an anger listener.
    m_hpListened = true;
    // At location index 5 the anger bar is hidden and no anger listener is added, so
    // m_angerListened stays false and dispose leaves that key alone.
    if (m_data->getValueInt32(AttrKeyDefine::ATTR_LOCATION_INDEX) == 5) {
        widget::show(child(m_head.get(), "AngerBg"), false);
    } else {
        m_data->addUpdateListener(AttrKeyDefine::ATTR_AP, listener);
        m_angerListened = true;
    }
    const int32_t team = m_data->getValueInt32(AttrKeyDefine::ATTR_TEAM_INDEX);
    // Faction is known only while a battle core exists; otherwise the bar keeps the sprite of the
    // template.
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->p_BattleCore &&
        Global::use<BattleManager>().p_BattleCore->teamIndex2Faction(team) == BattleCore::Faction::ATTACK) {
        widget::setSprite(part<UISprite>(m_head.get(), "BloodBg/BloodSp"), ATTACK_HP_SPRITE);
    }
    // Draws the values as they stand now instead of waiting for the first change to be reported.
    refreshBars();
}

void BaseCreatureHead::onAttr(int32_t, const World::AttrValue&, const World::AttrValue&) {
    refreshBars();
}

// Reads both values afresh on every call, so the listener can ignore which attribute changed and
// what it changed to. The defaults, full health and no anger, stay when the data has no health
// attribute yet.
void BaseCreatureHead::refreshBars() {
    GameObject* root = m_head.get();
    float hp = 1.0f;
    float anger = 0.0f;
    if (m_data && m_data->find(AttrKeyDefine::ATTR_HP)) {
        // In floating point: a creature without a maximum shows an empty bar, not a division fault.
        const auto cur = static_cast<double>(m_data->getValueInt64(AttrKeyDefine::ATTR_HP));
        const auto max = static_cast<double>(m_data->getValueInt64(AttrKeyDefine::ATTR_HPMAX));
        // 750 of 1000 gives 0.75. Health above the maximum is capped at a full bar, and a negative
        // ratio is raised to 0 by setBar.
        hp = max > 0.0 ? static_cast<float>(std::min(cur / max, 1.0)) : 0.0f;
        // Anger is measured against a fixed 100: 40 fills 0.4 of the bar, and 150 is capped at 1.
        anger = static_cast<float>(std::min(m_data->getValueInt64(AttrKeyDefine::ATTR_AP) / 100.0, 1.0));
    }
    setBar(child(root, "BloodBg/BloodSp"), hp);
    setBar(child(root, "AngerBg/AngerSp"), anger);
}

void BaseCreatureHead::updatePos() {
    World::GOBaseCreature* creature = m_creature.get();
    GameObject* bb = creature ? creature->getBillBord() : nullptr;
    if (!m_head || !bb) {
        return;
    }
    engine::Vector3 vp;
    engine::Vector3 ui;
    if (worldToViewport(bb->transform()->position(), vp)) {
        // A tall or close creature can have its billboard above the screen; a viewport y of 1.2 is
        // pulled down to 0.95 so the bars remain visible. Only the upper edge is capped, so a
        // plate can still leave at the sides or the bottom.
        vp.y = std::min(vp.y, 0.95f);
        if (viewportToUi(vp, ui)) {
            m_head->transform()->setPosition(ui);
        }
    }
}

void BaseCreatureHead::dispose() {
    // Makes a second dispose harmless, as the rest must run once while m_data is still held.
    if (p_isdispose) {
        return;
    }
    BaseHead::dispose();
    if (m_data) {
        // Built from the same object and method as in onTemplate, because removal has to name the
        // listener that was added. Leaving one behind would let the data call a plate that no
        // longer exists.
        const auto listener = World::AttrListener::of(this, &BaseCreatureHead::onAttr);
        if (m_hpListened) {
            m_data->removeUpdateListener(AttrKeyDefine::ATTR_HP, listener);
        }
        if (m_angerListened) {
            m_data->removeUpdateListener(AttrKeyDefine::ATTR_AP, listener);
        }
    }
    m_hpListened = m_angerListened = false;
    m_data.reset();
    m_creature = {};
}

// Seized mines.

FieldTreasureHead::FieldTreasureHead(const GameObject* headTemplate) {
    // Unlike the kinds that load by path, this plate is instantiated at once from the template
    // passed in, so it sets m_isInit itself. A null template leaves m_head empty, and the filling
    // and moving methods then return early.
    if (headTemplate) {
        m_head = engine::Instantiate(headTemplate, uiLayer());
        m_isInit = m_head.get() != nullptr;
    }
}

void FieldTreasureHead::setInfo(std::shared_ptr<World::BaseModel> owner, int32_t treasureId, int32_t typeId) {
    m_owner = owner;
    m_treasureId = treasureId;
    m_typeId = typeId;
    // Runs after the ids are stored, since the record is looked up by m_treasureId and the table
    // row by m_typeId.
    initInfo();
    updatePos();
}

void FieldTreasureHead::initInfo() {
    GameObject* root = m_head.get();
    if (!root) {
        return;
    }
    const auto record = HeadHooks::call("mine records", &HeadServices::mineRecord, m_treasureId);
    auto* name = part<UILabel>(root, "footdown/Name");
    GameObject* progress = child(root, "footdown/parBg");
    // One place sets the bar, mark, text and colour together, so when a mine changes hands nothing
    // of the previous state is left showing. A null `mark` hides the tag.
    auto show = [&](bool withProgress, const char* mark, bool bigScale, const std::string& text, engine::Color c) {
        widget::show(progress, withProgress);
        if (mark) {
            setTargetSp(mark, bigScale);
        } else {
            widget::show(child(root, "headtop/TargetTag"), false);
        }
        if (name) {
            name->setText(text);
            name->setColor(c);
        }
    };
    // An unheld mine shows its table name in white with neither bar nor mark; a missing row gives
    // an empty name.
    if (!record) {
        const auto* row = Proto::findRow<Proto::wild_treasure_proto>(m_typeId, Proto::mayLack);
        show(false, nullptr, false, row ? std::string(row->name) : std::string(), NAME_COLOR_NORMAL);
        return;
    }
    // The player's own mine is tested before the enemy list, so each record ends in exactly one of
    // the three looks.
    if (PlayerIds::isSelf(RoleId(record->ownerRoleId))) {
        show(true, "lvjiantou", true, UIUtils::lanStr("ROBMINE_LANGUAGE_HEADNAME_MY"), NAME_COLOR_SELF);
    } else if (HeadHooks::callOr("friends", &HeadServices::isEnemy, false, record->ownerRoleId)) {
        show(true, "chouhendaocha", false, record->ownerName, NAME_COLOR_ENEMY);
    } else {
        show(true, nullptr, false, record->ownerName, NAME_COLOR_NORMAL_OTHER);
    }
    // Reached only for a held mine. It looks the record up again, so it can also be called alone
    // to refresh the bar.
    updateProgress();
}

void FieldTreasureHead::updateProgress() {
    const auto record = HeadHooks::call("mine records", &HeadServices::mineRecord, m_treasureId);
    if (!record) {
        return;
    }
    const auto* row = Proto::findRow<Proto::wild_treasure_proto>(m_typeId, Proto::mayLack);
    // A row without a production time counts as produced (no division by zero).
    const float total = row ? static_cast<float>(row->total_time) : 0.0f;
    // With a total of 3600 and 900 seconds left the bar stands at 0.75. More seconds left than the
    // total would go below 0, which setBar clamps.
    setProgress(total > 0.0f ? 1.0f - static_cast<float>(record->leftSeconds) / total : 1.0f);
}

void FieldTreasureHead::setProgress(float progress) {
    setBar(child(m_head.get(), "footdown/parBg/parSp"), progress);
}

void FieldTreasureHead::setTargetSp(const std::string& sprite, bool bigScale) {
    auto* tag = part<UISprite>(m_head.get(), "headtop/TargetTag");
    if (!tag) {
        return;
    }
    tag->gameObject()->SetActive(true);
    tag->setSpriteName(sprite);
    UIUtils::changeSpriteToFixNormal(tag, bigScale ? 1.13f : 1.0f);
}

void FieldTreasureHead::setActive(bool active) {
    setVisible(active);
}

void FieldTreasureHead::updatePos() {
    auto owner = m_owner.lock();
    // A hidden plate is not moved, which spares the projections; it takes its place on the next
    // call after it is shown.
    if (owner && m_head && m_head->activeSelf()) {
        placeTopAndFoot(m_head.get(), "headtop", "footdown", *owner, 20.0f);
    }
}

void FieldTreasureHead::dispose() {
    // The template is the creator's.
    m_owner.reset();
    m_headTemplate.reset();
    BaseHead::dispose();
}

// Tower and treasure tower floors.

PataHeadBase::PataHeadBase(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power)
    : m_owner(owner), m_level(level), m_power(power) {
    m_path = TEMPLATE;
}

void PataHeadBase::updatePos() {
    if (auto owner = m_owner.lock()) {
        placeTopAndFoot(m_head.get(), "headtop", "footdown", *owner, 20.0f);
    }
}

// Reads the level label's width as it is now, so callers set the level text before calling this.
// An open floor only hides the lock and leaves its position alone.
void PataHeadBase::placeLock(bool locked) {
    GameObject* root = m_head.get();
    auto* lock = part<UISprite>(root, "footdown/lockSp");
    auto* level = part<UILabel>(root, "footdown/LevelName");
    if (!lock) {
        return;
    }
    lock->gameObject()->SetActive(locked);
    if (locked && level) {
        // Half of each width plus 10 leaves a gap of 10 between label and lock when both are
        // anchored at their centres: level at x 0 and 80 wide, lock 30 wide, gives 0 + 40 + 15 +
        // 10 = 65.
        setLocalX(lock->gameObject(), localX(level->gameObject()) + level->width() / 2 + lock->width() / 2 + 10);
    }
}

PaTaHeader::PaTaHeader(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power, bool istarget)
    : PataHeadBase(std::move(owner), level, power), m_istarget(istarget) {}

// Lays the footer out as a chain: the power label is placed from the level label, the reward
// button from the power label, and the fight background and icon from the power label last. Moving
// a step earlier would make it read a position or width that is not final.
void PaTaHeader::onTemplate() {
    GameObject* root = m_head.get();
    widget::show(child(root, "headtop"), false);
    auto* level = part<UILabel>(root, "footdown/LevelName");
    auto* power = part<UILabel>(root, "footdown/Name");
    if (level) {
        level->setText(UIUtils::lanStr("PATA_LANGUAGE_HEADER_LEVEL", {std::to_string(m_level)}));
    }
    if (power) {
        power->setText(std::to_string(m_power));
        // With the level label at x 10 and a power text 60 wide, the power label goes to x -20.
        setLocalX(power->gameObject(), localX(level ? level->gameObject() : nullptr) - power->width() / 2);
    }
    // Kept in a field because onClickBox needs it later; without an installed tower hook it is 0,
    // and no row is expected for that.
    m_outpostId = HeadHooks::call("the tower", &HeadServices::pataOutpostIdByLevel, m_level);
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_outpostId, Proto::mayLack);
    GameObject* reward = child(root, "footdown/RewardBtn");
    if (reward) {
        const bool hasItems = row && !row->showitems.empty();
        reward->SetActive(hasItems);
        if (hasItems) {
            const auto* rw = reward->GetComponent<engine::ui::UIWidget>();
            // Continuing from a power label at x -20, a button 40 wide lands at -20 - 20 - 20 =
            // -60.
            setLocalX(reward, localX(power ? power->gameObject() : nullptr) - (rw ? rw->width() : 0) / 2 - 20);
            widget::onClick(reward, this, [](PaTaHeader& s) { s.onClickBox(); });
        }
    }
    // A floor is locked only above the one the player stands on: at floor 7, floor 8 is locked
    // while 7 and below are open.
    placeLock(HeadHooks::call("the tower", &HeadServices::pataCurrentLevel) < m_level);
    auto* fightBg = part<UISprite>(root, "footdown/fightBgSp");
    if (power && fightBg) {
        // Called before the position is read back and the background's y is overridden; the x it
        // leaves on the background is kept.
        UIUtils::adjustFightLbBg(power, fightBg);
        const engine::Vector3 p = power->gameObject()->transform()->localPosition();
        if (GameObject* icon = child(root, "footdown/fightSp")) {
            icon->transform()->setLocalPosition({p.x - 20.0f, p.y + 2.0f, icon->transform()->localPosition().z});
        }
        engine::Vector3 bg = fightBg->gameObject()->transform()->localPosition();
        bg.y = p.y + 2.0f;
        fightBg->gameObject()->transform()->setLocalPosition(bg);
    }
}

void PaTaHeader::onClickBox() {
    // Outpost 0 means that none was found for this floor, so the click opens nothing.
    if (Global::get<PopWindowManager>() && m_outpostId != 0) {
        Global::get<PopWindowManager>()->open(WndNameDefine::PATA_REWARD_BOX_WND_NAME, Args{m_outpostId});
    }
}

TreasureHeader::TreasureHeader(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power, int32_t outpostId)
    : PataHeadBase(std::move(owner), level, power), m_outpostId(outpostId) {}

void TreasureHeader::onTemplate() {
    widget::show(child(m_head.get(), "headtop"), false);
    widget::show(child(m_head.get(), "footdown/RewardBtn"), false);
    // Applies a setActive call that came while the template was still loading.
    setVisible(m_active);
}

void TreasureHeader::updateInfo() {
    if (!m_isInit) {
        return;
    }
    GameObject* root = m_head.get();
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_outpostId, Proto::mayLack);
    setText(root, "footdown/Name",
            row && row->sceneId == 4002 ? UIUtils::lanStr("COMMON_FIGHT_UN_KONW_STR")
                                        : UIUtils::lanStr("PATA_LANGUAGE_HEADER_POWER", {std::to_string(m_power)}));
    setText(root, "footdown/LevelName", UIUtils::lanStr("PATA_LANGUAGE_HEADER_LEVEL", {std::to_string(m_level)}));
    // The fallback is false, so a floor counts as locked until the treasure tower answers that it
    // is open. The level text is set just above because placeLock measures it.
    placeLock(!HeadHooks::callOr("the treasure tower", &HeadServices::gemOutPostIsOpen, false, m_outpostId));
}

void TreasureHeader::setActive(bool active) {
    // Remembered as well as applied, since there may be no plate to show or hide yet.
    m_active = active;
    setVisible(active);
}

// Guild war points.

GuildBattleHead::GuildBattleHead(GameObject* owner, int32_t protoId) : m_owner(owner), m_protoId(protoId) {
    m_path = TEMPLATE;
}

void GuildBattleHead::onTemplate() {
    // Replays the focus chosen before the template arrived.
    setTargetSp(m_isfocus);
}

// The two halves follow separate markers on the owner, HeadPos and BottomPos. If one marker is
// missing, that half keeps its place while the other still moves.
void GuildBattleHead::updatePos() {
    GameObject* owner = m_owner.get();
    if (!m_head || !owner) {
        return;
    }
    if (GameObject* top = child(owner, "HeadPos")) {
        placeAt(child(m_head.get(), "headtop"), top->transform()->position(), 0.0f);
    }
    if (GameObject* bottom = child(owner, "BottomPos")) {
        placeAt(child(m_head.get(), "footdown"), bottom->transform()->position(), 0.0f);
    }
}

// Chooses the look of the upper part in a fixed order: in battle, own point, applied for,
// otherwise hidden. A point that is both owned and under attack therefore shows the battle effect
// and not the guild mark. The footer is filled the same way in all four cases.
void GuildBattleHead::updateInfo() {
    GameObject* root = m_head.get();
    if (!root) {
        return;
    }
    const auto point = HeadHooks::call("the guild war", &HeadServices::guildBattlePoint, m_protoId);
    if (!point) {
        setVisible(false);
        return;
    }
    setVisible(true);
    GameObject* top = child(root, "headtop");
    auto* mark = part<UISprite>(root, "headtop/TargetTag");
    auto* des = part<UILabel>(root, "headtop/desLb");
    GameObject* desGo = des ? des->gameObject() : nullptr;
    const int64_t myGuild = HeadHooks::call("the guild", &HeadServices::myGuildId);
    // Guild id 0 stands for no guild. Without the first test, a player without a guild would match
    // an unheld point, 0 against 0, and see it as their own.
    const bool own = myGuild != 0 && point->p_own_guild_id == myGuild;
    if (point->p_is_in_battle == 1) {
        widget::show(top, true);
        widget::show(mark ? mark->gameObject() : nullptr, false);
        if (des) {
            // The text is emptied instead of the label being hidden, because the effect sits
            // beneath the label and needs it active.
            des->setText("");
        }
        playEffect(desGo, true);
    } else if (own) {
        widget::show(top, true);
        setMark(mark, WarHeadMark::SELFGUILD);
        if (des) {
            des->setText(UIUtils::lanStr("GUILDBATTLE_HEAD_TITLE_SIZE_STR"));
        }
        playEffect(desGo, false);
    } else if (HeadHooks::callOr("the guild war", &HeadServices::guildBattlePointIsApply, false, m_protoId)) {
        widget::show(top, true);
        setMark(mark, WarHeadMark::HADBAOMING);
        if (des) {
            des->setText(UIUtils::lanStr("GUILDBATTLE_HEAD_TITLE_APPLY_STR"));
        }
        playEffect(desGo, false);
    } else {
        widget::show(top, false);
    }
    HeadHooks::call("guild badges", &HeadServices::setGuildBadge, child(root, "footdown/FlagSp"),
                    point->p_own_guild_badge);
    if (auto* name = part<UILabel>(root, "footdown/Name")) {
        name->setPlayerText(point->p_own_guildname);
        name->setColor(own ? NAME_COLOR_SELF : NAME_COLOR_OTHER);
    }
    const auto* row = Proto::findRow<Proto::guild_war_point_proto>(m_protoId, Proto::mayLack);
    setText(root, "footdown/tagSp/tagLb", UIUtils::lanStr("CHAT_LANGUAGE_CHANEL_NAME_4"));
    widget::show(child(root, "footdown/tagSp"), row && row->type == 3);
}

void GuildBattleHead::setTargetSp(bool isfocus) {
    // Stored first so that onTemplate can apply it when the plate is not ready yet.
    m_isfocus = isfocus;
    if (m_isInit) {
        widget::show(child(m_head.get(), "headtop/rowSp"), isfocus);
    }
}

// The guild war show.

GuildBattleShowHead::GuildBattleShowHead(bool isleft, std::string name, GameObject* owner)
    : m_owner(owner), m_isleft(isleft), m_name(std::move(name)) {
    m_path = TEMPLATE;
}

void GuildBattleShowHead::updatePos() {
    GameObject* owner = m_owner.get();
    GameObject* p4 = child(owner, "P4");
    if (m_head && p4) {
        // The whole plate moves as one piece here, set 20 pixels below the marker; an owner that
        // has gone gives no P4 and leaves the plate in place.
        placeAt(m_head.get(), p4->transform()->position(), 20.0f);
    }
}

void GuildBattleShowHead::updateInfo() {
    GameObject* root = m_head.get();
    if (!root) {
        return;
    }
    const char* side = m_isleft ? "LLabel" : "RLabel";
    widget::show(child(root, side), true);
    widget::setPlayerText(root, side, m_name);
    // Draws the last rate received, including one set before the plate was ready.
    setHpRate(m_rate);
}

void GuildBattleShowHead::setHpRate(float rate) {
    m_rate = rate;
    if (m_isInit) {
        setBar(child(m_head.get(), "BloodBg/BloodSp"), rate);
    }
}

// The guild boss.

GuildBossHead::GuildBossHead(GameObject* owner, int32_t protoId) : m_owner(owner), m_protoId(protoId) {
    m_path = TEMPLATE;
}

void GuildBossHead::updatePos() {
    if (m_head && m_owner) {
        placeAt(m_head.get(), m_owner->transform()->position(), 0.0f);
    }
}

void GuildBossHead::updateInfo() {
    if (!m_isInit) {
        return;
    }
    const int32_t current = HeadHooks::call("the guild boss", &HeadServices::guildBossCurrentBossId);
    // Compared on each refresh, so the icon leaves this plate when another boss becomes the
    // current one.
    widget::show(child(m_head.get(), "headtop/fightSp"), current == m_protoId);
}

void GuildBossHead::setActive(bool active) {
    setVisible(active);
}

// Escort carts.

BiaoCheHead::BiaoCheHead(std::vector<EscortCarRole> roleinfos) : m_roles(std::move(roleinfos)) {
    m_path = TEMPLATE;
}

void BiaoCheHead::onTemplate() {
    GameObject* root = m_head.get();
    auto fill = [root](const char* role, const EscortCarRole& info) {
        RoleUtil::setRoleIconFrameSp(part<UISprite>(root, role), info.p_frame);
        // The icon is a child of its frame sprite, so its path is built from the role's, as in
        // "Role1/RoleIcon".
        RoleUtil::setRoleIconSp(part<UISprite>(root, std::string(role) + "/RoleIcon"), info.p_icon);
    };
    // A cart reported without riders shows no role rather than reading past the list.
    widget::show(child(root, "Role1"), !m_roles.empty());
    if (!m_roles.empty()) {
        fill("Role1", m_roles[0]);
    }
    // The plate has two places; riders beyond the second are not shown.
    widget::show(child(root, "Role2"), m_roles.size() > 1);
    if (m_roles.size() > 1) {
        fill("Role2", m_roles[1]);
    }
    if (!m_headNode) {
        // The cart went while its plate loaded.
        dispose();
        // The rotation below reads m_headNode, so the method must end here.
        return;
    }
    // The cart's rotation is copied once at this point; updatePos changes only the position.
    root->transform()->setLocalEulerAngles(m_headNode->transform()->localEulerAngles());
}

void BiaoCheHead::updatePos() {
    if (m_head && m_headNode) {
        placeAt(m_head.get(), m_headNode->transform()->position(), 0.0f);
    }
}

// League war cities.

LeagueWarCityHead::LeagueWarCityHead(GameObject* owner, std::optional<LeagueWarCityHeadData> citydata)
    : m_owner(owner), m_city(std::move(citydata)) {
    m_path = TEMPLATE;
}

void LeagueWarCityHead::setInfo(std::optional<LeagueWarCityHeadData> citydata) {
    m_city = std::move(citydata);
    // Contents come before placement because updateInfo can hide the plate but does not show it
    // again: updatePos makes it visible, once distance and line of sight allow.
    updateInfo();
    updatePos();
}

void LeagueWarCityHead::onTemplate() {
    // The table holds hundredths, so 4500 becomes a distance of 45. It is read here, before the
    // first placement of a loaded plate can use it.
    m_showDistance = static_cast<float>(Proto::LeagueWarCommon::first(
                         Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_CITYHEAD_SHOWDISTANCE, "no city head is shown")) /
                     100.0f;
    setTargetSp(m_isfocus);
}

void LeagueWarCityHead::updateInfo() {
    GameObject* root = m_head.get();
    if (!root) {
        return;
    }
    if (!m_city) {
        setVisible(false);
        return;
    }
    const auto* row = Proto::findRow<Proto::league_city_proto>(m_city->cityId, Proto::mayLack);
    GameObject* top = child(root, "headtop");
    auto* mark = part<UISprite>(root, "headtop/tagnode/TargetTag");
    auto* des = part<UILabel>(root, "headtop/desLb");
    // The player's own force takes precedence over a gathering, so a city to which both apply
    // shows the own mark.
    if (m_city->isSelfForce) {
        widget::show(top, true);
        setMark(mark, WarHeadMark::SELFGUILD);
        if (des) {
            des->setText("");
        }
        playEffect(des ? des->gameObject() : nullptr, false);
    } else if (HeadHooks::callOr("the league war", &HeadServices::selfForceIsGather, false, m_city->cityId)) {
        widget::show(top, true);
        setMark(mark, WarHeadMark::HADBAOMING);
        if (des) {
            des->setText(UIUtils::lanStr("LEAGUEWAR_CITY_HAD_GETHER_STR"));
        }
        playEffect(des ? des->gameObject() : nullptr, false);
    } else {
        widget::show(top, false);
    }
    if (auto* name = part<UILabel>(root, "footdown/Name")) {
        name->setText(row ? UIUtils::lanStr(std::string(row->namekey)) : std::string());
        name->setColor(m_city->isSelfForce ? NAME_COLOR_SELF : NAME_COLOR_OTHER);
    }
    setText(root, "footdown/tagSp/tagLb", UIUtils::lanStr("LEAGUEWAR_KING_CITY_TAG_STR"));
    widget::show(child(root, "footdown/tagSp"), row && row->type == 3);
    // A city no league holds has no flag (flag 0): its flag stays hidden instead of being looked up.
    const int32_t flag = m_city->p_own_league_flag;
    widget::show(child(root, "footdown/flagnode"), flag != 0);
    if (flag != 0) {
        // One number carries both ids: 30012 splits into background 3 and emblem 12.
        HeadHooks::call(
            "league flags", &HeadServices::setLeagueFlag, child(root, "footdown/flagnode/LeagueFlagCell/flagbgsp"),
            child(root, "footdown/flagnode/LeagueFlagCell/flagsp"), flag / 10000, flag % 10000, m_city->p_force);
    }
}

void LeagueWarCityHead::setTargetSp(bool isfocus) {
    m_isfocus = isfocus;
    if (m_isInit) {
        widget::show(child(m_head.get(), "headtop/rowSp"), isfocus);
    }
}

// Decides visibility as well as position: the plate shows only within m_showDistance and with a
// clear line from the camera to the city. Each call decides afresh, so a plate hidden earlier
// returns once both hold again.
void LeagueWarCityHead::updatePos() {
    GameObject* owner = m_owner.get();
    engine::Camera* cam = cameras().GetWorldCamera();
    // A city without its record stays hidden, however near.
    if (!m_head || !owner || !cam || !m_city) {
        return;
    }
    const engine::Vector3 from = cam->transform()->position();
    const engine::Vector3 to = owner->transform()->position();
    const float d = engine::Vector3::Distance(from, to);
    // With >= a show distance of 0 always ends here, which also keeps the division in the scale
    // below from dividing by 0.
    if (d >= m_showDistance) {
        setVisible(false);
        return;
    }
    engine::RaycastHit hit;
    // The d > 0 test protects the normalising 1 / d. The ray stops at length d, so objects behind
    // the city's position cannot cover it.
    if (d > 0.0f && engine::Physics::Raycast({from, (to - from) * (1.0f / d)}, hit, d)) {
        // Covered by another collider (the city's own colliders do not hide it).
        GameObject* hitGo = hit.collider ? hit.collider->gameObject() : nullptr;
        bool ownCollider = false;
        // Climbs from the collider that was hit to the scene root, so a collider nested anywhere
        // under the owner counts as the city's own.
        for (engine::Transform* t = hitGo ? hitGo->transform() : nullptr; t; t = t->parent()) {
            ownCollider = ownCollider || t->gameObject() == owner;
        }
        if (!ownCollider) {
            setVisible(false);
            return;
        }
    }
    setVisible(true);
    if (GameObject* top = child(owner, "HeadPos")) {
        placeAt(child(m_head.get(), "headtop"), top->transform()->position(), 0.0f);
    }
    if (GameObject* bottom = child(owner, "BottomPos")) {
        placeAt(child(m_head.get(), "footdown"), bottom->transform()->position(), 0.0f);
    }
    // Nearer cities get larger plates: for a show distance of 50, d 10 gives 1.4 and d 40 gives
    // 0.8. As d stays below the limit here, the scale lies above 0.6 and reaches at most 1.6.
    const float s = 1.6f - d / m_showDistance;
    m_head->transform()->setLocalScale({s, s, s});
}

// The dungeon rival.

DunGeonHead::DunGeonHead(std::shared_ptr<World::BaseModel> owner, qz_net::dungeon_rival_info_s2c data)
    : m_owner(owner), m_data(std::move(data)) {
    m_path = TEMPLATE;
    // May be null for a model without a billboard; updatePos then hangs the upper part on the
    // model node.
    m_headNode = owner ? owner->p_Billboard.get() : nullptr;
}

void DunGeonHead::updatePos() {
    auto owner = m_owner.lock();
    GameObject* node = owner ? owner->p_ModelNode() : nullptr;
    if (!m_head || !node) {
        return;
    }
    GameObject* anchor = m_headNode ? m_headNode.get() : node;
    placeAt(child(m_head.get(), "headtop"), anchor->transform()->position(), 0.0f);
    // The footer always follows the model node, 30 pixels lower, whichever anchor the upper part
    // uses.
    placeAt(child(m_head.get(), "footdown"), node->transform()->position(), 30.0f);
}

void DunGeonHead::updateData(int32_t index, const qz_net::dungeon_base_info& roleinfo) {
    // Only the index and the rival's details are replaced; the other fields of m_data keep the
    // values given at construction.
    m_data.index = index;
    m_data.rival_info = roleinfo;
    updateInfo();
}

} // namespace kt
