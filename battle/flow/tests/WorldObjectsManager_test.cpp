#include "battle/flow/WorldObjectsManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// An object that counts its world calls; its model is never built here, so creation completes
// only when the test says so.
class CountedObject final : public World::GOBase {
public:
    explicit CountedObject(int64_t id) : GOBase(bagOf(id)) {}
    void onJoinWorld() override { ++joins; }
    void onLeaveWorld() override { ++leaves; }
    void onDestroy() override { ++destroys; }
    int joins = 0;
    int leaves = 0;
    int destroys = 0;

private:
    static World::BaseDataPtr bagOf(int64_t id) {
        auto b = std::make_shared<World::BaseData>();
        b->init(AttrKeyDefine::ATTR_ID, World::AttrValue(id));
        b->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(int32_t{1001}));
        return b;
    }
};

using WorldObjectsManagerTest = CoreTest;

TEST_F(WorldObjectsManagerTest, AnIdIsRegisteredOnceAndDestroyedByWhereItIs) {
    WorldObjectsManager m;
    auto a = std::make_shared<CountedObject>(5);
    auto twin = std::make_shared<CountedObject>(5);
    EXPECT_EQ(m.addObjectToCreating(a, false), a);
    EXPECT_EQ(m.addObjectToCreating(twin, false), nullptr);
    EXPECT_NE(logText().find("addObjectToCreating duplicate:5"), std::string::npos);
    EXPECT_EQ(m.creatingCount(), 1u);
    EXPECT_EQ(m.getObjectInWorldOrCreating(5), a);
    EXPECT_EQ(m.getObjectInWorld(5), nullptr);

    // Completed: it joins the world; a second object of that id is destroyed on arrival.
    m.onCreateFinish(*a);
    EXPECT_EQ(a->joins, 1);
    EXPECT_EQ(m.getObjectInWorld(5), a);
    m.addObjectToWorld(twin);
    EXPECT_EQ(twin->destroys, 1);
    EXPECT_EQ(twin->joins, 0);
    EXPECT_EQ(m.worldCount(), 1u);

    // One still being created is destroyed without leaving the world it never joined.
    auto b = std::make_shared<CountedObject>(6);
    m.addObjectToCreating(b, false);
    m.destroyObject(6);
    EXPECT_EQ(b->destroys, 1);
    EXPECT_EQ(b->leaves, 0);
    m.destroyObject(5);
    EXPECT_EQ(a->leaves, 1);
    EXPECT_EQ(a->destroys, 1);
    m.destroyObject(5);
    EXPECT_NE(logText().find("destroyObject but not exist! 5"), std::string::npos);
    EXPECT_EQ(m.worldCount() + m.creatingCount(), 0u);
}

TEST_F(WorldObjectsManagerTest, ClearTakesEveryObjectOutOfBothMaps) {
    WorldObjectsManager m;
    auto inWorld = std::make_shared<CountedObject>(1);
    auto creating = std::make_shared<CountedObject>(2);
    m.addObjectToWorld(inWorld);
    m.addObjectToCreating(creating, true);
    int walked = 0;
    m.foreachObjectsInWorld([&](World::GOBase&) { ++walked; });
    EXPECT_EQ(walked, 1);
    m.clear();
    EXPECT_EQ(inWorld->leaves, 1);
    EXPECT_EQ(inWorld->destroys, 1);
    EXPECT_EQ(creating->leaves, 0);
    EXPECT_EQ(creating->destroys, 1);
    EXPECT_EQ(m.worldCount() + m.creatingCount(), 0u);
    // A model finishing after the clear finds nothing to join.
    m.onCreateFinish(*creating);
    EXPECT_EQ(creating->joins, 0);
}

} // namespace
} // namespace kt::testing
