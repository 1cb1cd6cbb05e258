/*
 * Lists the languages in a grid and turns a tapped row into either a callback to the caller or a
 * confirmed switch of the game language. setData keeps the arguments, builds the widgets once and
 * fills the grid with ids from languageIds. The cells know nothing of the window: it gives them
 * two callbacks, one that asks which id is current and one that reports a tap. The arguments must
 * be stored before the grid is filled, because the cells ask for the current id while they draw.
 */
#include "features/settings/LanguageSettingWnd.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/SettingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingWndSupport.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/language.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <charconv>

namespace kt {
namespace {

using engine::Color;

// Cells and rows work with plain integer ids, so the enum value is converted once for the
// comparison in show().
constexpr int32_t ARABIC_ID = static_cast<int32_t>(ELanguage::AR);

// Scales 0 to 255 channels to the 0 to 1 range: rgb(238, 196, 126) gives about 0.93, 0.77, 0.49.
constexpr Color rgb(int r, int g, int b) {
    return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f);
}
constexpr Color CURRENT_NAME = rgb(238, 196, 126);
constexpr Color OTHER_NAME = rgb(120, 170, 202);
constexpr Color CLOSED_NAME = rgb(152, 152, 152);
// Given directly in the 0 to 1 range, so it does not go through rgb().
constexpr Color CLOSED_BG = Color(0, 0, 0, 1);

// The result can be null, and each caller in this file tests it before reading the row.
const Proto::mutil_language_settingItem* row(int32_t id) {
    return Proto::findRow<Proto::mutil_language_setting>(id, Proto::mayLack);
}

// Asked anew at each call, so the current mark and the "already in use" test follow the language
// manager's present state.
int32_t gameLanguage() {
    return static_cast<int32_t>(GameLanguageManager::Instance().Lan());
}

} // namespace

// ---------------------------------------------------------------- cell

void LanguageSettingCell::init() {
    // SetData calls this for every datum the cell is given; the flag keeps the tap handler from
    // being attached again.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    m_nameLb = widget::labelAt(go, "nameLb");
    engine::GameObject* bg = go->findChild("bgsp");
    if (bg) {
        m_bgSp = bg->GetComponent<engine::ui::UISprite>();
        // Dragging a cell scrolls the list (the nearest list above it).
        widget::onRowClick(bg, this, [](LanguageSettingCell& c) {
            // The callback is assigned after the component is added, so an unassigned one is
            // tolerated. The id is read at the tap, so a cell that was given new data reports the
            // row it shows now.
            if (c.p_onchooseLanguge) {
                c.p_onchooseLanguge(c.m_languageId);
            }
        });
    }
}

void LanguageSettingCell::SetData(const GridData& data) {
    init();
    // A datum that holds no number becomes id 0. The id has to be set before show(), which draws
    // from it.
    m_languageId = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    show();
}

void LanguageSettingCell::show() {
    // The all-languages entry is not looked up in the table. A null r therefore means either that
    // entry or an id without a row; the branches below tell them apart, and an id without a row
    // keeps an empty name.
    const auto* r = m_languageId == SettingDefine::LANGUAGE_ALL ? nullptr : row(m_languageId);
    std::string name;
    if (m_languageId == SettingDefine::LANGUAGE_ALL) {
        name = UIUtils::lanStr("LANGUAGE_ALL_LANGUAGE_STR");
    } else if (r) {
        name = r->name;
        if (m_languageId == ARABIC_ID) {
            // Without vowel marks, its digits in the Arabic-Indic forms.
            name = ArabicSupport::shape(name, false, true);
        }
    }
    // Without the callback no cell is marked current.
    const bool current = p_getCurrentLanguage && p_getCurrentLanguage() == m_languageId;
    // Needs a row that was found, so the all-languages entry is never drawn as closed.
    const bool closed = r && r->isopen == 0;
    if (m_nameLb) {
        m_nameLb->setText(name);
        // Closed wins over current in the text colour, while the sprite below depends on current
        // alone. A closed row that is also current gets CLOSED_NAME on the CURRENTPATH sprite,
        // tinted with CLOSED_BG.
        m_nameLb->setColor(closed ? CLOSED_NAME : current ? CURRENT_NAME : OTHER_NAME);
    }
    if (m_bgSp) {
        m_bgSp->setSpriteName(current ? CURRENTPATH : OTHERPATH);
        // White is set explicitly so that a cell that showed a closed row before loses its dark
        // tint.
        m_bgSp->setColor(closed ? CLOSED_BG : Color::white());
    }
}

// ---------------------------------------------------------------- window

void LanguageSettingWnd::build() {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so an incomplete layout is logged once and not tried
    // again; m_grid then stays empty and initWnd does nothing.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    setting_ui::setKeyText(widget::labelAt(go, "node/titleLb"), "Common_Lanugage_Value_Str");
    widget::onRelease(go->findChild("node/closeBtn"), this, [](LanguageSettingWnd& w) { w.onCloseWnd(); });
    engine::GameObject* content = go->findChild("node/contentview/content");
    engine::GameObject* cellTmpl = go->findChild("Languagecell");
    if (!content || !cellTmpl) {
        LoggerHelper::Error("LanguageSettingWnd: the layout has no list content or no language cell");
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    // Cells are 412 by 62 and stand two to a row, so the widths of one row add up to 824.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 412,
                      .cellH = 62,
                      .colNum = 2,
                      .rowNum = 1,
                      .startX = 8,
                      .startY = -40,
                      .changePageDis = 100,
                      .totaladd = true,
                      .cellPrefabObj = cellTmpl});
    // The grid and its cells keep the callbacks below, so these hold a Ref and test it at each
    // call instead of relying on a bare this.
    engine::Ref<LanguageSettingWnd> self(this);
    // Added before grid->init(), so that a cell created during or after that call gets its
    // component and both callbacks.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo) {
            return;
        }
        auto* cell = cellGo->AddComponent<LanguageSettingCell>();
        cell->p_onchooseLanguge = [self](int32_t id) {
            if (self) {
                self->onChooseLanguage(id);
            }
        };
        // Falls back to the game's language when the window is gone, so a cell that is still drawn
        // gets a usable answer.
        cell->p_getCurrentLanguage = [self]() { return self ? self->onGetCurrentlanguage() : gameLanguage(); };
    });
    grid->init();
    m_grid = grid;
}

void LanguageSettingWnd::setData(std::shared_ptr<LanguageSettingArgs> args) {
    if (!args) {
        LoggerHelper::Error("LanguageSettingWnd: opened without its LanguageSettingArgs");
        return;
    }
    // Stored before build() and initWnd(): initWnd reads the list type from it, and the cells
    // reach it through onGetCurrentlanguage.
    m_data = std::move(args);
    build();
    initWnd();
}

// Three-way comparison by the rows' order value: orders 10 and 20 give -1, swapped they give 1.
// Comparing instead of subtracting rules out overflow.
int32_t LanguageSettingWnd::ComPareOrder(int32_t a, int32_t b) {
    if (a == b) {
        return 0;
    }
    const auto* ra = row(a);
    const auto* rb = row(b);
    if (!ra || !rb) {
        return 0;
    }
    return ra->order < rb->order ? -1 : ra->order > rb->order ? 1 : 0;
}

std::vector<int32_t> LanguageSettingWnd::languageIds(LanguageSettingType type) {
    std::vector<int32_t> ids;
    Proto::mutil_language_setting::Instance().ListItem([&](const Proto::mutil_language_settingItem& r) {
        // Rows whose id cannot be read as a decimal number are left out of the list.
        if (auto id = Proto::decimalRowId<Proto::mutil_language_setting>(r.id)) {
            ids.push_back(*id);
        }
    });
    // A strict order (rows without a row compare equal, so they keep their place).
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return ComPareOrder(a, b) < 0; });
    // Inserted after the sort, so the entry stays first whatever the order values are, and
    // ComPareOrder never has to look it up.
    if (type == LanguageSettingType::LeagueSearchLanguage) {
        ids.insert(ids.begin(), SettingDefine::LANGUAGE_ALL);
    }
    return ids;
}

void LanguageSettingWnd::initWnd() {
    // An empty m_grid means that build() found the layout incomplete.
    if (!m_data || !m_grid) {
        return;
    }
    GridDataList list;
    // Closed languages are listed too; the cell greys them, and onChooseLanguage turns them down
    // as a game language.
    for (int32_t id : languageIds(m_data->p_settingtype)) {
        list.emplace_back(id);
    }
    m_grid->SetData(std::move(list));
}

int32_t LanguageSettingWnd::onGetCurrentlanguage() const {
    // A game-language list ignores p_currentlanguage altogether. For a league list, a value of 3
    // returns 3, while -1 returns the game's language.
    if (!m_data || m_data->p_settingtype == LanguageSettingType::GameLanguage || m_data->p_currentlanguage == -1) {
        return gameLanguage();
    }
    return m_data->p_currentlanguage;
}

void LanguageSettingWnd::onChooseLanguage(int32_t id) {
    if (!m_data) {
        return;
    }
    // League picks end inside this block; the in-use and isopen checks further down apply to the
    // game language only.
    if (m_data->p_settingtype != LanguageSettingType::GameLanguage) {
        // Without a callback the tap has no effect and the window stays open. With one, the caller
        // receives the id before the window is hidden.
        if (m_data->p_chooseLanguage) {
            m_data->p_chooseLanguage(id);
            Global::use<PopWindowManager>().hide(WndNameDefine::LANGUAGE_SETTING_WND_NAME, {});
        }
        return;
    }
    // Tested before the table lookup, so tapping the running language gives the in-use tip even if
    // its row is closed or absent.
    if (id == gameLanguage()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("SETTING_LANGUAGE_ISUSING_STR"));
        return;
    }
    const auto* r = row(id);
    // An id without a row is answered like a closed language.
    if (!r || r->isopen == 0) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("SETTING_LANGUAGE_UN_OPEN_STR"));
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("SETTING_LANGUAGE_CHANGE_TIP_STR");
    // Captures the id alone and calls a static method, so the confirmation does not depend on this
    // window still being open.
    args.btnLeftFunc = [id](MessageResult) { switchGameLanguage(id); };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void LanguageSettingWnd::switchGameLanguage(int32_t id) {
    // Shared by both outcomes of switchLanguage below. The false is the kickedOut argument: this
    // restart comes from the player's own choice.
    auto restart = [] { SettingHooks::call("game restart", &SettingServices::restartGame, false); };
    // The choice is saved before the configuration file loads; when no file can be had the game
    // still restarts, so tables and texts follow the saved language rather than stay behind.
    GameLanguageManager::Instance().switchLanguage(static_cast<ELanguage>(id), restart,
                                                   [restart](const std::string&) { restart(); });
}

void LanguageSettingWnd::onCloseWnd() {
    closeWindow(WndNameDefine::LANGUAGE_SETTING_WND_NAME);
}

} // namespace kt
