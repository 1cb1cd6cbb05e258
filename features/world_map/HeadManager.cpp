/*
 * Keeps the list of heads, the UI plates that follow objects of the scene, and builds, places and
 * drops them. Most heads set a template path and load through AddToParent; onTemplateLoaded then
 * makes the copy under the main UI layer and fills and places it. Outpost plates are copied at
 * once from a template their creator owns. HeadManager's update places the listed heads again and
 * has to be called after the camera moves, while its dispose both unlists a head and destroys its
 * copy.
 */
#include "features/world_map/HeadManager.h"
#include "features/world_map/HeadParts.h"
#include "features/world_map/SceneHeads.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/FieldDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"

#include <algorithm>
#include <cmath>

namespace kt {

using namespace heads;

namespace {
// Heads carry the target type as the number their creators pass.
using Target = FieldDefine::HeadTargetType;
bool isTarget(int32_t type, Target target) {
    return type == static_cast<int32_t>(target);
}
} // namespace

engine::GameObject* heads::uiLayer() {
    return Global::use<UIManager>().mainUILayer.get();
}

const CameraManager& heads::cameras() {
    return Global::get<CameraManager>() ? *Global::get<CameraManager>() : Global::use<CameraManager>();
}

// False when there is no camera, when the point lies behind it (z not above 0) or when the result
// is not finite. In the last two cases out has already been written, so it counts only when the
// result is true.
bool worldToViewport(engine::Vector3 world, engine::Vector3& out) {
    engine::Camera* cam = cameras().GetWorldCamera();
    if (!cam) {
        return false;
    }
    out = cam->WorldToViewportPoint(world);
    return out.z > 0.0f && std::isfinite(out.x) && std::isfinite(out.y);
}

// Unlike worldToViewport, this leaves out untouched when there is no position.
bool worldToUiPosition(engine::Vector3 world, float lowered, engine::Vector3& out) {
    const std::optional<engine::Vector3> ui = cameras().worldToUI(world, nullptr, lowered);
    if (ui) {
        out = *ui;
    }
    return ui.has_value();
}

// Base.

BaseHead::~BaseHead() = default;

// The flag set here tells a template load still under way to give its template back instead of
// building a copy. Each handle is emptied after use, so a second call finds nothing left to
// release or destroy.
void BaseHead::dispose() {
    m_headNode = {};
    p_isdispose = true;
    if (m_headTemplate && AssetManager::Instance()) {
        AssetManager::Instance()->release(m_headTemplate.get());
    }
    m_headTemplate.reset();
    m_path.clear();
    if (engine::GameObject* go = m_head.get()) {
        go->setParent(nullptr);
        engine::Object::Destroy(go);
    }
    m_head = {};
}

// A call before the copy exists is dropped, not remembered: the head then appears in whatever
// state its template has.
void BaseHead::setVisible(bool visible) {
    if (m_head) {
        m_head->SetActive(visible);
    }
}

void BaseHead::AddToParent() {
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::ErrorF("heads: no asset manager; {} does not load", m_path);
        return;
    }
    // The load may end after the head is gone, so the callback holds it weakly. m_path has to be
    // set before this call.
    auto self = weakSelf(this);
    assets->getResource(
        m_path,
        [self](const AssetObject& loaded) {
            if (self) {
                self->onTemplateLoaded(loaded);
            }
        },
        {}, false);
}

void BaseHead::onTemplateLoaded(const AssetObject& loaded) {
    if (p_isdispose) {
        // The head went while its template loaded: the template goes too.
        if (loaded && AssetManager::Instance()) {
            AssetManager::Instance()->release(loaded.get());
        }
        return;
    }
    if (!loaded) {
        LoggerHelper::ErrorF("heads: template {} did not load", m_path);
        return;
    }
    // Kept so that dispose can release it; the copy is destroyed separately.
    m_headTemplate = loaded;
    m_head = engine::Instantiate(loaded.get(), uiLayer());
    m_isInit = m_head.get() != nullptr;
    // The order matters: onTemplate prepares the fresh copy, updateInfo fills it and updatePos
    // places it. m_isInit is already true by then, so setters that test it act on the copy
    // directly.
    if (m_isInit) {
        onTemplate();
        updateInfo();
        updatePos();
    }
}

// Outpost plates.

FieldMonsterHead::FieldMonsterHead(const engine::GameObject* headTemplate) {
    // The copy exists as soon as the head is constructed, so setInfo can fill it straight away.
    // Without a template the head stays empty, and setInfo only stores its values.
    if (headTemplate) {
        m_head = engine::Instantiate(headTemplate, uiLayer());
        m_isInit = m_head.get() != nullptr;
    }
}

void FieldMonsterHead::setInfo(std::shared_ptr<World::BaseModel> owner, const std::string& name,
                               const std::string& level, int32_t type, HeadBattleIconType battleIcon, int32_t spTag,
                               int32_t rewardshow, int32_t targetType, int32_t starNum) {
    // Stored before the root is tested, so the owner, stars and target are known even for a head
    // without a copy.
    m_owner = owner;
    m_starNum = starNum;
    m_targetType = targetType;
    engine::GameObject* root = m_head.get();
    if (!root) {
        return;
    }
    setTargetSp(targetType);
    setStar(starNum);
    struct Look {
        int levelSize;
        int nameSize;
        const char* colour;
    };
    // Indexed by type - 1, so type 3 takes sizes 30 and 28 and the third colour. A type outside 1
    // to 4 is written in white and keeps the labels' own font sizes.
    const Look looks[] = {{24, 22, "[ffffff]"}, {24, 22, "[00ff00]"}, {30, 28, "[00ffff]"}, {34, 32, "[ff5dee]"}};
    const bool known = type >= 1 && type <= 4;
    const char* colour = known ? looks[type - 1].colour : "[ffffff]";
    auto* nameLb = part<engine::ui::UILabel>(root, "HeadTop/Name");
    auto* levelLb = part<engine::ui::UILabel>(root, "HeadTop/Level");
    if (nameLb) {
        nameLb->setText(std::string(colour) + name + "[-]");
        if (known) {
            nameLb->setFontSize(looks[type - 1].nameSize);
        }
    }
    if (levelLb) {
        levelLb->setText(std::string(colour) + level + "[-]");
        if (known) {
            levelLb->setFontSize(looks[type - 1].levelSize);
        }
    }
    auto* battle = part<engine::ui::UISprite>(root, "HeadTop/BattleSP");
    auto* item = part<engine::ui::UISprite>(root, "HeadTop/ItemSP");
    // Measured only now, because the printed widths depend on the text and font sizes set above. A
    // missing part counts as 0, so the rest still gets laid out.
    const float nameX = nameLb ? nameLb->gameObject()->transform()->localPosition().x : 0.0f;
    const int nameW = nameLb ? nameLb->printedWidth() : 0;
    const int levelW = levelLb ? levelLb->printedWidth() : 0;
    const int itemW = item ? item->width() : 0;
    if (levelLb) {
        // The level goes left of the name with a gap of 6 if both labels are centred: for a name
        // at 0 that is 100 wide and a level 40 wide, 0 - 50 - 20 - 6 = -76.
        setLocalX(levelLb->gameObject(), nameX - nameW / 2 - levelW / 2 - 6);
    }
    if (auto* bg = part<engine::ui::UISprite>(root, "HeadTop/NameBgSp"); bg && levelLb) {
        // Laid out from the level's new place, so it has to come after the line that moves it.
        // With the same numbers x is -76 - 20 - 40 = -136 and the width 100 + 40 + 80 = 220.
        setLocalX(bg->gameObject(), levelLb->gameObject()->transform()->localPosition().x - levelW / 2 - 40);
        bg->setWidth(nameW + levelW + 80);
        bg->setHeight(levelLb->height() + 10);
    }
    // The first icon place right of the name: with a name 100 wide at 0 and an item 30 wide, 0 +
    // 50 + 15 + 6 = 71.
    const float m = nameX + nameW / 2 + itemW / 2 + 6;
    if (item && spTag != 0) {
        item->setSpriteName(rewardshow == 1 ? "yw_guaitoubiao_zhuangbei" : "yw_guaitoubiao_suipian");
    }
    // Without a battle icon the item takes the first place and shows only for spTag 2. With one,
    // the battle icon takes that place and the item moves on by its own width, from 71 to 101 in
    // the example, showing for every spTag but 0.
    if (battleIcon == HeadBattleIconType::NULL_ICON) {
        if (battle) {
            battle->gameObject()->SetActive(false);
        }
        if (item) {
            item->gameObject()->SetActive(spTag == 2);
            setLocalX(item->gameObject(), m);
        }
    } else {
        if (battle) {
            battle->gameObject()->SetActive(true);
            battle->setSpriteName(battleIcon == HeadBattleIconType::BATTLE ? "yw_guaitoubiao" : "yw_suo");
            setLocalX(battle->gameObject(), m);
        }
        if (item) {
            item->gameObject()->SetActive(spTag != 0);
            setLocalX(item->gameObject(), m + itemW);
        }
    }
    updatePos();
}

// Changes the arrow only. The stars' sprite depends on the target type too but is chosen in
// setStar, so a new type reaches the stars at the next setStar.
void FieldMonsterHead::setTargetSp(int32_t targetType) {
    m_targetType = targetType;
    auto* tag = part<engine::ui::UISprite>(m_head.get(), "HeadTop/TargetTag");
    if (!tag) {
        return;
    }
    const bool shown = !isTarget(targetType, Target::NULL_);
    tag->gameObject()->SetActive(shown);
    if (shown) {
        tag->setSpriteName(isTarget(targetType, Target::POINTER_TARGET) ? "jiantou" : "lanjiantou");
        // The two arrows differ in size: the tag takes its sprite's own.
        UIUtils::changeSpriteToFixNormal(tag, 1.0f);
    }
}

void FieldMonsterHead::setStar(int32_t starNum) {
    m_starNum = starNum;
    engine::GameObject* foot = child(m_head.get(), "FootDown");
    auto* first = part<engine::ui::UISprite>(foot, "Sprite1");
    if (!first) {
        return;
    }
    const float w = static_cast<float>(first->width());
    // Centres the row around 0; starNum / 2 is a whole-number division. With stars 20 wide, three
    // start at 0 - 20 and stand at -20, 0 and 20, while four start at 10 - 40 and stand at -30,
    // -10, 10 and 30.
    const float start = (starNum % 2 != 0 ? 0.0f : w / 2) - w * static_cast<float>(starNum / 2);
    for (int i = 1; i <= 5; ++i) {
        auto* star = part<engine::ui::UISprite>(foot, "Sprite" + std::to_string(i));
        if (!star) {
            continue;
        }
        // All five are visited, so stars left from a higher count are hidden again.
        star->gameObject()->SetActive(i <= starNum);
        star->setSpriteName(isTarget(m_targetType, Target::RECOMMENT_TARGET) ? "yw_xingxingpingji_cao"
                                                                             : "yw_xingxingpingji");
        setLocalX(star->gameObject(), start + w * static_cast<float>(i - 1));
    }
}

void FieldMonsterHead::setActive(bool active) {
    setVisible(active);
}

void FieldMonsterHead::updatePos() {
    auto owner = m_owner.lock();
    engine::GameObject* root = m_head.get();
    // A hidden plate is not moved, so after setActive(true) it stands at its old place until the
    // next updatePos. The owner is held weakly, and the plate stays put once the model is gone.
    if (!owner || !root || !root->activeSelf() || !owner->p_ModelNode()) {
        return;
    }
    const engine::Vector3 at = owner->p_ModelNode()->transform()->position();
    placeAt(child(root, "HeadTop"), at, 0.0f);
    placeAt(child(root, "FootDown"), at, 30.0f);
}

void FieldMonsterHead::dispose() {
    // The template is the creator's: only the copy goes.
    m_owner.reset();
    // Emptied before the base call, which would release any template it finds here.
    m_headTemplate.reset();
    BaseHead::dispose();
}

// Fixed objects.

NpcHead::NpcHead(std::string name, bool isShop) : m_name(std::move(name)), m_isShop(isShop) {
    m_path = TEMPLATE;
}

// Runs once the copy exists, and shows the name part, hides the icon and writes the name, in
// yellow for a shop.
void NpcHead::onTemplate() {
    engine::GameObject* root = m_head.get();
    if (engine::GameObject* namePart = child(root, "NamePart")) {
        namePart->SetActive(true);
    }
    if (engine::GameObject* icon = child(root, "Icon")) {
        icon->SetActive(false);
    }
    if (auto* lb = part<engine::ui::UILabel>(root, "NamePart/Name")) {
        lb->setText(m_name);
        if (m_isShop) {
            lb->setColor({1.0f, 0.973f, 0.0f, 1.0f});
        }
    }
    // Heads other than a shop's take the local rotation of the object they follow; a shop's keeps
    // the one from its template.
    if (!m_isShop && m_headNode) {
        root->transform()->setLocalEulerAngles(m_headNode->transform()->localEulerAngles());
    }
    showTarget();
}

void NpcHead::showTarget() {
    if (engine::GameObject* tag = child(m_head.get(), "TargetTag")) {
        tag->SetActive(!isTarget(m_targetType, Target::NULL_));
    }
}

// Before the template has loaded only the type is stored; onTemplate shows it once the copy is
// there.
void NpcHead::setTargetSp(int32_t targetType) {
    m_targetType = targetType;
    if (m_isInit) {
        showTarget();
    }
}

void NpcHead::updatePos() {
    if (m_head && m_headNode) {
        placeAt(m_head.get(), m_headNode->transform()->position(), 0.0f);
    }
}

// Registry.

void HeadManager::update() {
    // The loop runs over a copy of the list, so a head that adds or drops heads while being placed
    // cannot upset it, and the copied pointers keep each head alive until the pass ends.
    const auto heads = m_headList;
    for (const auto& h : heads) {
        h->updatePos();
    }
}

void HeadManager::updateHeadpos(BaseHead* head) {
    // The pointer is only compared, never followed, so a head that is not listed is simply
    // ignored. Returning right after the call also means the list is not walked further if
    // updatePos changed it.
    for (const auto& h : m_headList) {
        if (h.get() == head) {
            h->updatePos();
            return;
        }
    }
}

// There is no AddToParent here, since the constructor has already made the copy. A head without a
// template is listed all the same.
std::shared_ptr<FieldMonsterHead> HeadManager::createFieldMonsterHead(const engine::GameObject* headTemplate) {
    auto head = std::make_shared<FieldMonsterHead>(headTemplate);
    m_headList.push_back(head);
    return head;
}

std::shared_ptr<NpcHead> HeadManager::createNpcHead(engine::GameObject* creature, const std::string& name,
                                                    bool needIcon) {
    // needIcon becomes the head's shop flag, so true gives the yellow name and the template's own
    // rotation.
    auto head = std::make_shared<NpcHead>(name, needIcon);
    // Set before the load starts, because onTemplate and updatePos read the node and the load
    // might answer at once.
    head->m_headNode = creature;
    head->AddToParent();
    m_headList.push_back(head);
    return head;
}

// The common end of the create methods below. As a template defined in a source file, it can be
// used from other sources only if it is instantiated here for their type.
template <class H> std::shared_ptr<H> HeadManager::add(std::shared_ptr<H> head) {
    m_headList.push_back(head);
    return head;
}

std::shared_ptr<BaseCreatureHead> HeadManager::createCreatureHead(World::GOBaseCreature* creature) {
    auto head = std::make_shared<BaseCreatureHead>(creature);
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<FieldTreasureHead> HeadManager::createFieldTreasureHead(const engine::GameObject* headTemplate) {
    return add(std::make_shared<FieldTreasureHead>(headTemplate));
}

std::shared_ptr<PaTaHeader> HeadManager::createPaTaHeader(std::shared_ptr<World::BaseModel> baseModel, int32_t level,
                                                          int64_t power, bool istarget) {
    auto head = std::make_shared<PaTaHeader>(std::move(baseModel), level, power, istarget);
    // Called while no template has been asked for yet; BaseHead::onTemplateLoaded calls updatePos
    // again once the copy exists.
    head->updatePos();
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<TreasureHeader> HeadManager::createTreasureHeader(std::shared_ptr<World::BaseModel> baseModel,
                                                                  int32_t level, int64_t power, int32_t outpostId) {
    auto head = std::make_shared<TreasureHeader>(std::move(baseModel), level, power, outpostId);
    head->updatePos();
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<GuildBattleHead> HeadManager::createGuildBattleHeader(engine::GameObject* owner, int32_t protoId) {
    auto head = std::make_shared<GuildBattleHead>(owner, protoId);
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<GuildBossHead> HeadManager::createGuildBosseHeader(engine::GameObject* owner, int32_t protoId) {
    auto head = std::make_shared<GuildBossHead>(owner, protoId);
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<GuildBattleShowHead> HeadManager::createGuildBattleShowHeader(bool isleft, const std::string& name,
                                                                              engine::GameObject* owner) {
    auto head = std::make_shared<GuildBattleShowHead>(isleft, name, owner);
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<BiaoCheHead> HeadManager::createBiaoCheHead(engine::GameObject* creature,
                                                            std::vector<EscortCarRole> roleinfos) {
    auto head = std::make_shared<BiaoCheHead>(std::move(roleinfos));
    // As with createNpcHead, the node has to be in place before the load can answer.
    head->m_headNode = creature;
    head->AddToParent();
    return add(std::move(head));
}

std::shared_ptr<LeagueWarCityHead>
HeadManager::createLeagueWarCityHeader(engine::GameObject* owner, std::optional<LeagueWarCityHeadData> citydata) {
    auto head = std::make_shared<LeagueWarCityHead>(owner, std::move(citydata));
    head->AddToParent();
    return add(std::move(head));
}

// The head leaves the list before it is disposed of, so nothing reached from its dispose finds it
// listed. One that was never listed is disposed of as well. The argument must be the caller's own
// pointer, not an element of the list, because the erase shifts those while head is still in use.
void HeadManager::dispose(const std::shared_ptr<BaseHead>& head) {
    if (!head) {
        return;
    }
    m_headList.erase(std::remove(m_headList.begin(), m_headList.end(), head), m_headList.end());
    head->dispose();
}

// For a head made elsewhere, which is loaded and listed here, so its maker must not have called
// AddToParent. Duplicates are not looked for: adopting a head twice would load and list it twice.
void HeadManager::adopt(const std::shared_ptr<BaseHead>& head) {
    if (!head) {
        return;
    }
    head->AddToParent();
    m_headList.push_back(head);
}

void HeadManager::disposeAll() {
    // The list is moved out first, so a dispose that reaches back into the manager finds it empty,
    // and a head added meanwhile stays listed. The clear is there because a moved-from vector is
    // not promised to be empty.
    auto heads = std::move(m_headList);
    m_headList.clear();
    for (const auto& h : heads) {
        h->dispose();
    }
}

} // namespace kt
