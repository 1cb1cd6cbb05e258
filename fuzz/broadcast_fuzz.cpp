// System broadcasts from the server, on arbitrary bytes: the push message's body (typed parameters
// and the caster) decoded as the network layer decodes it, then a broadcast template filled with
// its parameters as the manager fills it.
//
// Input: one byte choosing the template, then the message body.
//  - Each placeholder takes at most one parameter, so no more are used up than there are
//    placeholders.
//  - Names and texts of players cannot forge a link: the filled text holds no more links than the
//    template has link placeholders (the templates here hold no link markup of their own).
#include "defs/BroadCastDefine.h"
#include "defs/ChatInfoType.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/RichTextView.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/MessageTable.h"
#include "protocol/PacketStream.h"
#include "ui/text/HtmlUtils.h"

#include <iterator>
#include <span>
#include <string>

namespace {

struct Template {
    const char* text;
    size_t placeholders;
    size_t links;
};

// Templates of the forms the broadcast table uses.
constexpr Template kTemplates[] = {
    {"A[N|ff0000]B", 1, 0},
    {"[L|ff0000]-[N|00ff00]", 2, 1},
    {"[L|ffffff|Team A] takes [L|ffcc00] from [N|ffffff]", 3, 2},
    {"[L|ffffff|Go] at [L|00ff00|City]", 2, 2},
    {"[N|ffffff][N|ffffff][N|ffffff][N|ffffff]", 4, 0},
    {"p[N|ffffff[junk]q[X|ff0000]x", 2, 0},
    {"no placeholder", 0, 0},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    if (size == 0) {
        return 0;
    }
    const Template& tmpl = kTemplates[data[0] % std::size(kTemplates)];
    const qz_net::Decoder* decoder = qz_net::MessageTable::GetDecoder(qz_net::system_broadcast_s2c::MSG_ID);
    kt::fuzz::check(decoder != nullptr);
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(data + 1, size - 1));
    auto decoded = decoder->Invoke(ps);
    auto* msg = dynamic_cast<qz_net::system_broadcast_s2c*>(decoded.get());
    if (!msg) {
        return 0;
    }
    // The tag of a broadcast that shows nothing: the parameters are kept for the template below.
    msg->id = kt::BroadCastDefine::BROADCASTGMTAG;
    static kt::BroadCastManager broadcasts;
    broadcasts.recv_system_broadcast_s2c(*msg);
    const size_t given = broadcasts.params().size();
    kt::fuzz::check(given == msg->param.size());

    const std::string filled = broadcasts.analysisTempStr(tmpl.text);
    const size_t left = broadcasts.params().size();
    kt::fuzz::check(left <= given && given - left <= tmpl.placeholders);

    kt::RichLine line;
    kt::HtmlUtils::getRichlineContent(filled, line, "EFC47F");
    size_t links = 0;
    for (const kt::LineItem& item : line.lineItem()) {
        links += item.type == kt::ChatInfoType::LINK_TEXT ? 1 : 0;
    }
    kt::fuzz::check(links <= tmpl.links);
    return 0;
}
