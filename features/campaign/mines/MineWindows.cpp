/*
 * Fills the mine overlay, the window of one mine and the fight records, and registers all three
 * with the window system. Each window takes its data in setData, binds its layout there and then
 * draws from what it holds. The overlay reads the manager's live RobMineData through a pointer,
 * while the mine window and the record list work on copies taken when they are filled. Button
 * presses go out through RobMineManager as requests. Update drives the two clocked windows: the
 * overlay asks for fresh map data and progress, and the mine window counts down until its button
 * can change to harvest.
 */
#include "features/campaign/mines/MineWindows.h"

#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/EmBattleDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/common/RecordList.h"
#include "features/campaign/mines/MineManager.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/ChatVo.h"
#include "features/chat/RichTextView.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainUITouches.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using N = WndNameDefine;
using widget::setText;

// The number of star sprites made, and the upper limit for the star count used to centre the row.
// mineStarXs returns an array of the same size, so the two must change together.
constexpr int32_t STAR_PLACES = 6;
constexpr int32_t LINEUP_MINE = static_cast<int32_t>(EmBattleDefine::EMBATTLE_WND_TYPE::ROBMINE);
// Record texts name this one resource for the amount won or lost; the mine's own res_type plays no
// part in them.
constexpr int32_t RECORD_RESOURCE = ResourceTypeDefine::FUSHI;
constexpr const char* RECORD_TEXT_COLOR = "ffffff";

using widget::labelAt;
using widget::spriteAt;

// Asked in two places of the mine window: the guild caption puts its colon in front, and the level
// label goes to the left of the owner's name instead of the right.
bool arabic() {
    return GameLanguageManager::Instance().isArabic();
}

// Places `value` right after `caption`, `gap` further, on the caption's line (or its own).
void placeAfter(UILabel* caption, GameObject* value, float gap, bool keepOwnY) {
    if (!caption || !value) {
        return;
    }
    widget::placeAfter(caption, value, gap);
    // Without keepOwnY the value takes the caption's y, which suits text beside text. The resource
    // backgrounds pass true and keep the height the layout gave them.
    if (!keepOwnY) {
        engine::Vector3 p = value->transform()->localPosition();
        p.y = caption->gameObject()->transform()->localPosition().y;
        value->transform()->setLocalPosition(p);
    }
}

// Goes through two tables: the mine's entity row gives its t_type, and that gives the type row.
// Either row may be absent, so callers must handle null.
const Proto::wild_treasure_protoItem* mineType(int32_t mineId) {
    const auto* entity = Proto::findRow<Proto::wild_treasure_entity>(mineId, Proto::mayLack);
    return entity ? Proto::findRow<Proto::wild_treasure_proto>(entity->t_type, Proto::mayLack) : nullptr;
}

void showResource(GameObject* box, std::string_view iconPath, int32_t resType) {
    if (auto* icon = spriteAt(box, iconPath)) {
        icon->setSpriteName(ResourceTypeDefine::getRespath(resType));
        // The tip component is looked up before it is added, because this runs again on each
        // refill of the window and would otherwise stack a second one on the same icon.
        auto* tips = icon->gameObject()->GetComponent<BaseResTips>();
        if (!tips) {
            tips = icon->gameObject()->AddComponent<BaseResTips>();
        }
        tips->setProtoId(resType, ITEM_TIP_OFFSET_Y, true);
    }
}

} // namespace

// Shared rules.

MineAction mineAction(const RobMineVo* mine, bool own, int32_t left, int32_t totalTime) {
    using K = MineAction::Kind;
    // Whole minutes, rounded down: a totalTime of 7200 gives 120, and 7230 gives 120 as well. Only
    // the capture and rob texts use the number; the two cases of an own mine pass none.
    const int32_t minutes = totalTime / 60;
    if (!mine) {
        return {K::Capture, "ROBMINE_LANGUAGE_EMPTY_MINE_TIPS_STR", "ROBMINE_LANGUAGE_CAPTURE_BTN_STR", minutes};
    }
    if (!own) {
        return {K::Rob, "ROBMINE_LANGUAGE_OTHER_MINE_TIPS_STR", "ROBMINE_LANGUAGE_ROB_BTN_STR", minutes};
    }
    // From here the mine is the player's own. With a second or more left the button only closes
    // the window; at 0 or below it harvests. For a free mine or another player's, the time left
    // has no influence.
    if (left >= 1) {
        return {K::Close, "ROBMINE_LANGUAGE_MY_MINE_TIPS_STR", "Common_notice_text_0001", std::nullopt};
    }
    return {K::Harvest, "ROBMINE_LANGUAGE_MY_MINE_TIPS_STR", "ROBMINE_LANGUAGE_HARVEST_BTN_STR", std::nullopt};
}

int32_t mineCurrentAmount(int32_t totalTime, int32_t left, int32_t singleTime) {
    // Callers pass 0 when the mine has no type row, so this guards the division as well as giving
    // a harmless amount.
    if (singleTime == 0) {
        return 0;
    }
    // Counts the finished production steps. With totalTime 3600, left 600 and singleTime 60 the
    // result is 3000 / 60 = 50; with left 601 it is 49, since a step under way does not count. The
    // subtraction is done in 64 bits so that extreme inputs cannot overflow it.
    return static_cast<int32_t>((int64_t{totalTime} - left) / singleTime);
}

std::array<int32_t, 6> mineStarXs(int32_t star) {
    // Only the shown stars decide where the row starts, so a mine of 3 stars is centred on 3 and
    // not on 6. The clamp keeps an odd table value inside 0 to 6.
    const int32_t start =
        UIUtils::getStartIndexPosx(RobMineWnd::START_WIDTH, STAR_PLACES, std::clamp(star, 0, STAR_PLACES));
    std::array<int32_t, 6> xs{};
    // All six places get an x, START_WIDTH apart, including those of hidden stars. A caller can
    // therefore index the result by any star without looking at the count first.
    for (int32_t k = 0; k < STAR_PLACES; ++k) {
        xs[static_cast<size_t>(k)] = start + RobMineWnd::START_WIDTH * k;
    }
    return xs;
}

std::string mineRecordText(const RobMineRecordVo& record) {
    const std::string link =
        PlayerText::roleLink(record.p_other.roleid, record.p_other.rolename, record.p_other.role_title);
    const std::string count = std::to_string(record.p_res_count);
    const std::string resource = ItemUtil::getItemName(RECORD_RESOURCE);
    // won() is meant from the player's side, whoever attacked. If the player attacked, a win names
    // the amount taken; if the other side attacked, a win means the player held the mine, and the
    // amount appears only on a loss. A failed rob carries just the link, so its text must not
    // expect further arguments.
    if (record.attackedByPlayer()) {
        return record.won() ? UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_MY_ROB_SUCCESS_STR", {link, count, resource})
                            : UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_MY_ROB_FAIL_STR", {link});
    }
    return record.won() ? UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_OTHER_ROB_FAIL_STR", {link})
                        : UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_OTHER_ROB_SUCCESS_STR", {link, count, resource});
}

// The overlay.

void RobMineUIWnd::setData(const RobMineData& data, GameObject* skillCell) {
    // Set before bind, which already calls updateTipVisible and needs the pointer there. The data
    // belongs to the manager and is not copied, so later draws see its current state.
    m_data = &data;
    m_skillGo = skillCell;
    if (!templateHasCome()) {
        // Both clocks start at the first opening. Left unset, they could make the first tick send
        // a refresh at once.
        const int32_t now = TimeUtils::GetTime();
        m_refreshmaplasttime = now;
        m_refreshprogresslasttime = now;
        bind();
    }
    initWnd();
}

// Runs on every setData, also when the layout is already bound. The cells must exist before
// initSkill fills them.
void RobMineUIWnd::initWnd() {
    initCells();
    initTop();
    initSkill();
}

void RobMineUIWnd::bind() {
    GameObject* root = gameObject();
    if (GameObject* top = root->findChild("TopRight/BuyTitle")) {
        m_titleBar = attachResourceBar(GameObject::Create("title", top), ResourceTypeDefine::FUSHI, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, typeName());
    }
    // The field's touch handler, as the field's main screen has it.
    if (GameObject* area = root->findChild("TouchArea")) {
        m_touch = MainUITouches::addTo(UIDefine::UITYPE_WNDUI_FILED, *area);
    }
    // Has to come before updateTipVisible below, which returns early while templateHasCome() is
    // false. m_recordTip is looked up in between for the same call.
    templateCame();
    m_recordTip = root->findChild("righttop/recordBtn/tipSp");
    m_lefttimeLb = labelAt(root, "righttop/lefttimeLb");
    m_skillcontent = root->findChild("bottom/skill/equipskillview");
    // The type serves only to pass the filter in updateTipVisible; the mark itself is worked out
    // from both statuses.
    updateTipVisible(RobMineDefine::RobMineTipUpdateType::BEROBFAIL);

    setText(labelAt(root, "righttop/explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    setText(labelAt(root, "bottom/chooseguoqiBtn/btnLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_BUY_GUOQI_BNT_STR"));
    setText(labelAt(root, "righttop/recordBtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    setText(labelAt(root, "righttop/buyBtn/btnLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_BUY_TIMES_BNT_STR"));
    setText(labelAt(root, "bottom/changeBtn/btnLb"), UIUtils::lanStr("EMBATTLE_LANGUAGE_EXCHANGE_BTN_STR"));

    // Closing the overlay also leaves the field, so the player returns to the main city and not to
    // an empty map.
    closeOnRelease(root->findChild("closebgsp/btnClose"), N::ROBMINE_UI_WND_NAME, CloseSound::Back,
                   [] { Global::use<WorldManager>().backToMainCity(true); });
    widget::onClick(root->findChild("righttop/explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(N::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::ROBMINE)});
    });
    // This only asks for the records. Their window is opened with the reply's message as its
    // argument, not from here.
    widget::onClick(root->findChild("righttop/recordBtn"), this,
                    [](auto&) { Global::use<RobMineManager>().send_seize_query_record_list_c2s(); });
    widget::onClick(root->findChild("righttop/buyBtn"), this,
                    [](auto&) { Global::use<RobMineManager>().openAutoBuyWnd(); });
    // The flag choice has no action yet.
    widget::onClick(root->findChild("bottom/chooseguoqiBtn"), this, [](auto&) {});
    // A refresh by hand passes true for needlock, while the timed one in tick passes false.
    widget::onClick(root->findChild("bottom/refreshBtn"), this,
                    [](auto&) { Global::use<RobMineManager>().send_seize_refresh_map_c2s(true); });
    widget::onClick(root->findChild("bottom/changeBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(N::EMBATTLE_WND_NAME, Args{LINEUP_MINE}); });

    // Comes last, once the overlay is bound. The touch handler is null here if the layout has no
    // TouchArea.
    Global::use<FiledManager>().uiReadyLoadResouces(m_touch.get());
}

void RobMineUIWnd::initTop() {
    if (m_data) {
        setText(m_lefttimeLb.get(),
                UIUtils::lanStr("ROBMINE_LANGUAGE_LEFT_TIMES_STR", {std::to_string(m_data->getLeftTimes())}));
    }
}

void RobMineUIWnd::updateTipVisible(RobMineDefine::RobMineTipUpdateType type) {
    using T = RobMineDefine::RobMineTipUpdateType;
    // Only the two robbery types matter to the mark on the record button; a harvest reminder, for
    // example, leaves it as it is.
    if (!templateHasCome() || !m_data || (type != T::BEROBFAIL && type != T::BEROBSUCCESS)) {
        return;
    }
    // The mark stays on while either status is 1, so clearing just one of them does not hide it.
    widget::show(m_recordTip.get(), m_data->p_be_invaded_status == 1 || m_data->p_be_robbed_status == 1);
}

// Restarts both clocks, so that the next timed refresh comes a full interval after this one and
// not shortly behind it.
void RobMineUIWnd::onRefreshSuccess() {
    const int32_t now = TimeUtils::GetTime();
    m_refreshmaplasttime = now;
    m_refreshprogresslasttime = now;
}

void RobMineUIWnd::initCells() {
    if (m_skills) {
        return;
    }
    // Filled before the content is looked up, so the cells are built at most once. If the content
    // is missing, the list stays empty and the later loops over it do nothing.
    m_skills.emplace();
    GameObject* content = m_skillcontent.get();
    if (!content) {
        return;
    }
    for (int32_t j = 0; j < SKILL_SLOTS; ++j) {
        GameObject* slot = content->findChild("skill_" + std::to_string(j));
        // A slot absent from the layout is skipped without leaving a gap: if skill_1 is missing,
        // the cell of skill_2 gets index 1 in m_skills.
        if (!slot) {
            continue;
        }
        // Copies the skill cell that was loaded with the window. If none came, a bare object takes
        // its place and the cell component is added below.
        GameObject* go = m_skillGo ? engine::Instantiate(m_skillGo.get(), slot) : GameObject::Create("skill", slot);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3::zero());
        auto* cell = go->GetComponent<BaseSkillCell>();
        if (!cell) {
            cell = go->AddComponent<BaseSkillCell>();
        }
        cell->setFootStyle(true);
        m_skills->emplace_back(cell);
    }
}

void RobMineUIWnd::initSkill() {
    if (!m_skills) {
        return;
    }
    // EmBattleManager may not exist yet; an empty lineup then hides every cell.
    std::vector<EmBattleVo> skills = Global::get<EmBattleManager>()
                                         ? Global::get<EmBattleManager>()->getEmBattleData(LINEUP_MINE)
                                         : std::vector<EmBattleVo>{};
    // The lineup is shown back to front: skills A, B, C put C in the first cell and A in the
    // third. Cells beyond the end of the lineup are hidden and get no data.
    std::reverse(skills.begin(), skills.end());
    for (size_t k = 0; k < m_skills->size(); ++k) {
        BaseSkillCell* cell = (*m_skills)[k].get();
        if (!cell) {
            continue;
        }
        const bool has = k < skills.size();
        widget::show(cell->gameObject(), has);
        if (has) {
            cell->SetData(GridData(std::make_shared<EmBattleVo>(skills[k])));
        }
    }
}

void RobMineUIWnd::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    if (!m_skills) {
        return;
    }
    // Finds the cell by the slot number it holds and not by its position, because initSkill
    // reverses the order. Cells not yet set up are passed over before their data is read, and the
    // first match ends the search.
    for (const auto& ref : *m_skills) {
        BaseSkillCell* cell = ref.get();
        if (cell && cell->is_init && cell->m_data.p_slot == slot.slot) {
            cell->updateSlot(slot, LINEUP_MINE);
            return;
        }
    }
}

void RobMineUIWnd::tick(int32_t now) {
    // The comparison is strict, so nothing is sent when exactly the interval has passed, only at
    // the next larger clock value. The clock is moved before sending, which keeps the following
    // frames from repeating the request.
    if (now - m_refreshmaplasttime > m_refreshmapInterval) {
        m_refreshmaplasttime = now;
        // A map refresh also restarts the progress clock, so the head progress is not updated in
        // the same tick.
        m_refreshprogresslasttime = now;
        Global::use<RobMineManager>().send_seize_refresh_map_c2s(false);
    }
    if (now - m_refreshprogresslasttime > m_refreshprogressInterval) {
        m_refreshprogresslasttime = now;
        Global::use<RobMineManager>().updateAllTreasureHeadsetProgress();
    }
}

void RobMineUIWnd::Update() {
    // Before the layout is bound the clocks have no start value, so there is nothing to compare
    // with yet.
    if (templateHasCome()) {
        tick(TimeUtils::GetTime());
    }
}

// One mine.

void RobMineWnd::setData(int32_t mineId) {
    // The id and the type row are set before takeData is handed bind, since the fill methods read
    // both.
    m_protoId = mineId;
    m_minedata = mineType(mineId);
    // A missing type row is only logged. Every later reader of m_minedata checks for null and
    // leaves out the model, the stars and the amounts.
    if (!m_minedata) {
        LoggerHelper::ErrorF("mines: mine {} has no type row; its window stays empty", mineId);
    }
    takeData(&RobMineWnd::bind);
}

void RobMineWnd::initWnd() {
    initModeInfo();
    initMineInfo();
}

void RobMineWnd::bind() {
    GameObject* root = gameObject();
    m_root = root;
    GameObject* model = root->findChild("node/modelnode");
    if (GameObject* texture = model ? model->findChild("modeltexture") : nullptr) {
        auto* rotate = texture->GetComponent<RotateModel>();
        if (!rotate) {
            rotate = texture->AddComponent<RotateModel>();
        }
        rotate->p_haveaction = false;
        rotate->p_needaction = false;
    }
    // The layout holds one star; five copies make up the six places. The list therefore never
    // outgrows the array from mineStarXs, which initModeInfo indexes without a check.
    m_stars.clear();
    GameObject* starNode = model ? model->findChild("starnode") : nullptr;
    if (UISprite* first = spriteAt(starNode, "starSp")) {
        m_stars.emplace_back(first);
        for (int32_t k = 1; k < STAR_PLACES; ++k) {
            GameObject* copy = engine::Instantiate(first->gameObject(), starNode);
            m_stars.emplace_back(copy->GetComponent<UISprite>());
        }
    }
    GameObject* info = root->findChild("node/mineinfo");
    m_roleinfoform = info ? info->findChild("infonode") : nullptr;
    GameObject* owner = m_roleinfoform.get();

    UILabel* total = labelAt(info, "totalstrLb");
    UILabel* ownerCap = labelAt(owner, "ownerstrLb");
    UILabel* current = labelAt(owner, "currentstrLb");
    UILabel* leftCap = labelAt(owner, "lefttimestrLb");
    UILabel* guild = labelAt(owner, "guildstrLb");
    setText(total, UIUtils::lanStr("ROBMINE_LANGUAGE_TOTAL_STR"));
    setText(ownerCap, UIUtils::lanStr("ROBMINE_LANGUAGE_OWNER_STR"));
    setText(current, UIUtils::lanStr("ROBMINE_LANGUAGE_CURRENT_STR"));
    setText(leftCap, UIUtils::lanStr("ROBMINE_LANGUAGE_LEFTTIME_STR"));
    setText(labelAt(info, "emptyLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_EMPTY_TIP_STR"));
    const std::string guildKey = UIUtils::lanStr("MAIL_LANGUAGE_TYPE_GUILD_STR");
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    setText(guild, arabic() ? colon + guildKey : guildKey + colon);

    // The captions have their texts by now, which matters because each value is placed right
    // behind its caption. Placing first would work from the old captions.
    placeAfter(ownerCap, owner ? owner->findChild("ownerLb") : nullptr, 4.0f, false);
    placeAfter(guild, owner ? owner->findChild("guildLb") : nullptr, 4.0f, false);
    placeAfter(leftCap, owner ? owner->findChild("lefttimeLb") : nullptr, 4.0f, false);
    placeAfter(total, info ? info->findChild("totalresbg") : nullptr, 14.0f, true);
    placeAfter(current, owner ? owner->findChild("currentresbgSp") : nullptr, 14.0f, true);

    closeOnRelease(root->findChild("node/btnClose"), N::ROBMINE_WND_NAME, CloseSound::Back);
    widget::onClick(root->findChild("node/actionBtn"), this, [](RobMineWnd& s) { s.onAction(); });
    // The owner is read at the moment of the click, so the name sent is that of the mine last
    // filled in. Without an owner the click does nothing.
    widget::onClick(owner ? owner->findChild("ownerLb") : nullptr, this, [](RobMineWnd& s) {
        if (s.m_robminevo) {
            Global::use<CheckOtherManager>().send_inspect_role_base_c2s(s.m_robminevo->p_owner.rolename, 0);
        }
    });
}

void RobMineWnd::initModeInfo() {
    if (!m_minedata) {
        return;
    }
    GameObject* model = m_root ? m_root->findChild("node/modelnode") : nullptr;
    if (auto* rotate = UIUtils::componentAt<RotateModel>(model, "modeltexture")) {
        rotate->setData(m_minedata->modelid, nullptr, 0, nullptr, 2);
    }
    if (UILabel* name = labelAt(model, "nameLb")) {
        name->setText(std::string(m_minedata->name));
        // Stars count from 1 while the quality passed here is one lower: a mine of 3 stars gets
        // quality 2.
        ItemUtil::setEquipQualityCorol(name, m_minedata->star - 1);
    }
    const auto xs = mineStarXs(m_minedata->star);
    for (size_t k = 0; k < m_stars.size(); ++k) {
        UISprite* star = m_stars[k].get();
        if (!star) {
            continue;
        }
        const bool shown = static_cast<int32_t>(k) < m_minedata->star;
        widget::show(star->gameObject(), shown);
        star->gameObject()->transform()->setLocalPosition(engine::Vector3(static_cast<float>(xs[k]), 0.0f, 0.0f));
    }
}

void RobMineWnd::initMineInfo() {
    GameObject* info = m_root ? m_root->findChild("node/mineinfo") : nullptr;
    if (m_minedata) {
        showResource(info, "totalresbg/totalresSp", m_minedata->res_type);
        setText(labelAt(info, "totalresbg/totalLb"), std::to_string(m_minedata->total_res));
    }
    if (const RobMineVo* mine = Global::use<RobMineManager>().getMineDataByProtoId(m_protoId)) {
        // A copy, so the window does not depend on the manager keeping the entry. Changes on the
        // manager's side show up only when this method runs again.
        m_robminevo = *mine;
        widget::show(m_roleinfoform.get(), true);
        widget::show(info ? info->findChild("emptyLb") : nullptr, false);
        initownerInfo();
    } else {
        widget::show(m_roleinfoform.get(), false);
        widget::show(info ? info->findChild("emptyLb") : nullptr, true);
    }
    // The button is chosen after the owner's part, from the copy stored above. Without a mine the
    // time is passed as 0, which mineAction ignores in that case.
    initBottom(m_robminevo ? m_robminevo->getLeftTime() : 0);
}

void RobMineWnd::initownerInfo() {
    GameObject* owner = m_roleinfoform.get();
    if (!owner || !m_robminevo) {
        return;
    }
    const auto& role = m_robminevo->p_owner;
    UILabel* name = labelAt(owner, "ownerLb");
    if (name) {
        // Names are the players' own text: shown as written, never as markup.
        name->setPlayerText(role.rolename);
        RoleUtil::setRoleNameByTitle(name, role.role_title);
    }
    // Needs the name's text in place, since the level goes beside it. With the name at x 100 and
    // 80 wide, the level lands at 190; in Arabic a level 40 wide lands at 50, to the left of the
    // name.
    if (UILabel* level = labelAt(owner, "levelLb"); level && name) {
        level->setText("lv." + std::to_string(role.rolelevel));
        const engine::Vector3 at = name->gameObject()->transform()->localPosition();
        engine::Vector3 p = level->gameObject()->transform()->localPosition();
        p.x = arabic() ? at.x - static_cast<float>(level->width()) - 10.0f
                       : at.x + static_cast<float>(name->width()) + 10.0f;
        level->gameObject()->transform()->setLocalPosition(p);
    }
    UILabel* fight = labelAt(owner, "fightLb");
    setText(fight, std::to_string(m_robminevo->p_owner_fightforce));
    UIUtils::adjustFightLbBg(fight, spriteAt(owner, "fightbgsp"));
    setText(labelAt(owner, "guildLb"), m_robminevo->p_owner_guildname.empty()
                                           ? UIUtils::lanStr("FRIEND_LANGUAGE_GUILD_EMPTY")
                                           : PlayerText::literal(m_robminevo->p_owner_guildname));
    if (m_minedata) {
        showResource(owner, "currentresbgSp/currentresSp", m_minedata->res_type);
    }
    // Draws the amount and the time at once, and also decides whether Update goes on counting.
    updateLeftTime(TimeUtils::GetTime());
}

void RobMineWnd::updateLeftTime(int32_t now) {
    if (!m_robminevo) {
        return;
    }
    GameObject* owner = m_roleinfoform.get();
    const int32_t left = m_robminevo->getLeftTime(now);
    // Without a type row both values are 0, and mineCurrentAmount then answers 0.
    const int32_t total = m_minedata ? m_minedata->total_time : 0;
    const int32_t single = m_minedata ? m_minedata->sigle_time : 0;
    setText(labelAt(owner, "currentresbgSp/currentLb"), std::to_string(mineCurrentAmount(total, left, single)));
    setText(labelAt(owner, "lefttimeLb"), TimeUtils::formatTime(int64_t{left}));
    m_lastTime = now;
    // At zero the countdown stops. For the player's own mine the bottom is chosen again, which
    // turns the close button into the harvest button while the window is open. For another
    // player's mine the action stays rob, so nothing is redrawn.
    if (left < 1) {
        m_iscounttime = false;
        if (Global::use<RobMineManager>().getIsSelfMine(m_protoId)) {
            initBottom(left);
        }
    } else {
        m_iscounttime = true;
    }
}

void RobMineWnd::Update() {
    if (!m_iscounttime) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Update runs each frame, but the labels change only when the clock shows a new value.
    if (now != m_lastTime) {
        updateLeftTime(now);
    }
}

void RobMineWnd::initBottom(int32_t left) {
    // The bottom follows the mine as last read: a mine that lost its owner keeps its form until
    // the mine part is filled again.
    const RobMineVo* mine = m_robminevo ? &*m_robminevo : nullptr;
    const int64_t self = selfRoleId();
    // An own id of 0 never matches, so a mine whose owner id is 0 is not taken for the player's
    // while the own id is unknown.
    const bool own = mine && self != 0 && mine->p_owner.roleid == self;
    m_action = mineAction(mine, own, left, m_minedata ? m_minedata->total_time : 0);
    std::vector<std::string> args;
    // The texts for capture and rob have a place for the minutes; those for an own mine get an
    // empty argument list.
    if (m_action.minutes) {
        args.push_back(std::to_string(*m_action.minutes));
    }
    GameObject* root = m_root.get();
    setText(labelAt(root, "node/tipLb"), UIUtils::lanStr(m_action.tipKey, args));
    setText(labelAt(root, "node/actionBtn/btnLb"), UIUtils::lanStr(m_action.buttonKey));
}

void RobMineWnd::onAction() {
    using K = MineAction::Kind;
    // Carries out the action that initBottom last chose, so the press does what the button says.
    // Nothing is worked out anew here.
    RobMineManager& mgr = Global::use<RobMineManager>();
    switch (m_action.kind) {
    case K::Capture:
    case K::Rob:
        // Capture and rob both use up a time. With none left the buy window opens and the request
        // is not sent; closing and harvesting skip this check.
        if (mgr.getLeftTimes() <= 0) {
            mgr.showBeautoBuyLeftTimes();
        } else if (m_action.kind == K::Capture) {
            mgr.send_seize_capture_c2s(m_protoId);
        } else if (m_robminevo) {
            // The rob names the owner shown in the window along with the mine, so it needs the
            // stored mine.
            mgr.send_seize_rob_c2s(m_protoId, m_robminevo->p_owner.roleid);
        }
        break;
    case K::Close:
        Global::use<PopWindowManager>().hide(N::ROBMINE_WND_NAME, {});
        break;
    case K::Harvest:
        mgr.send_seize_harvest_c2s(m_protoId);
        break;
    }
}

// The fight records.

void RobMineRecordCell::SetData(const GridData& data) {
    auto vo = data.as<RobMineRecordVo>();
    if (!vo) {
        // Data of another type leaves the earlier record and its drawing in place; only the flag
        // tells that the cell has none.
        is_havedata = false;
        return;
    }
    m_data = *vo;
    is_havedata = true;
    // Binding happens once per cell. Further records given to the same cell only redraw it, so the
    // click handler is not added twice.
    if (!is_init) {
        bind();
    }
    updateUI();
}

void RobMineRecordCell::bind() {
    is_init = true;
    GameObject* root = gameObject();
    GameObject* content = root->findChild("recordInfo/MsgContent");
    if (content) {
        m_richText = std::make_unique<RichTextView>(content, root->findChild("recordInfo/ChatLabel"), nullptr);
        m_richText->setStartPos(0, 0);
        if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
            m_richText->cellWidth(w->width());
        }
        m_richText->p_minWidth = 100;
    }
    setText(labelAt(root, "watchBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_RECORD_WATCH_BTN_STR"));
    widget::onRowClick(root->findChild("watchBtn"), this, [](RobMineRecordCell& s) {
        // Reads the id at the time of the click, so a cell that has since been given another
        // record asks for that one.
        Global::use<RobMineManager>().send_seize_hint_c2s(s.m_data.p_recordid);
    });
}

void RobMineRecordCell::updateUI() {
    GameObject* root = gameObject();
    if (m_richText) {
        RichLine line;
        HtmlUtils::getRichlineContent(mineRecordText(m_data), line, RECORD_TEXT_COLOR);
        m_richText->setRichLine(line);
    }
    if (UISprite* mark = spriteAt(root, "iconSp")) {
        // The mark is coloured for a record the player won and grey for a lost one, whether the
        // player attacked or defended.
        if (m_data.won()) {
            UIUtils::setSpNormal(mark);
        } else {
            UIUtils::setSpGray(mark);
        }
    }
    setText(labelAt(root, "lefttimeLb"), ServerDataTimeManager::getofflineTime(m_data.getRecordTime()));
}

void RobMineRecordCell::_OnDestroy() {
    // The rich text is taken down before the base class cleans up the cell. The reset afterwards
    // keeps a second call from touching it again.
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

void RobMineRecordWnd::setData(const qz_net::seize_record_list_s2c& msg) {
    // Keeps its own copy of the reply, because initWnd reads the records from the member.
    m_data = msg;
    takeData(&RobMineRecordWnd::bind);
}

void RobMineRecordWnd::bind() {
    GameObject* root = gameObject();
    setText(labelAt(root, "titlesp/titleLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_TITLE_STR"));
    m_emptyLb = root->findChild("emptyLb");
    setText(labelAt(root, "emptyLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_RECORD_EMPTY_STR"));
    closeOnRelease(root->findChild("btnClose"), N::ROBMINE_RECORD_WND_NAME, CloseSound::Back);
    GameObject* content = root->findChild("contentnode/contentview/content");
    if (!content) {
        return;
    }
    m_grid = campaign::addRecordList(content, root->findChild("contentnode/RobCell"), 105, 8, *this, m_subs,
                                     [](GameObject* go) {
                                         // Adds the record cell only where the object lacks one,
                                         // so an object that comes by again keeps its bound cell.
                                         if (go && !go->GetComponent<RobMineRecordCell>()) {
                                             go->AddComponent<RobMineRecordCell>();
                                         }
                                     });
}

void RobMineRecordWnd::initWnd() {
    m_records = sortedRecords(m_data.records, TimeUtils::GetTime());
    if (m_grid) {
        GridDataList cells;
        cells.reserve(m_records.size());
        for (const auto& r : m_records) {
            // Each grid cell gets its own shared copy of the record, so m_records can be replaced
            // at the next opening without affecting cells still drawn.
            cells.emplace_back(std::make_shared<RobMineRecordVo>(r));
        }
        m_grid->SetData(std::move(cells));
    }
    widget::show(m_emptyLb.get(), m_records.empty());
    // Opening the list counts as reading it, even when it is empty or has no grid, so the notices
    // are cleared at the end of each fill.
    Global::use<RobMineManager>().setReadRecord();
}

// Registration.

void registerRobMineWindows() {
    using M = RobMineManager;
    LayoutWindowCalls<RobMineUIWnd> ui;
    ui.opened = [](RobMineUIWnd& w, const std::vector<GameObject*>& objs, const Args&) {
        // The second loaded object is the skill cell that initCells copies. If only the window's
        // layout came, null is passed and bare cells are built.
        w.setData(Global::use<RobMineManager>().data(), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<RobMineUIWnd>(N::ROBMINE_UI_WND_NAME, WindowLayer::Wnd, &M::m_uiwnd, std::move(ui));

    LayoutWindowCalls<RobMineWnd> info;
    info.opened = [](RobMineWnd& w, const std::vector<GameObject*>&, const Args& list) {
        // The first argument is the mine's id; without it the id is 0.
        w.setData(argAt<int32_t>(list, 0, 0));
    };
    registerWindow<RobMineWnd>(N::ROBMINE_WND_NAME, WindowLayer::Wnd, &M::m_infownd, std::move(info));

    LayoutWindowCalls<RobMineRecordWnd> record;
    record.opened = [](RobMineRecordWnd& w, const std::vector<GameObject*>&, const Args& list) {
        // Opened without a message, the window gets an empty one and shows the empty label.
        w.setData(argAt<qz_net::seize_record_list_s2c>(list, 0, {}));
    };
    registerWindow<RobMineRecordWnd>(N::ROBMINE_RECORD_WND_NAME, WindowLayer::Wnd, &M::m_recordwnd, std::move(record));
}

} // namespace kt
