#pragma once
// The reborn hub (unpack and transfer, each opening its window) and the unpack window: the player
// chooses one hero or mount that can be unpacked, sees what comes back, and confirms. While the
// unpack cooldown runs, the button offers the forced unpack with its price.
#include "engine/Ref.h"
#include "features/mounts/reborn/RebornWidgets.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UIGrid;
} // namespace engine::ui
class BaseItem;
class NewBarRoleCell;

class HeroRebornWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = "HeroRebornWnd";

    std::string_view typeName() const override { return "HeroRebornWnd"; }
    std::string getWndName() override { return std::string(WND); }
    void _Awake() override;

    void onUnpack();
    void onTransfer();
    void onClose();

    engine::Ref<engine::ui::UILabel> m_unpackNameLb, m_transferNameLb;

private:
    bool m_isinit = false;
};

class HeroUnPackWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = "HeroUnPackWnd";

    std::string_view typeName() const override { return "HeroUnPackWnd"; }
    std::string getWndName() override { return std::string(WND); }

    // The hero cell and item cell templates; the first call builds the window.
    void setData(engine::GameObject* cellgo, engine::GameObject* itemcellgo);
    void UpdateResultUI();
    void UpdateCDUI();
    void UpdateUI();
    int64_t getUnpackHeroID() const { return m_chooseHeroID; }

    void onChoose();
    void onChooseCallBack(const std::vector<int64_t>& ids);
    void onUnpack();
    void onDetail();
    void onClose();
    void Update() override;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_desLb, m_detailLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_detailBtn, m_unpackBtn, m_chooseArea, m_resultNode;
    reborn::CooldownBlock m_cd;
    engine::Ref<engine::GameObject> m_oriNode, m_addSp, m_protoNode, m_itemNode, m_addSp2, m_itemNode1;
    engine::Ref<NewBarRoleCell> m_selectedHeroCell, m_oriHeroCell, m_protoHeroCell;
    engine::Ref<BaseItem> m_itemCell, m_itemCell1;

private:
    void init();
    BaseItem* itemCellAt(engine::Ref<BaseItem>& cell, const engine::Ref<engine::GameObject>& node);

    engine::Ref<engine::GameObject> m_baseRoleCellGo, m_itemCellGo;
    int64_t m_chooseHeroID = 0;
    bool m_isinit = false;
    bool m_ishavedata = false;
};

} // namespace kt
