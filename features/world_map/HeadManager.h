#pragma once
// Name plates over the objects of a 3D scene: 2D plates on the main interface layer that follow
// a point of their owner whenever the world camera moves. The registry keeps them in creation
// order, moves them on `update` and disposes them one by one or all at once when a scene is left.
#include "core/BaseManager.h"
#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
class Object;
} // namespace engine

namespace World {
class BaseModel;
class GOBaseCreature;
} // namespace World

class BaseCreatureHead;
class FieldTreasureHead;
class PaTaHeader;
class TreasureHeader;
class GuildBattleHead;
class GuildBattleShowHead;
class GuildBossHead;
class BiaoCheHead;
class LeagueWarCityHead;
struct EscortCarRole;
struct LeagueWarCityHeadData;

class BaseHead : public engine::Anchored {
public:
    virtual ~BaseHead();
    virtual void updatePos() {}
    virtual void updateInfo() {}
    virtual void dispose();
    void setVisible(bool visible);
    // The template asked for has arrived (none when it could not load).
    void onTemplateLoaded(const engine::AssetRef<engine::Object>& loaded);
    bool isInit() const { return m_isInit; }
    // Asks for the template by path: a head disposed before it arrives releases it at once.
    void AddToParent();

    engine::Ref<engine::GameObject> m_head;
    std::string m_path;
    // The template asset, held until the head is disposed.
    engine::AssetRef<engine::Object> m_headTemplate;
    engine::Ref<engine::GameObject> m_headNode;
    bool p_isdispose = false;

protected:
    virtual void onTemplate() {}
    bool m_isInit = false;
};

// Where a world point shows on the interface: projected by the world camera to screen pixels,
// `lowered` pixels taken off the screen y, then back through the interface camera at depth 0.
bool worldToUiPosition(engine::Vector3 world, float lowered, engine::Vector3& out);
// A world point in the world camera's viewport (x and y 0..1 across the screen, z the depth);
// false behind the camera or without one.
bool worldToViewport(engine::Vector3 world, engine::Vector3& out);

// The plate of an outpost on a campaign field: name and level coloured by outpost type, a battle
// or lock icon, a reward icon, a target arrow and up to five stars.
class FieldMonsterHead final : public BaseHead {
public:
    enum class HeadBattleIconType : int32_t { NULL_ICON = 0, BATTLE = 1, LOCK = 2 };

    // Made from a template its creator loaded and keeps.
    explicit FieldMonsterHead(const engine::GameObject* headTemplate);
    void setInfo(std::shared_ptr<World::BaseModel> owner, const std::string& name, const std::string& level,
                 int32_t type, HeadBattleIconType battleIcon, int32_t spTag, int32_t rewardshow, int32_t targetType,
                 int32_t starNum);
    void setTargetSp(int32_t targetType);
    void setStar(int32_t starNum);
    void setActive(bool active);
    void updatePos() override;
    void dispose() override;

    int32_t m_starNum = 0;
    int32_t m_targetType = 0;

private:
    std::weak_ptr<World::BaseModel> m_owner;
};

// The plate of a fixed object of a field (a door, a shop, the tower): a name and a target arrow.
class NpcHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/Field/TeleporterHead.prefab";
    NpcHead(std::string name, bool isShop);
    void setTargetSp(int32_t targetType);
    void updatePos() override;

    std::string m_name;
    bool m_isShop = false;
    int32_t m_targetType = 0;

private:
    friend class HeadManager;
    void onTemplate() override;
    void showTarget();
};

class HeadManager : public BaseManager<HeadManager> {
public:
    void update();
    void updateHeadpos(BaseHead* head);
    const std::vector<std::shared_ptr<BaseHead>>& getAllhead() const { return m_headList; }
    std::shared_ptr<FieldMonsterHead> createFieldMonsterHead(const engine::GameObject* headTemplate);
    std::shared_ptr<NpcHead> createNpcHead(engine::GameObject* creature, const std::string& name, bool needIcon);
    std::shared_ptr<BaseCreatureHead> createCreatureHead(World::GOBaseCreature* creature);
    std::shared_ptr<FieldTreasureHead> createFieldTreasureHead(const engine::GameObject* headTemplate);
    std::shared_ptr<PaTaHeader> createPaTaHeader(std::shared_ptr<World::BaseModel> baseModel, int32_t level,
                                                 int64_t power, bool istarget);
    std::shared_ptr<TreasureHeader> createTreasureHeader(std::shared_ptr<World::BaseModel> baseModel, int32_t level,
                                                         int64_t power, int32_t outpostId);
    std::shared_ptr<GuildBattleHead> createGuildBattleHeader(engine::GameObject* owner, int32_t protoId);
    std::shared_ptr<GuildBossHead> createGuildBosseHeader(engine::GameObject* owner, int32_t protoId);
    std::shared_ptr<GuildBattleShowHead> createGuildBattleShowHeader(bool isleft, const std::string& name,
                                                                     engine::GameObject* owner);
    std::shared_ptr<BiaoCheHead> createBiaoCheHead(engine::GameObject* creature, std::vector<EscortCarRole> roleinfos);
    // A city without its record makes a plate that stays hidden.
    std::shared_ptr<LeagueWarCityHead> createLeagueWarCityHeader(engine::GameObject* owner,
                                                                 std::optional<LeagueWarCityHeadData> citydata);
    void dispose(const std::shared_ptr<BaseHead>& head);
    void disposeAll();
    // A head a later feature made (a kind of its own): loaded now, then moved and disposed with
    // the others.
    void adopt(const std::shared_ptr<BaseHead>& head);

private:
    template <class H> std::shared_ptr<H> add(std::shared_ptr<H> head);
    std::vector<std::shared_ptr<BaseHead>> m_headList;
};

} // namespace kt
