#pragma once
// How a player's way opens each window, for the walk of every window the client registers: once
// the client stands in the main city, the way does what the player's way does (a request the peer
// answers with what the window shows, so that the client opens the window itself; a service the
// way calls; or the window manager's open with the arguments the way hands the window). A window
// without a way of its own is opened by name with no arguments; a window that cannot be opened
// alone says why. Each family of windows keeps its ways in a file of its own beside this one,
// registered with `WalkWays` at start-up.
#include "core/Args.h"
#include "core/log/LoggerHelper.h"
#include "net/NetMsgDispatch.h"
#include "protocol/records.h"
#include "tables/RowIds.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/UnlockedAccount.h"
#include "ui/windows/PopWindowManager.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// What a way may use: the client's window manager, the peer's world (locked while the way reads
// or changes it), frames of the running client until a condition holds (false at the limit), and
// the peer's answer families, whose worlds hold what each family answers (arranged through their
// `with`) and whose peer pushes what the server would push; and whether the account is a fresh
// one, to which nothing of the account's own came yet (no invitation, for one); and the player's
// close of every window over the main screen, for a way whose preparation opens windows of its own
// (a founding's congratulation, the league's window a founding leads into): the window the way
// opens then shows over the main screen alone, whatever the walk opened before (none: the caller
// closes them itself).
struct WalkContext {
    PopWindowManager& pw;
    peer::PeerWorld& world;
    std::function<bool(const std::function<bool()>&)> runUntil;
    peer::PeerFamilies& families;
    bool freshAccount = false;
    std::function<void()> closeOthers{};
};

// The first row of table T, in table order, that `keep` keeps; a table without one is logged.
template <class T, class Keep> std::optional<int32_t> firstRow(Keep keep) {
    std::optional<int32_t> out;
    T::Instance().ListItem([&](const auto& row) {
        if (!out && keep(row)) {
            out = Proto::decimalRowId<T>(row.id);
        }
    });
    if (!out) {
        LoggerHelper::ErrorF("the walk: {} has no row the way needs", T::kName);
    }
    return out;
}
template <class T> int32_t firstRowId() {
    return firstRow<T>([](const auto&) { return true; }).value_or(0);
}

// What the server sends, handed to the client's dispatcher as if it had come over the wire.
inline void arrives(const qz_net::base_message& msg) {
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(msg);
}

// How long the ways write what players write (names, notices): the layout check has them as long
// as the client's inputs take them; another walk leaves them as the ways spell them.
inline peer::TextLimits& walkTexts() {
    static peer::TextLimits limits;
    return limits;
}
inline std::string roleName(std::string_view seed) {
    return peer::longName(seed, walkTexts().roleName);
}
inline std::string guildName(std::string_view seed) {
    return peer::longName(seed, walkTexts().guildName);
}
inline std::string leagueName(std::string_view seed) {
    return peer::longName(seed, walkTexts().leagueName);
}
inline std::string guildNotice(std::string_view seed) {
    return peer::longText(seed, walkTexts().guildNotice);
}
inline std::string leagueNotice(std::string_view seed) {
    return peer::longText(seed, walkTexts().leagueNotice);
}

// Another player as the server shows one in a list, a ranking or a record.
inline qz_net::display_role displayRole(int64_t id, std::string_view name, int32_t level) {
    qz_net::display_role r;
    r.roleid = id;
    r.rolename = roleName(name);
    r.rolelevel = level;
    r.icon = 1;
    r.frame = 1;
    return r;
}

// The player founds the walk's guild unless it is in one; the congratulation that the client
// shows on the success goes as the player closes it.
void foundGuild(WalkContext& c);
// The player, the leader of the walk's guild, disbands it.
void leaveGuild(WalkContext& c);

struct WalkWay {
    // Opens the window as the player's way does; none for a window not opened alone.
    std::function<void(WalkContext&)> open;
    // Why the window cannot be opened alone (only where `open` is none).
    std::string_view notAlone;
    // The control a player closes the window with where it is not its close button (a path below
    // the window, or a name anywhere below it): its confirmation, its cancel, the tap area of a
    // card. The walk waits for it to show, as a player waits for a show's button, and taps it; the
    // window must go.
    std::string_view closeWith{};
    // Why the walk, which meets each window in the main city and closes it as a player does, does
    // not walk it, though it opens alone: it belongs to another scene's steps (the login road, a
    // battle) and goes with them, or only those steps close it.
    std::string_view notWalked{};
};

class WalkWays {
public:
    using Table = std::map<std::string, WalkWay, std::less<>>;

    // Every way registered, by window name.
    static const Table& all() { return table(); }

    // The ways of one family, registered once at start-up (a name given twice is a fault of the
    // families' files, and the walk reports it).
    explicit WalkWays(std::initializer_list<std::pair<std::string_view, WalkWay>> ways) {
        for (const auto& [name, way] : ways) {
            if (!table().emplace(std::string(name), way).second) {
                twice().emplace_back(name);
            }
        }
    }
    static const std::vector<std::string>& givenTwice() { return twice(); }

    // The open with the arguments the way hands the window.
    static WalkWay args(std::string_view name, std::function<Args(WalkContext&)> make,
                        std::string_view closeWith = {}) {
        return {[name = std::string(name), make = std::move(make)](WalkContext& c) { c.pw.open(name, make(c)); },
                {},
                closeWith};
    }
    // The open by name, for a window the player's way hands no arguments, closed with `closeWith`.
    static WalkWay byName(std::string_view name, std::string_view closeWith) {
        return {[name = std::string(name)](WalkContext& c) { c.pw.open(name, {}); }, {}, closeWith};
    }
    static WalkWay notOpenedAlone(std::string_view why) { return {{}, why}; }
    // The open by name, for a window the walk does not walk, with why.
    static WalkWay notWalkedByName(std::string_view name, std::string_view why) {
        WalkWay way = byName(name, {});
        way.notWalked = why;
        return way;
    }
    // The same for a way of its own.
    static WalkWay notWalked(WalkWay way, std::string_view why) {
        way.notWalked = why;
        return way;
    }

private:
    static Table& table() {
        static Table t;
        return t;
    }
    static std::vector<std::string>& twice() {
        static std::vector<std::string> names;
        return names;
    }
};

} // namespace kt::testing
