/*
 * Fills a background picker and an emblem picker from the flag tables, previews the combined flag
 * and sends the confirmed change. The choice is held only in LeagueFlagPickers: a tapped cell
 * hands its id up through p_chooseFunc, chooseBg or chooseIcon stores it, and the cells concerned
 * ask p_getIsChooseFunc again whether to show their mark. The window builds the pickers in init
 * and fills them in fill, which needs the grids from build to show anything. The flag id is put
 * together from the two chosen parts whenever the preview or the request needs it.
 */
#include "features/league/LeagueChangeFlagWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampManager.h"
#include "features/league/LeagueManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/league.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <type_traits>

namespace kt {

namespace {

// The ids come in the table's listing order, which fill also gives to the grid, so a position in
// this vector is the grid's index too. A row whose id does not convert is left out of both.
template <class T> std::vector<int32_t> rowIds() {
    std::vector<int32_t> ids;
    T::Instance().ListItem([&](const typename T::Item& row) {
        if (auto id = Proto::decimalRowId<T>(row.id)) {
            ids.push_back(*id);
        }
    });
    return ids;
}

// Without a CampManager the force is 0, and the cells and the preview are then drawn with force 0.
int32_t ownForce() {
    return Global::get<CampManager>() ? Global::get<CampManager>()->getMySelfForce() : 0;
}

} // namespace

// Picker cells.

void LeagueFlagPartCell::initPart(std::string_view spritePath) {
    // SetData calls this for every entry the cell is given; the guard keeps the widget lookup and
    // the tap binding to the first one.
    if (is_init) {
        return;
    }
    is_init = true;
    m_sprite = widget::spriteAt(gameObject(), spritePath);
    m_choosesp = widget::childAt(gameObject(), "choosesp");
    auto tap = [](LeagueFlagPartCell& c) { c.onTap(); };
    widget::onRowClick(gameObject(), this, tap);
    if (m_sprite) {
        widget::onRowClick(m_sprite->gameObject(), this, tap);
    }
}

// A cell that has not taken an entry yet, or has no handler, ignores the tap.
void LeagueFlagPartCell::onTap() {
    if (p_chooseFunc && hasId()) {
        p_chooseFunc(id());
    }
}

// Without the owner's test the mark stays as it is; with the test but no entry it is hidden.
void LeagueFlagPartCell::updateIsChoose() {
    if (!p_getIsChooseFunc) {
        return;
    }
    widget::show(m_choosesp.get(), hasId() && p_getIsChooseFunc(id()));
}

// Reads the mark object itself and not the stored choice, so it tells what the last updateIsChoose
// left on screen.
bool LeagueFlagPartCell::isMarked() const {
    return m_choosesp && m_choosesp->activeSelf();
}

void LeagueCreateFlagBgCell::SetData(const GridData& data) {
    auto d = data.as<LeagueCreateFlagBgCellData>();
    // Refused data returns before anything changes, so the cell keeps its former entry, sprite and
    // mark.
    if (!d) {
        LoggerHelper::Error("LeagueCreateFlagBgCell: the entry is not a flag background; it is not shown");
        return;
    }
    // Must run before the drawing below, since m_sprite is unset until the first call.
    initPart("flagbgsp");
    m_data = std::move(d);
    LeagueUtil::setFlagBgSp(m_sprite.get(), m_data->p_flagbgId, m_data->p_forceId);
    updateIsChoose();
}

void LeagueCreateFlagIconCell::SetData(const GridData& data) {
    const auto n = data.asNumber();
    // The range is tested before the cast so that no id is cut short: 2147483648 is refused
    // instead of turning negative.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        LoggerHelper::Error("LeagueCreateFlagIconCell: the entry is not an emblem id; it is not shown");
        return;
    }
    initPart("flagiconsp");
    m_flagiconId = static_cast<int32_t>(*n);
    // A separate flag is needed because m_flagiconId starts at 0 and could not by itself tell "no
    // entry" from an entry of 0.
    m_has = true;
    LeagueUtil::setFlagIconSp(m_sprite.get(), m_flagiconId);
    updateIsChoose();
}

// Pickers.

bool LeagueFlagPickers::build(engine::GameObject* root, std::string_view previewPath, engine::GameObject* flagCellGo,
                              engine::Behaviour* owner) {
    engine::GameObject* bgContent = widget::childAt(root, "left/flagbgview/content");
    engine::GameObject* iconContent = widget::childAt(root, "left/flagiconview/content");
    engine::GameObject* bgCell = widget::childAt(root, "left/FlagbgCell");
    engine::GameObject* iconCell = widget::childAt(root, "left/FlagiconCell");
    // All four nodes are tested before any grid is added, so a false result leaves the grids and
    // the preview unset.
    if (!bgContent || !iconContent || !bgCell || !iconCell) {
        LoggerHelper::Error("league flag pickers: the layout lacks a picker or its cell; no flag can be chosen");
        return false;
    }
    // The cells in the layout serve only as templates for the grids, so they are hidden
    // themselves.
    bgCell->SetActive(false);
    iconCell->SetActive(false);
    // The two pickers differ only in their cell's width, their columns and their cell.
    auto picker = [](engine::GameObject* content, int cellW, int colNum, engine::GameObject* cell) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = cellW,
                          .cellH = 110,
                          .colNum = colNum,
                          .rowNum = 1,
                          .startX = 60,
                          .startY = -60,
                          .riskDis = -20,
                          .totaladd = true,
                          .cellPrefabObj = cell});
        return grid;
    };
    // One column of 200 and two columns of 100 take the same width.
    auto* bg = picker(bgContent, 200, 1, bgCell);
    auto* icon = picker(iconContent, 100, 2, iconCell);
    // The cell handlers outlive this call and hold `self` as a plain pointer. They test `alive`
    // first, which works because the owner holds the pickers; the pickers must therefore stay at
    // the same address after build.
    const engine::Ref<engine::Behaviour> alive(owner);
    LeagueFlagPickers* self = this;
    // Each picker's cells choose through their own handler and show their own choice.
    auto makeCells = [alive, self]<class Cell>(QVGridList* grid, std::type_identity<Cell>,
                                               void (LeagueFlagPickers::*choose)(int32_t),
                                               int32_t LeagueFlagPickers::*chosen) {
        grid->OnCreateCell.add([alive, self, choose, chosen](engine::GameObject* go) {
            if (!go) {
                return;
            }
            auto* cell = go->AddComponent<Cell>();
            cell->p_chooseFunc = [alive, self, choose](int32_t id) {
                if (alive) {
                    (self->*choose)(id);
                }
            };
            // The member is read at each call, not copied here, so the test follows later choices.
            cell->p_getIsChooseFunc = [alive, self, chosen](int32_t id) { return alive && id == self->*chosen; };
        });
    };
    makeCells(bg, std::type_identity<LeagueCreateFlagBgCell>{}, &LeagueFlagPickers::chooseBg,
              &LeagueFlagPickers::m_chooseflagbgId);
    makeCells(icon, std::type_identity<LeagueCreateFlagIconCell>{}, &LeagueFlagPickers::chooseIcon,
              &LeagueFlagPickers::m_chooseflagId);
    // The creation handlers are added before init, so a cell made from here on gets its component
    // and both functions.
    bg->init();
    icon->init();
    m_bggrid = bg;
    m_icongrid = icon;
    m_flagCell = makeLeagueFlagCell(flagCellGo, widget::childAt(root, previewPath));
    return true;
}

void LeagueFlagPickers::refreshMark(QVGridList* grid, int32_t id) {
    if (!grid) {
        return;
    }
    // GetCellById may give no cell for the id, and the cast then yields null and nothing is done.
    // A cell filled later sets its own mark in SetData.
    if (auto* cell = dynamic_cast<LeagueFlagPartCell*>(grid->GetCellById(GridDataId(int64_t{id})))) {
        cell->updateIsChoose();
    }
}

void LeagueFlagPickers::fill(int32_t bgId, int32_t iconId, bool orFirst, bool jump) {
    const int32_t force = ownForce();
    GridDataList bgs;
    const std::vector<int32_t> bgIds = rowIds<Proto::league_flag_bottom_proto>();
    for (int32_t id : bgIds) {
        bgs.emplace_back(std::make_shared<const LeagueCreateFlagBgCellData>(id, force));
    }
    GridDataList icons;
    const std::vector<int32_t> iconIds = rowIds<Proto::league_flag_top_proto>();
    for (int32_t id : iconIds) {
        icons.emplace_back(id);
    }
    // With ids {3, 5, 8}, wanting 5 scrolls to index 1 and returns 5. Wanting 9 returns 3 with
    // orFirst and 0 without it, and does not scroll in either case.
    auto pick = [orFirst, jump](QVGridList* grid, const std::vector<int32_t>& ids, int32_t want) -> int32_t {
        const auto at = std::find(ids.begin(), ids.end(), want);
        if (at != ids.end()) {
            if (grid && jump) {
                grid->DirectToIndex(static_cast<int>(at - ids.begin()));
            }
            return want;
        }
        return orFirst && !ids.empty() ? ids.front() : 0;
    };
    if (m_bggrid) {
        m_bggrid->SetData(std::move(bgs));
    }
    // Follows SetData because the index pick scrolls to belongs to the new rows. The mark is
    // refreshed after the id is stored, since the cell's test reads it.
    m_chooseflagbgId = pick(m_bggrid.get(), bgIds, bgId);
    refreshMark(m_bggrid.get(), m_chooseflagbgId);
    if (m_icongrid) {
        m_icongrid->SetData(std::move(icons));
    }
    m_chooseflagId = pick(m_icongrid.get(), iconIds, iconId);
    refreshMark(m_icongrid.get(), m_chooseflagId);
    // Drawn once, when both parts are settled.
    redrawPreview();
}

void LeagueFlagPickers::chooseBg(int32_t id) {
    const int32_t before = m_chooseflagbgId;
    // The new id is stored before either cell is refreshed. Going from 5 to 8, cell 5 tests 5
    // against 8 and drops its mark, then cell 8 finds itself chosen. A former id of 0 means no
    // choice, so there is no cell to unmark.
    m_chooseflagbgId = id;
    if (before != 0) {
        refreshMark(m_bggrid.get(), before);
    }
    refreshMark(m_bggrid.get(), id);
    redrawPreview();
}

// Works as chooseBg does but on the emblem grid; the background stays, so the preview joins it
// with the new emblem.
void LeagueFlagPickers::chooseIcon(int32_t id) {
    const int32_t before = m_chooseflagId;
    m_chooseflagId = id;
    if (before != 0) {
        refreshMark(m_icongrid.get(), before);
    }
    refreshMark(m_icongrid.get(), id);
    redrawPreview();
}

void LeagueFlagPickers::redrawPreview() {
    if (m_flagCell) {
        m_flagCell->setFlagData(LeagueFlagCellData(flagId(), ownForce()));
    }
}

// Window.

void LeagueChangeFlagWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "node");
    widget::setText(widget::labelAt(node, "titleLb"), UIUtils::lanStr("LEAGUE_CHANGE_FLAGE_WND_TITLE_STR"));
    widget::setText(widget::labelAt(node, "left/titleLb"), UIUtils::lanStr("LEAGUE_CHANGE_FLAG_TITLE_STR"));
    widget::setText(widget::labelAt(node, "changebtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    m_costLb = widget::labelAt(node, "right/costnode/costLb");
    // The window passes itself as owner, which ties the cells' handlers to its lifetime.
    m_pickers.build(node, "right/flagnode/flagposnode", p_flagCellGo.get(), this);
    if (engine::GameObject* change = widget::childAt(node, "changebtn")) {
        widget::onClick(change, this, [](LeagueChangeFlagWnd& s) { s.onClickChangeBtn(); });
    }
    closeOnRelease(widget::childAt(node, "btnClose"), WndNameDefine::LEAGUE_CHANGEFLAG_WND, CloseSound::Back);
}

void LeagueChangeFlagWnd::setData(engine::GameObject* flagCellGo) {
    // Stored before dataCame because init passes this template on to the pickers.
    p_flagCellGo = flagCellGo;
    dataCame([this] { init(); });
}

int32_t LeagueChangeFlagWnd::cost() const {
    return LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_CHANGEFLAG_COST);
}

void LeagueChangeFlagWnd::fill() {
    const LeagueAttr flag = Global::use<LeagueManager>().getSelfAttrData(LeagueDefine::LEAGUE_ATTR_FLAG);
    // An answer that holds no int32 counts as flag 0.
    const int32_t current = std::holds_alternative<int32_t>(flag) ? std::get<int32_t>(flag) : 0;
    int32_t bg = 0;
    int32_t icon = 0;
    LeagueUtil::getBgAndIconIdByFlagId(current, bg, icon);
    // A part of the current flag that is not a row of its table stays unchosen.
    m_pickers.fill(bg, icon, false, true);
    const int32_t price = cost();
    widget::setText(m_costLb, std::to_string(price));
    const int32_t gold = Global::get<MainCharManager>()
                             ? Global::get<MainCharManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD)
                             : 0;
    if (m_costLb) {
        // Gold equal to the price is enough: at a price of 100, 99 gives the unfinished colour and
        // 100 the normal one. Without a MainCharManager gold counts as 0.
        m_costLb->setColor(gold < price ? ColorDefine::UnFinishConditionColor : ColorDefine::NORMALNUMCOLOR);
    }
}

void LeagueChangeFlagWnd::onClickChangeBtn() {
    const std::string text = UIUtils::lanStr("LEAGUE_CHANGE_FLAGE_TIP_STR", {std::to_string(cost())});
    // The dialog may be answered after the window has gone, so its callback holds a Ref and tests
    // it. The flag id is read when the callback runs, not when the dialog opens.
    engine::Ref<LeagueChangeFlagWnd> self(this);
    Global::use<DialogManager>().showDialog(
        text,
        [self](MessageResult) {
            if (self) {
                Global::use<LeagueManager>().send_league_change_flag_c2s(self->m_pickers.flagId());
            }
        },
        nullptr);
}

} // namespace kt
