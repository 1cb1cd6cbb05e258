/*
 * Checks who may hold a lock file, when the lock ends and how a path that cannot be locked is
 * reported. The tests work on real files under the fixture's temporary folder and read the outcome
 * from state(): Taken, Held by someone else, Released or Failed. A lock ends by release() or with
 * the object that owns it, and a move passes that ownership on.
 */
#include "engine/FileLock.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace kt::engine;
namespace fs = std::filesystem;

namespace {

class FileLockTest : public kt::testing::EngineTest {
protected:
    std::string path(const std::string& name) const { return (tempDir() / name).string(); }
    // Binary mode keeps the bytes untranslated, so the comparison is exact. A file that cannot be
    // opened gives an empty string.
    static std::string bytesOf(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(FileLockTest, OneHolderAtATimeUntilItLetsGo) {
    const std::string p = path("ketravo.lock");
    FileLock first = FileLock::take(p);
    ASSERT_EQ(first.state(), FileLock::State::Taken) << first.problem();
    EXPECT_TRUE(fs::is_regular_file(p));

    // Another open of the same file is another holder, in this process as in another.
    FileLock second = FileLock::take(p);
    // Held is an ordinary answer and not a failure, so problem() stays empty; only the Failed
    // cases below must give a text.
    EXPECT_EQ(second.state(), FileLock::State::Held);
    EXPECT_FALSE(second.taken());
    EXPECT_TRUE(second.problem().empty());

    first.release();
    EXPECT_EQ(first.state(), FileLock::State::Released);
    // This lock is a temporary and lets go at the end of the statement.
    EXPECT_EQ(FileLock::take(p).state(), FileLock::State::Taken);
}

TEST_F(FileLockTest, TheLockEndsWithItsLastOwner) {
    const std::string p = path("ketravo.lock");
    {
        FileLock scoped = FileLock::take(p);
        ASSERT_TRUE(scoped.taken());
        FileLock moved = std::move(scoped);
        EXPECT_EQ(scoped.state(), FileLock::State::Released);
        EXPECT_TRUE(moved.taken());
        // The moved-from object lets nothing go: the lock is still the new owner's.
        scoped.release();
        EXPECT_EQ(FileLock::take(p).state(), FileLock::State::Held);
    }
    // The end of the block destroyed moved while it still held the lock, and that alone freed the
    // file; nobody called release() on it.
    EXPECT_EQ(FileLock::take(p).state(), FileLock::State::Taken);
}

TEST_F(FileLockTest, TheFileKeepsItsBytes) {
    const std::string p = path("ketravo.lock");
    { std::ofstream(p, std::ios::binary) << "left by an earlier run"; }
    FileLock lock = FileLock::take(p);
    ASSERT_TRUE(lock.taken()) << lock.problem();
    // The bytes are read after the release, so the check covers taking the lock as well as letting
    // it go.
    lock.release();
    EXPECT_EQ(bytesOf(p), "left by an earlier run");
}

TEST_F(FileLockTest, APathThatCannotBeLockedSaysWhy) {
    fs::create_directories(tempDir() / "a-folder");
    // The link gets a target that exists, so its refusal below comes from being a link and not
    // from pointing at nothing.
    std::ofstream(path("elsewhere")) << "";
    fs::create_symlink(tempDir() / "elsewhere", tempDir() / "link.lock");
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"a missing folder", path("missing/ketravo.lock")},
        {"a folder", path("a-folder")},
        // A link is not followed: the lock stays in the folder it names.
        {"a symbolic link", path("link.lock")},
    };
    for (const Case& c : cases) {
        FileLock lock = FileLock::take(c.path);
        EXPECT_EQ(lock.state(), FileLock::State::Failed) << c.what;
        EXPECT_FALSE(lock.problem().empty()) << c.what;
        EXPECT_EQ(lock.path(), c.path) << c.what;
    }
    // A failed take() must not create the missing folder on its way.
    EXPECT_FALSE(fs::exists(path("missing")));
}

} // namespace
