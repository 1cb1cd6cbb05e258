/*
 * Shows a list of finished fights and hands a press on a row's watch button to the dungeon
 * manager, which asks the server for the recording. setData keeps the message in m_data before it
 * hands over build, since initWnd reads the fights back from there through rows(). build makes the
 * grid and binds the close button, and initWnd fills that grid with one shared copy per fight.
 * Opening and closing slide by the same distance and time, so the two movements mirror each other.
 */
#include "features/dungeon/DunGeonTopRecordWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RecordGrid.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowSlide.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using widget::setText;

std::string roleLink(const qz_net::display_role& role) {
    return PlayerText::roleLink(role.roleid, role.rolename, role.role_title);
}

} // namespace

std::string dunGeonTopRecordText(const DunGeonTopRecordVo& r) {
    return UIUtils::lanStr("DUNGEON_TOP_RECORD_CHALLENGE_SUCCESS_STR", {roleLink(r.p_attack), roleLink(r.p_defense)});
}

// A row.

void DunGeonTopRecordCell::onClickWatch() {
    // A row that has not been given its record yet ignores the press, as there is no video id to
    // send.
    if (m_data) {
        Global::use<DunGeonManager>().send_dungeon_top_record_video_c2s(m_data->p_videoid);
    }
}

// The window.

void DunGeonTopRecordWnd::setData(const std::optional<qz_net::dungeon_top_records_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("dungeon: the top-record window was opened without its records; it stays empty");
        // Returning here skips both the build and the slide, and m_data keeps its empty default.
        return;
    }
    m_data = *msg;
    takeData(&DunGeonTopRecordWnd::build);
    GameObject* go = gameObject();
    slideWindowIn(go, SLIDE_SECONDS, Vector3(SLIDE_X, 0, 0));
}

void DunGeonTopRecordWnd::build() {
    GameObject* root = gameObject();
    m_grid = addRecordGrid(root, FIGHT_RECORD_ROWS, m_subs, *this, &addCellOnce<DunGeonTopRecordCell>);
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](DunGeonTopRecordWnd& s) { s.onClickClose(); });
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("AREAN_TOP_RECORD_TITLE_STR"));
}

std::vector<DunGeonTopRecordVo> DunGeonTopRecordWnd::rows() const {
    std::vector<DunGeonTopRecordVo> out;
    out.reserve(m_data.records.size());
    for (const auto& r : m_data.records) {
        out.emplace_back(r);
    }
    // The sort works on a copy, so m_data keeps the server's order. Being stable, it leaves fights
    // with the same timestamp in that order: times 100, 300, 200 come out as 300, 200, 100.
    std::stable_sort(out.begin(), out.end(), [](const DunGeonTopRecordVo& a, const DunGeonTopRecordVo& b) {
        return a.p_timestamp > b.p_timestamp;
    });
    return out;
}

void DunGeonTopRecordWnd::initWnd() {
    const std::vector<DunGeonTopRecordVo> list = rows();
    // Without a grid the rows are skipped, but the empty label below is still switched on or off.
    if (m_grid) {
        std::vector<std::shared_ptr<DunGeonTopRecordVo>> data;
        data.reserve(list.size());
        for (const auto& r : list) {
            data.push_back(std::make_shared<DunGeonTopRecordVo>(r));
        }
        m_grid->SetData(toGridData(data), 0, true, true);
    }
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "emptyLb"), list.empty());
    if (list.empty()) {
        setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_EMPTY_STR"));
    }
}

void DunGeonTopRecordWnd::onClickClose() {
    slideWindowOutAndClose(gameObject(), NAME, SLIDE_SECONDS, Vector3(SLIDE_X, 0, 0));
}

} // namespace kt
