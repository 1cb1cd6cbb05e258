#pragma once
// What the main screen and its coordinator call on displays that later features build: the world
// map's panel, the campaign field's panel and the battle display. Each feature derives its
// behaviour from the base here and hands it over through MainUIServices; until one does, the
// base itself is attached and every call does nothing (a query answers none).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace kt {

class WorldMapPanel : public KetravoBehaviour {
public:
    virtual void setTouchGo(engine::GameObject* /*touchArea*/) {}
    virtual void onClickWorldMapName(const std::string& /*name*/) {}
    virtual void onWorldMapTouchMove(engine::Vector2 /*delta*/) {}
    // Destroys the panel's node.
    virtual void toDestory();
};

class FieldPanel : public KetravoBehaviour {
public:
    virtual void setDisplayVisible(bool /*visible*/) {}
    virtual void clearChatInfo(int32_t /*channel*/) {}
    virtual void updateFieldProgress(int32_t /*fieldId*/) {}
    virtual void onUpdateFieldBoxState(int32_t /*boxId*/) {}
    virtual engine::GameObject* getGuideWidget(int32_t /*boxId*/) { return nullptr; }
    virtual void toDestory();
};

// The battle display. The coordinator creates it from the "BattleUI" template and hands it its
// helper templates in the order of the battle type.
class BattleHud : public KetravoBehaviour {
public:
    // The item-cell template, then the multi-player panel and the chat panel (multi-player battles)
    // or the duel or boss panel (guild and league battles); absent ones are none.
    virtual void setHelperWnd(engine::GameObject* /*itemCell*/, engine::GameObject* /*panel*/,
                              engine::GameObject* /*chatPanel*/) {}
    virtual void logicInit(bool /*isBoss*/, int32_t /*wave*/, int32_t /*waveCount*/) {}
    virtual void playSkillCd(int32_t /*skillId*/, float /*cd*/) {}
    virtual void onGameStart(float /*cd*/) {}
    virtual void setMultiOffLine(int32_t /*teamIndex*/) {}
    virtual void addGuildBossDamage(int64_t /*damage*/) {}
    virtual void onCastSkill(int32_t /*skillId*/) {}
    virtual void disableSkill(bool /*forRest*/) {}
    virtual void clearWaitCast(int32_t /*skillId*/) {}
    virtual engine::GameObject* getKeyBoardBySkillId(int32_t /*skillId*/) { return nullptr; }
    virtual void hideAllBattleUIEffect() {}
    virtual engine::GameObject* getSkillWidgetByIndex(int32_t /*index*/) { return nullptr; }
    virtual void setBattleLeftTime(int32_t /*seconds*/) {}
    virtual void setBattleWave(int32_t /*wave*/) {}
    virtual void FlyBattleWave(int32_t /*wave*/) {}
    // Destroys the display's node.
    virtual void toDestory();
};

} // namespace kt
