#pragma once
// The reborn hub (unpack and transfer, each opening its window) and the unpack window: the player
// chooses one hero or mount that can be unpacked, sees what comes back, and confirms. While the
// unpack cooldown runs, the button offers the forced unpack with its price.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_growth/reborn/RebornActionWnd.h"
#include "features/hero_growth/reborn/RebornWidgets.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class NewBarRoleCell;

class HeroRebornWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::HERO_REBORN_WND;

    std::string_view typeName() const override { return "HeroRebornWnd"; }
    std::string getWndName() override { return std::string(WND); }
    void _Awake() override;

    void onUnpack();
    void onTransfer();
    void onClose();

    engine::Ref<engine::ui::UILabel> m_unpackNameLb, m_transferNameLb;

private:
};

class HeroUnPackWnd : public RebornActionWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::HERO_UNPACK_WND;

    std::string_view typeName() const override { return "HeroUnPackWnd"; }
    std::string getWndName() override { return std::string(WND); }

    // No choice: the result hidden, the description shown.
    void UpdateResultUI();
    int64_t getUnpackHeroID() const { return m_chooseHeroID; }

    void onChoose();
    void onChooseCallBack(const std::vector<int64_t>& ids);
    void onUnpack();

    engine::Ref<engine::ui::UILabel> m_desLb;
    engine::Ref<engine::GameObject> m_chooseArea, m_resultNode;
    engine::Ref<engine::GameObject> m_oriNode, m_addSp, m_protoNode, m_itemNode, m_addSp2, m_itemNode1;
    engine::Ref<NewBarRoleCell> m_selectedHeroCell, m_oriHeroCell, m_protoHeroCell;
    engine::Ref<BaseItem> m_itemCell, m_itemCell1;

protected:
    const Action& action() const override;
    int32_t cooldownLeft() const override;
    void build(engine::GameObject* root) override;
    void refresh() override { UpdateResultUI(); }
    void onAction() override { onUnpack(); }

private:
    BaseItem* itemCellAt(engine::Ref<BaseItem>& cell, const engine::Ref<engine::GameObject>& node);

    int64_t m_chooseHeroID = 0;
};

} // namespace kt
