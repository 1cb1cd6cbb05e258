#include "features/city/windows/BuildingFrameWnd.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/city/windows/BuildingNodes.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {
// The level-up bar as the windows of single buildings show it.
constexpr int32_t LEVELUP_NODE_COMMON = 1;
} // namespace

void BuildingFrameWnd::keepBuildingLayouts(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout,
                                           engine::GameObject* leftLayout, engine::GameObject* infoLayout) {
    m_data = record;
    m_levelUpNodeGo = levelUpLayout;
    m_leftNodeGo = leftLayout;
    m_infoNodeGo = infoLayout;
    m_ishavedata = true;
}

void BuildingFrameWnd::bindBuildingFrame() {
    engine::GameObject* root = gameObject();
    m_topTitleGo = root->findChild("topTitleGo");
    const WndTitleParts title = attachWndTitle(m_topTitleGo.get(), 3, 4, 0);
    m_basewndtitle = title.bar;
    m_titleLb = title.title;
    m_closeBtn = title.close;
    m_infoNodePosGo = root->findChild("infoNodePosGo");
    if (m_data) {
        attachBuildingNodes(root, m_infoNodePosGo.get(), m_data, m_levelUpNodeGo.get(), m_leftNodeGo.get(),
                            m_infoNodeGo.get(), LEVELUP_NODE_COMMON);
    }
}

} // namespace kt
