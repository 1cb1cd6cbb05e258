/*
 * Fills a grid of hero prototypes and tells the server when a player who had new ones leaves.
 * Opening arguments pass through `setData` to `SetGos`, which keeps the two templates, sets the
 * layout up once and then fills it. Choosing a tab makes the shared `AlbumFrame` list prototype
 * ids in the grid, and each cell turns its id into a table row, a bonus text and a collected or
 * grey look. Collection state is read from the bar manager whenever a cell is given data, so the
 * cells keep no copy of it.
 */
#include "features/recruiting/HeroCollectionWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/NewBarDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/NewBarServices.h"
#include "tables/servant_hero.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// Serves both as the type the album lists and as the kind given to an entry whose prototype has no
// table row.
constexpr int32_t HERO_TYPE = 2;

// "Attr_Effect_<type>" then "+" and the value; value, "+", text in Arabic.
std::string bonusText(int32_t type, int32_t value) {
    const std::string name = UIUtils::lanStr("Attr_Effect_" + std::to_string(type));
    if (GameLanguageManager::Instance().isArabic()) {
        return std::to_string(value) + "+" + name;
    }
    return name + "+" + std::to_string(value);
}

} // namespace

// ---------------------------------------------------------------- the cell

GridDataId NewBarCollectCell::GetDataId() {
    // The id is empty until `SetData` has accepted a prototype, so an unfilled cell is not
    // mistaken for prototype 0.
    return is_havedata ? GridDataId(int64_t{m_protoId}) : GridDataId();
}

void NewBarCollectCell::init() {
    // Runs on the first accepted data, not at creation, because the hero template and the grid
    // come from `p_parent`. It must run once only: a later pass could record the grey of an
    // uncollected entry as the label's own colour.
    if (is_init) {
        return;
    }
    engine::Ref<NewBarCollectCell> self(this);
    hero_collection::AlbumEntryWidgets w = hero_collection::findAlbumEntry(
        gameObject(), p_parent ? p_parent->heroCellTemplate() : nullptr, p_parent ? p_parent->m_grid.get() : nullptr,
        [self] {
            if (self) {
                self->onTap();
            }
        },
        "NewBarCollectCell");
    m_attrLb = w.attrLb;
    m_newsp = w.newSp;
    m_vipsp = w.vipSp;
    m_bigbgsp = w.bg;
    m_newspPos = w.newRest;
    m_herocell = w.hero;
    if (m_attrLb) {
        m_attrColor = m_attrLb->color();
        m_attrEffectColor = m_attrLb->effectColor();
    }
    is_init = true;
}

void NewBarCollectCell::SetData(const GridData& data) {
    const std::optional<int64_t> proto = data.asNumber();
    // The id arrives as 64 bits and is kept as 32, so 2147483648 is refused here instead of being
    // cut to another number. The test stands before any change, which leaves the previous entry
    // intact.
    if (!proto || *proto < INT32_MIN || *proto > INT32_MAX) {
        LoggerHelper::Error("NewBarCollectCell: an entry is a prototype id; nothing changed");
        return;
    }
    init();
    m_protoId = static_cast<int32_t>(*proto);
    is_havedata = true;
    const auto* row = Proto::servant_hero_proto::Instance().Find(int64_t{m_protoId});
    if (!row) {
        LoggerHelper::ErrorF("NewBarCollectCell: servant_hero_proto has no row {}", m_protoId);
    }
    if (m_attrLb) {
        m_attrLb->setText(row ? bonusText(row->attr_type, row->attr_value) : std::string());
    }
    if (m_herocell) {
        hero_collection::showAlbumEntry(*m_herocell, m_protoId, row, HERO_TYPE);
    }
    const NewBarManager& bar = newBarManager();
    hero_collection::showNewMarker(m_newsp.get(), m_newspPos, bar.GetIsNewHeroProto(m_protoId));
    // Both outcomes write the colours, since a cell may be given another prototype later: one that
    // was grey must get its recorded colours back.
    const bool collected = bar.GetIsHadCollected(m_protoId);
    if (m_attrLb) {
        m_attrLb->setColor(collected ? m_attrColor : engine::Color(GREY, GREY, GREY, 1.0f));
        m_attrLb->setEffectColor(collected ? m_attrEffectColor : engine::Color(0, 0, 0, 1));
    }
    if (m_herocell) {
        if (collected) {
            m_herocell->SetNormal();
        } else {
            m_herocell->SetGray();
        }
    }
    hero_collection::showSourceMarker(m_vipsp.get(), row ? row->fromtype : 0);
}

void NewBarCollectCell::onTap() {
    if (!is_havedata) {
        return;
    }
    // While the mounts have installed no hook the answer is false, and the prototype opens as a
    // hero.
    if (NewBarHooks::callOr("mounts", &NewBarServices::getIsRideByProtoId, false, m_protoId)) {
        NewBarHooks::callOr("mounts", &NewBarServices::openRideInfoOfProto, false, m_protoId);
        return;
    }
    popWindowManager().open(NewBarWndNames::INFO, {m_protoId});
}

// ---------------------------------------------------------------- the window

std::vector<int32_t> NewBarCollectWnd::protosOfTab(int32_t starFilter) {
    return hero_collection::albumProtos(HERO_TYPE, starFilter);
}

void NewBarCollectWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    // Either template may be lacking; a null is then passed on and the window is still set up and
    // filled.
    SetGos(m_templates.size() > 0 ? m_templates[0].get() : nullptr,
           m_templates.size() > 1 ? m_templates[1].get() : nullptr);
}

// The templates are stored before `setUp` and `fill`, because the title bar and the cells read
// them there. A repeated call skips the set-up but fills again, which returns to the first tab.
void NewBarCollectWnd::SetGos(engine::GameObject* herocell, engine::GameObject* buygo) {
    p_baseHeroGo = herocell;
    m_buygo = buygo;
    setUp();
    m_ishaveGo = true;
    fill();
}

void NewBarCollectWnd::setUp() {
    if (m_isinit) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_frame.setUp(root, m_buygo.get(), "BAR_COLLECT_TITLE", [this](int32_t index) { onSelectTab(index); });
    m_expBar = m_frame.expBar;
    m_expLb = m_frame.expLb;
    m_grid = hero_collection::albumGrid<NewBarCollectCell>(this, root, false);
    item_popup::onRelease<NewBarCollectWnd>(root->findChild("top/btnClose"), this, [](NewBarCollectWnd&) {
        item_popup::closeWithSound(NewBarWndNames::SHOW);
    });
    m_isinit = true;
}

void NewBarCollectWnd::fill() {
    const NewBarManager& bar = newBarManager();
    engine::GameObject* root = gameObject();
    m_frame.fillHeader(
        root, [&bar](int32_t star) { return bar.GetIsHaveNewProtoByStar(star); }, bar.GetAllAddAttrs());
    // Comes after the header, which lights the dots: choosing a tab hides that tab's dot, and the
    // header hides none.
    onSelectTab(0);
    m_frame.fillProgress(root, bar.GetCollectNum(), bar.GetCollectTotalNum());
}

void NewBarCollectWnd::onSelectTab(int32_t index) {
    m_frame.showTab(index, m_grid.get(), HERO_TYPE);
}

void NewBarCollectWnd::_OnDestroy() {
    // A window that went before it was filled showed nothing, so it reports nothing. `hasInstance`
    // is tested before `newBarManager()` is used, as the manager may already be gone at shutdown.
    if (m_ishaveGo && NewBarManager::hasInstance() && newBarManager().GetIsHaveNewHero()) {
        newBarManager().send_recruit_check_collect_c2s();
    }
    NewBarWindow::_OnDestroy();
}

} // namespace kt
