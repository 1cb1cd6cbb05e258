#pragma once
// The floating-text service: short-lived texts and icons over the interface that remove
// themselves. System tips and the texts of server errors, evaluation tips (held back during
// battles and scene loads), rising attribute-change texts spaced 0.4 s apart, battle numbers over
// units, the broadcast line, and resource and item icons flying to the main interface. One job
// on the frame scheduler drives the queues; the toolkit's tweens animate and end each object.
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/battle/BattleFly.h"
#include "ui/fly/FlyBroadCastWord.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

struct FlyAttr {
    int32_t key = 0;
    int64_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool attrkey = true; // a change of an attribute value (else of an attribute effect)
};

class TipsFly {
public:
    enum class TipsFlyType : int32_t { EVALUATE = 1 };
    TipsFly(TipsFlyType type, std::string tips) : p_type(type), p_tips(std::move(tips)) {}
    TipsFlyType p_type;
    std::string p_tips;
};

class ItemFlyVo {
public:
    using CallBack = std::function<void(int32_t itemid)>;
    ItemFlyVo(int32_t itemid, engine::Vector3 startPos, CallBack callback)
        : p_itemid(itemid), p_startPos(startPos), p_callBack(std::move(callback)) {}
    int32_t p_itemid;
    engine::Vector3 p_startPos; // the zero vector: no start position
    CallBack p_callBack;
};

class FlyWordManager : public BaseManager<FlyWordManager>, public engine::Anchored {
public:
    static constexpr float ATTR_FLY_SPACE = 0.4f;
    static constexpr float RES_FLY_SPACE = 0.1f;
    static constexpr float TIP_STAY_TIME = 1.35f;

    // Battle number glyphs and timings.
    static constexpr const char* BATTLE_FONT_MISS = "(";
    static constexpr const char* BATTLE_FONT_IMMU = ")";
    static constexpr const char* BATTLE_FONT_DABAOJI = "!";
    static constexpr const char* BATTLE_FONT_BAOJI = "#";
    static constexpr const char* BATTLE_FONT_PUZENG = "$";
    static constexpr int32_t BATTLE_FONT_INDEX_2 = 33;
    static constexpr int32_t BATTLE_FONT_INDEX_3 = 49;
    static constexpr float BLOOD_TOTAL_SCALE_TIME = 0.2f;
    static constexpr float BLOOD_SCALE_BIG_VALUE = 1.5f;
    static constexpr float BLOOD_CRITICAL_HEIGHT = 30.0f;
    static constexpr float BLOOD_POSITION_TARGET = 100.0f;
    static constexpr float BLOOD_ALPHA_TIME = 0.5f;
    static constexpr float BLOOD_BUFF_FLY_TIME = 1.0f;

    FlyWordManager();
    ~FlyWordManager() override;

    // At game start: the per-frame job (once), the templates, the broadcast channel.
    void start();
    void stop();

    void showSystemTips(const std::string& text);
    void showSystemTipsWithLanguageKey(const std::string& key);
    void showSystemError(int32_t code);
    void showEvaluateTip(const std::string& text);
    void showAttrTips(int32_t key, int64_t value, int32_t x, int32_t y, bool attrkey);
    void destoryAllattrFly();
    void FlyitemSp(const ItemFlyVo& vo);
    void FlyitemSp(const std::vector<ItemFlyVo>& list);
    void StopFlyObjectEffect();
    void clearOnChangeScene();
    void addOnChangeSceneFin();

    // Battle numbers.
    void showBattleFly(const IBattleFlyUnit* unit, BattleFly::BattleFlyType type, const std::vector<int64_t>& args);
    void showBattleFly(engine::Vector3 worldPos, BattleFly::BattleFlyType type, const std::vector<int64_t>& args);
    void showBattleResistFly(const IBattleFlyUnit* unit, int32_t effectType, int32_t rateDecrease);
    void flyBattles();
    void destoryBattleflys();

    // The per-frame job.
    void update(int32_t elapsed, int32_t now);

    ScheduledJob m_handle;
    std::vector<engine::Ref<engine::GameObject>> m_resObjects;
    std::deque<ItemFlyVo> m_residList;
    int32_t m_StartPos = 0;
    int32_t m_StartEvaluatePos = 0;
    std::vector<engine::Ref<engine::GameObject>> m_tipsObjects;
    std::deque<std::string> m_tipsList;
    std::vector<engine::Ref<engine::GameObject>> m_attrsObjects;
    std::deque<FlyAttr> m_attrsList;
    float m_lastAttrFlyTime = 0.0f;
    std::deque<BattleFly> m_battleFlyList;
    std::vector<engine::Ref<engine::GameObject>> m_battleFlyObjects;
    std::vector<engine::Ref<engine::GameObject>> m_battleFlyCaches;
    std::vector<engine::Ref<engine::GameObject>> m_tipsFlyObjects;
    std::deque<TipsFly> m_tipsFlyList;
    AssetObject m_tipsPrefab;
    AssetObject m_BattleFlyPrefab;
    AssetObject m_attrPrefab;
    AssetObject m_resPrefab;
    bool m_isloadingresPrefab = false;
    AssetObject m_effectPrefab;
    std::unique_ptr<FlyBroadCastWord> p_broadcastword;
    int32_t m_uiffectKey = 0;
    engine::Ref<engine::GameObject> m_effectGo;
    float m_lastFlyResTime = 0.0f;

private:
    void flyTips();
    void flyTypeTips();
    void updateAttrs();
    void doFlyObjectSp();
    void CloneResAndAddVo(const ItemFlyVo& vo);
    void AddFlyEffect(engine::Vector3 startPos);
    void RemoveFlyEffect();
    void removeResPrefab();
    void destoryAllTips();
    void destoryAllFlyTipsWithOutUnAdd();
    void destoryObj(engine::GameObject* go);
    void destoryFlyTipObj(engine::GameObject* go);
    void destoryAttrObj(engine::GameObject* go);
    void onIconArrived(engine::GameObject* icon, const ItemFlyVo& vo);
    // A tip copy with its tween set; the last tween's end hands it to `remove`.
    engine::GameObject* makeTip(const std::string& text, int32_t y,
                                void (FlyWordManager::*remove)(engine::GameObject*));

    // Battle numbers.
    engine::GameObject* takeBloodObject();
    void destorybloodObj(engine::GameObject* go);
    engine::ui::UILabel* setBattleFlyLabel(engine::GameObject* go, const BattleFly& fly);
    void setLaberByBlood(engine::ui::UILabel* label, const BattleFly& fly);
    void setLaberByBuff(engine::ui::UILabel* label, const BattleFly& fly);
    void setLaberByEffect(engine::ui::UILabel* label, const BattleFly& fly);
    void setCustomlabel(engine::ui::UILabel* label, const BattleFly& fly);
    void addBloodScaleTween(engine::GameObject* go, float time);

    // Counts the releases of "FlyResTips", so that a load overtaken by one is let go on arrival.
    int32_t m_resPrefabGeneration = 0;
};

// The registry's floating-text service when set, else the singleton when there is one; none
// otherwise (never made here).
FlyWordManager* flyWordManagerIfAny();
// The translated text of `key`, with its parameters, as a system tip.
void systemTip(const std::string& key, const std::vector<std::string>& params = {});
// The window framework's floating-text hook, served by whichever service is current.
void installFlyWordServices();

// The template object of a loaded asset: a scene object, or a prefab's root; none otherwise.
engine::GameObject* flyTemplateRoot(engine::Object* asset);

} // namespace kt
