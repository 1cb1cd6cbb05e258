#include "features/campaign/exchange/ExchangeBuildingWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/BuildingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/city/BuildingData.h"
#include "features/city/BuildingUtil.h"
#include "features/city/windows/BuildingNodes.h"
#include "tables/FixedRows.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

using namespace team_ui;

namespace {} // namespace

void ExchangeBuildingWnd::setData(std::shared_ptr<BaseBuildingVo> data, engine::GameObject* leftNodeGo) {
    m_data = std::move(data);
    m_leftNodeGo = leftNodeGo;
    takeData(&ExchangeBuildingWnd::build);
    // Whatever record the city gave, the window is the exchange building's.
    widget::setText(m_titleLb.get(), BuildingUtil::getBuildingName(Proto::fixed_rows::BUILDING_EXCHANGE));
}

void ExchangeBuildingWnd::build() {
    engine::GameObject* root = gameObject();
    const WndTitleParts title =
        attachWndTitle(widget::childAt(root, "titleGo"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    m_title = title.bar;
    m_titleLb = title.title;
    if (engine::GameObject* anchor = widget::childAt(root, "leftNodePos")) {
        if (m_leftNodeGo) {
            engine::GameObject* go = engine::Instantiate(m_leftNodeGo.get(), anchor);
            go->SetActive(true);
            m_leftNode = go->AddComponent<BuildingLeftNode>();
            if (m_data) {
                m_leftNode->SetData(m_data);
            } else {
                LoggerHelper::Error("ExchangeBuildingWnd: opened without the building's record; its node stays empty");
            }
        } else {
            LoggerHelper::Error("ExchangeBuildingWnd: opened without the building-node layout");
        }
    }
    widget::onRelease(title.close, this, [](ExchangeBuildingWnd& w) { w.onCloseWnd(); });
    widget::onClick(widget::childAt(root, "ladderBtn"), this, [](ExchangeBuildingWnd& w) { w.onLadder(); });
    widget::onClick(widget::childAt(root, "promoteBtn"), this, [](ExchangeBuildingWnd& w) { w.onPromote(); });
    write(widget::childAt(root, "promoteBtn/btnLb"), UIUtils::lanStr("EXCHANGE_PROMOTE_BTN_STR"));
    write(widget::childAt(root, "ladderBtn/btnLb"), UIUtils::lanStr("CITY_MAIN_BUILDING_xueyuanjiaoliu"));
    write(widget::childAt(root, "funcLb"), UIUtils::lanStr("EXCHANGE_BUILDING_FUNC_STR"));
    write(widget::childAt(root, "tipLb"), UIUtils::lanStr("EXCHANGE_BUILDING_TIP_STR"));
}

void ExchangeBuildingWnd::onLadder() {
    // No college named: the ladder chooses the first one not beaten.
    Global::use<PopWindowManager>().open(WndNameDefine::EXCHANGE_WND_NAME, {});
}

void ExchangeBuildingWnd::onPromote() {
    Global::use<PopWindowManager>().open(WndNameDefine::PROMOTE_WND, {});
}

void ExchangeBuildingWnd::onCloseWnd() {
    closeWindow(WndNameDefine::EXCHANGE_BUILDING_NAME);
}

} // namespace kt
