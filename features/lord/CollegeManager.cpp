/*
 * Joins the school and skill tables into view lists, sends the study and graduate requests and
 * passes the replies on to whichever college windows are open. Opening a window runs its opened
 * callback, which feeds it from the manager or from the open call's arguments. Replies arrive
 * through the subscriptions made in CollegePacket's constructor and land in the recv methods here.
 * The window Refs are the shared state: callbacks and replies test them first, because a window
 * may be closed at that moment.
 */
#include "features/lord/CollegeManager.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/SkillManager.h"
#include "features/lord/CollegeWnd.h"
#include "features/lord/LordUtil.h"
#include "features/lord/PromoteWnd.h"
#include "features/lord/SkillShowWnd.h"
#include "features/lord/SkillWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/AnalyticsEvents.h"
#include "protocol/college_item_sale.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// ---------------------------------------------------------------- view lists

std::vector<SchoolVoPtr>& CollegeData::getSchoolData() {
    m_schools.clear();
    for (const auto& row : Proto::school_level_proto::Instance().table()) {
        const auto id = Proto::decimalRowId<Proto::school_level_proto>(row.id);
        // A row whose id gives no number is left out, so the list can be shorter than the table.
        if (!id) {
            continue;
        }
        auto vo = std::make_shared<SchoolVo>();
        vo->SchoolID = *id;
        vo->SchoolName = row.name;
        m_schools.push_back(std::move(vo));
    }
    return m_schools;
}

// Joins two tables on one key: the skill_school_proto row id is also the skill id, and skill_proto
// supplies the type. The grade argument is matched with row.level, while row.grade is copied to
// NeedGrade. Asked for grade 2, a row with level 2 and grade 5 passes that test and gives
// NeedGrade 5.
std::vector<CollegeSkillVoPtr>& CollegeData::getLordCollegeSkillData(int32_t grade, CollegeDefine::SkillType type) {
    m_skills.clear();
    const int64_t lordId = lord::lordHeroId();
    for (const auto& row : Proto::skill_school_proto::Instance().table()) {
        const auto id = Proto::decimalRowId<Proto::skill_school_proto>(row.id);
        if (!id) {
            continue;
        }
        const int32_t key = *id;
        // Looked up before the filter below, which needs the type from this row.
        const auto* proto = Proto::findRow<Proto::skill_proto>(key, "the college does not list the skill");
        if (!proto) {
            continue;
        }
        if (row.level != grade || proto->type != static_cast<int32_t>(type) ||
            row.is_open != static_cast<int32_t>(CollegeDefine::SkillIsOpen::OPEN)) {
            continue;
        }
        auto vo = std::make_shared<CollegeSkillVo>();
        vo->SkillID = key;
        vo->NeedRestype = row.resource_type;
        vo->NeedRescount = row.resource_count;
        vo->NeedGrade = row.grade;
        // A lord id of 0 means there is no lord to ask about, so each skill then counts as not
        // learnt. The flag is fixed when the list is built; a later study shows up here on the
        // next call.
        vo->IsLearn = lordId != 0 && Global::use<SkillManager>().IsLearnSkill(lordId, vo->SkillID);
        m_skills.push_back(std::move(vo));
    }
    // Stable, so skills of equal order keep their file order.
    std::stable_sort(m_skills.begin(), m_skills.end(),
                     [](const CollegeSkillVoPtr& a, const CollegeSkillVoPtr& b) { return Compare(a, b) < 0; });
    return m_skills;
}

// Looks both rows up again, since the view object does not carry the order. A missing row counts
// as order 0. Orders 3 and 7 give -1, so the first skill goes ahead; equal orders give 0, which
// the stable sort needs to keep file order.
int CollegeData::Compare(const CollegeSkillVoPtr& one, const CollegeSkillVoPtr& two) {
    const auto* a = Proto::findRow<Proto::skill_school_proto>(one->SkillID, Proto::mayLack);
    const auto* b = Proto::findRow<Proto::skill_school_proto>(two->SkillID, Proto::mayLack);
    const int32_t oa = a ? a->order : 0;
    const int32_t ob = b ? b->order : 0;
    return oa > ob ? 1 : (oa < ob ? -1 : 0);
}

// ---------------------------------------------------------------- requests

CollegePacket::CollegePacket(CollegeManager* mgr) : ManagerPacket(mgr) {
    // The handlers are bound to the manager, not to this packet. The manager is still being
    // constructed here, so this body should do no more than subscribe: m_data is declared after
    // m_packet and does not exist yet.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &CollegeManager::recv_school_study_success_s2c);
    onErrorTips<qz_net::school_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &CollegeManager::recv_school_graduate_success_s2c);
}

void CollegePacket::send_school_study_c2s(int32_t skillid, int32_t card_slot) {
    sendRequest(qz_net::school_study_c2s(skillid, card_slot));
}

void CollegePacket::send_school_graduate_c2s() {
    sendRequest(qz_net::school_graduate_c2s{});
}

// ---------------------------------------------------------------- manager

CollegeManager::CollegeManager() : m_packet(this) {
    registerWindows();
}

// The callbacks capture nothing and fetch the manager when they run. Each member pointer names the
// Ref in which that window is kept.
void CollegeManager::registerWindows() {
    WindowCalls<CollegeWnd> college;
    college.opened = [](CollegeWnd& wnd, const Args&) {
        wnd.setData(Global::use<CollegeManager>().getData().getSchoolData());
    };
    registerWindow<CollegeWnd>(WndNameDefine::COLLEGE_WND, WindowLayer::Wnd, &CollegeManager::m_collegeWnd,
                               std::move(college));

    WindowCalls<SkillWnd> skill;
    skill.opened = [](SkillWnd& wnd, const Args& list) {
        // Anything but a school leaves the window without one, and hidden.
        wnd.setData(argIs<SchoolVoPtr>(list, 0) ? std::any_cast<SchoolVoPtr>(list[0]) : nullptr);
        // The skill window takes over the college window's close button while it is open; the
        // closed callback below gives it back. The two must stay a pair, or the college window is
        // left without its button.
        if (auto& c = Global::use<CollegeManager>().m_collegeWnd) {
            c->setCloseBtnVisible(false);
        }
    };
    skill.closed = [](const Args&) {
        if (auto& c = Global::use<CollegeManager>().m_collegeWnd) {
            c->setCloseBtnVisible(true);
        }
    };
    registerWindow<SkillWnd>(WndNameDefine::SKILL_WND, WindowLayer::Wnd, &CollegeManager::m_skillWnd, std::move(skill));

    WindowCalls<SkillShowWnd2> showWnd;
    showWnd.opened = [](SkillShowWnd2& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<SkillShowWnd2>(WndNameDefine::SKILL_SHOW_WND, WindowLayer::Wnd, &CollegeManager::m_skillShowWnd,
                                  std::move(showWnd));

    LayoutWindowCalls<PromoteWnd> promote;
    promote.opened = [](PromoteWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The promote window works with the second loaded object. With two objects that is
        // objs[1]; with one or none it gets null.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<PromoteWnd>(WndNameDefine::PROMOTE_WND, WindowLayer::Wnd, &CollegeManager::m_promoteWnd,
                               std::move(promote));

    WindowCalls<PromotepreviewWnd> preview;
    // The promote window is switched off through onPreSetVisible while its preview is open and
    // back on when the preview closes.
    preview.opened = [](PromotepreviewWnd&, const Args&) {
        if (auto& p = Global::use<CollegeManager>().m_promoteWnd) {
            p->onPreSetVisible(false);
        }
    };
    preview.closed = [](const Args&) {
        if (auto& p = Global::use<CollegeManager>().m_promoteWnd) {
            p->onPreSetVisible(true);
        }
    };
    registerWindow<PromotepreviewWnd>(WndNameDefine::PROMOTE_PREVIEW_WND, WindowLayer::Wnd,
                                      &CollegeManager::m_previewWnd, std::move(preview));
}

// With the skill window closed there is nothing to refresh: the next list built asks SkillManager
// again.
void CollegeManager::updateSkillWnd(int32_t skillId) {
    if (m_skillWnd) {
        m_skillWnd->updateSkill(skillId);
    }
}

// The card window is put away and the skill list refreshed before the window showing the new skill
// opens.
void CollegeManager::recv_school_study_success_s2c(const qz_net::school_study_success_s2c& msg) {
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
    updateSkillWnd(msg.skillid);
    Global::use<PopWindowManager>().open(WndNameDefine::SKILL_SHOW_WND, {msg.skillid});
    // This lookup may give null, so the lineup tip is updated only when its manager exists.
    if (Global::get<EmBattleManager>()) {
        Global::get<EmBattleManager>()->updateTipVisible(
            EmBattleDefine::EMBATTLE_UpdateType::HADCANEMBATTLENORMALSKILL);
    }
}

void CollegeManager::recv_school_graduate_success_s2c(const qz_net::school_graduate_success_s2c& msg) {
    if (m_promoteWnd) {
        m_promoteWnd->updateWnd(msg.new_protoid, msg.change_attrs);
    }
    // Outside the test above, so the promotion is reported even if the promote window was closed
    // before the reply came.
    FireBaseUtils::mage_advance(msg.new_protoid);
}

} // namespace kt
