#pragma once
// The tavern on the window framework's blank layouts: the bag and the line-up of the item tests,
// the tavern manager in the registry, its upward calls recorded, a wall clock the test sets, and
// small makers of hero records and table rows.
#include "features/items/tests/ItemTestSupport.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"

#include "core/assets/PathManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/testing/AnimatorStates.h"
#include "features/mainui/MainUIServices.h"
#include "ui/windows/UIServices.h"
#include "world/data/BaseData.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kt::testing {

inline constexpr int64_t kClock = 1700000000;

inline World::BaseDataPtr heroRecord(int64_t id, int32_t proto, int32_t level = 1, int32_t advance = 0,
                                     int32_t kind = 2) {
    auto d = std::make_shared<World::BaseData>();
    d->init(AttrKeyDefine::ATTR_ID, World::AttrValue(id));
    d->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(kind));
    d->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(proto));
    d->init(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(level));
    d->init(AttrKeyDefine::ATTR_UPGRADE_LEVEL, World::AttrValue(advance));
    return d;
}

// A layout under content/Prefabs/UI/<folder>/, parsed; the error names what failed.
inline Expected<engine::AssetRef<engine::GameObject>> uiLayout(const std::string& folder, const std::string& name) {
    std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/" + folder + "/" + name + ".prefab");
    std::stringstream ss;
    ss << in.rdbuf();
    return engine::PrefabIO::parse(folder + "/" + name, ss.str());
}

// A layout of the tavern's own under content/Prefabs/UI/Bar/.
inline Expected<engine::AssetRef<engine::GameObject>> barLayout(const std::string& name) {
    return uiLayout("Bar", name);
}

// The city's tavern building as the tavern windows find it (the card table's camera under "3DUI",
// the camera points, the waiter and the recycler with their head points and animators), a world
// camera, and the draw-card template: a card table with its two cards whose animator knows the
// turn "play" (1 s), the rest pose "idle_02" and the way back "idle_03". A world unit projects to a
// hundred interface units from the screen's centre (`onInterface`), so that what the scene's
// points place stands on the screen, where a player's finger meets it.
inline std::optional<engine::Vector3> onInterface(engine::Vector3 w) {
    // The interface root scales its design height of 640 to 2 world units.
    constexpr float UNIT = 100.0f * 2.0f / 640.0f;
    return engine::Vector3(w.x * UNIT, w.y * UNIT, 0);
}

struct TavernStage {
    void make(bool cardAnimations = true) {
        building = engine::GameObject::Create("Pub");
        engine::GameObject* d3 = engine::GameObject::Create("3DUI", building.get());
        // The card table's camera stands where the shipped tavern has it, in front of the cards.
        tableCamera = engine::GameObject::Create("Camera", d3)->AddComponent<engine::Camera>();
        tableCamera->transform()->setLocalPosition(engine::Vector3(0, 0, -10));
        tableCamera->fieldOfView = 40.0f;
        for (const char* point : {"CamePullPointWaiter", "CamePullPointHuiShou", "CamePullPointTeHui"}) {
            engine::GameObject::Create(point, building.get());
        }
        building->findChild("CamePullPointWaiter")->transform()->setPosition(engine::Vector3(10, 5, 0));
        engine::GameObject* inside = engine::GameObject::Create("jiuguan", building.get());
        // The waiter and the recycler stand apart, as in the shipped tavern, their titles too.
        for (const auto& [who, x] :
             {std::pair{"jiuguanlaobanPrefab", -2.0f}, std::pair{"yingxionghuishouPrefab", 2.0f}}) {
            engine::GameObject* c = engine::GameObject::Create(who, inside);
            c->transform()->setLocalPosition(engine::Vector3(x, 0, 0));
            engine::GameObject::Create("HeadPos", c)->transform()->setLocalPosition(engine::Vector3(0, 2, 0));
            animate(c->AddComponent<engine::Animator>(), {"idle_01", "play", "back"});
        }
        cardTemplate = engine::GameObject::Create("kapai");
        engine::GameObject::Create("jiuguan_zika", cardTemplate.get());
        engine::GameObject::Create("jiuguan_lanka", cardTemplate.get())
            ->transform()
            ->setLocalPosition(engine::Vector3(4, 0, 0));
        auto* a = cardTemplate->AddComponent<engine::Animator>();
        if (cardAnimations) {
            animate(a, {"idle_01", "play", "idle_02", "idle_03"});
        }
        worldCamera = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    }
    void install() {
        auto& h = NewBarHooks::get();
        h.getBuilding = [this](int32_t type) { return type == 3 ? building.get() : nullptr; };
        h.cameraToUI = [](engine::Behaviour*, engine::Vector3 w) { return onInterface(w); };
        MainUIHooks::get().worldToUI = onInterface;
        Services<UIServices>::get().GetWorldCamera = [this]() -> engine::Behaviour* { return worldCamera.get(); };
    }
    // States of 1 s each, the first one entered at once.
    static void animate(engine::Animator* a, std::initializer_list<const char*> states) {
        giveStates(*a, states, "ActionActor");
    }
    // The card table's current pose.
    std::string cardPose(engine::GameObject* card) const {
        auto* a = card ? card->GetComponent<engine::Animator>() : nullptr;
        return a ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
    }

    engine::Ref<engine::GameObject> building, cardTemplate;
    engine::Ref<engine::Camera> tableCamera, worldCamera;
};

// The tavern's own layouts for its windows, the card panel and the hero cell, and the stage's
// draw card; the title bar and the display platform stay blanks. False when a layout fails.
inline bool serveTavernLayouts(FakeAssets& assets, const TavernStage& stage) {
    const std::pair<const char*, const char*> own[] = {
        {"BarWnd", "BarNewWnd"}, {"BarCardWnd", "BarCardWnd"}, {"BarRecruitSuccessWnd", "BarRecruitSuccessWnd"}};
    for (const auto& [wnd, file] : own) {
        auto paths = Global::use<PathManager>().getWndPrefabPath(wnd);
        auto layout = barLayout(file);
        if (!layout || paths.size() < 3) {
            return false;
        }
        assets.templates[paths[0]] = *layout;
        const std::string_view name(wnd);
        if (name == "BarWnd") {
            assets.templates[paths[2]] = engine::AssetRef<engine::GameObject>(stage.cardTemplate.get());
        } else if (name == "BarCardWnd") {
            auto panel = barLayout("CardPanel");
            if (!panel) {
                return false;
            }
            assets.templates[paths[2]] = *panel;
        } else {
            auto cell = barLayout("BaseRoleCell");
            if (!cell) {
                return false;
            }
            assets.templates[paths[1]] = *cell;
        }
    }
    return true;
}

class RecruitingTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        setClock(kClock);
        Global::install<NewBarManager>();
        auto& h = NewBarHooks::get();
        h.getTenRecruitDisCount = [this](int32_t) { return discount; };
        h.getScoreTableTipsVisible = [this] { return scoreTableTip; };
        h.activityUpdateTipVisible = [this](int32_t kind) { record("activity tip " + std::to_string(kind)); };
        PlayerHooks::get().updateBuildingTipVisibleByBuildingType = [this](int32_t type, int32_t loc) {
            record("building tip " + std::to_string(type) + " " + std::to_string(loc));
        };
    }
    void TearDown() override {
        NewBarHooks::reset();
        MainUIHooks::reset();
        engine::Time::useSystemWallClock();
        ItemTest::TearDown();
    }
    static void setClock(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    void serveTavernLayouts(const TavernStage& stage) { ASSERT_TRUE(testing::serveTavernLayouts(*assets, stage)); }
    NewBarManager& bar() { return *Global::get<NewBarManager>(); }
    NewBarData& barData() { return Global::get<NewBarManager>()->data(); }

    int32_t discount = 1000;
    bool scoreTableTip = false;
};

} // namespace kt::testing
