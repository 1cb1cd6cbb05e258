#pragma once
// The star advance of heroes of 5 and 6 stars: the rules and the costs of the next advance level,
// the advance request (offering an advance card from the bag first), the two replies, and the
// three advance windows it opens and closes by name.
#include "core/BaseManager.h"
#include "core/Services.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ItemVo.h"
#include "net/ManagerPacket.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>

namespace qz_net {
struct hero_upgrade_error_s2c;
struct hero_upgrade_success_s2c;
} // namespace qz_net

namespace kt {

class HeroAdvanceManager;
class HeroAdvanceWnd;
class HeroAdvancePreWnd;
class HeroAdvanceModelPreWnd;

class HeroAdvancePacket : public ManagerPacket<HeroAdvanceManager> {
public:
    explicit HeroAdvancePacket(HeroAdvanceManager* mgr);
    void send_hero_upgrade_exe_c2s(int64_t heroid, int32_t card_slot);
};

// The feature keeps no state of its own between requests.
struct HeroAdvanceData {};

class HeroAdvanceManager : public BaseManager<HeroAdvanceManager> {
public:
    HeroAdvanceManager();

    // A prototype of more than 4 stars can advance.
    static bool getIsCanAdvance(int32_t protoId);
    // The cost of the next advance level by the hero's star grade (5 or 6); 0 for any other grade,
    // and 0 (logged) when the level has no cost row or the kind no row.
    static int32_t getCostStone(const World::BaseData& hero);
    static int32_t getCostHeroNum(const World::BaseData& hero);
    // The same for a hero of the roster; 0 for a hero not in it.
    static int32_t getCostStoneByHeroId(int64_t heroId);
    static int32_t getCostHeroNumById(int64_t heroId);
    // The first advance card of the bag, or none.
    static ItemVoPtr getAdvanceCard();

    // The advance window's action: straight to the request without a card in the bag, else the
    // card-use window decides.
    void onAdvanceHero(int64_t heroId);
    void send_hero_upgrade_exe_c2s(int64_t heroid, int32_t card_slot) {
        m_packet.send_hero_upgrade_exe_c2s(heroid, card_slot);
    }

    void recv_hero_upgrade_success_s2c(const qz_net::hero_upgrade_success_s2c& msg);

    HeroAdvanceData& data() { return m_data; }

    engine::Ref<HeroAdvanceWnd> m_wnd;
    engine::Ref<HeroAdvancePreWnd> m_prewnd;
    engine::Ref<HeroAdvanceModelPreWnd> m_modelprewnd;

private:
    HeroAdvancePacket m_packet;
    HeroAdvanceData m_data;
};

// Registers the three advance windows with the window manager (the manager does at its making).
void registerHeroAdvanceWindows();

// The tavern's hero head cell, which the advance window's list shows and which comes from a
// feature built after this one; installed at set-up. Until then the list shows no heads (logged
// once).
// Filled by recruiting.
struct HeroHeadCellServices {
    // Attaches the head cell (showing level and tag) to `go`; a tap hands the hero to `onClick`.
    Hook<void(engine::GameObject& go, std::function<void(const World::BaseDataPtr&)> onClick)> attach;
    Hook<void(engine::GameObject& go, const World::BaseDataPtr& hero)> setData;
    Hook<void(engine::GameObject& go, bool selected)> setSelect;
    Hook<void(engine::GameObject& go, int32_t x, int32_t y)> setBottomPos;
};
using HeroHeadCellHooks = Services<HeroHeadCellServices>;

// The advance's answers to the item feature's card-use window.
void installHeroAdvanceServices();

} // namespace kt
