// Wire cases of the message families: field widths that differ between siblings, messages without
// fields, empty lists, typed-attribute lists and records nested in records, each against golden bytes.
#include "protocol/NetMsgWriter.h"
#include "protocol/activity.h"
#include "protocol/bag_equipment.h"
#include "protocol/battle_check.h"
#include "protocol/charge_card.h"
#include "protocol/city_area.h"
#include "protocol/college_item_sale.h"
#include "protocol/dungeon.h"
#include "protocol/friend.h"
#include "protocol/guild_bounty.h"
#include "protocol/guild_escort_goods.h"
#include "protocol/guild_info.h"
#include "protocol/guild_war_battle.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/league_war_report.h"
#include "protocol/login_request_info.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/role_client_state.h"
#include "protocol/social_page.h"
#include "protocol/team_lobby.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// The fields of an encoded message, without its five header bytes.
Bytes fieldsOf(const qz_net::base_message& m) {
    auto all = m.toByteArray();
    EXPECT_TRUE(all);
    if (!all || all->size() < 5) {
        return {};
    }
    return Bytes(all->begin() + 5, all->end());
}

template <class M> std::shared_ptr<M> decodeAs(const Bytes& fields) {
    qz_net::PacketStream ps(fields);
    return std::dynamic_pointer_cast<M>(M::frompacket(ps));
}

// Decodes the fields as M, reads one value from it and encodes the message back.
struct WidthCase {
    const char* what;
    Bytes fields;
    int64_t expected;
    std::function<bool(const Bytes&, int64_t&, Bytes&)> run;
};

template <class M, class F> std::function<bool(const Bytes&, int64_t&, Bytes&)> read(F get) {
    return [get](const Bytes& in, int64_t& value, Bytes& again) {
        auto m = decodeAs<M>(in);
        if (!m) {
            return false;
        }
        value = static_cast<int64_t>(get(*m));
        again = fieldsOf(*m);
        return true;
    };
}

TEST(FamilyWire, FieldsTakeTheWidthAndSignOfTheirOwnDeclaration) {
    using namespace qz_net;
    const std::vector<WidthCase> cases = {
        {"u8 reads 200 as 200", {0xC8}, 200, read<dungeon_update_can_change_rival_s2c>([](auto& m) {
             return m.can_change_rival_times;
         })},
        {"a result byte after an i32", {0x00, 0x00, 0x0C, 0xEA, 0xFF}, 255, read<area_unlock_result_s2c>([](auto& m) {
             return m.result;
         })},
        {"the team identity of the own data is a signed i16",
         {0, 0, 0, 0, 0, 0, 0, 7, 0xFF, 0xFE},
         -2,
         read<group_self_data_s2c>([](auto& m) { return m.identity; })},
        {"the identity of a member record is an unsigned u16",
         {
             0,    0,    0, 0, 0, 0, 0, 7, // groupid
             0,    0,    0, 1,             // outpostid
             0,    1,                      // one member
             0,    0,    0, 0, 0, 0, 0, 2, // roleid
             0,    0,                      // rolename
             0,    0,    0, 0, 0, 0, 0, 0, // fightforce
             0,    0,    0, 0,             // title
             0xFF, 0xFE,                   // identity
             0,    0,    0, 0,             // ready_tag, battle_location
         },
         65534,
         read<group_inner_info_s2c>([](auto& m) { return m.members.at(0).identity; })},
        {"the place a leader moves a member to takes two bytes",
         {0, 0, 0, 0, 0, 0, 0, 9, 0x00, 0x02},
         2,
         read<group_adjust_battle_location_c2s>([](auto& m) { return m.battle_location; })},
        {"a bag entry's count is a signed i16",
         {0, 1, 0, 0, 0, 3, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
         -1,
         read<batch_item_c2s>([](auto& m) { return m.itmes.at(0).count; })},
        {"money purchases count up to 65535", {0xFF, 0xFF}, 65535, read<gold_to_money_init_s2c>([](auto& m) {
             return m.buy_times;
         })},
        {"the like page's reward level is a u16",
         {0, 0, 0, 5, 0x01, 0x2C, 1},
         300,
         read<facebook_like_init_s2c>([](auto& m) { return m.reward_level; })},
        {"the invite reward's level of the same name is one byte",
         {0xFF},
         255,
         read<facebook_invite_reward_s2c>([](auto& m) { return m.reward_level; })},
        {"a bounty slot travels as i32 in the publish request",
         {0x00, 0x00, 0x01, 0x00},
         256,
         read<guild_bounty_publish_c2s>([](auto& m) { return m.index; })},
        {"and as one byte in the publishable list",
         {0, 1, 0xFE, 0, 0, 0, 4},
         254,
         read<guild_bounty_publish_list_update_s2c>([](auto& m) { return m.publish_list.at(0).index; })},
        {"the charge error code is a u32", {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295LL, read<charge_error_s2c>([](auto& m) {
             return m.err_no;
         })},
        {"the card error code is an i32", {0xFF, 0xFF, 0xFF, 0xFF}, -1, read<card_error_s2c>([](auto& m) {
             return m.err_no;
         })},
        {"the battle number of a league war overview is an i32",
         {0, 0, 0, 1, 0, 0, 0, 2, 0x00, 0x00, 0x01, 0x01},
         257,
         read<league_war_battle_overview_c2s>([](auto& m) { return m.index; })},
        {"and one byte when the same battle's rounds are asked for",
         {0, 0, 0, 1, 0, 0, 0, 2, 0xF0},
         240,
         read<league_war_battle_details_c2s>([](auto& m) { return m.index; })},
        {"promotion preview values are u16",
         {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0x80, 0x00},
         32768,
         read<school_preview_s2c>([](auto& m) { return m.hpmax; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t value = 0;
        Bytes again;
        ASSERT_TRUE(c.run(c.fields, value, again));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(again, c.fields);
    }
}

TEST(FamilyWire, RecordsNestedInRecordsHaveNeitherHeaderNorCount) {
    // A guild war duellist: its heroes' place is one byte, its dead units' place four bytes.
    const Bytes golden = {
        0,    0,    0,    0,    0, 0, 0, 1,  // roleid
        0,    1,    'a',                     // rolename
        0,    1,                             // one hero
        0xFF,                                //   location, one byte
        0,    0,    0,    9,                 //   hero_protoid
        1,    2,                             // result, straight
        0,    0,    0,    0,    0, 0, 0, 10, // hpmax_full_before
        0,    0,    0,    0,    0, 0, 0, 11, // hpmax_before
        0,    0,    0,    0,    0, 0, 0, 12, // hpmax_full_after
        0,    0,    0,    0,    0, 0, 0, 13, // hpmax_after
        0,    1,                             // one dead unit
        0xFF, 0xFF, 0xFF, 0xFF,              //   location, four bytes
        0,    0,    0,    5,                 //   timestamp
        3,                                   // straight_max
    };
    qz_net::PacketStream in(golden);
    qz_net::g_war_battle_m m;
    ASSERT_TRUE(m.decode(in));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(m.rolename, "a");
    ASSERT_EQ(m.heros.size(), 1u);
    EXPECT_EQ(m.heros[0].location, 255);
    EXPECT_EQ(m.heros[0].hero_protoid, 9);
    EXPECT_EQ(m.hpmax_after, 13);
    ASSERT_EQ(m.dead_list.size(), 1u);
    EXPECT_EQ(m.dead_list[0].location, -1);
    EXPECT_EQ(m.dead_list[0].timestamp, 5);
    EXPECT_EQ(m.straight_max, 3);
    qz_net::PacketStream out;
    ASSERT_TRUE(m.encode(out));
    EXPECT_EQ(out.getBuff(), golden);

    // A single record field is its fields in place; an escort team holds its two seats in order.
    qz_net::g_cargo_update_team_s2c team;
    team.team.index = 4;
    team.team.guildid = 2;
    team.team.left_role.roleid = 7;
    team.team.left_role.rolename = "b";
    team.team.left_role.goods_id = 3;
    const Bytes seat = {0, 0, 0, 0, 0, 0, 0, 7, 0, 1, 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    const Bytes emptySeat(8 + 2 + 5 * 4, 0);
    Bytes expected = {4, 0, 0, 0, 0, 0, 0, 0, 2};
    expected.insert(expected.end(), seat.begin(), seat.end());
    expected.insert(expected.end(), emptySeat.begin(), emptySeat.end());
    EXPECT_EQ(fieldsOf(team), expected);
    auto back = decodeAs<qz_net::g_cargo_update_team_s2c>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->team.left_role.rolename, "b");
    EXPECT_EQ(back->team.right_role.roleid, 0);
}

TEST(FamilyWire, EmptyListsAreTwoZeroBytesAndDecodeEmpty) {
    // The claimed boxes after a reset.
    auto boxes = decodeAs<qz_net::dungeon_reset_recved_box_s2c>({0, 0});
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->recved_box.empty());
    EXPECT_EQ(fieldsOf(*boxes), (Bytes{0, 0}));

    // No candidates for a tab is an answer like any other.
    auto none = decodeAs<qz_net::friend_recommend_s2c>({4, 0, 0});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->type, 4);
    EXPECT_TRUE(none->recommend_list.empty());

    // A battle check answer with every list empty: the header, id, result, six zero counts, the time.
    const qz_net::verifier_battle_check_c2s check(5, 1, {}, {}, {}, {}, {}, {}, 30000);
    EXPECT_EQ(*check.toByteArray(),
              (Bytes{0, 0, 0, 0x00, 0xFC, 0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x75, 0x30}));
}

TEST(FamilyWire, TypedAttributeListsCarryTheKindOfTheirKeys) {
    // The download gift's claim: one option, key 105, a boolean true.
    const qz_net::set_option_c2s opt({qz_net::kvobject(105, qz_net::KvValue(true))});
    EXPECT_EQ(fieldsOf(opt), (Bytes{0, 1, 0x00, 0x69, 0x01}));

    // The stored options at entry, read the same way.
    auto stored = decodeAs<qz_net::init_option_s2c>({0, 1, 0x00, 0x69, 0x00});
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->kv.size(), 1u);
    ASSERT_NE(stored->kv[0].value.get_if<bool>(), nullptr);
    EXPECT_FALSE(*stored->kv[0].value.get_if<bool>());

    // The guild id changes as an int32 under key 3001, not as an int64.
    auto guild = decodeAs<qz_net::guild_update_info_s2c>({0, 1, 0x0B, 0xB9, 0, 0, 0, 0x2A});
    ASSERT_TRUE(guild);
    ASSERT_EQ(guild->key_value.size(), 1u);
    EXPECT_EQ(guild->key_value[0].key, 3001u);
    ASSERT_NE(guild->key_value[0].value.get_if<int32_t>(), nullptr);
    EXPECT_EQ(*guild->key_value[0].value.get_if<int32_t>(), 42);

    // The log-in entries have keys from 5001 and so string values.
    const qz_net::user_auth_c2s auth({qz_net::kvobject(5001, qz_net::KvValue(std::string("abc")))});
    EXPECT_EQ(fieldsOf(auth), (Bytes{0, 1, 0x13, 0x89, 0, 3, 'a', 'b', 'c'}));

    // A key whose range holds no value kind cannot be read past: the whole message fails.
    EXPECT_FALSE(decodeAs<qz_net::guild_update_info_s2c>({0, 1, 0x75, 0x31, 0, 0, 0, 0}));
}

TEST(FamilyWire, RequestsWithoutFieldsFrameToFiveBytes) {
    QZNetLib::NetMsgWriter w;
    std::vector<std::pair<std::unique_ptr<qz_net::base_message>, uint16_t>> cases;
    cases.emplace_back(std::make_unique<qz_net::buy_rename_card_c2s>(), 93);
    cases.emplace_back(std::make_unique<qz_net::client_goto_background_c2s>(), 823);
    cases.emplace_back(std::make_unique<qz_net::client_goto_foreground_c2s>(), 824);
    cases.emplace_back(std::make_unique<qz_net::fetch_http_msg_c2s>(), 825);
    cases.emplace_back(std::make_unique<qz_net::dungeon_divine_c2s>(), 3075);
    cases.emplace_back(std::make_unique<qz_net::init_module_c2s>(), 18);
    for (const auto& [m, id] : cases) {
        SCOPED_TRACE(m->messageName());
        EXPECT_EQ(*w.MakeStream(*m),
                  (Bytes{0x00, 0x03, 0x00, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)}));
    }
}

} // namespace
