// The peer's answer families, in build order: the one list of them.
//
// A new feature's peer answers add
//   - their files, tools/peer/<Name>Answers.h and .cpp: the answers class with its routes
//     (GameServerPeer::onRequest, onPoll, addRoutes), its own world and its `with`, and, given the
//     login's world, its part of the world initialisation (PeerWorld::setLoginPart in the
//     constructor, taken away in the destructor);
//   - in that class, `static const PeerFamily family;`, defined in the .cpp with the family's
//     name and the function that makes its answers (and, when it has them, the program's
//     starting world for it, what the world initialisation carries without it, or that the
//     program does not serve it yet);
//   - one line below, after the families whose answers it uses (and its header among the
//     includes).
// Nothing else changes: not the program (peer_main.cpp), the world (PeerWorld.h) nor the login
// (LoginServices.cpp).
//
// The order is the families' build order, the order of their parts of the world initialisation
// (the hero roster first, as the client expects it), of their poll answers and of their HTTP
// routes; a message id answered by two families goes to the later one.
#include "tools/peer/AchievementAnswers.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/ActivityGiftAnswers.h"
#include "tools/peer/AlchemyAnswers.h"
#include "tools/peer/ArenaAnswers.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityQueueAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/CrossLimitAnswers.h"
#include "tools/peer/DungeonAnswers.h"
#include "tools/peer/EquipAnswers.h"
#include "tools/peer/EquipStrengthAnswers.h"
#include "tools/peer/EvaluateAnswers.h"
#include "tools/peer/FriendAnswers.h"
#include "tools/peer/GoldEggAnswers.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/GuildBountyAnswers.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "tools/peer/GuildHelpAnswers.h"
#include "tools/peer/GuildQuestAnswers.h"
#include "tools/peer/GuildWarAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroCollectionAnswers.h"
#include "tools/peer/HeroExchangeAnswers.h"
#include "tools/peer/HeroGrowthAnswers.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "tools/peer/InternalQuestAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/ItemSellAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/LevelGiftAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/LuckyWheelAnswers.h"
#include "tools/peer/MailAnswers.h"
#include "tools/peer/MineAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/OfferAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/QuestAnswers.h"
#include "tools/peer/RacingAnswers.h"
#include "tools/peer/RankAnswers.h"
#include "tools/peer/ScoreTableAnswers.h"
#include "tools/peer/SettingsAnswers.h"
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/SignInAnswers.h"
#include "tools/peer/SpeedupGiftAnswers.h"
#include "tools/peer/TavernAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/TowerAnswers.h"
#include "tools/peer/TranslateAnswers.h"
#include "tools/peer/TreasureAnswers.h"
#include "tools/peer/VipAnswers.h"
#include "tools/peer/WorldAnswers.h"

namespace kt::peer {

namespace {

// clang-format off
constexpr const PeerFamily* kFamilies[] = {
    &ChannelServices::family,       // the operator's channel services share the peer's port
    &LoginServices::family,         // server list, account centre, authentication, roles, world start
    &HeroAnswers::family,           // the roster comes first in the world initialisation
    &HeroGrowthAnswers::family,
    &HeroCollectionAnswers::family,
    &TavernAnswers::family,
    &MountAnswers::family,
    &LineupAnswers::family,
    &CityAnswers::family,
    &BattleAnswers::family,         // the battles of the campaign, the tower and the city's unlocking
    &CityUnlockAnswers::family,
    &CityQueueAnswers::family,
    &TechAnswers::family,
    &CampaignAnswers::family,
    &TowerAnswers::family,
    &ArenaAnswers::family,          // after the battles: an arena fight's result is answered here
    &WorldAnswers::family,
    &AlchemyAnswers::family,
    &LordAnswers::family,
    &InternalQuestAnswers::family,
    &QuestAnswers::family,
    &MineAnswers::family,
    &HeroRebornAnswers::family,
    &HeroExchangeAnswers::family,
    &TeamAnswers::family,
    &ItemAnswers::family,
    &ItemSellAnswers::family,       // after the items: sales (165, 175) are answered here
    &EquipAnswers::family,
    &EquipStrengthAnswers::family,  // after the items: enhancing (932) is answered here
    &TreasureAnswers::family,       // after the items: a composed treasure goes to the bag
    &SettingsAnswers::family,
    &TranslateAnswers::family,
    &LogUploadAnswers::family,
    &ChatAnswers::family,           // after the items: inspections (401, 409) are the chat's
    &LeagueAnswers::family,
    &LeagueWarAnswers::family,      // after the leagues and the bag: the player's league and camp, the gathering item
    &DungeonAnswers::family,
    &VoiceAnswers::family,
    &GuildAnswers::family,
    &FriendAnswers::family,         // after the bag: invitation tier rewards reach it
    &MailAnswers::family,           // after the bag: attachments reach it
    &GuildBossAnswers::family,
    &GuildEscortAnswers::family,
    &GuildHelpAnswers::family,
    &GuildBountyAnswers::family,    // after the bag: collected rewards reach it
    &GuildQuestAnswers::family,     // after the bag: delivery and dispatcher rewards reach it
    &ShopAnswers::family,           // after the bag and the channel services: goods reach the bag, orders are credited
    &CrossLimitAnswers::family,
    &GuildWarAnswers::family,
    &ActivityAnswers::family,
    &VipAnswers::family,
    &RankAnswers::family,
    &RacingAnswers::family,
    &GoldEggAnswers::family,
    &ScoreTableAnswers::family,
    &EvaluateAnswers::family,
    &OfferAnswers::family,          // after the shops: a granted order credits the charge first, then the offer
    &SignInAnswers::family,         // after the bag: item rewards reach it
    &LuckyWheelAnswers::family,     // after the bag: item rewards reach it
    &AchievementAnswers::family,    // after the bag: claimed items reach it
    &SpeedupGiftAnswers::family,    // after the bag: claimed steps' items reach it
    &ActivityGiftAnswers::family,   // after the activity hub and the bag: its login gift state wins, rewards reach the bag
    &LevelGiftAnswers::family,      // after the bag: claimed items reach it
};
// clang-format on

} // namespace

std::span<const PeerFamily* const> peerFamilyList() {
    return kFamilies;
}

} // namespace kt::peer
