/*
 * Checks the helpers of UtilsGame that need no services: headings and float tolerances, the circle
 * centre, string edits, the child search with its activation and layer helpers, and the bubble
 * sort. The tree tests build nodes by hand or from small prefab documents, then compare the node
 * found with the expected one. Whether a tree came from a prefab, and whether that prefab was
 * blank, changes what a failed search does, so both kinds appear.
 */
#include "core/util/UtilsGame.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace kt;
using engine::GameObject;
using engine::Vector3;

namespace {

class UtilsGameTest : public kt::testing::EngineTest {};

TEST_F(UtilsGameTest, HeadingsAndTolerances) {
    struct Case {
        Vector3 to;
        float deg;
    };
    // The heading is measured from +z towards +x, so {1, 0, 1} gives 45 and {1, 0, 0} gives 90.
    // Two results are easy to get wrong: straight along +z is 360, not 0, and two equal points
    // give 180.
    for (const Case& c : {Case{{1, 0, 1}, 45}, Case{{0, 0, 1}, 360}, Case{{0, 0, -1}, 180}, Case{{-1, 0, 0}, 270},
                          Case{{0, 0, 0}, 180}, Case{{1, 0, 0}, 90}}) {
        EXPECT_NEAR(UtilsGame::caclLookAtAngleY({0, 0, 0}, c.to), c.deg, 1e-3) << c.to.x << "," << c.to.z;
    }
    // The tolerances differ. A gap of 0.00005 counts as equal and -0.0001 still counts as zero,
    // but bigger needs more than 0.0005: a lead of 0.0011 is enough.
    EXPECT_TRUE(UtilsGame::floatEqual(1.0f, 1.00005f));
    EXPECT_TRUE(UtilsGame::floatBigger(1.0011f, 1.0f));
    EXPECT_FALSE(UtilsGame::floatBigger(1.0005f, 1.0f));
    EXPECT_TRUE(UtilsGame::floatZero(-0.0001f));
    EXPECT_FALSE(UtilsGame::floatZero(0.00011f));
}

TEST_F(UtilsGameTest, CircleCentre) {
    // The three corners of a right triangle lie on a circle whose centre is the middle of the long
    // side from {2, 0, 0} to {0, 2, 0}, which is {1, 1, 0}.
    Vector3 c = UtilsGame::GetCenter({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    EXPECT_FLOAT_EQ(c.x, 1);
    EXPECT_FLOAT_EQ(c.y, 1);
    EXPECT_FLOAT_EQ(c.z, 0);
    // Points on one line have no such circle. The result is then not finite and no error is
    // raised, so a caller has to test it.
    Vector3 bad = UtilsGame::GetCenter({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_FALSE(std::isfinite(bad.x));
}

TEST_F(UtilsGameTest, TagStripping) {
    // The text kept is what follows the first ], up to the next bracket: [c]x]y gives x, and the y
    // is dropped. Text without brackets comes back whole, and a tag with nothing after it gives an
    // empty string.
    for (auto [in, out] : {std::pair{"[ff0000]Sword[-]", "Sword"},
                           {"plain", "plain"},
                           {"[00ff00]", ""},
                           {"a]b", "b"},
                           {"[c]x]y", "x"},
                           {"", ""}}) {
        EXPECT_EQ(UtilsGame::GetOrigionStr(in), out) << in;
    }
}

TEST_F(UtilsGameTest, ReplaceFirst) {
    EXPECT_EQ(UtilsGame::ReplaceFirst("a\\b\\c", "\\", "/", 0), "a/b\\c");
    // The last argument is where the search starts. The backslashes sit at 1 and 3, so a search
    // from 2 skips the first and changes the second.
    EXPECT_EQ(UtilsGame::ReplaceFirst("a\\b\\c", "\\", "/", 2), "a\\b/c");
    EXPECT_EQ(UtilsGame::ReplaceFirst("abc", "x", "/", 0), "abc");
    // A start beyond the end, 9 in a text of three characters, returns the text unchanged and does
    // not throw.
    EXPECT_EQ(UtilsGame::ReplaceFirst("abc", "a", "/", 9), "abc");
}

// The one child search of bones, parts and effect nodes, on prefab trees of the content's kind:
// each node's own children first, then each child's subtree in order. A search level by level, or
// one that goes down the first child before looking at its siblings, finds other nodes.
TEST_F(UtilsGameTest, TheChildSearchTakesEachNodesChildrenThenTheirSubtreesInOrder) {
    // Console messages are captured so that the test can show that a search without a hit reports
    // nothing.
    engine::Console::setCapture(true);
    struct Case {
        const char* what;
        const char* children; // of the prefab's root
        const char* found;    // the place in the prefab of the hit; "" for none
    };
    // In the second case neither a nor b matches, so the search finishes a's subtree and finds
    // a/a1/bone at depth three, before b/bone at depth two is looked at. The third case starts the
    // same way inside a: its direct child bone is taken before a1 is entered.
    for (const Case& c : {
             Case{"a direct child wins over a namesake under an earlier child",
                  R"([{"name": "a", "children": [{"name": "bone"}]}, {"name": "bone"}])", "bone"},
             Case{"under an earlier child, however deep, before a shallower one under a later child",
                  R"([{"name": "a", "children": [{"name": "a1", "children": [{"name": "bone"}]}]},
                      {"name": "b", "children": [{"name": "bone"}]}])",
                  "a/a1/bone"},
             Case{"a node's own children before its first child's subtree",
                  R"([{"name": "a", "children": [{"name": "a1", "children": [{"name": "bone"}]}, {"name": "bone"}]}])",
                  "a/bone"},
             Case{"a tree without the name: none", R"([{"name": "a", "children": [{"name": "a1"}]}])", ""},
         }) {
        const std::string doc = std::string(R"({"name": "m_model", "children": )") + c.children + "}";
        auto tmpl = engine::PrefabIO::parse("Prefabs/Creature/m_model.prefab", doc);
        ASSERT_TRUE(tmpl) << c.what;
        GameObject* model = engine::Instantiate(tmpl->get());
        // Drops whatever parsing and instantiating may have written, so that only messages of the
        // search are counted.
        engine::Console::clearCaptured();
        engine::Transform* hit = UtilsGame::GetChild(model->transform(), "bone");
        // All the nodes sought share the name bone, so the hit is told apart by its path in the
        // prefab.
        EXPECT_EQ(hit ? engine::PrefabIO::placeInPrefab(*hit->gameObject()) : std::string(), c.found) << c.what;
        // A miss is no fault of the prefab: the strict report of a missing child is not made.
        EXPECT_TRUE(engine::Console::captured().empty()) << c.what;
        GameObject::DestroyImmediate(model);
    }
    // A prefab the content lacks gets the node asked for, below the node the search started at.
    GameObject* blank = engine::Instantiate(engine::PrefabIO::blank("Prefabs/Creature/m_absent.prefab").get());
    engine::Transform* made = UtilsGame::GetChild(blank->transform(), "bone");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), blank->transform());
    // A second search returns the node made by the first, so repeated lookups do not pile up
    // nodes.
    EXPECT_EQ(UtilsGame::GetChild(blank->transform(), "bone"), made);
}

TEST_F(UtilsGameTest, TreeSearchActivationAndLayers) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root);
    GameObject* deep = GameObject::Create("bone", first);
    GameObject* second = GameObject::Create("second", root);
    GameObject::Create("bone", second);
    EXPECT_EQ(UtilsGame::GetChild(root->transform(), "bone"), deep->transform());
    // A name with a slash is followed as a path from the start node.
    EXPECT_EQ(UtilsGame::GetChild(root->transform(), "first/bone"), deep->transform());
    EXPECT_EQ(UtilsGame::GetChild(root->transform(), "none"), nullptr);

    // Switched off by itself first, so the checks below can tell a node's own flag from what it
    // takes over from its parents.
    deep->SetActive(false);
    // Changes the direct children only: the root keeps its flag.
    UtilsGame::SetChildActive(root->transform(), false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(deep->activeSelf()); // its own flag untouched
    // deep had been switched off on its own and so had its parent. It can be active in the
    // hierarchy only if the call switches on every level below the root.
    UtilsGame::SetActive(root->transform());
    EXPECT_TRUE(deep->activeInHierarchy());

    // The layer reaches grandchildren too, and the null object in the next call is accepted and
    // does nothing.
    UtilsGame::SetObjectLayer(5, root);
    EXPECT_EQ(deep->layer(), 5);
    UtilsGame::SetObjectLayer(5, nullptr);

    auto* ps = deep->AddComponent<engine::ParticleSystem>();
    // The scale is applied through the root and reaches a particle system two levels below.
    UtilsGame::setParticelScale(root, 2.0f);
    EXPECT_FLOAT_EQ(ps->startSizeMultiplier, 2.0f);
    // A component that is already there is returned, and no second one is added.
    EXPECT_EQ(UtilsGame::addComponent<engine::ParticleSystem>(deep), ps);
}

TEST_F(UtilsGameTest, ASearchForWhatIsShownPassesOverHiddenNodesAndMakesNothing) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    // This node's own flag stays on; only its parent is hidden. It shows that the search has to
    // respect hidden parents and not just the flag of the node it finds.
    GameObject* underHidden = GameObject::Create("bone", hidden);
    GameObject* hiddenBone = GameObject::Create("bone", root);
    GameObject* shown = GameObject::Create("shown", root);
    GameObject* underShown = GameObject::Create("bone", shown);
    GameObject* shownBone = GameObject::Create("bone", root);
    hidden->SetActive(false);
    hiddenBone->SetActive(false);
    struct Case {
        const char* name;
        bool includeInactive;
        GameObject* found;
    };
    // With hidden nodes included, the first direct child called bone wins, which is hiddenBone.
    // Without them it is passed over for its later sibling shownBone, and the path hidden/bone
    // finds nothing because its first step is not shown.
    const Case cases[] = {
        {"bone", true, hiddenBone},         {"bone", false, shownBone},
        {"hidden/bone", true, underHidden}, {"hidden/bone", false, nullptr},
        {"shown/bone", false, underShown},
    };
    for (const Case& c : cases) {
        engine::Transform* hit = UtilsGame::GetChild(root->transform(), c.name, c.includeInactive);
        EXPECT_EQ(hit ? hit->gameObject() : nullptr, c.found) << c.name << " " << c.includeInactive;
    }
    // Children before grandchildren still, among the shown ones.
    shownBone->SetActive(false);
    EXPECT_EQ(UtilsGame::GetChild(root->transform(), "bone", false), underShown->transform());

    GameObject* blank = engine::Instantiate(engine::PrefabIO::blank("Prefabs/Creature/m_absent.prefab").get());
    // The same kind of blank prefab gets a new node when hidden nodes are included; a search
    // limited to shown nodes must leave the tree as it was.
    EXPECT_EQ(UtilsGame::GetChild(blank->transform(), "bone", false), nullptr);
    EXPECT_EQ(blank->childCount(), 0u) << "no stand-in is made for what is not shown";
}

TEST_F(UtilsGameTest, BubbleSortIsStableAndEndsEvenOnANonStrictTest) {
    std::vector<std::pair<int, char>> v{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}};
    // The test returns true when the first element belongs after the second. Equal keys give
    // false, so {3, 'a'} is never moved past {3, 'c'} and their order stays.
    std::function<bool(const std::pair<int, char>&, const std::pair<int, char>&)> byKey = [](auto& a, auto& b) {
        return a.first > b.first;
    };
    UtilsGame::bubblesort(v, byKey);
    EXPECT_EQ(v, (std::vector<std::pair<int, char>>{{1, 'b'}, {2, 'd'}, {3, 'a'}, {3, 'c'}}));
    std::vector<int> w{1, 1, 1};
    // This test asks for a swap even between equal values, so a sort that runs until a pass makes
    // no swap would not finish. The resulting order has no meaning here; only the return and the
    // element count are checked.
    std::function<bool(const int&, const int&)> always = [](const int&, const int&) { return true; };
    UtilsGame::bubblesort(w, always); // would swap forever; bounded instead
    EXPECT_EQ(w.size(), 3u);
}

} // namespace
