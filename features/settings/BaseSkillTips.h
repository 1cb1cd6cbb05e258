#pragma once
// Hold-to-see tips: attached to an interface node and given their data by the owning cell or
// panel, these behaviours show a tip through the tooltip manager while the player holds a finger
// on the node, and close it on release, on a drag and when the node is destroyed. They take over
// the node's press and drag handlers on their first data; a tip shows on a press, so data that
// comes draws nothing.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/text/ResourceTip.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

class BaseSkillTips : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "BaseSkillTips"; }
    void setSkillId(int32_t skillId, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void OnDraged(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    int32_t m_skillId = 0;
    int32_t m_posydis = 180;

private:
    void drawWhenReady() override {}
};

class RideSkillTip : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RideSkillTip"; }
    void setSkillData(int32_t skillId, int32_t level, int32_t posxdis, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void onDrag(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    bool isneedTip = true;
    int32_t m_skillId = 0;
    int32_t m_skilllevel = 0;
    int32_t m_posydis = 180;
    int32_t m_posxdis = -100;

private:
    bool shows() const { return dataHasCome() && isneedTip && m_skillId != 0; }
    void drawWhenReady() override {}
};

class BaseExplainTips : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "BaseExplainTips"; }
    void setExplainId(int32_t explainId, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void OnDraged(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    engine::Ref<engine::ui::UISprite> m_explainSp;
    int32_t m_explainId = 0;
    int32_t m_posydis = ITEM_TIP_OFFSET_Y;

private:
    void init();
    void drawWhenReady() override {}
};

} // namespace kt
