#pragma once
// The skill college: its schools and their skills as the lord sees them (built from the tables
// on every call), the study and promotion requests and their replies, and the five college
// windows it registers and keeps while they are open.
#include "core/BaseManager.h"
#include "defs/CollegeDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qz_net {
struct school_error_s2c;
struct school_study_success_s2c;
struct school_graduate_success_s2c;
} // namespace qz_net

namespace kt {

class CollegeWnd;
class SkillWnd;
class SkillShowWnd2;
class PromoteWnd;
class PromotepreviewWnd;
class CollegeManager;

struct SchoolVo {
    int32_t SchoolID = 0;
    std::string SchoolName;
    std::string SpritePath;
    std::pair<float, float> SpritePos{0.0f, 0.0f};
};
using SchoolVoPtr = std::shared_ptr<SchoolVo>;

struct CollegeSkillVo {
    int32_t SkillID = 0;
    bool IsLearn = false;
    int32_t NeedGrade = 0;
    int32_t NeedRestype = 0;
    int32_t NeedRescount = 0;
};
using CollegeSkillVoPtr = std::shared_ptr<CollegeSkillVo>;

// The view lists. Each builder empties its own list, refills it and returns that same list, so a
// caller is done with one result before it asks for the next of the same kind.
class CollegeData {
public:
    // One school per school_level_proto row, in file order.
    std::vector<SchoolVoPtr>& getSchoolData();
    // The offered skills of one school (its id) and kind, by their order in the school.
    std::vector<CollegeSkillVoPtr>& getLordCollegeSkillData(int32_t grade, CollegeDefine::SkillType type);
    // -1, 0 or 1 by skill_school_proto.order.
    static int Compare(const CollegeSkillVoPtr& one, const CollegeSkillVoPtr& two);

private:
    std::vector<SchoolVoPtr> m_schools;
    std::vector<CollegeSkillVoPtr> m_skills;
};

class CollegePacket : public ManagerPacket<CollegeManager> {
public:
    explicit CollegePacket(CollegeManager* mgr);
    void send_school_study_c2s(int32_t skillid, int32_t card_slot);
    void send_school_graduate_c2s();
};

class CollegeManager : public BaseManager<CollegeManager> {
public:
    CollegeManager();

    CollegeData& getData() { return m_data; }
    void send_school_study_c2s(int32_t skillid, int32_t card_slot) {
        m_packet.send_school_study_c2s(skillid, card_slot);
    }
    void send_school_graduate_c2s() { m_packet.send_school_graduate_c2s(); }
    // Tells the open skill window that a skill is now learnt.
    void updateSkillWnd(int32_t skillId);

    void recv_school_study_success_s2c(const qz_net::school_study_success_s2c& msg);
    void recv_school_graduate_success_s2c(const qz_net::school_graduate_success_s2c& msg);

    engine::Ref<CollegeWnd> m_collegeWnd;
    engine::Ref<SkillWnd> m_skillWnd;
    engine::Ref<SkillShowWnd2> m_skillShowWnd;
    engine::Ref<PromoteWnd> m_promoteWnd;
    engine::Ref<PromotepreviewWnd> m_previewWnd;

private:
    void registerWindows();

    CollegePacket m_packet;
    CollegeData m_data;
};

} // namespace kt
