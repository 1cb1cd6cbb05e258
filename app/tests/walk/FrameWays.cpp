// The ways to the frame's windows: the shared tips and choosers, the tutorial's cards, the friend,
// chat and inspection windows, and the building windows of the main tower. Where the player's way
// is a request, the client's own request or the answer the server gives opens the window; where a
// press or a tap hands the window its arguments, the way hands it the same, built as the client
// builds them from what the running client holds.
#include "app/tests/walk/WalkWays.h"
#include "core/Global.h"
#include "defs/BuildingDefine.h"
#include "defs/ChatDefine.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatServices.h"
#include "features/chat/NewChatCell.h"
#include "features/city/BuildingManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/friends/FriendManager.h"
#include "features/guide/GuideManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/carduse/ItemCarduseWnd.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/settings/BaseTranslatVo.h"
#include "protocol/chat.h"
#include "protocol/inspection.h"
#include "tools/peer/ChatAnswers.h"
#include "ui/utils/UIUtils.h"

#include <any>
#include <functional>

#include <memory>
#include <vector>

namespace kt::testing {
namespace {

// Another lord of the server, as the server's answers show him.
constexpr int64_t OTHER_LORD = 9101;
constexpr const char* OTHER_NAME = "Warden";

qz_net::display_role otherLord() {
    qz_net::display_role role = displayRole(OTHER_LORD, OTHER_NAME, 38);
    role.role_title = 1;
    return role;
}

// The server's answer to an inspection of the other lord.
qz_net::inspect_role_base_s2c otherLordProfile() {
    qz_net::inspect_role_base_s2c profile;
    profile.d_role = otherLord();
    profile.fightforce = 12000;
    profile.is_same_server = 1;
    return profile;
}

// The tip's id as the pressed icon hands it.
WalkWay tipOf(std::string_view name, int32_t id) {
    return WalkWays::args(name, [id](WalkContext&) { return Args{id}; });
}

// A line the other lord wrote in the world channel, as the server pushes it, and the chat window
// that shows it.
NewChatCell* otherLordsLineInChat(WalkContext& c) {
    qz_net::chat_s2c line;
    line.info.type = static_cast<int32_t>(ChatChannelType::WORLD);
    line.info.role = otherLord();
    line.info.msginfo = "Well met, neighbour.";
    arrives(line);
    c.pw.open(WndNameDefine::CHAT_WND, {});
    NewChatCell* shown = nullptr;
    engine::Vector3 last{1e9f, 0, 0};
    int still = 0;
    // The line at rest: the window opened and the list laid out.
    c.runUntil([&] {
        BaseWnd* chat = c.pw.getWndByname(WndNameDefine::CHAT_WND);
        if (!chat) {
            return false;
        }
        std::vector<NewChatCell*> cells;
        chat->gameObject()->GetComponentsInChildren(cells);
        for (NewChatCell* cell : cells) {
            if (cell->gameObject()->activeInHierarchy() && cell->message() && !cell->message()->isSelf) {
                shown = cell;
            }
        }
        if (!shown) {
            return false;
        }
        const engine::Vector3 at = shown->transform()->position();
        still = at == last ? still + 1 : 0;
        last = at;
        return still >= 10;
    });
    return shown;
}

// What the other lord wrote to the player, as the server pushes each private line, until the
// conversation holds more lines than the friend chat's list shows at once (to a fresh account,
// nobody wrote yet).
void otherLordWrote(WalkContext& c) {
    constexpr size_t LINES = 15;
    const size_t held = Global::use<ChatManager>().data().getChatDataByRoleId(OTHER_LORD).size();
    for (size_t i = held + 1; i <= (c.freshAccount ? 0 : LINES); ++i) {
        qz_net::chat_s2c line;
        line.info.type = static_cast<int32_t>(ChatChannelType::PRIVATE);
        line.info.role = otherLord();
        line.info.msginfo = "Letter " + std::to_string(i) + ": the ford is clear as far as the mill.";
        line.info.force = 1;
        arrives(line);
    }
}

const WalkWays frameWays{
    // The warehouse's level-up under way, finished at once from the construction bar.
    {WndNameDefine::COMMON_RESANDTIME_COST,
     {[](WalkContext&) {
          auto& queues = Global::use<ConstructQueueManager>();
          const auto all = queues.getAllQueue();
          if (!all.empty() && all.front()) {
              queues.onQueueClealCd(*all.front());
          }
      },
      {}}},
    // The count chooser of an attribute card used on the lord.
    {WndNameDefine::MULTI_USE_WND,
     WalkWays::args(WndNameDefine::MULTI_USE_WND,
                    [](WalkContext&) {
                        constexpr auto kind = ItemDefine::ITEM_CARD_FROM_TYPE::POINT_ATTR;
                        int64_t lord = 0;
                        for (int64_t hero : Global::use<HeroInfoManager>().getAllHeroId()) {
                            if (Global::use<HeroInfoManager>().isLoader(hero)) {
                                lord = hero;
                            }
                        }
                        std::function<void(int32_t)> chosen = [lord](int32_t n) {
                            ItemCarduseWnd::sendPointCard(kind, lord, 0, 0, n);
                        };
                        return Args{ItemCarduseWnd::pointChooserVo(kind, lord, 0, 0), chosen, std::any(), std::any()};
                    })},
    // Held icons: a money icon, the lord's first skill, the quest board's explanation.
    {WndNameDefine::ITEM_TIPS, tipOf(WndNameDefine::ITEM_TIPS, 3)},
    {WndNameDefine::SCHOOL_SKILL_TIPS, tipOf(WndNameDefine::SCHOOL_SKILL_TIPS, 1)},
    {WndNameDefine::EXPLAIN_TIPS, tipOf(WndNameDefine::EXPLAIN_TIPS, 1)},
    // The camp's rules button of the main screen.
    {WndNameDefine::EXPLAIN_WND, tipOf(WndNameDefine::EXPLAIN_WND, 21)},
    // The main screen's game-services button, at its place.
    {WndNameDefine::GOOGLE_TIP_WND, WalkWays::args(WndNameDefine::GOOGLE_TIP_WND,
                                                   [](WalkContext&) {
                                                       MainUIWnd* hud = Global::use<UICenterManager>().getMainWnd();
                                                       engine::GameObject* b =
                                                           hud ? hud->button(HudNode::LeftCity, "googleBtn") : nullptr;
                                                       return Args{b ? b->transform()->position() : engine::Vector3{}};
                                                   })},
    // The other lord's line in the chat, selected for translation: the tip stands over its bubble.
    {WndNameDefine::TRANSLATE_TIPS,
     {[](WalkContext& c) {
          NewChatCell* cell = otherLordsLineInChat(c);
          if (!cell) {
              return;
          }
          // The middle of the bubble's top edge, a little above it, as the cell's selection points.
          engine::GameObject* bubble = cell->gameObject()->findChild("bubble");
          const auto* sprite = bubble ? bubble->GetComponent<engine::ui::UISprite>() : nullptr;
          const engine::Vector3 p = bubble ? bubble->transform()->localPosition() : engine::Vector3{};
          const float half = sprite ? static_cast<float>(sprite->width() / 2) : 0.0f;
          const engine::Vector3 at = cell->transform()->TransformPoint(engine::Vector3(p.x + half, p.y + 10, p.z));
          c.pw.open(WndNameDefine::TRANSLATE_TIPS,
                    {TranslatTipsType::CHAT_CELL, static_cast<KetravoBehaviour*>(cell), at});
      },
      {},
      "OpText/CopyBtn"}},
    // The lord's tenth level announces the tavern.
    {WndNameDefine::NEW_FUNC_OPEN_NAME,
     WalkWays::args(WndNameDefine::NEW_FUNC_OPEN_NAME, [](WalkContext&) { return Args{std::vector<int32_t>{8}}; })},
    // The tutorial's first step, which greets the player.
    {WndNameDefine::GUIDE_WND_NAME,
     WalkWays::notWalked(
         WalkWays::args(WndNameDefine::GUIDE_WND_NAME, [](WalkContext&) { return Args{GuideManager::step(1)}; }),
         "the tutorial's card, which shows while the tutorial runs and goes on with it at the "
         "player's tap; the walk's city is entered with the tutorial held back, and the world "
         "entry's end-to-end test starts it")},
    // The magic tower of the city, tapped.
    {WndNameDefine::MAINTOWERWND_WND_NAME,
     WalkWays::args(WndNameDefine::MAINTOWERWND_WND_NAME,
                    [](WalkContext&) {
                        const auto towers = Global::use<BuildingManager>().getbuildingVoByType(
                            static_cast<int32_t>(BuildingDefine::BuildingType::MOFATA));
                        return towers.empty() ? Args{} : Args{towers.front()};
                    })},
    // The server's answer to an inspection of the other lord opens the inspection window.
    {WndNameDefine::CHECK_ROLE_WND_NAME,
     {[](WalkContext&) { Global::use<CheckOtherManager>().recv_inspect_role_base_s2c(otherLordProfile()); }, {}}},
    // The inspection window's chat button: the conversation with the inspected lord.
    {WndNameDefine::FRIEND_CHAT_NAME,
     {[](WalkContext& c) {
          otherLordWrote(c);
          ChatHooks::get().openFriendChat(std::make_shared<const qz_net::inspect_role_base_s2c>(otherLordProfile()));
      },
      {}}},
    // The invitation panel's first gift.
    {WndNameDefine::FRIEND_GIFT_WND_NAME, tipOf(WndNameDefine::FRIEND_GIFT_WND_NAME, 1)},
    // The main screen's chat button, after more lines came on each channel than the chat's list
    // shows at once, the other lord's letters among them (to a fresh account, none came yet). The
    // team's channel stays empty: the player is in no team. The player whispers to the other lord:
    // on the private channel the player names him, and the server knows the name.
    {WndNameDefine::CHAT_WND,
     {[](WalkContext& c) {
          otherLordWrote(c);
          for (const ChatChannelType channel :
               {ChatChannelType::WORLD, ChatChannelType::GUILD, ChatChannelType::FORCE, ChatChannelType::LEAGUE}) {
              for (int i = 1; i <= (c.freshAccount ? 0 : 15); ++i) {
                  qz_net::chat_s2c line;
                  line.info.type = static_cast<int32_t>(channel);
                  line.info.role = otherLord();
                  line.info.msginfo = "Line " + std::to_string(i) + ": the caravan leaves at dawn.";
                  line.info.force = 1;
                  arrives(line);
              }
          }
          if (auto* chat = c.families.find<peer::ChatAnswers>()) {
              chat->with([](peer::PeerChatWorld& w) { w.roles[otherLord().rolename] = otherLord(); });
          }
          c.pw.open(WndNameDefine::CHAT_WND, {ChatChannelType::PRIVATE});
          c.runUntil([&c] { return c.pw.getWndByname(WndNameDefine::CHAT_WND) != nullptr; });
          Global::use<ChatManager>().send_chat_check_rolename_c2s(otherLord().rolename);
          c.runUntil([] { return Global::use<ChatManager>().data().rolename == otherLord().rolename; });
      },
      {}}},
    // The main screen's friends button: the friends' page, its first tab.
    {WndNameDefine::FRIEND_WND_NAME, WalkWays::args(WndNameDefine::FRIEND_WND_NAME,
                                                    [](WalkContext&) {
                                                        return Args{0, 0};
                                                    })},
    // A level gained: one level and the stamina the lord holds after it.
    {WndNameDefine::ROLE_LEVEL_UP_WND, WalkWays::args(
                                           WndNameDefine::ROLE_LEVEL_UP_WND,
                                           [](WalkContext&) {
                                               return Args{int32_t{1}, int32_t{200}};
                                           },
                                           "tapArea")},
    // The account window's bind button, for an account not bound yet.
    {WndNameDefine::ACCOUNT_BIND_WND,
     WalkWays::args(WndNameDefine::ACCOUNT_BIND_WND, [](WalkContext&) { return Args{false}; })},
    // The notice that the account is bound to the social network's account already.
    {WndNameDefine::ACCOUNT_TIPS_WND,
     WalkWays::args(WndNameDefine::ACCOUNT_TIPS_WND,
                    [](WalkContext&) {
                        return Args{std::any(), true, UIUtils::lanStr("Account_Login_Fb_Same_account_tips_str")};
                    })},
    // The opening battle's cards: they show over the scenario battle and go with its steps (the
    // first card's tap leaves the battle).
    {WndNameDefine::FIRSTSCENARIO_WND_NAME,
     WalkWays::notWalkedByName(WndNameDefine::FIRSTSCENARIO_WND_NAME,
                               "the opening battle's last card: its tap leaves the battle it closes; the opening "
                               "scenario's end-to-end test plays the battle to it")},
    {WndNameDefine::SCENARIOBOSS_WND_NAME,
     WalkWays::notWalkedByName(WndNameDefine::SCENARIOBOSS_WND_NAME,
                               "the opening battle's boss card: the scenario's step takes it away, and it takes no "
                               "tap; the opening scenario's end-to-end test plays the battle to it")},
    {WndNameDefine::SCENARIOTALK_WND_NAME,
     WalkWays::notWalkedByName(WndNameDefine::SCENARIOTALK_WND_NAME,
                               "the opening battle's talk box: it flies away by itself, and it takes no tap; the "
                               "opening scenario's end-to-end test plays the battle to it")},
    // The game services' announcement, which the player declines.
    {WndNameDefine::NEW_GOOGLE_OPEN_NAME, WalkWays::byName(WndNameDefine::NEW_GOOGLE_OPEN_NAME, "nogobtn")},
    // The battle's pause, from which the player goes on with the battle.
    {WndNameDefine::BATTLE_PAUSE_WND, WalkWays::byName(WndNameDefine::BATTLE_PAUSE_WND, "againbtn")},
    // The login's window and its background, on the login road before the city.
    {WndNameDefine::LOGIN,
     WalkWays::notWalkedByName(WndNameDefine::LOGIN,
                               "the login's window, on the login road before the city: the player leaves it by its "
                               "enter button, which logs in; the login's end-to-end tests and the main road meet it")},
    {WndNameDefine::LOGINBG,
     WalkWays::notWalkedByName(WndNameDefine::LOGINBG,
                               "the login's background, under the login's window on the login road, taken away as the "
                               "login enters the game; the login's end-to-end tests and the main road meet it")},
    // The bind window's unbind button asks before it unbinds.
    {WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND,
     WalkWays::args(
         WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND, [](WalkContext&) { return Args{std::function<void()>([] {})}; },
         "cancelBtn")},
};

} // namespace
} // namespace kt::testing
