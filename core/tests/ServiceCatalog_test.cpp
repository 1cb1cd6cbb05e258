#include "core/ServiceCatalog.h"
#include "core/Services.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace kt {
namespace catalog_test {

// Hooks mixed with fields that are no hooks (a window-name table, a plain value), as some
// structs carry them.
struct MixedHooks {
    Hook<int(int)> first;
    int notAHook = 0;
    std::map<std::string, std::function<void()>, std::less<>> byName;
    Hook<void(const std::string&, std::vector<int>)> second;
    std::optional<std::string> alsoNotAHook;
    Hook<bool()> third_with_underscore;
};

// More fields than most hook structs, to reach deep into the bindings.
#define KT_TEST_HOOK(i) Hook<void()> h##i;
struct Wide {
    KT_TEST_HOOK(0)
    KT_TEST_HOOK(1) KT_TEST_HOOK(2) KT_TEST_HOOK(3) KT_TEST_HOOK(4) KT_TEST_HOOK(5) KT_TEST_HOOK(6) KT_TEST_HOOK(7)
        KT_TEST_HOOK(8) KT_TEST_HOOK(9) KT_TEST_HOOK(10) KT_TEST_HOOK(11) KT_TEST_HOOK(12) KT_TEST_HOOK(13)
            KT_TEST_HOOK(14) KT_TEST_HOOK(15) KT_TEST_HOOK(16) KT_TEST_HOOK(17) KT_TEST_HOOK(18) KT_TEST_HOOK(19)
                KT_TEST_HOOK(20) KT_TEST_HOOK(21) KT_TEST_HOOK(22) KT_TEST_HOOK(23) KT_TEST_HOOK(24) KT_TEST_HOOK(25)
                    KT_TEST_HOOK(26) KT_TEST_HOOK(27) KT_TEST_HOOK(28) KT_TEST_HOOK(29) KT_TEST_HOOK(30)
                        KT_TEST_HOOK(31) KT_TEST_HOOK(32) KT_TEST_HOOK(33) KT_TEST_HOOK(34) KT_TEST_HOOK(35)
                            KT_TEST_HOOK(36) KT_TEST_HOOK(37) KT_TEST_HOOK(38) KT_TEST_HOOK(39) KT_TEST_HOOK(40)
                                KT_TEST_HOOK(41) KT_TEST_HOOK(42) KT_TEST_HOOK(43) KT_TEST_HOOK(44) KT_TEST_HOOK(45)
                                    KT_TEST_HOOK(46) KT_TEST_HOOK(47) KT_TEST_HOOK(48) KT_TEST_HOOK(49) KT_TEST_HOOK(50)
                                        KT_TEST_HOOK(51) KT_TEST_HOOK(52) KT_TEST_HOOK(53) KT_TEST_HOOK(54)
                                            KT_TEST_HOOK(55) KT_TEST_HOOK(56) KT_TEST_HOOK(57) KT_TEST_HOOK(58)
                                                KT_TEST_HOOK(59) KT_TEST_HOOK(60) KT_TEST_HOOK(61) KT_TEST_HOOK(62)
                                                    KT_TEST_HOOK(63)
};
#undef KT_TEST_HOOK

// Never used through Services: it must not be listed.
struct NeverUsed {
    std::function<void()> hook;
};

std::vector<std::string> names(const std::vector<ServiceCatalog::Hook>& hooks) {
    std::vector<std::string> out;
    for (const auto& h : hooks) {
        out.emplace_back(h.name);
    }
    return out;
}

std::optional<ServiceCatalog::Entry> entryOf(const std::string& type) {
    for (const auto& e : ServiceCatalog::entries()) {
        if (e.type == type) {
            return e;
        }
    }
    return std::nullopt;
}

bool listedEmpty(const std::string& hook) {
    const auto empty = ServiceCatalog::unansweredHooks();
    return std::find(empty.begin(), empty.end(), hook) != empty.end();
}

class ServiceCatalogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Services<MixedHooks>::reset();
        Services<Wide>::reset();
    }
};

TEST_F(ServiceCatalogTest, EveryFunctionMemberIsListedByNameInOrderAndOtherFieldsAreLeftOut) {
    Services<MixedHooks>::get().second = [](const std::string&, std::vector<int>) {};
    const auto entry = entryOf("kt::catalog_test::MixedHooks");
    ASSERT_TRUE(entry);
    const auto hooks = entry->hooks();
    EXPECT_EQ(names(hooks), (std::vector<std::string>{"first", "second", "third_with_underscore"}));
    ASSERT_EQ(hooks.size(), 3u);
    EXPECT_TRUE(hooks[0].empty());
    EXPECT_TRUE(hooks[1].installed);
    EXPECT_FALSE(hooks[1].empty());
    EXPECT_TRUE(hooks[2].empty());
}

TEST_F(ServiceCatalogTest, EmptyHooksNameTheStructAndGoOnceInstalledAndComeBackAfterAReset) {
    static_cast<void>(Services<MixedHooks>::get());
    EXPECT_TRUE(listedEmpty("kt::catalog_test::MixedHooks::first"));
    Services<MixedHooks>::get().first = [](int v) { return v; };
    EXPECT_FALSE(listedEmpty("kt::catalog_test::MixedHooks::first"));
    EXPECT_TRUE(listedEmpty("kt::catalog_test::MixedHooks::third_with_underscore"));
    Services<MixedHooks>::reset();
    EXPECT_TRUE(listedEmpty("kt::catalog_test::MixedHooks::first"));
}

// A callback member of a class is listed like a struct's hook.
TEST_F(ServiceCatalogTest, ASingleMemberIsListedUnderItsTypeWhileItsOwnerSaysItIsInstalled) {
    static bool set = false;
    EXPECT_TRUE(ServiceCatalog::addMember("kt::catalog_test::Holder", "onChange", [] { return set; }));
    EXPECT_FALSE(ServiceCatalog::addMember("kt::catalog_test::Holder", "onChange", [] { return true; }));
    EXPECT_TRUE(listedEmpty("kt::catalog_test::Holder::onChange"));
    set = true;
    EXPECT_FALSE(listedEmpty("kt::catalog_test::Holder::onChange"));
    set = false;
}

TEST_F(ServiceCatalogTest, AWideStructIsBoundToItsLastField) {
    Services<Wide>::get().h63 = [] {};
    const auto entry = entryOf("kt::catalog_test::Wide");
    ASSERT_TRUE(entry);
    const auto hooks = entry->hooks();
    ASSERT_EQ(hooks.size(), 64u);
    EXPECT_EQ(hooks.front().name, "h0");
    EXPECT_EQ(hooks[37].name, "h37");
    EXPECT_EQ(hooks.back().name, "h63");
    EXPECT_TRUE(hooks.back().installed);
    EXPECT_TRUE(hooks[62].empty());
}

TEST_F(ServiceCatalogTest, ASnapshotPutsBackTheStructsResetSinceAndLeavesTheOthersAlone) {
    Services<MixedHooks>::get().first = [](int v) { return v + 1; };
    Services<Wide>::get().h5 = [] {};
    const ServiceCatalog::Snapshot saved = ServiceCatalog::snapshot();

    Services<MixedHooks>::reset();
    Services<Wide>::get().h5 = nullptr;
    Services<Wide>::get().h6 = [] {}; // a later set-up's own: the struct is left as it is
    ServiceCatalog::restoreEmptied(saved);

    ASSERT_TRUE(Services<MixedHooks>::has(&MixedHooks::first));
    EXPECT_EQ(Services<MixedHooks>::call("first", &MixedHooks::first, 1), 2);
    EXPECT_FALSE(Services<Wide>::has(&Wide::h5));
    EXPECT_TRUE(Services<Wide>::has(&Wide::h6));
}

TEST_F(ServiceCatalogTest, EachStructIsListedOnceAndOnlyWhenItsServicesAreUsed) {
    static_cast<void>(Services<MixedHooks>::get());
    const auto entries = ServiceCatalog::entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.type == "kt::catalog_test::MixedHooks"; }),
              1);
    EXPECT_FALSE(entryOf("kt::catalog_test::NeverUsed"));
    // A second registration of a listed type (the same struct seen from another library) is ignored.
    EXPECT_FALSE(ServiceCatalog::add(typeid(MixedHooks), nullptr));
    EXPECT_TRUE(entryOf("kt::catalog_test::MixedHooks")->hooks);
    EXPECT_TRUE(
        std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.type < b.type; }));
}

// An owner's set-up is noted against the hooks it installed, replaced or emptied; a second owner
// that changes one of them is named beside the first, one that only installs hooks of its own is
// not, and putting the same answer back is no change.
TEST_F(ServiceCatalogTest, AHookChangedByASecondOwnerNamesBoth) {
    ServiceCatalog::forgetOwners();
    auto asOwner = [](const char* owner, const std::function<void()>& run) {
        ServiceCatalog::OwnerScope scope(owner);
        run();
    };
    asOwner("a", [] {
        Services<MixedHooks>::get().first = [](int v) { return v; };
        Services<Wide>::get().h1 = [] {};
    });
    asOwner("b", [] {
        auto& m = Services<MixedHooks>::get();
        m.first = [earlier = m.first](int v) { return earlier(v) + 1; }; // wraps the earlier answer
        m.second = [](const std::string&, std::vector<int>) {};
    });
    asOwner("c", [] { Services<Wide>::get().h1 = nullptr; });
    asOwner("d", [] {
        Services<Wide>::get().h2 = [] {};
        Services<MixedHooks>::get().second = Services<MixedHooks>::get().second; // the same answer again
    });
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::catalog_test::MixedHooks::first"), "a");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::catalog_test::MixedHooks::second"), "b");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::catalog_test::Wide::h2"), "d");
    EXPECT_FALSE(ServiceCatalog::ownerOf("kt::catalog_test::Wide::h3"));
    EXPECT_EQ(ServiceCatalog::sharedHooks(), (std::vector<std::string>{"kt::catalog_test::MixedHooks::first: a, then b",
                                                                       "kt::catalog_test::Wide::h1: a, then c"}));
    ServiceCatalog::forgetOwners();
    EXPECT_TRUE(ServiceCatalog::sharedHooks().empty());
}

void plainOne() {}
void plainTwo() {}

// Every assignment is noted with its owner, whatever it puts in: a plain function in the place of
// another of its type, a single member's callback, a registry key. What a test installs without
// naming an owner stands in and owns nothing.
TEST_F(ServiceCatalogTest, EveryInstallIsSeenWhateverItPutsIn) {
    ServiceCatalog::forgetOwners();
    static Hook<void()> single;
    ServiceCatalog::addMember(
        "kt::catalog_test::Single", "callback", [] { return static_cast<bool>(single); }, &single);
    for (const char* owner : {"a", "b"}) {
        ServiceCatalog::OwnerScope scope(owner);
        Services<Wide>::get().h7 = owner[0] == 'a' ? &plainOne : &plainTwo;
        single = [] {};
        ServiceCatalog::noteKey("test key 1", std::source_location::current());
    }
    Services<Wide>::get().h8 = [] {};
    EXPECT_EQ(ServiceCatalog::sharedHooks(), (std::vector<std::string>{"kt::catalog_test::Single::callback: a, then b",
                                                                       "kt::catalog_test::Wide::h7: a, then b"}));
    EXPECT_EQ(ServiceCatalog::sharedKeys(), (std::vector<std::string>{"test key 1: a, then b"}));
    EXPECT_FALSE(ServiceCatalog::ownerOf("kt::catalog_test::Wide::h8"));
    ServiceCatalog::forgetOwners();
}

// An owner is an install: the line that writes the hook, with the named owner that ran it. The
// same line run again is the same owner; another line is another owner, even in the same file.
TEST_F(ServiceCatalogTest, EachInstallIsAnOwnerEvenFromOneFile) {
    using Site = ServiceCatalog::Site;
    struct Case {
        const char* what;
        std::vector<Site> writes;
        std::vector<std::string> shared;
        const char* owner;
    };
    const std::string h9 = "kt::catalog_test::Wide::h9: ";
    const std::vector<Case> cases = {
        {"two lines of one file",
         {{"features/x/Setup.cpp", 10, nullptr}, {"features/x/Setup.cpp", 20, nullptr}},
         {h9 + "features/x/Setup.cpp:10, then features/x/Setup.cpp:20"},
         "features/x/Setup.cpp"},
        {"two lines of one named owner's file",
         {{"features/x/Feature.cpp", 10, "x"}, {"features/x/Feature.cpp", 30, "x"}},
         {h9 + "x (features/x/Feature.cpp:10), then x (features/x/Feature.cpp:30)"},
         "x"},
        {"a line that writes, and another that empties",
         {{"features/x/XManager.cpp", 10, nullptr}, {"features/x/XManager.cpp", 90, nullptr}},
         {h9 + "features/x/XManager.cpp:10, then features/x/XManager.cpp:90"},
         "features/x/XManager.cpp"},
        {"two files",
         {{"core/A.cpp", 5, nullptr}, {"core/B.cpp", 5, nullptr}},
         {h9 + "core/A.cpp, then core/B.cpp"},
         "core/A.cpp"},
        {"one line run again", {{"core/A.cpp", 5, nullptr}, {"core/A.cpp", 5, nullptr}}, {}, "core/A.cpp"},
        {"one line, then seen under its owner's name",
         {{"features/x/Setup.cpp", 10, nullptr},
          {"features/x/Setup.cpp", 10, "x"},
          {"features/x/Setup.cpp", 10, nullptr}},
         {},
         "x"},
        {"one line that two named owners run",
         {{"features/x/Helper.cpp", 10, "a"}, {"features/x/Helper.cpp", 10, "b"}},
         {h9 + "a, then b"},
         "a"},
        {"a line of test code beside a shipped one",
         {{"features/x/Setup.cpp", 10, nullptr}, {"features/x/tests/X_test.cpp", 10, nullptr}},
         {},
         "features/x/Setup.cpp"},
        // Objects from the compiler cache keep the folder of the checkout that compiled them.
        {"a shipped line and a test line compiled in other checkouts",
         {{"/elsewhere/checkout/features/x/Setup.cpp", 10, nullptr},
          {"/tmp/clone/p/features/x/tests/X_test.cpp", 10, nullptr}},
         {},
         "features/x/Setup.cpp"},
    };
    Wide& wide = Services<Wide>::get();
    for (const Case& c : cases) {
        ServiceCatalog::forgetOwners();
        for (const Site& site : c.writes) {
            ServiceCatalog::noteWrite(&wide.h9, site);
        }
        EXPECT_EQ(ServiceCatalog::sharedHooks(), c.shared) << c.what;
        EXPECT_EQ(ServiceCatalog::ownerOf("kt::catalog_test::Wide::h9"), c.owner) << c.what;
    }
    // And through the hook itself: two assignments in one file under one owner are two installs.
    ServiceCatalog::forgetOwners();
    {
        ServiceCatalog::OwnerScope scope("x");
        for (int i = 0; i < 2; ++i) {
            wide.h10 = [] {}; // the same line each time
        }
        EXPECT_TRUE(ServiceCatalog::sharedHooks().empty());
        wide.h10 = [] {};
    }
    const auto shared = ServiceCatalog::sharedHooks();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].rfind("kt::catalog_test::Wide::h10: x (core/tests/ServiceCatalog_test.cpp:", 0), 0u)
        << shared[0];
    EXPECT_NE(shared[0].find(", then x (core/tests/ServiceCatalog_test.cpp:"), std::string::npos) << shared[0];
    ServiceCatalog::forgetOwners();
}

// How each compiler spells the address of a field in a function's name.
TEST(ServiceCatalogNames, TheFieldNameIsReadFromEitherCompilersSpelling) {
    struct Case {
        const char* spelled;
        const char* name;
    };
    const Case cases[] = {
        {"std::string_view kt::detail::fields::spelledAddress() [with auto A = Address<const void*>{((const void*)(& "
         "kNamed<kt::UIServices>.Named<kt::UIServices>::value.kt::UIServices::getIsGuiding))}; std::string_view = "
         "std::basic_string_view<char>]",
         "getIsGuiding"},
        {"std::string_view kt::detail::fields::spelledAddress() [A = {&kNamed.value.send_point_buy_c2s}]",
         "send_point_buy_c2s"},
        {"something else entirely", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::fields::fieldNameIn(c.spelled), c.name) << c.spelled;
    }
}

} // namespace catalog_test
} // namespace kt
