#pragma once
// Hold-to-see tips: attached to an interface node and given their data by the owning cell or
// panel, these behaviours show a tip through the tooltip manager while the player holds a finger
// on the node, and close it on release, on a drag and when the node is destroyed. They take over
// the node's press and drag handlers. ItemPressEvent has the same shape for items but shows
// nothing: its only effect is to take over its sprite's press handler.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/text/ResourceTip.h"

#include <cstdint>

namespace kt {

class BaseSkillTips : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BaseSkillTips"; }
    void setSkillId(int32_t skillId, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void OnDraged(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    bool is_havedata = false;
    int32_t m_skillId = 0;
    int32_t m_posydis = 180;
};

class RideSkillTip : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "RideSkillTip"; }
    void setSkillData(int32_t skillId, int32_t level, int32_t posxdis, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void onDrag(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    bool isneedTip = true;
    bool is_havedata = false;
    int32_t m_skillId = 0;
    int32_t m_skilllevel = 0;
    int32_t m_posydis = 180;
    int32_t m_posxdis = -100;

private:
    bool shows() const { return is_havedata && isneedTip && m_skillId != 0; }
};

class BaseExplainTips : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BaseExplainTips"; }
    void setExplainId(int32_t explainId, int32_t posydis);
    void onPress(engine::GameObject* go, bool pressed);
    void OnDraged(engine::GameObject* go, engine::Vector2 delta);
    void _OnDestroy() override;

    engine::Ref<engine::ui::UISprite> m_explainSp;
    bool is_havedata = false;
    bool is_init = false;
    int32_t m_explainId = 0;
    int32_t m_posydis = ITEM_TIP_OFFSET_Y;

private:
    void init();
};

class ItemPressEvent : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "ItemPressEvent"; }
    void _Awake() override;
    void setData(int32_t itemId);
    void OnPressed(engine::GameObject* go, bool pressed);

    engine::Ref<engine::GameObject> m_go;
    engine::Ref<engine::ui::UISprite> m_sprit;
    bool m_isinit = false;
    bool m_ishavedata = false;
    int32_t m_itemId = 0;
};

} // namespace kt
