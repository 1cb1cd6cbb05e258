// What the client makes of decoded fields, on arbitrary bytes: the bytes are read as a run of
// typed attributes, each value taken as an attribute value and as an item value, and as a packet
// body that, when it is one of the internal quests' messages, goes through the dispatch to the
// quest manager's handlers, on the content's tables.
//  - An attribute value keeps the kind and value it was given: integers read back as themselves,
//    a text as itself, a list, pair or triple as the protocol value; a read that cannot convert
//    throws the conversion error and nothing else.
//  - An item value keeps integers and texts the same way.
//  - A quest record becomes a quest exactly when its row exists, with the record's fields; after
//    a list the manager holds every record with a row, the running one apart.
#include "core/Global.h"
#include "core/tables/TablesConfig.h"
#include "engine/Engine.h"
#include "features/items/ItemVo.h"
#include "features/quests/InternalQuestManager.h"
#include "fuzz/FuzzSupport.h"
#include "net/NetMsgDispatch.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketStream.h"
#include "protocol/internal_quest.h"
#include "protocol/kvobject.h"
#include "tables/TableRegistry.h"
#include "tables/growth_misc.h"
#include "world/data/AttrValue.h"

#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The content's tables by name, each read on first use.
Proto::Iproto* contentTable(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Proto::Iproto>> loaded;
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) {
        std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/GameData/" + name + ".bytes", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::unique_ptr<Proto::Iproto> table = Proto::createTableByName(name);
        if (in && table && table->LoadFromJson(text.str())) {
            it->second = std::move(table);
        }
    }
    return it->second.get();
}

void setUp() {
    static const bool once = [] {
        (void)kt::engine::Engine::instance();
        kt::Services<Proto::TableServices>::get().getTable = contentTable;
        kt::Global::install<kt::CommonTaskManager>();
        return true;
    }();
    (void)once;
}

template <class T> const T* held(const qz_net::KvValue& v) {
    return v.get_if<T>();
}

void attrValue(const qz_net::KvValue& v) {
    const kt::World::AttrValue a = kt::World::AttrValue::fromKv(v);
    kt::fuzz::check(a == kt::World::AttrValue::fromKv(v));
    int64_t expected = 0;
    bool integral = true;
    if (const auto* p = held<bool>(v)) {
        expected = *p ? 1 : 0;
    } else if (const auto* p = held<uint8_t>(v)) {
        expected = *p;
    } else if (const auto* p = held<int16_t>(v)) {
        expected = *p;
    } else if (const auto* p = held<int32_t>(v)) {
        expected = *p;
    } else if (const auto* p = held<int64_t>(v)) {
        expected = *p;
    } else {
        integral = false;
    }
    if (integral) {
        kt::fuzz::check(a.toInt64() == expected);
    } else if (const auto* s = held<std::string>(v)) {
        kt::fuzz::check(a.type() == kt::World::AttrValue::Type::String && a.toString() == *s);
    } else if (v.has_value()) {
        kt::fuzz::check(a.compound() != nullptr && *a.compound() == v);
    } else {
        kt::fuzz::check(a.isNull());
    }
    for (auto read : {+[](const kt::World::AttrValue& x) { (void)x.toInt32(); },
                      +[](const kt::World::AttrValue& x) { (void)x.toInt64(); },
                      +[](const kt::World::AttrValue& x) { (void)x.toString(); }}) {
        try {
            read(a);
        } catch (const kt::World::ConvertError&) {
        }
    }
}

void itemValue(const qz_net::KvValue& v) {
    const kt::ItemValue i = kt::ItemValue::fromKv(v);
    if (const auto* p = held<int32_t>(v)) {
        kt::fuzz::check(i.kind() == kt::ItemValue::Kind::Int32 && i.toInt64() && *i.toInt64() == *p);
    } else if (const auto* p = held<int64_t>(v)) {
        kt::fuzz::check(i.kind() == kt::ItemValue::Kind::Int64 && i.toInt64() && *i.toInt64() == *p);
    } else if (const auto* s = held<std::string>(v)) {
        kt::fuzz::check(i.toString() == *s);
    } else if (const auto* list = held<std::vector<int32_t>>(v)) {
        kt::fuzz::check(i.intList() && *i.intList() == *list);
    } else if (!v.has_value()) {
        kt::fuzz::check(i.isNull());
    }
    (void)i.toInt32();
}

void attributes(std::span<const uint8_t> bytes) {
    qz_net::PacketStream ps = qz_net::PacketStream::view(bytes);
    for (int n = 0; n < 64 && ps.ok() && ps.remaining() > 0; ++n) {
        qz_net::kvobject kv;
        if (!kv.decode(ps)) {
            break;
        }
        attrValue(kv.value);
        itemValue(kv.value);
    }
}

void questList(const std::vector<qz_net::internal_quest>& list) {
    size_t offered = 0;
    for (const qz_net::internal_quest& rec : list) {
        const kt::CommonTaskVoPtr vo = kt::CommonTaskVo::fromServer(rec);
        const bool known = Proto::internal_quest_proto::Instance().Find(int64_t{rec.protoid}) != nullptr;
        kt::fuzz::check(static_cast<bool>(vo) == known);
        if (vo) {
            kt::fuzz::check(vo->p_protoId == rec.protoid && vo->p_index == rec.index && vo->p_status == rec.status &&
                            vo->p_id == std::to_string(rec.protoid));
            const bool running = rec.status == static_cast<int32_t>(kt::CommonTaskDefine::Status::HAS_ACCEPT) ||
                                 rec.status == static_cast<int32_t>(kt::CommonTaskDefine::Status::HAS_FINISHED);
            offered += running ? 0 : 1;
        }
    }
    const kt::CommonTaskData& data = kt::Global::use<kt::CommonTaskManager>().data();
    kt::fuzz::check(data.getInternalTaskData().size() == offered);
}

void packet(std::span<const uint8_t> bytes) {
    QZNetLib::PacketDecoder decoder(1u << 20);
    kt::Expected<qz_net::MessagePtr> decoded = decoder.decode(bytes);
    if (!decoded) {
        return;
    }
    const qz_net::base_message& msg = **decoded;
    const bool family =
        msg.msgid >= qz_net::internal_quest_error_s2c::MSG_ID && msg.msgid <= qz_net::internal_quest_start_s2c::MSG_ID;
    if (!family) {
        return;
    }
    kt::fuzz::check(QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(msg));
    if (const auto* m = dynamic_cast<const qz_net::internal_quest_init_s2c*>(&msg)) {
        questList(m->quest_list);
    } else if (const auto* m = dynamic_cast<const qz_net::internal_quest_reinit_s2c*>(&msg)) {
        questList(m->quest_list);
    } else if (const auto* m = dynamic_cast<const qz_net::internal_quest_update_s2c*>(&msg)) {
        questList(m->quest_list);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    setUp();
    const std::span<const uint8_t> bytes(data, size);
    attributes(bytes);
    packet(bytes);
    return 0;
}
