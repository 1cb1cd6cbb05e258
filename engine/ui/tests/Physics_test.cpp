// Ray casts through the screen into box colliders: the nearest box in front wins, rotated and
// scaled boxes are hit where they are, and switched-off colliders or objects are passed through.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace kt::engine {
namespace {

class PhysicsTest : public kt::testing::EngineTest {
protected:
    ui::BoxCollider* box(const char* name, Vector3 at, Vector3 size) {
        auto* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* c = go->AddComponent<ui::BoxCollider>();
        c->setSize(size);
        return c;
    }
    const char* hitName(const Ray& ray) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit) ? hit.collider->gameObject()->name().c_str() : "none";
    }
};

TEST_F(PhysicsTest, TheNearestActiveBoxInFrontOfTheRayIsHit) {
    box("far", {0, 0, 20}, {2, 2, 2});
    ui::BoxCollider* nearBox = box("near", {0, 0, 10}, {2, 2, 2});
    box("behind", {0, 0, -5}, {2, 2, 2});
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ahead, hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ahead, hit, 8.5f));

    nearBox->setEnabled(false);
    EXPECT_STREQ(hitName(ahead), "far");
    nearBox->setEnabled(true);
    nearBox->gameObject()->SetActive(false);
    EXPECT_STREQ(hitName(ahead), "far");
    EXPECT_STREQ(hitName({{5, 0, 0}, {0, 0, 1}}), "none");
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesAreHitWhereTheyStand) {
    // A thin plank turned 90 degrees about y reaches out along x.
    ui::BoxCollider* plank = box("plank", {0, 0, 10}, {0.2f, 1, 8});
    plank->transform()->setEulerAngles({0, 90, 0});
    EXPECT_STREQ(hitName({{3, 0, 0}, {0, 0, 1}}), "plank");
    plank->transform()->setEulerAngles({0, 0, 0});
    EXPECT_STREQ(hitName({{3, 0, 0}, {0, 0, 1}}), "none");
    plank->transform()->setLocalScale({40, 1, 1});
    EXPECT_STREQ(hitName({{3, 0, 0}, {0, 0, 1}}), "plank");
}

TEST_F(PhysicsTest, AScreenPointBecomesARayThroughTheCameraLens) {
    auto* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 90.0f;
    const float w = static_cast<float>(ui::Screen::width());
    const float h = static_cast<float>(ui::Screen::height());
    Ray centre = ScreenPointToRay(*cam, {w / 2, h / 2});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    // The top edge of a 90-degree lens looks 45 degrees up.
    Ray top = ScreenPointToRay(*cam, {w / 2, h});
    EXPECT_NEAR(top.direction.y, top.direction.z, 1e-5f);
    EXPECT_GT(top.direction.y, 0.0f);
    // Turned to look along +x, the centre ray follows.
    go->transform()->setEulerAngles({0, 90, 0});
    centre = ScreenPointToRay(*cam, {w / 2, h / 2});
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);
}

} // namespace
} // namespace kt::engine
