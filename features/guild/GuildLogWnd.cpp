/*
 * Turns the server's guild log into a window of day blocks, each holding its rich-text lines. The
 * window groups the records into runs of one date and gives the runs to its grid. Each day cell
 * then copies a line template for every entry and stacks the copies by their measured heights. The
 * text of a line comes from one function that maps the entry's type to a language string and its
 * arguments. Widgets are looked up on the first data call, and a flag keeps that setup from
 * running twice.
 */
#include "features/guild/GuildLogWnd.h"

#include "core/Services.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ChatInfoType.h"
#include "defs/GuildDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kt {

namespace {

using W = WndNameDefine;
using T = GuildDefine::GuildLogType;

// Reads a whole string as a decimal number: "12" gives 12, while "12a", " 12" and an empty text
// give nullopt, because the parse must succeed and also stop exactly at the end. The fallback
// value is left to the caller.
std::optional<int64_t> number(const std::string& text) {
    int64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// The link of the role whose id, name and title stand at `from`, `from + 1` and `from + 2`.
std::string roleLink(const std::vector<std::string>& args, size_t from) {
    // The index from + 2 is in range only because guildLogLine has compared the argument count
    // with argsNeeded first. An unreadable id or title becomes 0 and the link is still made.
    const auto title = number(args[from + 2]);
    return PlayerText::roleLink(number(args[from]).value_or(0), args[from + 1],
                                static_cast<int32_t>(title.value_or(0)));
}

// How many arguments each type reads.
size_t argsNeeded(int32_t type) {
    // Each count is one more than the highest index guildLogLine reads for that type. A position
    // change reads roles at 0 to 2 and 3 to 5, the direction at 6 and the position id at 7, so it
    // needs 8. Change both functions together.
    switch (static_cast<T>(type)) {
    case T::CHANGE_POSITION:
        return 8;
    case T::GUILD_KICK:
        return 6;
    case T::JOIN_GUILD:
    case T::EXIT_GUILD:
        return 3;
    case T::GUILD_LEVELUP:
        return 1;
    default:
        return 0;
    }
}

} // namespace

GuildLogInfoVo::GuildLogInfoVo(const qz_net::guild_log& log)
    : p_type(log.type), p_timestamp(log.timestamp), m_receivetime(engine::Time::realtimeSinceStartup()),
      p_args(log.args) {}

int64_t GuildLogInfoVo::getCurrentTimeStamp() const {
    // A stamp of 1000 received at 50.0 and read at 53.7 gives 1003. A negative difference counts
    // as 0, and the sum is done in 64 bits so a late 32-bit stamp cannot overflow.
    const double elapsed = engine::Time::realtimeSinceStartup() - m_receivetime;
    return int64_t{p_timestamp} + static_cast<int64_t>(std::floor(std::max(0.0, elapsed)));
}

// Worked out afresh from the moving time at each call. The grouping reads it once per entry and
// stores the result in the day, so a heading does not change while the window is open.
int32_t GuildLogInfoVo::getMonth() const {
    return TimeUtils::getDateTime(getCurrentTimeStamp()).month;
}

int32_t GuildLogInfoVo::getDay() const {
    return TimeUtils::getDateTime(getCurrentTimeStamp()).day;
}

std::vector<GuildLogDayInfoVoPtr> groupGuildLogsByDay(const std::vector<qz_net::guild_log>& logs) {
    std::vector<std::shared_ptr<GuildLogDayInfoVo>> groups;
    for (const auto& log : logs) {
        auto entry = std::make_shared<const GuildLogInfoVo>(log);
        const int32_t month = entry->getMonth();
        const int32_t day = entry->getDay();
        // Only the last group is compared, so days 3, 3, 2, 3 give three groups.
        if (groups.empty() || groups.back()->p_month != month || groups.back()->p_day != day) {
            auto group = std::make_shared<GuildLogDayInfoVo>();
            group->p_month = month;
            group->p_day = day;
            groups.push_back(std::move(group));
        }
        groups.back()->p_loginfos.push_back(std::move(entry));
    }
    // The groups are filled while still mutable and leave here as pointers to const.
    return {groups.begin(), groups.end()};
}

void guildLogLine(const GuildLogInfoVo& entry, RichLine& line) {
    const auto& a = entry.p_args;
    // This check must stay ahead of the switch, since the cases index the arguments without
    // testing the size.
    if (a.size() < argsNeeded(entry.p_type)) {
        LoggerHelper::ErrorF("guild log: an entry of type {} has {} arguments, fewer than it needs; its line is empty",
                             entry.p_type, a.size());
        return;
    }
    // Plain lines are one text item in a single colour. Lines with role links go through the HTML
    // parser instead, which fills the line from the markup.
    auto plain = [&](const std::string& text) { line.addLineItem(ChatInfoType::TEXT, text, "f7b528", nullptr, false); };
    auto rich = [&](const std::string& text) { HtmlUtils::getRichlineContent(text, line, "ffffff"); };
    switch (static_cast<T>(entry.p_type)) {
    case T::CREATE_GUILD:
        plain(UIUtils::lanStr("GUILD_LANGUAGE_LOG_TYPE_1"));
        return;
    case T::CHANGE_POSITION: {
        const auto* row =
            Proto::findRow<Proto::guild_pos_proto>(number(a[7]).value_or(0), "the position in the log is not named");
        // Any value other than 1 picks the down string, an unreadable one included, since an empty
        // optional never equals 1. A position without a table row leaves its name blank but keeps
        // the line.
        rich(UIUtils::lanStr(number(a[6]) == 1 ? "GUILD_LOG_CHANGE_POS_UP_STR" : "GUILD_LOG_CHANGE_POS_DOWN_STR",
                             {roleLink(a, 0), roleLink(a, 3), row ? std::string(row->name) : std::string()}));
        return;
    }
    case T::JOIN_GUILD:
        rich(UIUtils::lanStr("GUILD_LOG_JOIN_GUILD_STR", {roleLink(a, 0)}));
        return;
    case T::EXIT_GUILD:
        rich(UIUtils::lanStr("GUILD_LOG_QUIT_GUILD_STR", {roleLink(a, 0)}));
        return;
    case T::GUILD_LEVELUP:
        plain(UIUtils::lanStr("GUILD_LANGUAGE_LOG_TYPE_5", {std::to_string(number(a[0]).value_or(0))}));
        return;
    case T::GUILD_KICK:
        // The role at 3 fills the string's first place and the role at 0 the second, the reverse
        // of the position change above.
        rich(UIUtils::lanStr("GUILD_LOG_KICK_GUILD_STR", {roleLink(a, 3), roleLink(a, 0)}));
        return;
    default:
        return;
    }
}

// Line.

void GuildLogCell::init() {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so a line without content is logged once and m_richText
    // stays null, which SetData tests.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* content = widget::childAt(go, "MsgContent");
    if (!content) {
        LoggerHelper::Error("GuildLogCell: the line has no content; it shows nothing");
        return;
    }
    m_richText = std::make_unique<RichTextView>(content, widget::childAt(go, "ChatLabel"), nullptr);
    m_richText->setStartPos(0, 0);
    if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
        m_richText->cellWidth(w->width());
    }
}

void GuildLogCell::SetData(const GridData& data) {
    // A refused record leaves the former entry and its text in place.
    auto vo = data.as<const GuildLogInfoVo>();
    if (!vo) {
        LoggerHelper::Error("GuildLogCell: a line that is not a log entry is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    if (m_richText) {
        RichLine line;
        guildLogLine(*m_data, line);
        m_richText->setRichLine(line);
    }
}

// The day cell asks for this right after SetData, to know where the next line starts.
int GuildLogCell::GetContentHeight() {
    auto* w = UIUtils::componentAt<engine::ui::UIWidget>(gameObject(), "MsgContent");
    return w ? w->height() : 0;
}

void GuildLogCell::_OnDestroy() {
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// Day.

void GuildLogBigCell::SetData(const GridData& data) {
    auto vo = data.as<const GuildLogDayInfoVo>();
    if (!vo) {
        LoggerHelper::Error("GuildLogBigCell: a day that is not a log day is not shown");
        return;
    }
    // Must be read before m_data is replaced, or no call would count as the first.
    const bool first = !m_data;
    m_data = std::move(vo);
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_LOG_BIGCELL_TITLE_STR",
                                                                    {StringUtils::getMonthShortStr(m_data->p_month),
                                                                     StringUtils::getDayShortStr(m_data->p_day)}));
    // The lines are built once: a cell keeps the day it was first given.
    if (!first || m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* holder = widget::childAt(go, "lines");
    engine::GameObject* tmpl = widget::childAt(go, "InfoCell");
    if (!holder || !tmpl) {
        LoggerHelper::Error("GuildLogBigCell: the day has no place for its lines or no line; none is shown");
        return;
    }
    // The template is hidden and each copy is switched on, since a copy takes over the inactive
    // state.
    tmpl->SetActive(false);
    m_totalheight = 0;
    for (const auto& entry : m_data->p_loginfos) {
        engine::GameObject* lineGo = engine::Instantiate(tmpl, holder);
        lineGo->SetActive(true);
        lineGo->transform()->setLocalScale({1, 1, 1});
        // Lines grow downwards from 0. With heights 40 and 60 the second line stands at -45,
        // m_totalheight ends at 110, and the day reports 140 with its interval of 30.
        lineGo->transform()->setLocalPosition({0, static_cast<float>(-m_totalheight), 0});
        auto* cell = lineGo->AddComponent<GuildLogCell>();
        cell->SetData(GridData(entry));
        m_cells.emplace_back(cell);
        m_totalheight += cell->GetContentHeight() + 5;
    }
}

// Window.

void GuildLogWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_LOG_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_LOG_NAME, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "LogCell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildLogWnd: the layout has no list or no day; nothing is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 400,
                          .cellH = 80,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 262,
                          .startY = -112,
                          .riskDis = -10,
                          .totaladd = true,
                          .irregularity = true});
    // Attached before init, so that cells made during init get their day component too. The test
    // keeps an object that already has one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<GuildLogBigCell>()) {
            cellGo->AddComponent<GuildLogBigCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

void GuildLogWnd::setData(std::shared_ptr<const qz_net::guild_log_list_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("GuildLogWnd: opened without the log; nothing is shown");
        return;
    }
    // The days are stored before the grid is checked, so days() answers even when the layout has
    // no list.
    m_days = groupGuildLogsByDay(msg->logs);
    init();
    if (!m_grid) {
        return;
    }
    GridDataList days;
    for (const auto& d : m_days) {
        days.emplace_back(d);
    }
    m_grid->SetData(std::move(days));
}

} // namespace kt
