#include "features/recruiting/HeroCollectionWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/NewBarDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/NewBarServices.h"
#include "tables/servant_hero.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using Tag = NewBarDefine::NewBarTagType;
using From = NewBarDefine::NewBarGetFromType;

namespace {

constexpr int32_t HERO_TYPE = 2;
constexpr Tag TAB_FILTERS[NewBarCollectWnd::TABS] = {Tag::ALL, Tag::SIX, Tag::FIVE, Tag::FOUR, Tag::THREE, Tag::TWO};

// "Attr_Effect_<type>" then "+" and the value; value, "+", text in Arabic.
std::string bonusText(int32_t type, int32_t value) {
    const std::string name = UIUtils::lanStr("Attr_Effect_" + std::to_string(type));
    if (GameLanguageManager::Instance().isArabic()) {
        return std::to_string(value) + "+" + name;
    }
    return name + "+" + std::to_string(value);
}

void moveX(engine::GameObject* go, float x) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition(engine::Vector3(x, p.y, p.z));
    }
}

} // namespace

// ---------------------------------------------------------------- the cell

GridDataId NewBarCollectCell::GetDataId() {
    return is_havedata ? GridDataId(int64_t{m_protoId}) : GridDataId();
}

void NewBarCollectCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_attrLb = UIUtils::componentAt<UILabel>(root, "attrLb");
    m_newsp = UIUtils::componentAt<UISprite>(root, "newsp");
    m_vipsp = UIUtils::componentAt<UISprite>(root, "vipsp");
    m_bigbgsp = root->findChild("bigbgsp");
    if (m_attrLb) {
        m_attrColor = m_attrLb->color();
        m_attrEffectColor = m_attrLb->effectColor();
    }
    if (m_newsp) {
        m_newspPos = m_newsp->transform()->localPosition();
    }
    if (m_bigbgsp && p_parent && p_parent->m_grid) {
        m_bigbgsp->GetOrAddComponent<QVDragScrollView>()->scrollView = p_parent->m_grid;
    }
    engine::Ref<NewBarCollectCell> self(this);
    m_herocell = hero_collection::placeHeroCell(
        p_parent ? p_parent->heroCellTemplate() : nullptr, root->findChild("RolePos"),
        [self] {
            if (self) {
                self->onTap();
            }
        },
        "NewBarCollectCell");
    if (m_herocell) {
        m_herocell->p_isshowName = true;
        m_herocell->p_isnameegde = false;
    }
    item_popup::onClick<NewBarCollectCell>(m_bigbgsp.get(), this, [](NewBarCollectCell& c) { c.onTap(); });
    is_init = true;
}

void NewBarCollectCell::SetData(const GridData& data) {
    const std::optional<int64_t> proto = data.asNumber();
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
        auto record = std::make_shared<World::BaseData>();
        record->init(A::ATTR_PROTOID, World::AttrValue(m_protoId));
        record->init(A::ATTR_ID, World::AttrValue(int64_t{m_protoId}));
        record->init(A::ATTR_LEVEL, World::AttrValue(int32_t{1}));
        record->init(A::ATTR_NAME, World::AttrValue(row ? std::string(row->name) : std::string()));
        record->init(A::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : HERO_TYPE));
        m_herocell->SetData(record);
        m_herocell->SetNamePos(0, 67);
        m_herocell->SetNameFont(19);
        m_herocell->setNameoverflowShrinkContentMethod(160, 42);
        m_herocell->SetBottomPos(0, -44);
    }
    const NewBarManager& bar = newBarManager();
    if (m_newsp) {
        engine::GameObject* go = m_newsp->gameObject();
        const bool prompted = bar.GetIsNewHeroProto(m_protoId);
        go->SetActive(prompted);
        if (prompted) {
            // From the marker's resting place, so a refilled cell does not drift.
            go->transform()->setLocalPosition(m_newspPos);
            using Tw = engine::ui::UITweener;
            if (auto* t = UIUtils::addpositionTween(go, 0, 0.0f, Tw::Method::Linear, 0.8f, 10.0f, 0.0f)) {
                t->style = Tw::Style::PingPong;
            }
            if (auto* t = UIUtils::addAlphaTween(go, 0, 0.0f, 0.8f, 1.0f, 0.3f)) {
                t->style = Tw::Style::PingPong;
            }
        }
    }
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
    if (m_vipsp) {
        const int32_t from = row ? row->fromtype : 0;
        const bool shown =
            from == static_cast<int32_t>(From::FROMVIP) || from == static_cast<int32_t>(From::FROMSCORETABLE);
        m_vipsp->gameObject()->SetActive(shown);
        if (shown) {
            m_vipsp->setSpriteName(from == static_cast<int32_t>(From::FROMVIP) ? "vip" : "huodong_biao");
            UIUtils::changeSpriteToFixNormal(m_vipsp.get(), 1.0f);
        }
    }
}

void NewBarCollectCell::onTap() {
    if (!is_havedata) {
        return;
    }
    if (NewBarHooks::callOr("mounts", &NewBarServices::getIsRideByProtoId, false, m_protoId)) {
        NewBarHooks::callOr("mounts", &NewBarServices::openRideInfoOfProto, false, m_protoId);
        return;
    }
    popWindowManager().open(NewBarWndNames::INFO, {m_protoId});
}

// ---------------------------------------------------------------- the window

std::vector<int32_t> NewBarCollectWnd::protosOfTab(int32_t starFilter) {
    std::vector<int32_t> ids = NewBarHeroLists::getShownProtoIds(HERO_TYPE);
    if (starFilter != static_cast<int32_t>(Tag::ALL)) {
        std::erase_if(ids, [starFilter](int32_t id) { return NewBarHeroLists::starOfProto(id) != starFilter; });
    }
    return ids;
}

engine::GameObject* NewBarCollectWnd::tipOfTab(int32_t index) const {
    auto it = m_tipSp.find(index);
    return it == m_tipSp.end() ? nullptr : it->second.get();
}

void NewBarCollectWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    SetGos(m_templates.size() > 0 ? m_templates[0].get() : nullptr,
           m_templates.size() > 1 ? m_templates[1].get() : nullptr);
}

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
    hero_collection::addTitleBar(m_buygo.get(), root->findChild("top/buyform"), 3, 4, 0);
    m_tabbar = std::make_unique<QVIconTab>();
    engine::GameObject* tags = root->findChild("lefttag");
    for (int32_t i = 0; i < TABS; ++i) {
        const std::string n = std::to_string(i + 1);
        m_tabDict[i] = static_cast<int32_t>(TAB_FILTERS[i]);
        engine::GameObject* btn = tags ? tags->findChild("btn_" + n) : nullptr;
        if (!btn) {
            continue;
        }
        UILabel* lb = UIUtils::componentAt<UILabel>(btn, "btnLb");
        if (lb) {
            lb->setText(UIUtils::lanStr("BAR_LANGUAGE_COLLECT_TAG_" + n));
        }
        m_tabbar->addBtn(QVIconButton(btn->GetOrAddComponent<engine::ui::UIButton>(), lb,
                                      UIUtils::componentAt<UISprite>(btn, "iconsp"), "zuoyeqian_dangqian",
                                      "zuoyeqian_changtai", 1));
        m_tipSp[i] = btn->findChild("tipsp");
    }
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) {
        if (index != m_currentTab) {
            onSelectTab(index);
        }
    });

    item_popup::GridShape shape;
    shape.cols = 5;
    shape.rows = 1;
    shape.cellW = 186;
    shape.cellH = 215;
    shape.startX = 86;
    shape.startY = -118;
    if (QVGridList* grid = hero_collection::cellGrid<NewBarCollectCell>(
            this, root->findChild("contentnode/contentview/content"), shape, root->findChild("BarShowCell"))) {
        grid->changePageDis = 150;
        grid->UpdateComponentSize(980, 290);
        m_grid = grid;
    }
    item_popup::setText(UIUtils::componentAt<UILabel>(root, "top/titleLb"), UIUtils::lanStr("BAR_COLLECT_TITLE"));
    item_popup::setText(UIUtils::componentAt<UILabel>(root, "contentnode/top/topstrLb"),
                        UIUtils::lanStr("NEW_BAR_SELL_COLLECT_TOP_TITLE_STR"));
    item_popup::setText(UIUtils::componentAt<UILabel>(root, "contentnode/bottom/sellstrLb"),
                        UIUtils::lanStr("NEW_BAR_SELL_COLLECT_PROGRESS_STR"));
    m_expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "contentnode/bottom/expParBg/expParFore");
    m_expLb = UIUtils::componentAt<UILabel>(root, "contentnode/bottom/expParBg/expLb");
    item_popup::onRelease<NewBarCollectWnd>(root->findChild("top/btnClose"), this, [](NewBarCollectWnd&) {
        item_popup::closeWithSound(NewBarWndNames::SHOW);
    });
    m_isinit = true;
}

void NewBarCollectWnd::fill() {
    const NewBarManager& bar = newBarManager();
    // Red dots: shown for star tabs holding a prompted hero, never hidden here.
    for (int32_t i = 1; i < TABS; ++i) {
        if (engine::GameObject* tip = tipOfTab(i); tip && bar.GetIsHaveNewProtoByStar(m_tabDict[i])) {
            tip->SetActive(true);
        }
    }

    // The collection's bonus by attribute effect type 1 to 8.
    engine::GameObject* root = gameObject();
    engine::GameObject* rowParent = root->findChild("contentnode/top/attrpos");
    engine::GameObject* rowTmpl = root->findChild("contentnode/top/attrgo");
    for (const auto& r : m_attrRows) {
        if (r) {
            engine::Object::Destroy(r.get());
        }
    }
    m_attrRows.clear();
    const OrderedMap<int32_t, int32_t> adds = bar.GetAllAddAttrs();
    const bool arabic = GameLanguageManager::Instance().isArabic();
    for (int32_t i = 0; i < ATTR_ROWS && rowParent && rowTmpl; ++i) {
        const int32_t type = i + 1;
        engine::GameObject* row = engine::Instantiate(rowTmpl, rowParent);
        row->SetActive(true);
        row->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        row->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>((i % 4) * 234), static_cast<float>((i / 4) * -28), 0));
        const std::string name = UIUtils::lanStr("Attr_Effect_" + std::to_string(type));
        UILabel* title = UIUtils::componentAt<UILabel>(row, "attrstrLb");
        UILabel* value = UIUtils::componentAt<UILabel>(row, "attrLb");
        item_popup::setText(title, arabic ? " :" + name : name + "\xEF\xBC\x9A");
        const int32_t* sum = adds.find(type);
        item_popup::setText(value, "+" + std::to_string(sum ? *sum : 0));
        if (arabic && title && value) {
            title->setPivot(engine::ui::Pivot::Left);
            moveX(title->gameObject(), 10);
            value->setPivot(engine::ui::Pivot::Right);
            moveX(value->gameObject(), 10);
        }
        m_attrRows.emplace_back(row);
    }

    onSelectTab(0);

    // Progress; without shown heroes the bar stays empty rather than take a division by zero.
    const int32_t collected = bar.GetCollectNum();
    const int32_t total = bar.GetCollectTotalNum();
    if (m_expBar) {
        m_expBar->setValue(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f);
    }
    item_popup::setText(m_expLb.get(), std::to_string(collected) + "/" + std::to_string(total));
    if (arabic) {
        moveX(root->findChild("contentnode/bottom/sellstrLb"), 400);
        moveX(root->findChild("contentnode/bottom/expParBg"), -344);
    }
}

void NewBarCollectWnd::onSelectTab(int32_t index) {
    auto it = m_tabDict.find(index);
    if (it == m_tabDict.end()) {
        return;
    }
    m_currentTab = index;
    if (m_tabbar) {
        m_tabbar->OnSetSelected(index);
    }
    if (engine::GameObject* tip = tipOfTab(index)) {
        tip->SetActive(false);
    }
    if (m_grid) {
        GridDataList items;
        for (int32_t proto : protosOfTab(it->second)) {
            items.emplace_back(proto);
        }
        m_grid->SetData(std::move(items));
    }
}

void NewBarCollectWnd::_OnDestroy() {
    if (m_ishaveGo && NewBarManager::hasInstance() && newBarManager().GetIsHaveNewHero()) {
        newBarManager().send_recruit_check_collect_c2s();
    }
    NewBarWindow::_OnDestroy();
}

} // namespace kt
