/*
 * Turns a group number into a titled block of icons, each opening a tip while it is pressed. A
 * group picks the table rows with its number, keeps those the lord has learnt or read, sorts their
 * ids and clones one icon per id. The icon base class holds the id and the touch handling; its
 * subclasses look up the row, choose the sprites and open or close their own kind of tip. p_isself
 * passes from group to icon and decides whose records are read, so it and the icon template must
 * be set before the group's first SetData.
 */
#include "features/hero_window/books/RoleBookCells.h"

#include "core/Global.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/MainLordManager.h"
#include "features/settings/TipsManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/skill_college.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using widget::setText;

namespace {

constexpr int32_t SKILL_TIP_Y = 180;

} // namespace

// ---------------------------------------------------------------- an icon

void RoleBookItemCell::build(const char* bg, const char* iconName) {
    GameObject* root = gameObject();
    const std::string base(bg);
    m_iconSp = UIUtils::componentAt<UISprite>(root, base + "/" + iconName);
    m_tagSp = UIUtils::componentAt<UISprite>(root, base + "/tagsp");
    m_btnGo = root->findChild(base);
    if (m_btnGo) {
        // A drag that starts on an icon still scrolls the page, and closes the tip its press shows.
        widget::onRowPress(m_btnGo.get(), this, [](RoleBookItemCell& c, bool pressed) { c.onPress(pressed); });
        auto* listener = engine::ui::UIEventListener::get(m_btnGo.get());
        // The listener outlives this call, so it holds a Ref and tests it before use instead of
        // capturing a bare this.
        const engine::Ref<RoleBookItemCell> self(this);
        listener->onDrag = [self](GameObject*, engine::Vector2) {
            if (self) {
                self->closeTip();
            }
        };
    } else {
        LoggerHelper::ErrorF("{}: the layout has no '{}'; the icon takes no touches", typeName(), base);
    }
    is_init = true;
}

// The range test comes before the cast because a 64-bit number would be cut to a different id. A
// refusal leaves is_havedata as it was, so a cell filled earlier stays filled with its old id.
void RoleBookItemCell::SetData(const GridData& data) {
    const auto n = data.asNumber();
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        LoggerHelper::ErrorF("{}: an icon takes a 32-bit id; nothing changed", typeName());
        return;
    }
    m_id = static_cast<int32_t>(*n);
    is_havedata = true;
}

void RoleBookItemCell::onPress(bool pressed) {
    // Until an id has been accepted m_id is only its initial 0, so a press must not open a tip for
    // it.
    if (!is_havedata) {
        return;
    }
    if (pressed) {
        openTip();
    } else {
        closeTip();
    }
}

// Awake and SetData may come in either order: each checks the other's flag, and whichever runs
// second draws the icon.
void RoleLibraryCell::_Awake() {
    RoleBookItemCell::_Awake();
    build("librarybg", "libraryicon");
    if (is_havedata) {
        refresh();
    }
}

void RoleLibraryCell::_OnDestroy() {
    RoleBookItemCell::_OnDestroy();
    // Closes the tip when the icon goes away while pressed. The manager is looked up with get and
    // tested first, since it may already be gone at teardown.
    if (is_init && Global::get<TipsManager>()) {
        closeTip();
    }
}

void RoleLibraryCell::SetData(const GridData& data) {
    RoleBookItemCell::SetData(data);
    if (is_init && is_havedata) {
        refresh();
    }
}

void RoleLibraryCell::refresh() {
    const auto* row = Proto::findRow<Proto::library_proto>(m_id, "the icon stays empty");
    if (!row) {
        return;
    }
    if (m_iconSp) {
        m_iconSp->setSpriteName(row->icon);
    }
    if (m_tagSp) {
        // A book whose row names a magicId gets the AUTOTAGSP sprite; one with magicId 0 gets
        // BEAUTOTAGSP.
        m_tagSp->setSpriteName(row->magicId != 0 ? AUTOTAGSP : BEAUTOTAGSP);
    }
}

void RoleLibraryCell::openTip() {
    Global::use<TipsManager>().DirectOpenLibraryTip(m_id, gameObject());
}

void RoleLibraryCell::closeTip() {
    kt::closeTip(&TipsManager::DirectCloseLibraryTip);
}

// Building must come before the fill: refresh writes to the sprites that build finds, and would
// skip them while they are null.
void RoleMagicCell::SetData(const GridData& data) {
    if (!is_init) {
        build("skillbg", "skillicon");
    }
    RoleBookItemCell::SetData(data);
    if (is_havedata) {
        refresh();
    }
}

void RoleMagicCell::refresh() {
    const auto* row = Proto::findRow<Proto::skill_proto>(m_id, "RoleMagicCell: the icon stays empty");
    if (!row) {
        // The college lists skills the skill table may lack: the icon shows nothing rather than
        // another skill's picture.
        if (m_iconSp) {
            m_iconSp->setSpriteName("");
        }
        if (m_tagSp) {
            m_tagSp->setSpriteName("");
        }
        return;
    }
    if (m_iconSp) {
        m_iconSp->setSpriteName(row->icon);
    }
    if (m_tagSp) {
        // The tag follows the skill's type here, where a book's tag follows its magicId: type 1
        // takes AUTOTAGSP, every other type BEAUTOTAGSP.
        m_tagSp->setSpriteName(row->type == 1 ? AUTOTAGSP : BEAUTOTAGSP);
    }
}

void RoleMagicCell::openTip() {
    Global::use<TipsManager>().DirectOpenSkillTip(m_id, gameObject(), SKILL_TIP_Y, p_isself);
}

void RoleMagicCell::closeTip() {
    kt::closeTip(&TipsManager::DirectCloseSkillTip);
}

// ---------------------------------------------------------------- a group

void RoleBookGroupCell::build() {
    GameObject* root = gameObject();
    m_titleSp = UIUtils::componentAt<UISprite>(root, "attrbgsp");
    m_titleLb = UIUtils::componentAt<UILabel>(root, "attrbgsp/introceLb");
    m_itemPos = root->findChild("skillpos");
    m_tipsLb = UIUtils::componentAt<UILabel>(root, "tipsLb");
    setText(m_tipsLb.get(), UIUtils::lanStr("FRIEND_LANGUAGE_NO_FRIEND"));
    m_items.clear();
    is_init = true;
}

// Only the first accepted number builds and fills the group. A later one changes what level() and
// GetData() return, while the title and icons stay as they were.
void RoleBookGroupCell::SetData(const GridData& data) {
    const auto n = data.asNumber();
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        LoggerHelper::ErrorF("{}: a group takes its 32-bit number; nothing changed", typeName());
        return;
    }
    m_level = static_cast<int32_t>(*n);
    const bool first = !is_havedata;
    is_havedata = true;
    if (first) {
        if (!is_init) {
            build();
        }
        initUI();
    }
}

// Reads p_isself and the template through the subclass hooks, so whoever creates the cell must
// have set both by now.
void RoleBookGroupCell::initUI() {
    for (const auto& item : m_items) {
        if (item) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_items.clear();
    setText(m_titleLb.get(), getTitleStr());

    std::vector<int32_t> ids = memberIds();
    // Ascending id order makes the display independent of the table's row order; CompareFunc is
    // three-way, so "< 0" turns it into the strict ordering std::sort needs.
    std::sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return CompareFunc(a, b) < 0; });

    GameObject* tmpl = itemTemplate();
    // An empty group needs neither template nor node, so their absence is an error only when there
    // are icons to place.
    if (!ids.empty() && (!tmpl || !m_itemPos)) {
        LoggerHelper::ErrorF("{} {}: no icon template or icon node; {} icons not shown", typeName(), m_level,
                             ids.size());
    } else {
        for (size_t i = 0; i < ids.size(); ++i) {
            GameObject* go = engine::Instantiate(tmpl, m_itemPos.get());
            go->SetActive(true);
            RoleBookItemCell* cell = attachItem(go);
            // The flag goes in before the id, so the icon is complete once it has data; a skill
            // icon later hands the flag to its tip.
            cell->p_isself = p_isself;
            cell->SetData(GridData(ids[i]));
            // Icons fill rows from the left and go downwards, hence the negative y. With 4
            // columns, index 5 gives column 1 and row 1, which is x 104 and y -112.
            const auto col = static_cast<int32_t>(i) % CELL_NUMS;
            const auto row = static_cast<int32_t>(i) / CELL_NUMS;
            go->transform()->setLocalPosition(
                {static_cast<float>(CELL_WIDTH * col), static_cast<float>(-CELL_HEIGHT * row), 0.0f});
            m_items.emplace_back(cell);
        }
    }
    if (m_tipsLb) {
        // The label follows the ids found, not the icons made: a group that has ids but no
        // template does not claim to be empty.
        m_tipsLb->gameObject()->SetActive(ids.empty());
    }
}

// Rows are rounded up: 5 icons give (5 + 3) / 4 = 2 rows, so 2 * 112 + 10 = 234 below the title,
// while 4 icons give one row and 122. With no icons the fixed extra of 60 leaves room under the
// title. The integer division must stay ahead of the multiplication.
int RoleBookGroupCell::GetContentHeight() {
    const int title = m_titleSp ? m_titleSp->height() : 0;
    const auto n = static_cast<int32_t>(m_items.size());
    if (n == 0) {
        return title + TITLE_EMPTY_EXTRA;
    }
    return title + (n + CELL_NUMS - 1) / CELL_NUMS * CELL_HEIGHT + BOTTOM_EXTRA;
}

std::vector<RoleBookItemCell*> RoleBookGroupCell::items() const {
    std::vector<RoleBookItemCell*> out;
    for (const auto& item : m_items) {
        if (item) {
            out.push_back(item.get());
        }
    }
    return out;
}

const TextFamily LIBRARY_GROUP_TITLES{"ROLE_LANGUAGE_LIBRARY_LEVEL_", 1, 5};

std::string RoleLibraryBigCell::getTitleStr() const {
    // Race 6 has a text key of its own and is handled before the shared family is asked.
    if (level() == SPECIAL_RACE) {
        return UIUtils::lanStr("FIELD_SPECIAL_LIBRARY_TITLE_STR");
    }
    return UIUtils::lanStr(LIBRARY_GROUP_TITLES.key(level()));
}

// Keeps the rows of this race whose book is read. A row whose id yields no number is skipped. The
// player's own books are asked through the hook, which falls back to false; an inspected lord's
// come from CheckOtherManager.
std::vector<int32_t> RoleLibraryBigCell::memberIds() const {
    std::vector<int32_t> ids;
    for (const auto& row : Proto::library_proto::Instance().table()) {
        if (row.book_race != level()) {
            continue;
        }
        const auto id = Proto::decimalRowId<Proto::library_proto>(row.id);
        if (!id) {
            continue;
        }
        const bool read = p_isself ? RoleBookHooks::callOr("read books", &RoleBookServices::getBookIsRead, false, *id)
                                   : Global::use<CheckOtherManager>().getotherLibraryIsLearn(*id);
        if (read) {
            ids.push_back(*id);
        }
    }
    return ids;
}

RoleBookItemCell* RoleLibraryBigCell::attachItem(GameObject* go) {
    auto* cell = go->GetComponent<RoleLibraryCell>();
    return cell ? cell : go->AddComponent<RoleLibraryCell>();
}

const TextFamily MAGIC_GROUP_TITLES{"ROLE_LANGUAGE_MAGIC_LEVEL_", 1, 5};

std::string RoleMagicBigCell::getTitleStr() const {
    return UIUtils::lanStr(MAGIC_GROUP_TITLES.key(level()));
}

std::vector<int32_t> RoleMagicBigCell::memberIds() const {
    std::vector<int32_t> ids;
    // Fetched once before the loop. It stays 0 for an inspected lord, whose branch below does not
    // use it.
    const int64_t lordId = p_isself ? Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID) : 0;
    for (const auto& row : Proto::skill_school_proto::Instance().table()) {
        // A row that is not open is left out even if the lord has learnt the skill.
        if (row.level != level() || row.is_open == 0) {
            continue;
        }
        const auto id = Proto::decimalRowId<Proto::skill_school_proto>(row.id);
        if (!id) {
            continue;
        }
        const bool learnt = p_isself ? Global::use<SkillManager>().IsLearnSkill(lordId, *id)
                                     : Global::use<CheckOtherManager>().getotherSkillIsLearn(*id);
        if (learnt) {
            // The college row's id doubles as the skill id: RoleMagicCell looks it up in
            // skill_proto for the picture.
            ids.push_back(*id);
        }
    }
    return ids;
}

// Reuses a RoleMagicCell already on the cloned template, so that no object ends up with two of
// them handling the same touches.
RoleBookItemCell* RoleMagicBigCell::attachItem(GameObject* go) {
    auto* cell = go->GetComponent<RoleMagicCell>();
    return cell ? cell : go->AddComponent<RoleMagicCell>();
}

} // namespace kt
