#pragma once
// Portrait frames, name and gender: the frames owned and the frame change, the name-and-gender
// change and whether it was ever made, the change cards in the bag, and the three windows that
// dress and rename the lord. The frame worn, the gender and the name are player attributes
// (3024, 1012, 5002) that the server changes.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz_net {
struct frame_init_s2c;
struct frame_add_s2c;
struct frame_update_s2c;
struct frame_error_s2c;
struct modify_name_gender_success_s2c;
struct role_attr_error_s2c;
struct role_attr_init_s2c;
struct name_gender_modify_tag_update_s2c;
} // namespace qz_net

namespace kt {

class ChangeRoleFrameManager;
class ChangeRoleFrameWnd;
class ChangeRoleIconAndFrameWnd;
class ChangeRoleGenderWnd;

struct ChangeRoleFrameData {
    std::vector<int32_t> p_frameIds;
    int32_t p_name_gender_modify_tag = 0;
};

class ChangeRoleFramePacket : public ManagerPacket<ChangeRoleFrameManager> {
public:
    explicit ChangeRoleFramePacket(ChangeRoleFrameManager* mgr);
    void send_frame_update_c2s(int32_t frameId);
    void send_modify_name_gender_c2s(const std::string& name, uint8_t gender);
};

class ChangeRoleFrameManager : public BaseManager<ChangeRoleFrameManager> {
public:
    // The gender window's card modes.
    static constexpr int32_t CHANGE_ROLE_GENDER_SHOWCARD = 0;
    static constexpr int32_t CHANGE_ROLE_GENDER_UNSHOWCARD = 1;

    ChangeRoleFrameManager();

    bool getFrameIsHave(int32_t frameId) const;
    ChangeRoleFrameData& getFrameData() { return m_data; }
    bool getIsFirstchangename() const { return m_data.p_name_gender_modify_tag == 0; }
    // The number of change-card items in the bag, whatever their counts.
    static int32_t changeCardNum();
    void onChangeCardNum();
    void send_frame_update_c2s(int32_t frameId) { m_packet.send_frame_update_c2s(frameId); }
    // The gender is sent as the server's byte (1 male, 0 female).
    void send_modify_name_gender_c2s(const std::string& name, int32_t gender);

    void recv_frame_init_s2c(const qz_net::frame_init_s2c& msg);
    void recv_frame_add_s2c(const qz_net::frame_add_s2c& msg);
    void recv_frame_update_s2c(const qz_net::frame_update_s2c& msg);
    void recv_modify_name_gender_success_s2c(const qz_net::modify_name_gender_success_s2c& msg);
    void recv_role_attr_init_s2c(const qz_net::role_attr_init_s2c& msg);
    void recv_name_gender_modify_tag_update_s2c(const qz_net::name_gender_modify_tag_update_s2c& msg);

    engine::Ref<ChangeRoleFrameWnd> m_wnd;
    engine::Ref<ChangeRoleIconAndFrameWnd> m_changewnd;
    engine::Ref<ChangeRoleGenderWnd> m_genderwnd;

private:
    ChangeRoleFramePacket m_packet;
    ChangeRoleFrameData m_data;
};

} // namespace kt
