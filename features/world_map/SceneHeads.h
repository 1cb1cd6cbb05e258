#pragma once
// The name plates of the scenes other than the campaign outposts: battle creatures, seized mines,
// tower floors, treasure tower outposts, guild war points and their show, the guild boss, escort
// carts, league war cities and the dungeon rival. Each loads its own template (the mine plate is
// given its creator's) and follows its owner when the registry moves the plates.
#include "features/world_map/HeadManager.h"
#include "features/world_map/HeadServices.h"
#include "protocol/dungeon.h"
#include "world/WorldServices.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace World {
class GOBaseCreature;
} // namespace World

// Places a plate's top at the owner's billboard height above the model's foot point, lowered by
// `lowered`, and its foot at that foot point (the mine, tower and treasure tower plates).
void placeTopAndFoot(engine::GameObject* head, const char* top, const char* foot, const World::BaseModel& owner,
                     float lowered);

// A battle creature's hp and anger bars.
class BaseCreatureHead final : public BaseHead, public World::BaseCreatureHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/Battle/Head.prefab";
    static constexpr const char* ATTACK_HP_SPRITE = "xuetiao_lv";
    explicit BaseCreatureHead(World::GOBaseCreature* creature);
    void AddToParent();
    void updatePos() override;
    void dispose() override;
    // Whether the head listens to the creature's anger.
    bool listensToAnger() const { return m_angerListened; }

private:
    void onTemplate() override;
    void onAttr(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void refreshBars();
    engine::Ref<World::GOBaseCreature> m_creature;
    World::BaseDataPtr m_data;
    bool m_requested = false;
    bool m_hpListened = false;
    bool m_angerListened = false;
};

// A seized mine: the owner's name coloured by relation, the production progress, a target mark.
class FieldTreasureHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/RobMine/TreasureHead.prefab";
    explicit FieldTreasureHead(const engine::GameObject* headTemplate);
    void setInfo(std::shared_ptr<World::BaseModel> owner, int32_t treasureId, int32_t typeId);
    void updateInfo() override { initInfo(); }
    void initInfo();
    void updateProgress();
    void setProgress(float progress);
    void setTargetSp(const std::string& sprite, bool bigScale);
    void setActive(bool active);
    void updatePos() override;
    void dispose() override;
    int32_t treasureId() const { return m_treasureId; }

private:
    std::weak_ptr<World::BaseModel> m_owner;
    int32_t m_treasureId = 0;
    int32_t m_typeId = 0;
};

// The two tower-like plates: a level, a combat power and a lock under the floor's model.
class PataHeadBase : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/Pata/PaTaHead.prefab";
    void updatePos() override;
    int32_t level() const { return m_level; }
    int64_t power() const { return m_power; }

protected:
    PataHeadBase(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power);
    // Shows the lock right of the level label, or hides it.
    void placeLock(bool locked);
    std::weak_ptr<World::BaseModel> m_owner;
    int32_t m_level = 0;
    int64_t m_power = 0;
};

class PaTaHeader final : public PataHeadBase {
public:
    PaTaHeader(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power, bool istarget);
    void onClickBox();
    bool m_istarget = false;
    int32_t outpostId() const { return m_outpostId; }

private:
    friend class HeadManager;
    void onTemplate() override;
    int32_t m_outpostId = 0;
};

class TreasureHeader final : public PataHeadBase {
public:
    TreasureHeader(std::shared_ptr<World::BaseModel> owner, int32_t level, int64_t power, int32_t outpostId);
    void updateInfo() override;
    void setActive(bool active);

private:
    friend class HeadManager;
    void onTemplate() override;
    int32_t m_outpostId = 0;
    bool m_active = true;
};

// The marks of the guild war and league war plates.
struct WarHeadMark {
    static constexpr const char* SELFGUILD = "yitongguan_biao";
    static constexpr const char* HADBAOMING = "baoming";
};

// A guild war point: the owner guild, its badge, the own or applied mark, the fighting effect.
class GuildBattleHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/GuildBattle/GuildBattleHead.prefab";
    GuildBattleHead(engine::GameObject* owner, int32_t protoId);
    void updatePos() override;
    void updateInfo() override;
    void setTargetSp(bool isfocus);
    int32_t getProtoId() const { return m_protoId; }

private:
    void onTemplate() override;
    engine::Ref<engine::GameObject> m_owner;
    int32_t m_protoId = 0;
    bool m_isfocus = false;
};

// One side's team of the guild war show: its name and hp rate.
class GuildBattleShowHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/GuildBattle/GuildBattleShowHead.prefab";
    GuildBattleShowHead(bool isleft, std::string name, engine::GameObject* owner);
    void updatePos() override;
    void updateInfo() override;
    void setHpRate(float rate);
    float getHpRate() const { return m_rate; }

private:
    engine::Ref<engine::GameObject> m_owner;
    bool m_isleft = true;
    std::string m_name;
    float m_rate = 1.0f;
};

// The guild boss: a fight mark on the boss being fought.
class GuildBossHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/GuildBoss/GuildBossHead.prefab";
    GuildBossHead(engine::GameObject* owner, int32_t protoId);
    void updatePos() override;
    void updateInfo() override;
    void setActive(bool active);

private:
    engine::Ref<engine::GameObject> m_owner;
    int32_t m_protoId = 0;
};

// An escort cart: the icons and frames of its one or two roles.
class BiaoCheHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/GuildBusiness/GuildCarHead.prefab";
    explicit BiaoCheHead(std::vector<EscortCarRole> roleinfos);
    void updatePos() override;

private:
    void onTemplate() override;
    std::vector<EscortCarRole> m_roles;
};

// A league war city: its name coloured by force, the league flag, the own or gathering mark, the
// king-city tag; hidden when far or covered, and scaled down with distance.
class LeagueWarCityHead final : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/LeagueWar/LeagueWarCityHead.prefab";
    LeagueWarCityHead(engine::GameObject* owner, std::optional<LeagueWarCityHeadData> citydata);
    void updatePos() override;
    void updateInfo() override;
    void setTargetSp(bool isfocus);
    void setInfo(std::optional<LeagueWarCityHeadData> citydata);
    int32_t getCityId() const { return m_city ? m_city->cityId : 0; }
    bool isFocus() const { return m_isfocus; }
    float showDistance() const { return m_showDistance; }

private:
    void onTemplate() override;
    engine::Ref<engine::GameObject> m_owner;
    std::optional<LeagueWarCityHeadData> m_city;
    float m_showDistance = 0.0f;
    bool m_isfocus = false;
};

// The dungeon rival over its model: its texts are the dungeon's (whose head derives from this one);
// this keeps the rival, the template and the placement.
class DunGeonHead : public BaseHead {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/DunGeon/DunGeonLevelHead.prefab";
    DunGeonHead(std::shared_ptr<World::BaseModel> owner, qz_net::dungeon_rival_info_s2c data);
    void updatePos() override;
    void updateData(int32_t index, const qz_net::dungeon_base_info& roleinfo);
    void setHeadVisible(bool visible) { setVisible(visible); }
    const qz_net::dungeon_rival_info_s2c& data() const { return m_data; }
    std::shared_ptr<World::BaseModel> owner() const { return m_owner.lock(); }

protected:
    std::weak_ptr<World::BaseModel> m_owner;
    qz_net::dungeon_rival_info_s2c m_data;
};

} // namespace kt
