#pragma once
// The one icon cell of a single item, resource, hero card or mount card, on the shared item-cell
// layout ("Item/itemCell"). Given an item it draws frame, icon, count or level, fragment mark,
// name, effect label and enchant stone; by default a click opens the item's detail window and a
// press shows a floating tip. Features switch the defaults off or set their own callbacks.
#include "engine/ui/UIForward.h"
#include "features/items/ItemVo.h"

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVBaseCell.h"

#include <functional>

namespace kt {

class BaseItem : public QVBaseCell {
public:
    std::function<void(const ItemVoPtr&)> onClick;
    std::function<void(const ItemVoPtr&, bool pressed)> onPress;

    int32_t p_defaultfontsize = 22;
    bool is_havedata = false;
    bool is_init = false;
    bool is_needAction = true;
    bool is_needShowCount = true;
    bool is_needShowName = false;

    std::string_view typeName() const override { return "BaseItem"; }

    // Only an item is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    void SetData(const ItemVoPtr& item);
    GridData GetData() override { return GridData(m_itemdata); }
    GridDataId GetDataId() override;
    void OnCellClick() override;

    bool getIsReady() const { return is_init && is_havedata; }
    const ItemVoPtr& item() const { return m_itemdata; }
    void setSelected(bool selected);
    void setTouchEnable(bool enable);
    void setNameFontSize(int32_t size);
    void setNamePos(int32_t x, int32_t y);
    void setNameoverflowMethod(engine::ui::UILabel::Overflow overflow, int32_t width);
    void setNameoverflowShrinkContentMethod(int32_t width, int32_t height);
    void setCountFontSize(int32_t size);
    void setCountPos(int32_t x, int32_t y);
    void setCountColor(engine::Color color);
    void setNameEdgeColorShow(bool show, float distance);
    void undateCount();
    void setIsGray(bool gray);
    void setBgNotShow();
    engine::GameObject* getGuideArea() const;

    // The parts of the layout (found once).
    engine::Ref<engine::GameObject> m_itemGroup, m_heroGroup, m_effectGroup, m_iconGo, m_headGo;
    engine::Ref<engine::ui::UISprite> m_qualitySp, m_iconSp, m_frameSp, m_headSp, m_rideTagSp, m_selectSp, m_fragSp,
        m_enchantSp;
    engine::Ref<engine::ui::UILabel> m_advanceLb, m_fragNumLb, m_nameLb, m_countLb, m_effectLb;

protected:
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    void init();
    void registEvent();
    void updateUI();
    void onCheck();
    void onPressItem(bool pressed);
    void closeTips();
    bool hasClickWindow(int32_t type, int32_t proto) const;

    ItemVoPtr m_itemdata;
    bool m_registered = false;
};

} // namespace kt
