#pragma once
// The frame every window of a single building shares: the building's record, the title bar with
// its close button, and copies of the three building nodes bound to the record. Each window binds
// its frame on its first record (dataCame) and draws in drawWhenReady.
#include "defs/BuildingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Ref.h"
#include "features/city/BuildingData.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BuildingFrameWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    engine::Ref<engine::GameObject> m_levelUpNodeGo, m_leftNodeGo, m_infoNodeGo, m_infoNodePosGo, m_topTitleGo;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<BaseWndTitle> m_basewndtitle;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    BaseBuildingVoPtr m_data;

protected:
    // Keeps the record and the node layouts the first binding copies.
    void keepBuildingLayouts(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout,
                             engine::GameObject* leftLayout, engine::GameObject* infoLayout);
    // The title bar ("topTitleGo") counting the two resources (0 = none) and, with a record, the
    // three nodes ("infoNodePosGo" holds the info node), the level-up bar shown as `levelUpType`
    // (a BuildingDefine::BuildingLevelUpNodeEnum).
    void
    bindBuildingFrame(int32_t titleResOne = ResourceTypeDefine::MONEY, int32_t titleResTwo = ResourceTypeDefine::GOLD,
                      int32_t levelUpType = static_cast<int32_t>(BuildingDefine::BuildingLevelUpNodeEnum::COMMCON));
};

} // namespace kt
