/*
 * Checks a fixed-capacity list and the ribbon mesh that a line of indexed points is drawn with.
 * The buffer tests run operations on a small buffer and compare what iteration yields, so they see
 * logical order and not storage order. The line tests follow one path: points and a shown index
 * are set, refreshPoint() rebuilds the active trail, and the result is read from the sharedMesh of
 * the object's MeshFilter. Changing ShowIndex or the points does not alter the mesh until
 * refreshPoint() runs again. The last test loads a line and a scrolling texture from a template.
 */
#include "core/testing/CoreFixture.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "world/effect/CircularBuffer.h"
#include "world/effect/TrailLine.h"
#include "world/effect/UVAnim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using BrenvoLine::CircularBuffer;
using BrenvoLine::FixedTrail;
using engine::Vector3;
using Buffer = CircularBuffer<std::string>;

// Reads through the buffer's own iteration, so a wrapped buffer still has to come out oldest
// first.
std::vector<std::string> contents(const Buffer& b) {
    std::vector<std::string> out;
    for (const std::string& s : b) {
        out.push_back(s);
    }
    return out;
}

// One row of the table below: ops runs on a fresh buffer of the given capacity, and expected is
// both the order and the count it must leave.
struct BufferCase {
    const char* name;
    int32_t capacity;
    std::function<void(Buffer&)> ops;
    std::vector<std::string> expected;
};

TEST(CircularBufferTest, OperationsKeepLogicalOrder) {
    const std::vector<BufferCase> cases = {
        {"a full buffer drops its oldest",
         3,
         [](Buffer& b) {
             for (auto s : {"a", "b", "c", "d"})
                 b.Add(s);
         },
         {"b", "c", "d"}},
        {"insert into a full buffer pushes the newest out",
         3,
         [](Buffer& b) {
             for (auto s : {"a", "b", "c", "d"})
                 b.Add(s);
             // The buffer holds b, c, d here. Making room at the front of a full buffer costs the
             // last element, so d goes, whereas Add on a full buffer drops the first.
             b.Insert(0, "x");
         },
         {"x", "b", "c"}},
        {"writing an element inserts it",
         4,
         [](Buffer& b) {
             b.Add("a");
             b.Add("b");
             // set() does not overwrite: a and b both stay, move up by one, and the count grows
             // from 2 to 3.
             b.set(0, "x");
         },
         {"x", "a", "b"}},
        {"insert in the middle with room",
         4,
         [](Buffer& b) {
             b.Add("a");
             b.Add("c");
             b.Insert(1, "b");
         },
         {"a", "b", "c"}},
        {"insert at the count appends",
         2,
         [](Buffer& b) {
             b.Add("a");
             // An index equal to the count is the highest that Insert accepts, and it acts like
             // Add.
             b.Insert(1, "b");
         },
         {"a", "b"}},
        {"remove the middle",
         3,
         [](Buffer& b) {
             for (auto s : {"a", "b", "c"})
                 b.Add(s);
             b.RemoveAt(1);
         },
         {"a", "c"}},
        {"remove and append after wrapping",
         3,
         [](Buffer& b) {
             for (auto s : {"a", "b", "c", "d", "e"})
                 b.Add(s);
             // Five adds into three places leave c, d, e with the storage wrapped. Removing the
             // first leaves d, e; f fills the free place, and g then pushes d out.
             b.RemoveAt(0);
             b.Add("f");
             b.Add("g");
         },
         {"e", "f", "g"}},
        {"remove by value takes the first equal",
         4,
         [](Buffer& b) {
             for (auto s : {"a", "b", "a"})
                 b.Add(s);
             EXPECT_TRUE(b.Remove("a"));
             EXPECT_FALSE(b.Remove("z"));
         },
         {"b", "a"}},
        {"clear empties",
         2,
         [](Buffer& b) {
             b.Add("a");
             b.Clear();
             b.Add("b");
         },
         {"b"}},
    };
    for (const auto& c : cases) {
        Buffer b(c.capacity);
        c.ops(b);
        EXPECT_EQ(contents(b), c.expected) << c.name;
        EXPECT_EQ(b.Count(), static_cast<int32_t>(c.expected.size())) << c.name;
    }
}

TEST(CircularBufferTest, LookupsAndCopy) {
    Buffer b(3);
    for (auto s : {"a", "b", "c", "d"}) {
        b.Add(s);
    }
    // The fourth Add dropped a, so logical index 0 is now b and the newest element, d, is at index
    // 2.
    EXPECT_EQ(b[0], "b");
    EXPECT_EQ(b.IndexOf("d"), 2);
    EXPECT_EQ(b.IndexOf("a"), -1);
    EXPECT_TRUE(b.Contains("c"));
    EXPECT_FALSE(b.IsReadOnly());
    std::vector<std::string> out(5);
    // Three elements go to places 1 to 3, and the places on either side keep their old content.
    b.CopyTo(out, 1);
    EXPECT_EQ(out, (std::vector<std::string>{"", "b", "c", "d", ""}));
    // Starting at 3 would need places 3 to 5, one more than the five available.
    EXPECT_THROW(b.CopyTo(out, 3), std::out_of_range);
}

TEST(CircularBufferTest, ErrorsOfTheListInterface) {
    try {
        Buffer bad(0);
        ADD_FAILURE() << "a buffer without room was made";
    } catch (const BrenvoLine::ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "capacity");
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Must be greater than zero"));
    }
    Buffer b(3);
    b.Add("a");
    // Indexes are checked against the count, 1, and not against the capacity, 3.
    EXPECT_THROW((void)b[1], std::out_of_range);
    EXPECT_THROW((void)b[-1], std::out_of_range);
    // One past the count is out of range, while inserting at the count itself would append.
    EXPECT_THROW(b.Insert(2, "x"), std::out_of_range);
    EXPECT_THROW(b.RemoveAt(1), std::out_of_range);

    for (auto s : {"b", "c"}) {
        b.Add(s);
    }
    auto e = b.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), "a");
    // A change between two MoveNext() calls makes the enumerator unusable; the next call throws
    // instead of going on with shifted elements.
    b.RemoveAt(1);
    try {
        e.MoveNext();
        ADD_FAILURE() << "the enumerator went on over a changed buffer";
    } catch (const BrenvoLine::InvalidOperationError& err) {
        EXPECT_STREQ(err.what(), "Collection changed");
    }
    EXPECT_THROW(e.Reset(), BrenvoLine::NotSupportedError);
}

class TrailLineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        BrenvoLine::registerTrailTypes();
        engine::registerRendererTypes();
    }
    // A line object with points of index 0 to n - 1, `spacing` apart along x.
    FixedTrail* makeLine(int n, float spacing = 1.0f, float tile = 0.0f) {
        auto* go = engine::GameObject::Create("path");
        go->AddComponent<engine::MeshFilter>();
        auto* line = go->AddComponent<FixedTrail>();
        for (int i = 0; i < n; ++i) {
            line->Points.push_back({i, Vector3(spacing * static_cast<float>(i), 0.0f, 0.0f)});
        }
        line->MaxIndex = n - 1;
        // With a tile length of 0 the texture is spread over the whole line; a positive length
        // makes u the distance divided by that length.
        line->TrailData.MaterialTileLength = tile;
        return line;
    }
    static const engine::Mesh* shown(const FixedTrail* line) { return line->meshFilter()->sharedMesh(); }
};

TEST_F(TrailLineTest, DrawsTheRibbonUpToTheShownIndex) {
    FixedTrail* line = makeLine(6);
    // The shown index is exclusive: of the points 0 to 5, those with index 0, 1 and 2 are drawn,
    // two vertices each.
    line->ShowIndex = 3;
    line->refreshPoint();
    const engine::Mesh* mesh = shown(line);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->isDynamic());
    ASSERT_EQ(mesh->vertices().size(), 6u);
    // Sides across the line (direction x, down -y): +z... then the mirror.
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh->vertices()[1], Vector3(0, 0, 1));
    EXPECT_EQ(mesh->vertices()[5], Vector3(2, 0, 1));
    // Three points make two segments of two triangles each, which is 12 indices. The array has six
    // places per point, so the last six repeat index 3 and form triangles without area.
    EXPECT_EQ(mesh->GetIndices(0), (std::vector<int32_t>{0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(mesh->GetTopology(0), engine::MeshTopology::Triangles);
    std::vector<float> u;
    for (const auto& uv : mesh->uv()) {
        u.push_back(uv.x);
    }
    // Untiled, u is the vertex number over the vertex count, so the two sides of a point differ by
    // 1/6 and the last vertex stops at 5/6.
    EXPECT_THAT(u, ::testing::Pointwise(::testing::FloatEq(),
                                        std::vector<float>{0.0f, 1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6}));
    EXPECT_EQ(mesh->uv()[0].y, 0.0f);
    EXPECT_EQ(mesh->uv()[1].y, 1.0f);
    EXPECT_EQ(mesh->normals()[3], Vector3(0, -1, 0));
    EXPECT_EQ(mesh->colors()[4], engine::Color::white());
    EXPECT_EQ(line->activeTrail()->activePointCount, 3);
}

TEST_F(TrailLineTest, TiledTextureFollowsTheDistanceAlongTheLine) {
    FixedTrail* line = makeLine(4, 4.0f, 2.0f);
    line->TrailData.widthScale = 0.5f;
    line->ShowIndex = 4;
    line->refreshPoint();
    const engine::Mesh* mesh = shown(line);
    ASSERT_EQ(mesh->uv().size(), 8u);
    // Vertices 4 and 5 belong to point 2, which lies 2 * 4 = 8 along the line; 8 / 2 = 4 on both
    // sides.
    EXPECT_FLOAT_EQ(mesh->uv()[4].x, 4.0f);
    EXPECT_FLOAT_EQ(mesh->uv()[5].x, 4.0f);
    // The half width of 1 is scaled by 0.5, so point 3 at x = 12 has its second side at z = 0.5.
    EXPECT_EQ(mesh->vertices()[7], Vector3(12, 0, 0.5f));
    EXPECT_EQ(line->activeTrail()->Points[3].PointNumber, 3);
    EXPECT_FLOAT_EQ(line->activeTrail()->Points[3].GetDistanceFromStart(), 12.0f);
}

TEST_F(TrailLineTest, ShownIndexEdges) {
    // One point: a line with a point but an empty mesh.
    FixedTrail* one = makeLine(3);
    one->ShowIndex = 1;
    one->refreshPoint();
    // NumSegments() counts the line even though a ribbon needs a second point before it has
    // vertices.
    EXPECT_EQ(one->NumSegments(), 1);
    EXPECT_TRUE(shown(one)->vertices().empty());

    // Lowering to 0, or a first point at the shown index, leaves the last drawn line.
    FixedTrail* line = makeLine(6);
    line->ShowIndex = 5;
    line->refreshPoint();
    const engine::Mesh* drawn = shown(line);
    line->ShowIndex = 0;
    line->refreshPoint();
    EXPECT_EQ(shown(line), drawn);
    line->Points.front().Index = 2;
    // The first point now has index 2, which is not below the shown index 2, so the rebuild is
    // refused and logged.
    line->ShowIndex = 2;
    line->refreshPoint();
    EXPECT_EQ(shown(line), drawn);
    EXPECT_THAT(logText(), ::testing::HasSubstr("is not below the shown index 2"));

    // Showing more replaces the line; the old mesh goes at the end of the frame.
    line->Points.front().Index = 0;
    line->ShowIndex = 6;
    // This reference does not keep the mesh alive; it turns false once the mesh is destroyed,
    // which is what the last check relies on.
    engine::Ref<const engine::Mesh> old(drawn);
    line->refreshPoint();
    EXPECT_EQ(shown(line)->vertices().size(), 12u);
    frame();
    EXPECT_FALSE(old);
}

TEST_F(TrailLineTest, PointsMoveAndTheLineGoesWithItsObject) {
    FixedTrail* line = makeLine(3);
    EXPECT_EQ(line->NumSegments(), 0);
    line->ShowIndex = 3;
    line->refreshPoint();
    // Moves the points of the active trail, so point 2 goes from (2, 0, 0) to (2, 2, 0).
    line->Translate({0, 2, 0});
    EXPECT_EQ(line->activeTrail()->Points[2].Position, Vector3(2, 2, 0));
    // The mesh waits for the next rebuild.
    EXPECT_EQ(shown(line)->vertices()[4].y, 0.0f);

    engine::Ref<const engine::Mesh> mesh(shown(line));
    engine::Object::Destroy(line->gameObject());
    // Destroy is deferred, so frames have to pass before the object and the mesh it made are gone.
    frames(2);
    EXPECT_FALSE(mesh);
}

TEST_F(TrailLineTest, TemplatesCarryLinesAndScrollingTextures) {
    auto templ = engine::PrefabIO::parse("Prefabs/Scenes/field.prefab", R"({"name": "field", "children": [
        {"name": "path", "components": [{"type": "MeshFilter"},
          {"type": "FixedTrail", "tileLength": 2, "widthScale": 0.25, "maxIndex": 2,
           "points": [{"index": 0, "pos": [0, 0, 0]}, {"index": 1, "pos": [0, 0, 3]}, {"index": 2, "pos": [0, 0, 6]}]}]},
        {"name": "water", "components": [{"type": "MeshRenderer", "materials": [{"shader": "water"}]},
          {"type": "UVAnim", "direction": [1, 0], "speed": 0.5}]}]})");
    ASSERT_TRUE(templ);
    engine::GameObject* field = engine::Instantiate(templ->get());
    auto* line = field->findChildExact("path")->GetComponent<FixedTrail>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->MaxIndex, 2);
    EXPECT_FLOAT_EQ(line->TrailData.widthScale, 0.25f);
    ASSERT_EQ(line->Points.size(), 3u);
    EXPECT_EQ(line->Points[2].pos, Vector3(0, 0, 6));
    // MaxIndex is the index of the last point and the shown index is exclusive, so points 0 and 1
    // are drawn and point 2 is left out: 4 vertices.
    line->ShowIndex = line->MaxIndex;
    line->refreshPoint();
    EXPECT_EQ(shown(line)->vertices().size(), 4u);

    engine::GameObject* water = field->findChildExact("water");
    auto* renderer = water->GetComponent<engine::Renderer>();
    // Taken before any scrolling, because renderer->material() gives the renderer its own copy,
    // and the two are compared at the end.
    engine::Material* shared = renderer->sharedMaterial();
    // 100 frames of 10 ms are one second; at speed 0.5 along (1, 0) the offset reaches 0.5 in x
    // and stays 0 in y.
    frames(100, 10.0);
    auto* anim = water->GetComponent<UVAnim>();
    EXPECT_NEAR(anim->offset().x, 0.5f, 1e-4f);
    EXPECT_EQ(anim->offset().y, 0.0f);
    // The renderer's own material instance scrolls; the shared one is untouched.
    engine::Vector2 o = renderer->material()->properties().getTextureOffset(UVAnim::MAIN_TEX);
    EXPECT_NEAR(o.x, 0.5f, 1e-4f);
    EXPECT_NE(renderer->material(), shared);
    EXPECT_EQ(shared->properties().getTextureOffset(UVAnim::MAIN_TEX).x, 0.0f);
}

} // namespace
} // namespace kt::testing
