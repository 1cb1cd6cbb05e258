/*
 * Drives whole asset requests against small bundles written to disk and checks both sides of the
 * bookkeeping. A request made through the manager or its loader is answered by a later frame(),
 * and the tests then compare the record kept for the object handed out with the reference count of
 * the resource behind it. Releases and purges are followed in the same way until the resource is
 * gone. A test that needs another index resets the resource manager first and sets the content
 * server again if it downloads. The last test runs on loose content, with no index read.
 */
#include "core/assets/BaseResource.h"
#include "core/testing/AssetsFixture.h"
#include "engine/SceneLoader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::AssetsTest;
using testing::bundleBytes;
using testing::zipBytes;

// Bundles: "ui" (two windows and the item cell, depends on "common"), "common" (a table), and
// "fx" (an effect alone in its bundle); all saved in the save folder.
class AssetManagerTest : public AssetsTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it resets the resource manager and creates mgr, which the
        // index and the tests then use.
        AssetsTest::SetUp();
        // The bundles are written before the index is read, so that the resource manager finds
        // them already saved and no test has to download them.
        writeSaved("ui.bundle", bundleBytes({{"Prefabs/UI/A.prefab", R"({"children":[{"name":"x"}]})"},
                                             {"Prefabs/UI/B.prefab", "{}"},
                                             {"Prefabs/UI/Item/itemCell.prefab", "{}"}}));
        writeSaved("common.bundle", bundleBytes({{"GameData/item_proto.bytes", "{}"}}));
        writeSaved("fx.bundle",
                   bundleBytes({{"Prefabs/PublishEffects/glow.prefab", "{}"}, {"Shader/ui/MobileBlur.shader", "x"}}));
        // Missing.prefab is listed under ui.bundle but was not written into it, which gives the
        // tests a path that is indexed and still yields no asset.
        index(R"(<root><resource>
            <r p="Prefabs/UI/A.prefab" b="ui.bundle"/>
            <r p="Prefabs/UI/B.prefab" b="ui.bundle"/>
            <r p="Prefabs/UI/Item/itemCell.prefab" b="ui.bundle"/>
            <r p="Prefabs/UI/Missing.prefab" b="ui.bundle"/>
            <r p="GameData/item_proto.bytes" b="common.bundle"/>
            <r p="Prefabs/PublishEffects/glow.prefab" b="fx.bundle"/>
            <r p="Shader/ui/MobileBlur.shader" b="fx.bundle"/>
          </resource><bundle>
            <b f="ui.bundle"><d p="common.bundle"/></b><b f="common.bundle"/><b f="fx.bundle"/>
          </bundle></root>)");
    }
    // Null means that the resource is not registered, either because it was not asked for or
    // because it has been disposed. Looking it up does not add to its count.
    BaseResource* res(const std::string& p) { return rm().findResource(p); }
    // -99 stands for "no such resource", so a disposed resource cannot be mistaken for one that is
    // still registered with a count of 0.
    int32_t count(const std::string& p) { return res(p) ? res(p)->referenceCount() : -99; }
};

// Follows two plain requests for one prefab from the call to the unloading of the asset. Hand-outs
// are counted twice over, in the manager's record of the object and in the resource, and both
// counts must move together.
TEST_F(AssetManagerTest, CallbacksComeInALaterPassAndEachHandOutCountsOnce) {
    const std::string path = "Prefabs/UI/A.prefab";
    std::vector<AssetObject> got;
    mgr->getResource(
        path, [&](const AssetObject& o) { got.push_back(o); }, nullptr, false);
    // The bundle is already on disk, yet nothing is handed out inside the call; callers may rely
    // on their callback running after getResource has returned.
    EXPECT_TRUE(got.empty());
    frame();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    // Asked again once done: still never inside the call.
    mgr->getResource(
        path, [&](const AssetObject& o) { got.push_back(o); }, nullptr, false);
    EXPECT_EQ(got.size(), 1u);
    frame();
    ASSERT_EQ(got.size(), 2u);
    // Both requests give the same shared asset, not a copy, so there is one record with count 2
    // rather than two records with count 1.
    EXPECT_EQ(got[1].get(), got[0].get());
    EXPECT_EQ(AssetManager::findObjInfo(got[0].get())->count, 2);
    EXPECT_EQ(count(path), 2);
    // Two hand-outs need two releases: the first takes the count from 2 to 1, the second to 0,
    // which removes the record and disposes the resource.
    mgr->release(got[0].get());
    mgr->release(got[0].get());
    EXPECT_EQ(AssetManager::findObjInfo(got[0].get()), nullptr);
    EXPECT_EQ(res(path), nullptr); // disposed at its last release
    EXPECT_TRUE(got[0]);           // the asset stays until unused assets are dropped
    // The test's own handles go first, so that nothing refers to the asset when unused assets are
    // dropped.
    got.clear();
    engine::AssetStore::UnloadUnusedAssets();
    EXPECT_EQ(engine::AssetStore::loadedCount(), 0u);
}

// Unlike shared assets, each copy has a record of its own with count 1, while the one resource
// behind them counts both copies. Releasing a copy therefore lowers the resource from 2 to 1 and
// leaves the other copy alone.
TEST_F(AssetManagerTest, CopiesAreRecordedOnePerCopyAndTheLastReleaseDestroysThem) {
    const std::string path = "Prefabs/UI/A.prefab";
    // A Ref turns false once the engine has destroyed its object, so the copies can still be
    // tested after their release, which a raw pointer would not allow.
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (int i = 0; i < 2; ++i) {
        mgr->getInstance(
            path,
            [&](const std::string& name, engine::GameObject* go) {
                EXPECT_EQ(name, path);
                copies.emplace_back(go);
            },
            nullptr, AssetType::NORMAL_ASSET);
    }
    frame();
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies[0] && copies[1]);
    EXPECT_NE(copies[0].get(), copies[1].get());
    EXPECT_EQ(copies[0]->name(), "A(Clone)");
    EXPECT_EQ(AssetManager::findObjInfo(copies[0].get())->count, 1);
    EXPECT_TRUE(AssetManager::findObjInfo(copies[0].get())->IsInstance);
    EXPECT_EQ(count(path), 2);
    mgr->release(copies[0].get());
    // The released copy is checked only after another frame, which gives the engine the chance to
    // destroy it.
    frame();
    EXPECT_FALSE(copies[0]);
    EXPECT_TRUE(copies[1]);
    EXPECT_EQ(count(path), 1);
    // By name, only the first record met is released, once.
    mgr->release(path);
    frame();
    EXPECT_FALSE(copies[1]);
    EXPECT_EQ(res(path), nullptr);
}

// An auto-release record is let go by purgeCached with all its counts at once, and the flag that
// decides this is set by the first request and changed by the keep lists.
TEST_F(AssetManagerTest, AutoReleaseRecordsArePurgedCompletelyAndKeepListsKeepTheNewest) {
    const std::string a = "Prefabs/UI/A.prefab";
    const std::string b = "Prefabs/UI/B.prefab";
    AssetObject objA;
    AssetObject objB;
    // Three requests for A give one record with count 3, so a purge that released it just once
    // would leave the resource at 2.
    for (int i = 0; i < 3; ++i) {
        mgr->getResource(
            a, [&](const AssetObject& o) { objA = o; }, nullptr, true);
    }
    mgr->getResource(
        b, [&](const AssetObject& o) { objB = o; }, nullptr, false);
    mgr->getResource(b, nullptr, nullptr, true); // a later auto-release flag leaves the record as it was
    frame();
    EXPECT_TRUE(AssetManager::findObjInfo(objA.get())->AutoReleaseOnLoad);
    EXPECT_FALSE(AssetManager::findObjInfo(objB.get())->AutoReleaseOnLoad);
    EXPECT_EQ(count(a), 3);

    // One window kept across scene changes: pushing B after A lets A go at the next change.
    mgr->pushCachedOnScene(CacheType::TYPE_WND, objA.get());
    // Pushing an object onto a keep list clears its auto-release flag, so the purge at a scene
    // change passes it by.
    EXPECT_FALSE(AssetManager::findObjInfo(objA.get())->AutoReleaseOnLoad);
    mgr->pushCachedOnScene(CacheType::TYPE_WND, objB.get());
    // The window list has room for one entry here: B pushes A out, and A gets its auto-release
    // flag back. Nothing is released yet; that is left to the purge.
    EXPECT_TRUE(AssetManager::findObjInfo(objA.get())->AutoReleaseOnLoad);
    EXPECT_FALSE(AssetManager::findObjInfo(objB.get())->AutoReleaseOnLoad);

    mgr->purgeCached();
    EXPECT_EQ(AssetManager::findObjInfo(objA.get()), nullptr);
    EXPECT_EQ(res(a), nullptr); // released three times
    // B was asked for twice and the request without a callback counts as well, so its record
    // stands at 2 and the purge leaves it as it is.
    EXPECT_EQ(AssetManager::findObjInfo(objB.get())->count, 2);
}

// A list request answers with one slot per name in the order asked, so a caller can match results
// to names by index even when one of them fails.
TEST_F(AssetManagerTest, TemplateListsKeepEverySlotAndResourcesThatGaveNothingAreDisposed) {
    engine::PrefabIO::setBlankMode(false);
    std::vector<std::string> names = {"Prefabs/UI/A.prefab", "Prefabs/UI/Missing.prefab",
                                      "Prefabs/UI/Item/itemCell.prefab"};
    std::vector<AssetObject> got;
    bool called = false;
    mgr->getResources(
        names,
        [&](const std::vector<AssetObject>& objs) {
            called = true;
            got = objs;
        },
        nullptr, false);
    frame();
    ASSERT_TRUE(called);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[0]);
    // The failed name leaves an empty slot between the two good ones. Its resource gave nothing
    // that could later be released, so it is disposed at once, as the lookup of names[1] below
    // shows.
    EXPECT_FALSE(got[1]);
    ASSERT_TRUE(got[2]);
    EXPECT_EQ(got[2]->name(), "itemCell");
    EXPECT_EQ(AssetManager::findObjInfo(got[2].get())->Name, names[2]);
    EXPECT_EQ(res(names[1]), nullptr);
    EXPECT_NE(logText().find("Assets/QxResources/Prefabs/UI/Missing.prefab is missing from bundle ui.bundle"),
              std::string::npos);
}

// A caller waiting for its callback must get it even when there is nothing to load; otherwise it
// would wait forever and the request would stay pending.
TEST_F(AssetManagerTest, RequestsForNothingOrForUnindexedPathsStillComplete) {
    engine::PrefabIO::setBlankMode(false);
    int calls = 0;
    // The list starts with one element, so finding it empty afterwards proves that the callback
    // passed an empty list and was not just skipped.
    std::vector<AssetObject> got{AssetObject()};
    loader().loadAssets(
        {},
        [&](const std::vector<AssetObject>& objs) {
            ++calls;
            got = objs;
        },
        nullptr, AssetType::NORMAL_ASSET);
    // An empty request keeps to the same rule as the others: its callback comes in a later pass,
    // not inside the call.
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.empty());
    EXPECT_NE(logText().find("AssetLoader Load Asset but paths is NULL"), std::string::npos);

    AssetObject none{};
    // The result is empty either way, so a separate flag is needed to tell a callback with no
    // asset from no callback at all.
    bool done = false;
    mgr->getResource(
        "GameData/not_indexed.bytes",
        [&](const AssetObject& o) {
            done = true;
            none = o;
        },
        nullptr, false);
    frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(none);
    EXPECT_EQ(res("GameData/not_indexed.bytes"), nullptr);
    EXPECT_TRUE(engine::Console::contains("no res :GameData/not_indexed.bytes"));
    // The failed request has left the loader's queue, so it does not hold up or repeat itself in
    // later passes.
    EXPECT_EQ(loader().pendingCount(), 0u);
}

// Blank mode is already on after set-up. The window is in neither the index nor a bundle, yet the
// caller gets an object with the child it would look for, and the path is noted in the list of
// blank prefabs.
TEST_F(AssetManagerTest, BlankModeStandsInForPrefabsTheContentLacks) {
    engine::GameObject* wnd = nullptr;
    mgr->getInstance(
        "Prefabs/UI/Bag/BagWnd.prefab", [&](const std::string&, engine::GameObject* go) { wnd = go; }, nullptr,
        AssetType::NORMAL_ASSET);
    frame();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->isBlank());
    EXPECT_NE(wnd->findChild("top/btnClose"), nullptr);
    EXPECT_EQ(engine::PrefabIO::blankPrefabPaths(), std::vector<std::string>{"Prefabs/UI/Bag/BagWnd.prefab"});
    // A missing clip is silent, a missing table is still missing.
    std::vector<AssetObject> got;
    mgr->getResources(
        {"Sound/UIEffect/none.mp3", "GameData/none.bytes"}, [&](const std::vector<AssetObject>& o) { got = o; },
        nullptr, false);
    frame();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0].as<engine::AudioClip>());
    EXPECT_TRUE(got[0].as<engine::AudioClip>()->isSilent());
    EXPECT_FALSE(got[1]);
}

TEST_F(AssetManagerTest, StatusCarriesTheLastErrorOfThePassAndDownloadSizes) {
    // The reset drops the set-up's index and also its content server and small version. The server
    // is set again below but the version is not, which is why the addresses here have an empty
    // part, as in "res//w.bundle".
    ResourceManager::resetInstance();
    index(
        R"(<root><resource><r p="a.bytes" b="w.bundle"/><r p="b.bytes" b="s.bundle"/><r p="c.bytes" b="d.bundle"/></resource>
             <bundle><b f="w.bundle"/><b f="s.bundle"/><b f="d.bundle"/></bundle></root>)");
    rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
    newest(
        R"(<fs><d u="w.bundle" v="1" s="10" z="100"/><d u="s.bundle" v="1" s="4000000000"/><d u="d.bundle" v="1" s="10" z="400"/></fs>)");
    // Free space is the product of the pair: 4096 x 1000 = 4,096,000 bytes. That is room for the
    // 10 bytes of w.bundle and d.bundle but not for the 4,000,000,000 of s.bundle, which fails
    // before any download.
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{4096}, int32_t{1000}); });
    fake->fail("https://cdn.test/res//w.bundle", "boom");
    engine::FakeWebTransport::Response slow;
    // The answer takes four polls, so the download can be observed part of the way through.
    slow.afterPolls = 4;
    slow.body = zipBytes({{"f", testing::asString(bundleBytes({{"c.bytes", "C"}}))}});
    fake->respond("https://cdn.test/res//d.bundle", slow);
    std::vector<float> progress;
    loader().loadAssets(
        {"c.bytes"}, nullptr, [&](float p) { progress.push_back(p); }, AssetType::NORMAL_ASSET);
    frame();
    frame();
    EXPECT_EQ(loader().Statu(), 1);
    // The size reported is z, the 400 bytes to download, not s, the 10 bytes the manifest gives
    // for disk space.
    EXPECT_EQ(loader().WebNeedLoadSize(), 400u);
    EXPECT_EQ(loader().WebLoadedSize(), 90u); // a quarter of 400 at 0.9 of the progress
    loader().loadAssets({"a.bytes", "b.bytes"}, nullptr, nullptr, AssetType::NORMAL_ASSET);
    frame();
    frame();
    // The two paths fail for different reasons, w.bundle in the transfer and s.bundle for want of
    // space. The status holds a single value, and it is the write error that remains.
    EXPECT_EQ(loader().Statu(), ResourceManager::ERRNO_WRITE_ERROR);
    uint32_t down = 0;
    uint32_t full = 0;
    mgr->getWebLoadDetail(down, full);
    EXPECT_EQ(mgr->getLoadStatu(), ResourceManager::ERRNO_WRITE_ERROR);
    EXPECT_FALSE(progress.empty());
}

// Works on the resources directly, without the manager, and so has to step them itself:
// obtainResource counts a user, startLoad takes hold of the bundles and Update carries the load
// forward.
TEST_F(AssetManagerTest, LiveResourcesCountUsersKeyedByThePathAsSpelled) {
    auto r1 = rm().obtainResource("Prefabs/UI/A.prefab", AssetType::NORMAL_ASSET);
    auto r2 = rm().obtainResource("Prefabs/UI/A.prefab", AssetType::NORMAL_ASSET);
    EXPECT_EQ(r1.get(), r2.get());
    EXPECT_EQ(r1->referenceCount(), 2);
    // The same file in another spelling becomes a second resource with its own count, so callers
    // must release a path exactly as they obtained it.
    auto other = rm().obtainResource("prefabs/ui/a.prefab", AssetType::NORMAL_ASSET);
    EXPECT_NE(other.get(), r1.get());
    r1->startLoad();
    other->startLoad();
    auto* a = static_cast<AssetBundleResource*>(r1.get());
    auto* b = static_cast<AssetBundleResource*>(other.get());
    EXPECT_EQ(a->bundles(), b->bundles()); // the bundle lists are keyed in lower case
    EXPECT_EQ(a->loadName(), "Assets/QxResources/Prefabs/UI/A.prefab");
    EXPECT_EQ(r1->ToString(), "Prefabs/UI/A.prefab:rc- 2,isLoading - True, isDone- False, go- null");
    // One step is enough because the bundles are already saved.
    r1->Update();
    ASSERT_TRUE(r1->isDone());
    engine::Ref<engine::Object> first(r1->Object().get());
    // An asset the engine destroyed is taken out of its bundles again on the next step.
    engine::Object::DestroyImmediate(engine::AssetStore::owningAsset(r1->Object().get()));
    // The resource had finished loading, but its object reads as null as soon as the engine
    // destroys the asset, so a finished load is no promise that the object is still there.
    EXPECT_FALSE(r1->Object());
    r1->Update();
    EXPECT_TRUE(r1->Object());
    // Letting the bundles go keeps the asset; a new request opens nothing again.
    rm().releaseBaseResource("Prefabs/UI/A.prefab");
    // The count of 2 is untouched by this; only the hold on the bundles is given up, and the
    // object already taken out of them remains.
    EXPECT_FALSE(a->isHoldBundle());
    r1->startLoad();
    EXPECT_FALSE(a->isHoldBundle());
    EXPECT_TRUE(r1->Object());

    // A shader stays at 0; a release too many is logged and the count does not go below 0.
    auto sh = rm().obtainResource("Shader/ui/MobileBlur.shader", AssetType::NORMAL_ASSET);
    // This takes the shader from 1 to 0. An ordinary resource such as A.prefab is disposed at that
    // point, but the shader stays registered and the same object is found again.
    sh->release(true);
    EXPECT_EQ(rm().findResource("Shader/ui/MobileBlur.shader"), sh.get());
    sh->release(true);
    EXPECT_EQ(sh->referenceCount(), 0);
    EXPECT_NE(logText().find("Shader/ui/MobileBlur.shader reference count should greater than 0"), std::string::npos);
    // The extra release left no debt behind: had the count gone to -1, this new user would bring
    // it to 0 instead of 1.
    EXPECT_EQ(rm().obtainResource("Shader/ui/MobileBlur.shader", AssetType::NORMAL_ASSET)->referenceCount(), 1);

    AssetResouce scene("Scenes/Main.x.y", AssetType::SCENE);
    // The name is cut at the first dot, not the last: "Main.x.y" gives "Main" rather than
    // "Main.x". The path without extension is cut at the same place.
    EXPECT_EQ(scene.loadName(), "Main");
    EXPECT_EQ(scene.loadPathWithoutExtension(), "Scenes/Main");
}

// p.bytes needs two bundles, one saved and one to download, so its progress mixes a finished part
// with a running one.
TEST_F(AssetManagerTest, SelfProgressIsTheMeanOfTheBundlesAndDownloadSizesAreReported) {
    ResourceManager::resetInstance();
    writeSaved("ready.bundle", bundleBytes({{"p.bytes", "P"}}));
    index(R"(<root><resource><r p="p.bytes" b="ready.bundle"/></resource>
             <bundle><b f="ready.bundle"><d p="dl.bundle"/></b><b f="dl.bundle"/></bundle></root>)");
    rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
    newest(R"(<fs><d u="dl.bundle" v="1" s="100" z="333"/></fs>)");
    engine::FakeWebTransport::Response r;
    r.afterPolls = 2;
    r.never = false;
    fake->respond("https://cdn.test/res//dl.bundle", r);
    auto p = rm().obtainResource("p.bytes", AssetType::NORMAL_ASSET);
    p->startLoad();
    p->Update(); // starts the second bundle's download
    frame();     // half way
    p->Update();
    // ready.bundle stands at 1.0 and dl.bundle, half downloaded, at 0.5 x 0.9 = 0.45, so the mean
    // is (1.0 + 0.45) / 2 = 0.725.
    EXPECT_FLOAT_EQ(p->getSelfProgress(), 0.725f);
    // Only dl.bundle has to be downloaded, so the size is its z of 333; the saved bundle adds
    // nothing.
    EXPECT_EQ(p->WebDownLoadSize, 333u);
}

TEST_F(AssetManagerTest, ScenesLoadThroughTheEngineAndAreLetGoOnceShown) {
    // The scene comes from the engine's own register and not from a bundle; its path is not in the
    // index, and the name is the file name without folder and extension.
    engine::SceneLoader::registerScene("NormalScene", R"({"roots":[{"name":"Ground"}]})");
    bool shown = false;
    std::vector<float> progress;
    mgr->showSceneAutoRelease(
        "Scenes/NormalScene.scene", [&] { shown = true; }, [&](float p) { progress.push_back(p); }, AssetType::SCENE);
    // The resource exists as soon as the call returns, well before the scene is shown.
    EXPECT_NE(res("Scenes/NormalScene.scene"), nullptr);
    // Loading takes several frames. The limit of ten makes a scene that does not appear fail the
    // test instead of hanging it.
    for (int i = 0; i < 10 && !shown; ++i) {
        frame();
    }
    EXPECT_TRUE(shown);
    EXPECT_NE(engine::GameObject::Find("Ground"), nullptr);
    // The caller releases nothing: the resource is let go by the manager itself once the scene is
    // up.
    EXPECT_EQ(res("Scenes/NormalScene.scene"), nullptr);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 1.0f);
    // The last report is exactly 1, so a loading bar driven by it ends full.
    EXPECT_EQ(progress.back(), 1.0f);
    // The asset manager survives the scene change.
    EXPECT_EQ(AssetManager::Instance(), mgr);
}

TEST_F(AssetManagerTest, BundlesOfMarkedObjectsGoAtPurgeWhileTheirAssetsStay) {
    const std::string path = "Prefabs/PublishEffects/glow.prefab";
    ResourceManager::resetInstance();
    // fx.bundle serves two paths on purpose. A bundle with a single path unloads by itself once
    // its asset is out, which would blur what the purge does.
    index(
        R"(<root><resource><r p="Prefabs/PublishEffects/glow.prefab" b="fx.bundle"/><r p="Shader/ui/MobileBlur.shader" b="fx.bundle"/></resource>
             <bundle><b f="fx.bundle"/></bundle></root>)");
    AssetObject obj;
    mgr->getResource(
        path, [&](const AssetObject& o) { obj = o; }, nullptr, false);
    frame();
    ASSERT_TRUE(obj);
    BundleInfo* fx = rm().getBundle("fx.bundle");
    EXPECT_EQ(fx->refCount(), 1);
    mgr->purgeBaseResources();
    EXPECT_EQ(fx->refCount(), 1); // still held: the record holds its bundles
    // This marks the object's resource as able to do without its bundles. The bundle is given back
    // only by the purge that follows, which takes the count from 1 to 0 while the asset stays
    // usable.
    mgr->ResourceGCAfterLoad(obj.get());
    mgr->purgeBaseResources();
    EXPECT_EQ(fx->refCount(), 0);
    EXPECT_TRUE(obj);
}

// Both callbacks are due in the same frame, so the exception must be caught around each one: if it
// escaped, B would get no answer. Its text still reaches the log.
TEST_F(AssetManagerTest, AThrowingCallbackDoesNotStopTheOthers) {
    int second = 0;
    mgr->getResource(
        "Prefabs/UI/A.prefab", [](const AssetObject&) { throw std::runtime_error("boom"); }, nullptr, false);
    mgr->getResource(
        "Prefabs/UI/B.prefab", [&](const AssetObject&) { ++second; }, nullptr, false);
    frame();
    EXPECT_EQ(second, 1);
    EXPECT_NE(logText().find("boom"), std::string::npos);
}

// Loose content (no bundle index): whatever its kind, a resource the content lacks is said once
// per path in one form, as info while blank mode stands in and as a warning without it; the kinds
// blank mode has a stand-in for still load as one.
class LooseContentTest : public AssetsTest {};

TEST_F(LooseContentTest, AMissOfAnyKindIsSaidOnceInOneFormAtTheLevelBlankModeGivesIt) {
    struct Case {
        const char* path;
        // The word expected in the log line. It is not taken from the folder alone: a path under
        // Sound without an extension is a plain "resource".
        const char* kind;
        bool standIn;
    } cases[] = {
        {"Prefabs/UI/Gone/GoneWnd.prefab", "prefab", true}, {"Sound/Skill/gone.mp3", "sound", true},
        {"Models/gone/gone.controller", "animation", true}, {"Font/gone.ttf", "font", false},
        {"Shader/gone/Gone.shader", "shader", false},       {"Sound/Scene/bgm_gone", "resource", false},
    };
    // No index was read in this fixture, and that is what makes the resource manager serve loose
    // files.
    ASSERT_TRUE(rm().servesLooseFiles());
    for (const bool blankMode : {true, false}) {
        engine::PrefabIO::setBlankMode(blankMode);
        engine::Console::clearCaptured();
        for (const Case& c : cases) {
            // A miss is said once per path, so the second round needs paths of its own; with the
            // same ones it would log nothing and the check for the warning would fail.
            const std::string path = std::string(blankMode ? "" : "Off/") + c.path;
            SCOPED_TRACE(path);
            std::vector<AssetObject> got;
            // Two requests with the path twice in each make four misses, of which only one may be
            // logged.
            for (int ask = 0; ask < 2; ++ask) {
                mgr->getResources(
                    {path, path}, [&](const std::vector<AssetObject>& o) { got = o; }, nullptr, false);
                frame();
            }
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(static_cast<bool>(got[0]), blankMode && c.standIn);
            const std::string line = fmt::format("{} missing from the content, {}: {}", c.kind,
                                                 blankMode && c.standIn ? "loading a blank" : "nothing loaded", path);
            std::vector<engine::LogType> said;
            for (const auto& e : engine::Console::captured()) {
                // Picks out the lines about this very path, whatever their wording, so that a
                // second line in another form would also be caught by the comparison below.
                if (e.text.find("missing from the content") != std::string::npos && e.text.ends_with(": " + path)) {
                    EXPECT_EQ(e.text, line);
                    said.push_back(e.type);
                }
            }
            // Comparing whole lists checks two things at once: that there is exactly one line and
            // that it has the right level.
            EXPECT_EQ(said, std::vector<engine::LogType>{blankMode ? engine::LogType::Log : engine::LogType::Warning});
        }
    }
}

} // namespace
} // namespace kt
