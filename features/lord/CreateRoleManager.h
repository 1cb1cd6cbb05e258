#pragma once
// Role creation: the account without a lord picks the male or the female lord in the create-role
// scene, takes a proposed name or types one, and the server creates the role; the client then
// joins the game with it as the login road joins an existing role. Also the summary record of an
// account's role and two head cells for a list of roles.
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "defs/SceneDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qz_net {
struct random_create_role_s2c;
struct create_role_failed_s2c;
struct create_role_succese_s2c;
} // namespace qz_net

namespace kt {

namespace engine::ui {
class UILabel;
}

class CreateRoleManager;
class CreateRoleWnd;

struct RoleSelectVo {
    int64_t roleId = 0;
    std::string roleName;
    int32_t roleLevel = 0;
    int32_t vipLevel = 0;
    int32_t classType = 0;
    int32_t lastMapId = 0;
    int32_t dressing = 0;
};

class CreatePacket : public ManagerPacket<CreateRoleManager> {
public:
    explicit CreatePacket(CreateRoleManager* mgr);
    void send_random_create_role_c2s(int32_t classType);
    // The faction is accepted and not sent.
    void send_create_role_request_c2s(const std::string& roleName, int32_t classType, int32_t faction);
};

class CreateRoleManager : public BaseManager<CreateRoleManager> {
public:
    // The create-role scene.
    static constexpr int32_t CREATE_ROLE_SCENE = SceneDefine::SCENE_ID_CREATEROLE;

    CreateRoleManager();

    void createRole(const std::string& name, int32_t classType);
    void randomName(int32_t classType);
    void setRandomName(int32_t classType, const std::string& name);
    void createSuccese(int64_t roleId);
    // The login road's way into role creation: the scene-change overlay, the create-role scene,
    // then the window (also when the scene does not load).
    static void showCreateRoleScene();

    void recv_random_role_name_s2c(const qz_net::random_create_role_s2c& msg);
    void recv_create_role_succese_s2c(const qz_net::create_role_succese_s2c& msg);

    engine::Ref<CreateRoleWnd> m_createRoleWnd;

private:
    CreatePacket m_packet;
};

// One role of a list of roles: its name and level, or the empty-slot marker.
class SelectHeadCell : public KetravoBehaviour {
public:
    void _Awake() override;
    void setRoleVo(const std::shared_ptr<RoleSelectVo>& vo);
    const std::shared_ptr<RoleSelectVo>& getRoleVo() const { return m_roleVo; }
    void setSelect(bool on);
    bool isSelect() const;
    void setClickFunc(std::function<void(engine::GameObject*)> f) { m_func = std::move(f); }

    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> createDesc;
    engine::Ref<engine::ui::UILabel> labelName;

private:
    std::function<void(engine::GameObject*)> m_func;
    std::shared_ptr<RoleSelectVo> m_roleVo;
};

// The slot that starts a new role.
class CreateHeadCell : public KetravoBehaviour {
public:
    void _Awake() override;
    void setSelect(bool on);
    bool isSelect() const;
    void setClickFunc(std::function<void(engine::GameObject*)> f) { m_func = std::move(f); }

    engine::Ref<engine::GameObject> selected;

private:
    std::function<void(engine::GameObject*)> m_func;
};

} // namespace kt
