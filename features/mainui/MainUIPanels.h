#pragma once
// What the main screen and its coordinator call on displays that later features build: the world
// map's panel, the campaign field's panel and the battle display. Each feature derives its
// behaviour from the interface here, answers every member, and hands it over through
// MainUIServices; until one does, the null display below is attached, which spells out that each
// call does nothing (a query answers none).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace kt {

class WorldMapPanel : public KetravoBehaviour {
public:
    virtual void setTouchGo(engine::GameObject* touchArea) = 0;
    virtual void onClickWorldMapName(const std::string& name) = 0;
    virtual void onWorldMapTouchMove(engine::Vector2 delta) = 0;
    // Destroys the panel's node.
    virtual void toDestory();
};

class FieldPanel : public KetravoBehaviour {
public:
    virtual void setDisplayVisible(bool visible) = 0;
    virtual void clearChatInfo(int32_t channel) = 0;
    virtual void updateFieldProgress(int32_t fieldId) = 0;
    virtual void onUpdateFieldBoxState(int32_t boxId) = 0;
    virtual engine::GameObject* getGuideWidget(int32_t boxId) = 0;
    virtual void toDestory();
};

// The battle display. The coordinator creates it from the "BattleUI" template and hands it its
// helper templates in the order of the battle type.
class BattleHud : public KetravoBehaviour {
public:
    // The item-cell template, then the multi-player panel and the chat panel (multi-player battles)
    // or the duel or boss panel (guild and league battles); absent ones are none.
    virtual void setHelperWnd(engine::GameObject* itemCell, engine::GameObject* panel,
                              engine::GameObject* chatPanel) = 0;
    virtual void logicInit(bool isBoss, int32_t wave, int32_t waveCount) = 0;
    virtual void playSkillCd(int32_t skillId, float cd) = 0;
    virtual void onGameStart(float cd) = 0;
    virtual void setMultiOffLine(int32_t teamIndex) = 0;
    virtual void addGuildBossDamage(int64_t damage) = 0;
    virtual void onCastSkill(int32_t skillId) = 0;
    virtual void disableSkill(bool forRest) = 0;
    virtual void clearWaitCast(int32_t skillId) = 0;
    virtual engine::GameObject* getKeyBoardBySkillId(int32_t skillId) = 0;
    virtual void hideAllBattleUIEffect() = 0;
    virtual engine::GameObject* getSkillWidgetByIndex(int32_t index) = 0;
    virtual void setBattleLeftTime(int32_t seconds) = 0;
    virtual void setBattleWave(int32_t wave) = 0;
    virtual void FlyBattleWave(int32_t wave) = 0;
    // Destroys the display's node.
    virtual void toDestory();
};

// The displays attached while no feature has handed its own: nothing to show, no widget to find.
class NullWorldMapPanel : public WorldMapPanel {
public:
    void setTouchGo(engine::GameObject*) override {}
    void onClickWorldMapName(const std::string&) override {}
    void onWorldMapTouchMove(engine::Vector2) override {}
};

class NullFieldPanel : public FieldPanel {
public:
    void setDisplayVisible(bool) override {}
    void clearChatInfo(int32_t) override {}
    void updateFieldProgress(int32_t) override {}
    void onUpdateFieldBoxState(int32_t) override {}
    engine::GameObject* getGuideWidget(int32_t) override { return nullptr; }
};

class NullBattleHud : public BattleHud {
public:
    void setHelperWnd(engine::GameObject*, engine::GameObject*, engine::GameObject*) override {}
    void logicInit(bool, int32_t, int32_t) override {}
    void playSkillCd(int32_t, float) override {}
    void onGameStart(float) override {}
    void setMultiOffLine(int32_t) override {}
    void addGuildBossDamage(int64_t) override {}
    void onCastSkill(int32_t) override {}
    void disableSkill(bool) override {}
    void clearWaitCast(int32_t) override {}
    engine::GameObject* getKeyBoardBySkillId(int32_t) override { return nullptr; }
    void hideAllBattleUIEffect() override {}
    engine::GameObject* getSkillWidgetByIndex(int32_t) override { return nullptr; }
    void setBattleLeftTime(int32_t) override {}
    void setBattleWave(int32_t) override {}
    void FlyBattleWave(int32_t) override {}
};

} // namespace kt
