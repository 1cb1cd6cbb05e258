#pragma once
// The cell of one gem-stone hole of an equipment item (locked, next to punch, open and empty,
// inlaid), with its tips and press actions; and one line of an item's summed gem-stone
// attributes.
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"

#include <memory>

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;
class UIEffect;

class EquipGemStoneCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "EquipGemStoneCell"; }

    // isneedtip: tips show and presses act; isneedaction: the hole is the player's own.
    void SetItemcellGo(engine::GameObject* itemcellgo, bool isneedtip, bool isneedaction);
    void SetData(const GridData& data) override;
    void SetData(const GemStoneVo& hole);
    GridData GetData() override { return GridData(m_gemstonedata); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && readyToDraw(); }

    void onPunchSuccess();
    void onGemStoneInlaySuccess();
    void onGemStoneRemoveSuccess() {}
    void ResetAddTween();

    void onClickItem();
    void onClickInlay();

    std::shared_ptr<GemStoneVo> m_gemstonedata;
    bool p_isneedtip = false;
    bool p_isself = true;
    bool is_init = false;

    engine::Ref<engine::GameObject> m_inlaybg, m_addsp, m_tipsp, m_specialtipsp;
    engine::Ref<BaseItem> m_icon;
    engine::Ref<engine::ui::UILabel> m_indexLb;

private:
    void init(engine::GameObject* itemcellgo);
    void drawWhenReady() override;
    void playEffect();
};

class EquipGemStoneEffectCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "EquipGemStoneEffectCell"; }

    void SetData(int32_t attrkey, int32_t attrvalue, int32_t attraddvalue);

    int32_t m_attrkey = 0;
    int32_t m_attrvalue = 0;
    int32_t m_attraddvalue = 0;
    bool is_init = false;
    bool is_havedata = false;

private:
    engine::Ref<engine::ui::UILabel> m_effectstrLb, m_effectLb, m_effectaddLb;
};

} // namespace kt
