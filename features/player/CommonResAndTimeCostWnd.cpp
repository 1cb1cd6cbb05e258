/*
 * Prices the remaining time and the missing resources in gold, shows the total with a list of what
 * is lacking, and runs the caller's action on confirmation. setData stores the request before
 * dataCame, because the draw in initUI dereferences it without a check. _Awake looks up the
 * widgets in build before it calls templateCame, so a draw finds them filled in. Each draw works
 * out the shortfall afresh from the player's attributes and replaces the listed cells. The tick
 * box state lives in DialogManager, not in the window.
 */
#include "features/player/CommonResAndTimeCostWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "features/player/PlayerServices.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UIEventListener;
using engine::ui::UILabel;

int64_t ownAmount(int32_t type) {
    // Key 0 is taken as having no player attribute behind it, so the owned amount is 0 and the
    // whole cost of such a type counts as lacking.
    const int32_t key = ResourceTypeDefine::getTabType(type);
    return key == 0 ? 0 : Global::use<MainCharManager>().getAttrValueInt64(key);
}

} // namespace

void CommonResNode::SetData(int32_t type, int64_t num, bool isshowself) {
    // The three values are stored before dataCame, since updateUI reads them as soon as it draws.
    m_restype = type;
    m_resnum = num;
    m_ishowself = isshowself;
    dataCame([this] {
        if (GameObject* n = gameObject()->findChild("ressp")) {
            m_resSp = n->GetComponent<engine::ui::UISprite>();
        }
        m_resLb = UIUtils::componentAt<UILabel>(gameObject(), "resLb");
    });
}

void CommonResNode::updateUI() {
    if (m_resSp) {
        m_resSp->setSpriteName(ResourceTypeDefine::getRespath(m_restype));
    }
    // Icon and label are checked separately, so a cell without one of them still shows the other.
    if (!m_resLb) {
        return;
    }
    if (m_ishowself) {
        m_resLb->setText(UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                         {std::to_string(m_resnum), std::to_string(ownAmount(m_restype))}));
    } else {
        m_resLb->setText(std::to_string(m_resnum));
    }
}

void CommonResAndTimeCostWnd::_Awake() {
    BaseWnd::_Awake();
    build();
    templateCame();
}

void CommonResAndTimeCostWnd::build() {
    GameObject* go = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(go, "Node/titleLb");
    m_tipLb = UIUtils::componentAt<UILabel>(go, "Node/tipLb");
    m_resnode = go->findChild("Node/resnode");
    m_rescell = go->findChild("Node/rescell");
    // This cell is only the pattern that initUI clones; it stays inactive itself, and each clone
    // is switched on after it is made.
    if (m_rescell) {
        m_rescell->SetActive(false);
    }
    m_tipnode = go->findChild("Node/tipnode");
    m_choosesp = go->findChild("Node/tipnode/selectbtn/choosesp");
    if (m_titleLb) {
        m_titleLb->setText(UIUtils::lanStr("Common_notice_text_0007"));
    }
    if (UILabel* lb = UIUtils::componentAt<UILabel>(go, "Node/BtnOk/SureLabel")) {
        lb->setText(UIUtils::lanStr("Common_notice_text_0001"));
    }
    if (UILabel* lb = UIUtils::componentAt<UILabel>(go, "Node/tipnode/choosetipLb")) {
        lb->setText(UIUtils::lanStr("COMMON_NOT_NOTICE_TODAY_AGAIN_STR"));
    }
    if (GameObject* b = go->findChild("Node/BtnOk")) {
        widget::onClick(b, this, [](CommonResAndTimeCostWnd& s) { s.onClickMiddle(); });
    }
    if (GameObject* b = go->findChild("Node/tipnode/selectbtn")) {
        widget::onClick(b, this, [](CommonResAndTimeCostWnd& s) { s.onClickChoose(); });
    }
    closeOnRelease(go->findChild("Node/closeBtn"), WndNameDefine::COMMON_RESANDTIME_COST, CloseSound::Back);
}

void CommonResAndTimeCostWnd::setData(const std::any& vo) {
    // A shared pointer is kept as it is, so the window sees the caller's own object, while a plain
    // value is copied into a new one. A null shared pointer fails this test and the next, and ends
    // in the error branch.
    if (const auto* p = std::any_cast<std::shared_ptr<CommonResAndTimeCostData>>(&vo); p && *p) {
        m_data = *p;
    } else if (const auto* v = std::any_cast<CommonResAndTimeCostData>(&vo)) {
        m_data = std::make_shared<CommonResAndTimeCostData>(*v);
    } else {
        // After a refusal the earlier m_data, if there was one, stays in place and no draw is
        // requested.
        LoggerHelper::Error("CommonResAndTimeCostWnd: opened without its CommonResAndTimeCostData");
        return;
    }
    dataCame();
}

void CommonResAndTimeCostWnd::initUI() {
    const int64_t timeGold = PlayerHooks::call("gold price of time", &PlayerServices::getTimeCostGold,
                                               static_cast<int64_t>(m_data->p_costtime));
    OrderedMap<int32_t, int64_t> shortfall;
    int64_t goldCost = 0;
    // First pass: splits the costs into gold, which is charged in full whatever the player owns,
    // and other types, of which just the missing part is priced. The return for gold ends this one
    // entry, not the walk.
    m_data->p_costres.forEach([&](const int32_t& type, const int64_t& cost) {
        if (type == ResourceTypeDefine::GOLD) {
            goldCost = cost;
            return;
        }
        // With a cost of 500 and 300 owned, 200 is recorded; with 700 owned the result is -200 and
        // the type is left out.
        const int64_t lack = cost - ownAmount(type);
        if (lack > 0) {
            shortfall.put(type, lack);
        }
    });
    // Time priced at 30, a GOLD cost of 20 and a shortfall priced at 50 give a total of 100. The
    // resource price is asked for only when something is lacking.
    m_totalGold = timeGold + goldCost;
    if (!shortfall.empty()) {
        m_totalGold += PlayerHooks::call("gold price of resources", &PlayerServices::getResCostGold, shortfall);
    }

    if (m_tipLb) {
        const std::string key = shortfall.empty() ? "CONSTRUCT_IMMITILY_FINISH_TIME_COST_STR"
                                                  : "CONSTRUCT_IMMITILY_FINISH_RESANDTIME_COST_STR";
        // The number gets its colour before it goes into the sentence, and the sentence colour is
        // then wrapped around the whole text.
        const std::string total =
            HtmlUtils::getWidgetColorText(std::to_string(m_totalGold), ColorDefine::NORMALNUMCOLOR_HTML);
        m_tipLb->setText(HtmlUtils::getWidgetColorText(UIUtils::lanStr(key, {total}), ColorDefine::NORMALDESCOLOR));
    }

    // Cells of an earlier draw are destroyed before the list is cleared; clearing alone would drop
    // the references and leave the old objects under m_resnode.
    for (auto& n : m_nodes) {
        if (n) {
            engine::Object::Destroy(n->gameObject());
        }
    }
    m_nodes.clear();
    if (m_resnode) {
        // Gold never enters shortfall, so a lack of gold alone keeps the list hidden; it is listed
        // only beside another missing resource.
        m_resnode->SetActive(!shortfall.empty());
    }
    if (!shortfall.empty() && m_resnode && m_rescell) {
        // Walked again in the caller's order, gold included this time.
        m_data->p_costres.forEach([&](const int32_t& type, const int64_t& cost) {
            const int64_t lack = cost - ownAmount(type);
            if (lack < 1) {
                return;
            }
            // The index is taken before the cell is appended and fills two columns row by row:
            // cell 0 sits at (0, 0), cell 1 at (320, 0), cell 2 at (0, -43) and cell 3 at (320,
            // -43).
            const size_t n = m_nodes.size();
            GameObject* cell = engine::Instantiate(m_rescell.get(), m_resnode.get());
            cell->SetActive(true);
            auto* node = cell->AddComponent<CommonResNode>();
            node->SetData(type, lack, false);
            cell->transform()->setLocalPosition(
                {static_cast<float>(n % 2) * COLUMN_STEP, -static_cast<float>(n / 2) * ROW_STEP, 0.0f});
            m_nodes.emplace_back(node);
        });
    }

    const bool skip = Global::use<DialogManager>().getResAndTimeTag();
    if (m_tipnode) {
        m_tipnode->SetActive(!skip);
    }
    // The tick mark lies below the tip node in the hierarchy, so it can be seen only while that
    // node is active too.
    if (m_choosesp) {
        m_choosesp->SetActive(skip);
    }
}

void CommonResAndTimeCostWnd::onClickMiddle() {
    // Without an action the click does nothing, and the window stays open.
    if (!m_data || !m_data->p_middlefunc) {
        return;
    }
    // The data stays alive through its action.
    std::shared_ptr<CommonResAndTimeCostData> keep = m_data;
    // The local pointer keeps the function object alive even if the action leads to setData
    // replacing m_data. The window is hidden only after the action returns.
    keep->p_middlefunc(MessageResult{});
    hidden();
}

void CommonResAndTimeCostWnd::onClickChoose() {
    DialogManager& dm = Global::use<DialogManager>();
    dm.setResAndTimeTagChoose(!dm.getResAndTimeTag());
    if (m_choosesp) {
        // The mark is set from the value read back from the manager, so it shows what was stored.
        m_choosesp->SetActive(dm.getResAndTimeTag());
    }
}

void CommonResAndTimeCostWnd::onClickOutOfSelf() {
    hidden();
}

void CommonResAndTimeCostWnd::hidden() {
    Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_RESANDTIME_COST, {});
}

} // namespace kt
