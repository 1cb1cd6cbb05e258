#pragma once
// The window of the main city's exchange building: the building's node, what the building is
// for, and the ways on to the ladder and to the promotion.
#include "features/campaign/common/CampaignWndBase.h"

#include <memory>

namespace kt {

struct BaseBuildingVo;
class BaseWndTitle;
class BuildingLeftNode;

namespace engine::ui {
class UILabel;
}

class ExchangeBuildingWnd : public CampaignWnd {
public:
    std::string_view typeName() const override { return "ExchangeBuildingWnd"; }
    void setData(std::shared_ptr<BaseBuildingVo> data, engine::GameObject* leftNodeGo);
    void onLadder();
    void onPromote();
    void onCloseWnd();

    std::shared_ptr<BaseBuildingVo> m_data;
    engine::Ref<engine::GameObject> m_leftNodeGo;
    engine::Ref<BaseWndTitle> m_title;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<BuildingLeftNode> m_leftNode;

private:
    void build();
};

} // namespace kt
