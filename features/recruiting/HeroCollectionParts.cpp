/*
 * Builds and fills the parts that hero album windows share: title bar, star tabs, bonus rows,
 * progress line and the widgets of one album entry. The free functions each work on the objects
 * they are given, and AlbumFrame ties them together for a whole window. Its setUp must run first,
 * since it fills the tab table and finds the progress widgets that the later calls use. Picking a
 * tab then goes through showTab, which marks the tab, gets its star filter and hands the matching
 * hero ids to the grid.
 */
#include "features/recruiting/HeroCollectionParts.h"

#include "core/lang/GameLanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/servant_hero.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/UIServices.h"

namespace kt::hero_collection {

using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// Between a bonus's name and its value.
constexpr float BONUS_GAP = 4.0f;

// Changes x alone and keeps y and z, and does nothing for a missing object.
void moveX(engine::GameObject* go, float x) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition(engine::Vector3(x, p.y, p.z));
    }
}

} // namespace

// Copies the template under the named child of the root. If the template or the place is missing,
// it logs the problem under the owner's name and returns null, so callers must check the result.
NewBarRoleCell* placeHeroCell(engine::GameObject* tmpl, engine::GameObject* root, std::string_view place,
                              std::function<void()> onTap, std::string_view owner) {
    engine::GameObject* pos = root ? root->findChild(place) : nullptr;
    if (!tmpl || !pos) {
        LoggerHelper::ErrorF("{}: no hero cell template or no \"{}\"; the hero is not shown", owner, place);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, pos);
    // Scale and position are set relative to the new parent, so the copy sits exactly on the place
    // whatever offset the template had.
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    copy->SetActive(true);
    auto* cell = copy->AddComponent<NewBarRoleCell>();
    // The hero record passed by the cell is dropped, as the caller's handler takes no argument. An
    // empty handler is allowed and makes the tap do nothing.
    cell->onClick = [tap = std::move(onTap)](const World::BaseDataPtr&) {
        if (tap) {
            tap();
        }
    };
    return cell;
}

// Returns null only without a template or parent. If no title component can be made, the copied
// bar is still returned, just without its two resources set.
engine::GameObject* addTitleBar(engine::GameObject* tmpl, engine::GameObject* parent, int32_t one, int32_t two,
                                int32_t edgeAdd) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    engine::GameObject* bar = engine::Instantiate(tmpl, parent);
    if (auto* title = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                    static_cast<TopTitleBase*>(nullptr), *bar)) {
        title->setResType(one, two, 0, false, edgeAdd);
    }
    return bar;
}

// The star tabs' captions, one per tab of the album frame.
const TextFamily STAR_TAB_TEXTS{"BAR_LANGUAGE_COLLECT_TAG_", 1, AlbumFrame::TABS};

// Tabs count from 0 but their buttons and captions from 1: tab 0 uses "btn_1" and the caption key
// ending in 1. A button absent from the layout is skipped and gets no entry in the tips.
void addStarTabs(QVIconTab& bar, engine::GameObject* tags, int32_t count,
                 std::map<int32_t, engine::Ref<engine::GameObject>>& tips) {
    for (int32_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::GameObject* btn = tags ? tags->findChild("btn_" + n) : nullptr;
        if (!btn) {
            continue;
        }
        UILabel* lb = UIUtils::componentAt<UILabel>(btn, "btnLb");
        if (lb) {
            lb->setText(UIUtils::lanStr(STAR_TAB_TEXTS.key(n)));
        }
        bar.addBtn(QVIconButton(btn->GetOrAddComponent<engine::ui::UIButton>(), lb,
                                UIUtils::componentAt<UISprite>(btn, "iconsp"), "zuoyeqian_dangqian",
                                "zuoyeqian_changtai", 1));
        // Stored even when the button has no such child, so an entry can hold null and readers
        // have to check it.
        tips[i] = btn->findChild("tipsp");
    }
}

// Rebuilds the rows from scratch. The caller keeps the list of rows between calls, because the
// next call destroys those objects before it makes new ones. Without a parent or template the old
// rows are still removed and none are added.
void fillBonusRows(engine::GameObject* parent, engine::GameObject* tmpl, const OrderedMap<int32_t, int32_t>& adds,
                   std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (const auto& r : rows) {
        if (r) {
            engine::Object::Destroy(r.get());
        }
    }
    rows.clear();
    const bool arabic = GameLanguageManager::Instance().isArabic();
    for (int32_t i = 0; i < ATTR_ROWS && parent && tmpl; ++i) {
        const int32_t type = i + 1;
        engine::GameObject* row = engine::Instantiate(tmpl, parent);
        row->SetActive(true);
        row->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        // Four rows stand side by side, 234 apart, and each further line is 28 lower. For i = 5
        // the column is 1 and the line is 1, which gives x 234 and y -28.
        row->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>((i % 4) * 234), static_cast<float>((i / 4) * -28), 0));
        const std::string name = UIUtils::lanStr(AttrEffectDefine::TEXTS.key(type));
        UILabel* title = UIUtils::componentAt<UILabel>(row, "attrstrLb");
        UILabel* value = UIUtils::componentAt<UILabel>(row, "attrLb");
        // In Arabic the colon goes before the name, in other languages after it.
        widget::setText(title, arabic ? " :" + name : name + "\xEF\xBC\x9A");
        // An attribute without a bonus still gets its row and shows "+0".
        const int32_t* sum = adds.find(type);
        widget::setText(value, "+" + std::to_string(sum ? *sum : 0));
        // The value starts right where its name ends as drawn: the mirrored interface of a
        // right-to-left language then shows it before the name, as it reads.
        UIUtils::placeAfter(title, value, BONUS_GAP);
        rows.emplace_back(row);
    }
}

// With a value of 5 the text is the name followed by "+5", or "5+" followed by the name when the
// amount goes first. The type for no effect has no amount and returns its name alone.
std::string bonusText(int32_t type, int32_t value, bool amountFirst) {
    const std::string name = UIUtils::lanStr(AttrEffectDefine::TEXTS.key(type));
    if (type == AttrEffectDefine::ATTR_EFFECT_NONE) {
        return name;
    }
    const std::string amount = std::to_string(value);
    return amountFirst ? amount + "+" + name : name + "+" + amount;
}

void showProgress(engine::GameObject* bottom, engine::ui::UIProgressBar* bar, UILabel* count, int32_t collected,
                  int32_t total) {
    if (bar) {
        // An empty album gives 0 instead of a division by zero. The cast comes before the
        // division, so 7 of 20 fills 0.35 of the bar and does not round down to 0.
        bar->setValue(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f);
    }
    widget::setText(count, std::to_string(collected) + "/" + std::to_string(total));
    if (bottom && GameLanguageManager::Instance().isArabic()) {
        // Fixed positions, not offsets, so refreshing the progress again does not push the parts
        // further.
        moveX(bottom->findChild("sellstrLb"), 400);
        moveX(bottom->findChild("expParBg"), -344);
    }
}

// The cell draws from a hero record, so one is made up here from the table row for an album entry.
// It has level 1 and uses the prototype id as its own id as well. Without a table row the name is
// empty and the given default type is used.
void showAlbumEntry(NewBarRoleCell& cell, int32_t protoId, const Proto::servant_hero_protoItem* row,
                    int32_t defaultType) {
    using A = AttrKeyDefine;
    auto record = std::make_shared<World::BaseData>();
    record->init(A::ATTR_PROTOID, World::AttrValue(protoId));
    // The id is stored as a 64-bit value, unlike the prototype id above it.
    record->init(A::ATTR_ID, World::AttrValue(int64_t{protoId}));
    record->init(A::ATTR_LEVEL, World::AttrValue(int32_t{1}));
    record->init(A::ATTR_NAME, World::AttrValue(row ? std::string(row->name) : std::string()));
    record->init(A::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : defaultType));
    cell.SetData(record);
    cell.SetNamePos(0, 67);
    cell.SetNameFont(19);
    cell.setNameoverflowShrinkContentMethod(160, 42);
    cell.SetBottomPos(0, -44);
}

// Needs the resting position that was read before the marker first moved; findAlbumEntry saves it
// in newRest. When switched off, the marker is only hidden.
void showNewMarker(UISprite* newsp, const engine::Vector3& rest, bool on) {
    if (!newsp) {
        return;
    }
    engine::GameObject* go = newsp->gameObject();
    go->SetActive(on);
    if (!on) {
        return;
    }
    // From the marker's resting place, so a refilled cell does not drift.
    go->transform()->setLocalPosition(rest);
    using Tw = engine::ui::UITweener;
    if (auto* t = UIUtils::addpositionTween(go, 0, 0.0f, Tw::Method::Linear, 0.8f, 10.0f, 0.0f)) {
        // Ping-pong lets the marker move back and forth without a jump at the end of each run; the
        // fade below does the same.
        t->style = Tw::Style::PingPong;
    }
    if (auto* t = UIUtils::addAlphaTween(go, 0, 0.0f, 0.8f, 1.0f, 0.3f)) {
        t->style = Tw::Style::PingPong;
    }
}

// Two sources have a marker, and any other value hides it. The picture is changed only when the
// marker is shown.
void showSourceMarker(UISprite* vipsp, int32_t fromtype) {
    using From = NewBarDefine::NewBarGetFromType;
    if (!vipsp) {
        return;
    }
    const bool vip = fromtype == static_cast<int32_t>(From::FROMVIP);
    const bool shown = vip || fromtype == static_cast<int32_t>(From::FROMSCORETABLE);
    vipsp->gameObject()->SetActive(shown);
    if (shown) {
        vipsp->setSpriteName(vip ? "vip" : "huodong_biao");
        // Comes after the new name is set, so that it works on the new picture and not on the
        // previous one.
        UIUtils::changeSpriteToFixNormal(vipsp, 1.0f);
    }
}

// A star filter of 0 keeps all shown heroes of the type. Any other value removes those with a
// different star and leaves the rest in their order.
std::vector<int32_t> albumProtos(int32_t type, int32_t starFilter) {
    std::vector<int32_t> ids = NewBarHeroLists::getShownProtoIds(type);
    if (starFilter != 0) {
        std::erase_if(ids, [starFilter](int32_t id) { return NewBarHeroLists::starOfProto(id) != starFilter; });
    }
    return ids;
}

GridShape albumGridShape(bool reuse) {
    GridShape shape;
    shape.cols = 5;
    shape.rows = 1;
    shape.cellW = 186;
    shape.cellH = 215;
    shape.startX = 86;
    shape.startY = -118;
    shape.reuse = reuse;
    return shape;
}

// The root must not be null, while the grid may be. Widgets missing from the layout stay null in
// the result, so whoever fills the entry has to allow for that.
AlbumEntryWidgets findAlbumEntry(engine::GameObject* root, engine::GameObject* heroTmpl, QVGridList* grid,
                                 std::function<void()> onTap, std::string_view owner) {
    AlbumEntryWidgets w;
    w.attrLb = UIUtils::componentAt<UILabel>(root, "attrLb");
    w.newSp = UIUtils::componentAt<UISprite>(root, "newsp");
    w.vipSp = UIUtils::componentAt<UISprite>(root, "vipsp");
    w.bg = root->findChild("bigbgsp");
    if (w.newSp) {
        // Read here, before any animation moves the marker, so showNewMarker can start from it
        // each time.
        w.newRest = w.newSp->transform()->localPosition();
    }
    if (grid) {
        widget::dragsList(w.bg.get(), grid);
    }
    // The handler is copied here because the background below needs it too. The move there has to
    // stay its last use, or the hero cell would get an empty handler.
    w.hero = placeHeroCell(heroTmpl, root, "RolePos", onTap, owner);
    if (w.hero) {
        w.hero->p_isshowName = true;
        w.hero->p_isnameegde = false;
    }
    if (w.bg) {
        widget::onClick(w.bg.get(), w.bg.get(), [tap = std::move(onTap)](engine::GameObject&) {
            if (tap) {
                tap();
            }
        });
    }
    return w;
}

void AlbumFrame::setUp(engine::GameObject* root, engine::GameObject* buygo, const std::string& titleKey,
                       std::function<void(int32_t)> onTab) {
    addTitleBar(buygo, root->findChild("top/buyform"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    m_tabbar = std::make_unique<QVIconTab>();
    for (int32_t i = 0; i < TABS; ++i) {
        m_tabDict[i] = STAR_FILTERS[static_cast<size_t>(i)];
    }
    addStarTabs(*m_tabbar, root->findChild("lefttag"), TABS, m_tipSp);
    // The handler captures this frame, and the connection is kept in m_subs. Picking the tab that
    // is already current is not reported to the window.
    m_subs += m_tabbar->OnTabChange.connect(*m_tabbar, [this, onTab = std::move(onTab)](int32_t index) {
        if (index != m_currentTab && onTab) {
            onTab(index);
        }
    });
    widget::setText(UIUtils::componentAt<UILabel>(root, "top/titleLb"), UIUtils::lanStr(titleKey));
    widget::setText(UIUtils::componentAt<UILabel>(root, "contentnode/top/topstrLb"),
                    UIUtils::lanStr("NEW_BAR_SELL_COLLECT_TOP_TITLE_STR"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "contentnode/bottom/sellstrLb"),
                    UIUtils::lanStr("NEW_BAR_SELL_COLLECT_PROGRESS_STR"));
    expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "contentnode/bottom/expParBg/expParFore");
    expLb = UIUtils::componentAt<UILabel>(root, "contentnode/bottom/expParBg/expLb");
}

// Goes from tab 1 on, so the first tab gets no marker here. It only switches markers on; choose()
// turns one off when its tab is opened. The callback must be set, as it is called without a check.
void AlbumFrame::fillHeader(engine::GameObject* root, const std::function<bool(int32_t star)>& hasNewOfStar,
                            const OrderedMap<int32_t, int32_t>& adds) {
    for (int32_t i = 1; i < TABS; ++i) {
        if (engine::GameObject* tip = tipOfTab(i); tip && hasNewOfStar(m_tabDict[i])) {
            tip->SetActive(true);
        }
    }
    fillBonusRows(root->findChild("contentnode/top/attrpos"), root->findChild("contentnode/top/attrgo"), adds,
                  m_attrRows);
}

void AlbumFrame::fillProgress(engine::GameObject* root, int32_t collected, int32_t total) {
    showProgress(root->findChild("contentnode/bottom"), expBar.get(), expLb.get(), collected, total);
}

// An unknown index returns nothing and leaves the current tab as it was. Before setUp the table is
// empty, so every index is refused.
std::optional<int32_t> AlbumFrame::choose(int32_t index) {
    auto it = m_tabDict.find(index);
    if (it == m_tabDict.end()) {
        return std::nullopt;
    }
    // Set before the bar is told, so a change the bar reports for this same index is ignored by
    // the handler from setUp and does not start a second round.
    m_currentTab = index;
    if (m_tabbar) {
        m_tabbar->OnSetSelected(index);
    }
    if (engine::GameObject* tip = tipOfTab(index)) {
        tip->SetActive(false);
    }
    return it->second;
}

// The tab is marked as chosen and its marker cleared even when there is no grid to fill.
void AlbumFrame::showTab(int32_t index, QVGridList* grid, int32_t type) {
    const std::optional<int32_t> filter = choose(index);
    if (!filter || !grid) {
        return;
    }
    GridDataList items;
    for (int32_t proto : albumProtos(type, *filter)) {
        // Only the prototype id goes into each grid item, so the cells must find the rest from it.
        items.emplace_back(proto);
    }
    grid->SetData(std::move(items));
}

// Gives null both for a tab without an entry and for one whose marker is missing from the layout.
engine::GameObject* AlbumFrame::tipOfTab(int32_t index) const {
    auto it = m_tipSp.find(index);
    return it == m_tipSp.end() ? nullptr : it->second.get();
}

} // namespace kt::hero_collection
