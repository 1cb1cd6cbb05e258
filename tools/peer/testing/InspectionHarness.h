#pragma once
// The whole client against the loopback peer, for the end-to-end tests that inspect another role:
// the peer's chat answers (`chat`, which answer inspections), made at the set-up and gone once the
// client has stopped, and the profiles those answers give.
#include "protocol/inspection.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace kt::testing {

// The profile of a role of this server named `name`, as an inspection of it is answered.
inline qz_net::inspect_role_base_s2c sameServerRole(int64_t roleid, std::string name) {
    qz_net::inspect_role_base_s2c profile;
    profile.d_role.roleid = roleid;
    profile.d_role.rolename = std::move(name);
    profile.is_same_server = 1;
    return profile;
}

class InspectionHarness : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        chat = std::make_unique<peer::ChatAnswers>(*peer);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        chat.reset();
    }
    // The peer answers an inspection of the profile's role with the profile.
    void answerInspectionWith(const qz_net::inspect_role_base_s2c& profile) {
        chat->with([&](peer::PeerChatWorld& w) { w.profiles[profile.d_role.roleid] = profile; });
    }

    std::unique_ptr<peer::ChatAnswers> chat;
};

} // namespace kt::testing
