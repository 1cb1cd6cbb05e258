#pragma once
// What the main screen asks of the features built after it (city buildings and queues, the world
// map and fields, the camp map, guilds, chat, shops, charging, activities, achievements, the
// tutorial's touch handler of the city), installed by each owner at set-up as
// Services<MainUIServices>.
//
// Red dots and whether a feature button is shown are not asked here: features answer them by tip
// key in the TipSources registry (see MainUITipKeys).
#include "core/Services.h"
#include "engine/Math.h"
#include "features/mainui/ConstructQueueView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine
class BattleHud;
class FieldPanel;
class WorldMapPanel;

struct MainUIServices {
    // Filled by guide.
    // --- The touch area's handlers, one per mode, are registered with MainUITouches. Handlers that
    // derive from the map drag (BaseMapDrag) have their glide stopped and their camera pull returned
    // through it. The city handler's camera put at a building:
    Hook<void(engine::Behaviour* touch, const std::string& buildingName)> setMainWorldCameraByBuildingName;

    // Filled by campaign.
    // --- Displays built by later features: the world map's and the field's behaviour added to the
    // panel made from their template, and the battle display added to the "BattleUI" copy. Unset,
    // the plain bases of MainUIPanels.h are added.
    Hook<WorldMapPanel*(engine::GameObject& panel)> attachWorldMapUI;
    Hook<FieldPanel*(engine::GameObject& panel)> attachFieldUI;
    // Filled by mainui.
    Hook<BattleHud*(engine::GameObject& hud)> attachBattleHud;
    // Filled by campaign.
    // The field: whether the player is in one, and its main type (1 main field, 2 second field).
    Hook<bool()> isInField;
    Hook<int32_t()> mainFieldType;
    Hook<void()> backToMainField;
    Hook<void()> openWorldscene;
    // Filled by world_map.
    // The world manager: the main screen is ready.
    Hook<void()> MainUIInitFinish;

    // --- The 3D city under the name plates: the root object of the city view, the first collider
    // object a line from the world camera to a point hits (none: nothing in the way), and a world
    // point carried through the world camera and the interface camera into interface space.
    Hook<engine::GameObject*()> cityThingGo;
    // Filled by mainui.
    Hook<engine::GameObject*(engine::Vector3 to)> lineTestFromWorldCamera;
    Hook<std::optional<engine::Vector3>(engine::Vector3 world)> worldToUI;

    // Filled by chat.
    // --- The mini chat: added to its node (two lines, first line only, world channel, background
    // shown, guild mark refreshed), and switched to a channel.
    Hook<engine::Behaviour*(engine::GameObject& node)> attachMiniChat;
    Hook<void(engine::Behaviour* panel, int32_t channel)> miniChatClearChatInfo;

    // Filled by mainui.
    // --- The battle display of the battle flow.
    Hook<int32_t()> battleType;

    // Filled by vip.
    // --- The lord card and the bottom strip.
    Hook<int32_t()> getVipLevel;
    // Filled by achievements.
    Hook<bool()> googleAchievementSupport;
    // Fills the achievement task cell on the node; false when there is no task to show.
    Hook<bool(engine::GameObject& node)> showFeatureAchieveTask;
    // Filled by league.
    Hook<bool()> isInLeagueWarScene;

    // Filled by city.
    // --- Resource bars: storage capacity (city effect 11 of a resource type), waiting output at
    // the limit, the one-key collect request, the buy windows.
    Hook<int64_t(int32_t effectId, int32_t arg)> getEffectValue;
    Hook<bool()> getIsHaveReachBuildingMaxLimitAndNotOver;
    Hook<void()> send_building_res_collect_one_key_c2s;
    // Filled by shops.
    Hook<void(bool)> openBuyMoneyWnd;
    Hook<void(bool)> openBuyPhysicalWnd;
    Hook<void(bool)> openBuyStoneWnd;
    // Filled by charging.
    Hook<void(int32_t chargeId, int32_t tab, int32_t extra)> onOpenChargeWnd;

    // Filled by city.
    // --- Construction queues: the running queues in order, idle queues by type, guild state, the
    // queue's names, and the two requests of the action button.
    Hook<std::vector<ConstructQueueView>()> getAllQueue;
    Hook<bool(int32_t queueType)> getIsHaveFreeQueueByType;
    // Filled by guild.
    Hook<bool()> isInGuild;
    // Filled by guild_help.
    Hook<bool(int32_t queueId)> isHelpApplied;
    // Filled by city.
    Hook<std::string(const ConstructQueueView&)> getConstructName;
    Hook<std::string(const ConstructQueueView&)> getConstructGoingName;
    Hook<void(int32_t queueId)> send_construct_queue_free_clear_c2s;
    // Filled by guild_help.
    Hook<void(int32_t queueId)> send_guild_queue_help_apply_c2s;

    // Filled by shops.
    // --- Feature buttons whose action is another feature's (the rest open windows by name).
    Hook<void()> crossLimitOpenWnd;
    // Filled by gold_egg.
    Hook<void()> goldEggOpenWnd;
    // Filled by account_binding.
    Hook<bool()> accountBindIsShowGift;
    Hook<void()> accountBindOpenGiftWnd;
    // Filled by speedup_gift.
    Hook<void()> send_speedup_gift_rank_c2s;
    // Filled by score_table.
    Hook<void()> scoreTableOpenWnd;
    // Filled by racing.
    Hook<bool()> racingIsOver;
    Hook<void()> send_racing_query_c2s;
    // Filled by guild_help.
    Hook<void()> guildHelpOpenWnd;
    // Filled by league.
    Hook<void()> leagueOnClick;
    // Filled by camp.
    Hook<void()> send_force_query_position_list_c2s;
    // Filled by league_war.
    Hook<void()> send_league_war_query_self_gather_list_c2s;
    Hook<void()> send_league_war_query_self_report_c2s;
    Hook<void()> send_force_letter_check_c2s;
    // Filled by lucky_wheel.
    // The lucky wheel: all rounds done, plays left, the next level it opens at.
    Hook<bool()> turnTableIsAllFinish;
    Hook<int32_t()> turnTableLeftTimes;
    Hook<int32_t()> turnTableNextOpenLevel;
    // Filled by mainui.
    // Quits the application (the game start's exit).
    Hook<void(bool)> exitGame;
};

using MainUIHooks = Services<MainUIServices>;

} // namespace kt
