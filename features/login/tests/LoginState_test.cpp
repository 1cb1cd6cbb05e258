// The login road's pieces on their own: remembered-account records and their sealed passwords,
// the server list, the account centre's answers, the input checks and error texts, visitor
// account forms and the announcements' answers.
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "engine/PlayerPrefs.h"
#include "features/login/LoginWeb.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/notices/NoticeManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "net/NetSettings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace kt {
namespace {

using engine::PlayerPrefs;

// Every test here works on state that outlives it: the PlayerPrefs store, the LoginData singleton
// and the key path and key held by PasswordSeal. The usual course is to write raw texts into
// PlayerPrefs, call LoginData::reloadForTests() so that the singleton reads them again, and then
// look at both the records and the stored text. A test that changes the key file itself must also
// call PasswordSeal::reset(), or the key already read would stay in use.
class LoginStateTest : public testing::CoreTest {
protected:
    // The base set-up comes first because the key path is built from its tempDir(). The key then
    // lives in a folder of the test's own, away from the device's real key file.
    void SetUp() override {
        CoreTest::SetUp();
        PasswordSeal::setKeyPathForTests((tempDir() / "keys" / "account_key.bin").string());
        PlayerPrefs::DeleteAll();
    }
    // The store is emptied before LoginData reloads, so the singleton is left with no records for
    // the next test. The other way round it would keep this test's accounts in memory.
    void TearDown() override {
        PasswordSeal::setKeyPathForTests({});
        PlayerPrefs::DeleteAll();
        LoginData::reloadForTests();
        CoreTest::TearDown();
    }
};

// A record is six fields parted by '#': account, password, last server id, visitor flag, last
// login time and uid. The flag may have blanks around it and be in lower case, as bob's " false "
// shows, and the time must fit a signed 32-bit integer, so 99999999999 is refused where 1700000000
// is read.
TEST_F(LoginStateTest, RecordTextsAreReadOnlyWhenWholeAndClearPasswordsAreTakenAsTheyStand) {
    const std::string sealed = PasswordSeal::seal("pw123456");
    struct Case {
        std::string text;
        bool readable;
        std::string password;
        bool visit;
        int32_t time;
        // True only for a password stored as readable text. Carol's empty password is not counted
        // as clear, since there is nothing to seal.
        bool clear;
    } cases[] = {
        {"alice#" + sealed + "#3#True#1700000000#77", true, "pw123456", true, 1700000000, false},
        {"bob#plainpass#-1# false #12#88", true, "plainpass", false, 12, true}, // stored before sealing
        {"carol##5#False#0#9", true, "", false, 0, false},
        {"dave#x#1#True#12", false, "", false, 0, false},           // five fields
        {"erin#x#1#True#12#9#extra", false, "", false, 0, false},   // seven
        {"fay#x#1#maybe#12#9", false, "", false, 0, false},         // not a truth value
        {"gus#x#1#True#12.5#9", false, "", false, 0, false},        // not an integer
        {"hal#x#1#True#99999999999#9", false, "", false, 0, false}, // beyond 32 bits
        {"", false, "", false, 0, false},
    };
    for (const auto& c : cases) {
        AccountData d;
        // A marker value: a refused text must leave the record exactly as it was, not half filled
        // from the fields that came before the bad one.
        d.account = "unchanged";
        // Starts as SEALED so that CLEAR can only come from the read itself.
        StoredPassword how = StoredPassword::SEALED;
        EXPECT_EQ(d.readDataFromStr(c.text, &how), c.readable) << c.text;
        if (!c.readable) {
            EXPECT_EQ(d.account, "unchanged") << c.text;
            continue;
        }
        EXPECT_EQ(d.password, c.password) << c.text;
        EXPECT_EQ(d.isvisit, c.visit) << c.text;
        EXPECT_EQ(d.lasttime, c.time) << c.text;
        EXPECT_EQ(how == StoredPassword::CLEAR, c.clear) << c.text;
    }
}

// Records are joined by '@'. The stored text splits into bob, an empty piece, "broken#1#2" with
// three fields, and ann, so two of the four pieces become records and the order of those two is
// kept.
TEST_F(LoginStateTest, ACorruptRecordIsDroppedWithALogLineAndClearPasswordsAreSealedAtOnce) {
    PlayerPrefs::SetString(LoginData::savehistorykey, "bob#plainpass#2#False#10#88@@broken#1#2@ann##3#True#20#99");
    LoginData::reloadForTests();
    LoginData& ld = LoginData::Instance();
    ASSERT_EQ(ld.getAccountHistoryData().size(), 2u);
    EXPECT_EQ(ld.getAccountHistoryData()[0].account, "bob");
    EXPECT_EQ(ld.getAccountHistoryData()[0].password, "plainpass");
    EXPECT_TRUE(ld.getAccountHistoryData()[1].isvisit);
    // The log names the dropped record by the start of its text, which lets a maintainer tell
    // which entry was lost.
    EXPECT_NE(logText().find("read account error ! broken"), std::string::npos);
    // The store no longer holds the clear password, nor the unreadable pieces.
    const std::string stored = PlayerPrefs::GetString(LoginData::savehistorykey);
    // Nothing here asks for a save: loading alone has written the store again, with bob's password
    // sealed and the broken piece gone.
    EXPECT_EQ(stored.find("plainpass"), std::string::npos);
    EXPECT_EQ(stored.find("broken"), std::string::npos);
    LoginData::reloadForTests();
    // The second load reads the rewritten text, which proves that the sealed form opens to the
    // same password and not just that the clear one has vanished.
    EXPECT_EQ(LoginData::Instance().findHistoryData("bob")->password, "plainpass");
}

// Sealed text sits inside a record between '#' signs, and records are joined by '@', so neither
// sign may occur in it; one of them would split the record in the wrong place.
TEST_F(LoginStateTest, TheKeyFileIsPrivateAndAnotherKeyOpensNothing) {
    const std::string sealed = PasswordSeal::seal("hunter22");
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find_first_of("#@"), std::string::npos);
    EXPECT_EQ(PasswordSeal::open(sealed), std::optional<std::string>("hunter22"));
    EXPECT_NE(PasswordSeal::seal("hunter22"), sealed); // a fresh nonce each time
    struct stat st {};
    ASSERT_EQ(::stat(PasswordSeal::keyPath().c_str(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type. 0600 lets the owner read
    // and write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    PasswordSeal::setKeyPathForTests((tempDir() / "other" / "key.bin").string());
    // Opening under a different key path gives an empty optional, not garbage text, so callers can
    // tell a wrong key from a password.
    EXPECT_FALSE(PasswordSeal::open(sealed));
}

// Counts how often a text occurs, moving on by one character after each hit, so overlapping hits
// count too: "aa" occurs twice in "aaa". The search text must not be empty, as that would match at
// every position.
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Replaces the whole file and makes its folder if needed. The stream is a temporary, so it is
// flushed and closed at the end of the statement, and a key read right afterwards sees all the
// bytes.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives the raw bytes, zeros and line ends included. A file that is missing or cannot be opened
// reads as an empty string, so the size checks on keys also catch a key that was never written.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A key file that was damaged (moved aside for a new key) or replaced opens none of the sealed
// passwords: they show as not remembered, but stay in the store as they were, so that putting the
// key back opens them again; only a login with a new password replaces one.
TEST_F(LoginStateTest, PasswordsThatDoNotOpenUnderTheKeyAreKeptUntilALoginReplacesThem) {
    // Sealing comes before the key is copied, as the first seal is what puts a key file at the
    // path of this fresh folder.
    const std::string sealedAnn = PasswordSeal::seal("annpass1");
    const std::string sealedTmp = PasswordSeal::seal("77777777");
    const std::string sealedTyped = PasswordSeal::seal("typedpw1");
    const std::string path = PasswordSeal::keyPath();
    const std::string key = readBytes(path);
    // The copy is what is put back later as the right key, so the test stops here if it is not a
    // whole one.
    ASSERT_EQ(key.size(), 32u);
    // The two damages take different ways to the same result. Five bytes cannot be a key, so the
    // file is replaced by a new one; 32 bytes are accepted as a key, but one under which the old
    // values fail to open.
    const std::pair<const char*, std::string> damages[] = {
        {"a key file of the wrong size", std::string(5, 'k')},
        {"another key of the right size", std::string(32, 'k')},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        // All three places that hold a password are filled: the remembered accounts, the guest
        // account and the typed password. Each round writes them afresh, because the round before
        // has left its own records in the store.
        PlayerPrefs::SetString(LoginData::savehistorykey,
                               "ann#" + sealedAnn + "#3#False#20#99@bob#plainpass#2#False#10#88");
        PlayerPrefs::SetString(LoginData::savetmpkey, "V0123456789ABCDE#" + sealedTmp + "#-1#True#5#6");
        PlayerPrefs::SetString(LoginData::passwordNameKey, sealedTyped);
        writeBytes(path, bytes);
        // Forgets the key in memory, so that the next use reads the bytes just written. Without it
        // the good key would still open everything and the damage would go unnoticed.
        PasswordSeal::reset();
        // The log grows through the whole test; the mark limits the count below to the lines of
        // this one load.
        const size_t mark = logText().size();
        LoginData::reloadForTests();
        LoginData& ld = LoginData::Instance();
        ASSERT_EQ(ld.getAccountHistoryData().size(), 2u);
        EXPECT_EQ(ld.findHistoryData("ann")->password, "");
        // Only the password is lost to view. The rest of the record is not sealed and stays
        // usable, so the account can still be offered with its last server.
        EXPECT_EQ(ld.findHistoryData("ann")->last_serverid, "3");
        EXPECT_EQ(ld.findHistoryData("bob")->password, "plainpass"); // stored before sealing: still taken
        ASSERT_TRUE(ld.getTmpAccount());
        EXPECT_EQ(ld.getTmpAccount()->password, "");
        EXPECT_EQ(ld.getTempPassword(), "");
        const std::string log = logText().substr(mark);
        // One line covers the whole load and lists the accounts together, instead of one line for
        // each password that fails.
        EXPECT_EQ(countOf(log, "do not open under this device's key"), 1u) << log;
        EXPECT_NE(log.find("ann, V0123456789ABCDE"), std::string::npos) << log;
        // Kept as stored, also when the records are written again for another account's login.
        ld.addAccountToHistoryData(AccountData{"cid", "cidpass1", "2", false, 30, "77", {}});
        // Adding cid rewrites the full history text. Ann's record shows an empty password by now,
        // so her old sealed text must be carried along beside it, or this save would wipe it out.
        EXPECT_NE(PlayerPrefs::GetString(LoginData::savehistorykey).find(sealedAnn), std::string::npos);
        EXPECT_NE(PlayerPrefs::GetString(LoginData::savetmpkey).find(sealedTmp), std::string::npos);
        EXPECT_EQ(PlayerPrefs::GetString(LoginData::passwordNameKey), sealedTyped);

        // The key put back: every password sealed under it opens again (bob's, sealed under the
        // interim key, is kept in its turn).
        writeBytes(path, key);
        PasswordSeal::reset();
        LoginData::reloadForTests();
        EXPECT_EQ(LoginData::Instance().findHistoryData("ann")->password, "annpass1");
        EXPECT_EQ(LoginData::Instance().getTmpAccount()->password, "77777777");
        EXPECT_EQ(LoginData::Instance().getTempPassword(), "typedpw1");
    }

    // Under a new key, a login of the account with its password seals that in place of the old.
    writeBytes(path, std::string(5, 'k'));
    PasswordSeal::reset();
    LoginData::reloadForTests();
    // A copy of the loaded record, whose password is empty because it did not open. Giving it a
    // password is what makes the save seal the new one and let go of the old sealed text.
    AccountData ann = *LoginData::Instance().findHistoryData("ann");
    ann.password = "annpass2";
    LoginData::Instance().addAccountToHistoryData(ann);
    EXPECT_EQ(PlayerPrefs::GetString(LoginData::savehistorykey).find(sealedAnn), std::string::npos);
    LoginData::reloadForTests();
    // Read back under the same new key, so what replaced the old text is a password that opens,
    // not an empty field.
    EXPECT_EQ(LoginData::Instance().findHistoryData("ann")->password, "annpass2");
}

// Two outcomes are told apart. A file that can be read but is not 32 bytes long is moved aside and
// a new key made; something that cannot be read stays in place and no key is made, since the real
// one may come back.
TEST_F(LoginStateTest, AKeyFileThatIsNotAKeyIsMovedAsideAndOneThatCannotBeReadIsLeftAlone) {
    namespace fs = std::filesystem;
    const std::string path = PasswordSeal::keyPath();
    struct Case {
        const char* what;
        std::function<void()> make; // puts the damaged thing at the key's path
        std::string aside;          // where it goes; empty: it stays where it is and nothing seals
        std::string bytes;          // what the aside copy holds
    };
    // The rows depend on their order. They share one folder and the moved files stay there, so
    // each takes the next free name: .bad, .bad.1, .bad.2, .bad.3. A new row among the first four
    // shifts the names after it.
    std::vector<Case> cases = {
        {"31 bytes", [&] { writeBytes(path, std::string(31, 'a')); }, path + ".bad", std::string(31, 'a')},
        {"33 bytes", [&] { writeBytes(path, std::string(33, 'b')); }, path + ".bad.1", std::string(33, 'b')},
        {"too large to read", [&] { writeBytes(path, std::string(4096, 'c')); }, path + ".bad.2",
         std::string(4096, 'c')},
        {"empty", [&] { writeBytes(path, ""); }, path + ".bad.3", ""},
        {"a folder", [&] { fs::create_directories(path); }, "", ""},
        {"a link to itself", [&] { fs::create_symlink(fs::path(path).filename(), path); }, "", ""},
        {"a link to nothing", [&] { fs::create_symlink("gone.bin", path); }, "", ""},
    };
    // Root reads a file of mode 000, so that row is real only for a user; the folder and the links
    // cannot be read by anyone.
    if (::geteuid() != 0) {
        cases.push_back({"without read permission",
                         [&] {
                             writeBytes(path, std::string(32, 'd'));
                             fs::permissions(path, fs::perms::none);
                         },
                         "", ""});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the last row left, be it a file, a folder or a link; a link is removed
        // itself, not what it points to. The copies moved aside have other paths and stay.
        fs::remove_all(path);
        c.make();
        // symlink_status looks at the link itself. Following it would fail for the link to itself
        // and report nothing there for the link to nothing, and the comparison below could not
        // show that the link is still in place.
        const auto before = fs::symlink_status(path).type();
        PasswordSeal::reset();
        const size_t mark = logText().size();
        const std::string sealed = PasswordSeal::seal("hunter22");
        const std::string log = logText().substr(mark);
        if (!c.aside.empty()) {
            ASSERT_FALSE(sealed.empty());
            // The path now holds a new key of full length, and the next line shows that it works
            // for both sealing and opening.
            EXPECT_EQ(readBytes(path).size(), 32u);
            EXPECT_EQ(PasswordSeal::open(sealed), std::optional<std::string>("hunter22"));
            EXPECT_EQ(readBytes(c.aside), c.bytes); // kept whole beside the new key
            EXPECT_NE(log.find("moved to " + c.aside + ","), std::string::npos) << log;
            continue;
        }
        // With no key, seal gives an empty text instead of the clear password, so a caller has to
        // take empty as "not sealed".
        EXPECT_TRUE(sealed.empty());
        EXPECT_FALSE(PasswordSeal::haveKey());
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        // Four rows have used the names up to .bad.3, so .bad.4 would be the next one taken. Its
        // absence shows that nothing was moved, and the missing .tmp that no new key was begun.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".bad.4")));
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        EXPECT_NE(log.find(path + " cannot be read"), std::string::npos) << log;
        EXPECT_EQ(countOf(log, " cannot be read"), 1u) << "told once while it lasts: " << log;
        std::error_code ignored; // only the file without permission has any to give back
        fs::permissions(path, fs::perms::owner_all, ignored);
    }
}

// Unlike a damaged key, an unreadable one may be only a passing state. A folder at the key's path
// stands in for it because reading it as a file fails for every user, root included.
TEST_F(LoginStateTest, WhileTheKeyCannotBeReadSealedValuesStayAsStoredAndOpenOnceItCanBe) {
    namespace fs = std::filesystem;
    const std::string sealedAnn = PasswordSeal::seal("annpass1");
    const std::string sealedTyped = PasswordSeal::seal("typedpw1");
    PlayerPrefs::SetString(LoginData::savehistorykey, "ann#" + sealedAnn + "#3#False#20#99");
    PlayerPrefs::SetString(LoginData::passwordNameKey, sealedTyped);
    const std::string path = PasswordSeal::keyPath();
    const std::string key = readBytes(path);
    // The file has to go first, as a folder cannot be made where a file stands. Its bytes were
    // copied above for the second half of the test.
    fs::remove(path);
    fs::create_directories(path);
    PasswordSeal::reset();

    LoginData::reloadForTests();
    LoginData& ld = LoginData::Instance();
    ASSERT_TRUE(ld.findHistoryData("ann"));
    EXPECT_EQ(ld.findHistoryData("ann")->password, "");
    EXPECT_EQ(ld.getTempPassword(), "");
    // Another login while the key is unreadable writes the records again, without losing ann's.
    ld.addAccountToHistoryData(AccountData{"bob", "bobpass1", "2", false, 30, "88", {}});
    EXPECT_NE(PlayerPrefs::GetString(LoginData::savehistorykey).find(sealedAnn), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString(LoginData::passwordNameKey), sealedTyped);
    // A sealed password that does not open must not be handled like a corrupt record; ann's entry
    // is whole and only waits for its key.
    EXPECT_EQ(logText().find("dropped"), std::string::npos) << logText();

    // The folder must be gone before the key is written, because a file cannot be opened for
    // writing at a path that is a folder.
    fs::remove_all(path);
    writeBytes(path, key);
    PasswordSeal::reset();
    LoginData::reloadForTests();
    EXPECT_EQ(LoginData::Instance().findHistoryData("ann")->password, "annpass1");
    EXPECT_EQ(LoginData::Instance().getTempPassword(), "typedpw1");
}

// The rows run in order on one store and build on each other: removing the guest account proves
// something only because an earlier row saved one.
TEST_F(LoginStateTest, EachLoginChangeIsOnDiskWithoutTheSaveAtExit) {
    const AccountData anna{"anna1", "pw123456", "3", false, 10, "5", {}};
    const AccountData visitor{"V0123456789ABCDE", "77777777", "-1", true, 5, "6", {}};
    struct Case {
        const char* what;
        std::function<void(LoginData&)> change;
        std::function<void(LoginData&)> check; // on the records read back from the disk
    } cases[] = {
        {"a remembered account", [&](LoginData& ld) { ld.addAccountToHistoryData(anna); },
         [](LoginData& ld) {
             ASSERT_TRUE(ld.findHistoryData("anna1"));
             EXPECT_EQ(ld.findHistoryData("anna1")->password, "pw123456");
         }},
        {"the guest account", [&](LoginData& ld) { ld.setTmpAccount(visitor); },
         [](LoginData& ld) {
             ASSERT_TRUE(ld.getTmpAccount());
             EXPECT_EQ(ld.getTmpAccount()->password, "77777777");
         }},
        {"the current account", [](LoginData& ld) { ld.setCurAccount("anna1"); },
         [](LoginData& ld) { EXPECT_EQ(ld.getCurAccount(), std::optional<std::string>("anna1")); }},
        {"the guest account removed once bound", [](LoginData& ld) { ld.setTmpAccount(std::nullopt); },
         [](LoginData& ld) { EXPECT_FALSE(ld.getTmpAccount()); }},
        {"the remembered password", [](LoginData& ld) { ld.setTempPassword("typedpw1"); },
         [](LoginData& ld) { EXPECT_EQ(ld.getTempPassword(), "typedpw1"); }},
    };
    // Starts the singleton from the store that the set-up emptied, so a value found later can only
    // come from the change under test.
    LoginData::reloadForTests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(LoginData::Instance());
        PlayerPrefs::close(); // what a kill leaves: only what reached the file
        // Reads the records back from the reopened store, so a change that lived only in memory
        // would be missing in the check.
        LoginData::reloadForTests();
        c.check(LoginData::Instance());
    }
}

// The history holds one record for each account name. Adding anna1 again with a later time
// replaces her record and moves it to the end, so the list goes from anna1, bert1 to bert1, anna1.
TEST_F(LoginStateTest, RememberedAccountsKeepOneRecordEachNewestLastAndTheVisitorApart) {
    LoginData::reloadForTests();
    LoginData& ld = LoginData::Instance();
    // With an empty store there is no current account, and the lookup gives null instead of a
    // blank record.
    EXPECT_FALSE(ld.getCurAccountData());
    AccountData a{"anna1", "p", "1", false, 10, "5", {}};
    AccountData b{"bert1", "q", "2", false, 10, "4", {}};
    ld.addAccountToHistoryData(a);
    ld.addAccountToHistoryData(b);
    a.lasttime = 30;
    ld.addAccountToHistoryData(a);
    ASSERT_EQ(ld.getAccountHistoryData().size(), 2u);
    EXPECT_EQ(ld.getAccountHistoryData().back().account, "anna1");
    // Newer first; equal times by uid.
    EXPECT_LT(a.CompareTo(b), 0);
    AccountData c{"cid", "", "", false, 10, "3", {}};
    // Both times are 10, so the uid decides: "3" comes before "4". Without this second rule,
    // accounts with equal times would have no fixed order.
    EXPECT_LT(c.CompareTo(b), 0);
    AccountData visitor{"V0123456789ABCDE", "77777777", "-1", true, 5, "6", {}};
    ld.setTmpAccount(visitor);
    ld.setCurAccount(visitor.account);
    ASSERT_TRUE(ld.getCurAccountData());
    // The visitor was never added to the history, so the current account must also be looked for
    // in the guest record.
    EXPECT_TRUE(ld.getCurAccountData()->isvisit);
    ld.setTmpAccount(std::nullopt);
    // Clearing the guest removes the key from the store and does not leave an empty text there,
    // which a later load would have to tell from a broken record.
    EXPECT_FALSE(PlayerPrefs::HasKey(LoginData::savetmpkey));
    LoginData::reloadForTests();
    EXPECT_FALSE(LoginData::Instance().getTmpAccount());
    // The current account's name is stored apart from the records and survives the guest's
    // removal, so a name may be set for which no record exists.
    EXPECT_EQ(LoginData::Instance().getCurAccount(), std::optional<std::string>(visitor.account));
}

TEST_F(LoginStateTest, TheServerListIsWalkedInAnswerOrderWithTheNewestAndTheDefaultServer) {
    ServerListData d;
    // Builds one zone's JSON. Doubled braces are fmt's way to write a literal brace, and {0} puts
    // the same id into each name, so zone 7 has domain d7, server s7 and name n7.
    auto zone = [](const char* id, int state) {
        return fmt::format(R"({{"platform":"p","domain":"d{0}","server":"s{0}","servername":"n{0}",)"
                           R"("uniqueserverid":"{0}","state":{1},"maintained_str":"","game_port":"80"}})",
                           id, state);
    };
    ASSERT_TRUE(d.setZoneData(fmt::format(R"({{"server":[{{"groupname":"A","index":9,"serverlist":[{},{},{}]}},)"
                                          R"({{"groupname":"B","index":5,"serverlist":[{}]}}]}})",
                                          zone("7", 1), zone("12", 1), zone("9", 2), zone("3", 1))));
    std::vector<std::string> order;
    for (const auto& z : d.allZones()) {
        order.push_back(z->uniqueServerid);
    }
    // Group A's zones are answered as 7, 12, 9 and are walked as 12, 9, 7, followed by B's 3. Ids
    // compare as numbers here; as texts, "9" would come before "12".
    EXPECT_EQ(order, (std::vector<std::string>{"12", "9", "7", "3"}));
    EXPECT_EQ(d.newServer()->uniqueServerid, "12");
    EXPECT_EQ(d.defaultServer()->uniqueServerid, "12"); // no recommended zone
    // "-1" is no zone's id but the value that a visitor's record carries as its last server, and
    // it leads to the same zone as the default.
    EXPECT_EQ(d.getZoneVoByUniqueServerId("-1")->uniqueServerid, "12");
    // Unreadable answers leave the list as it was.
    for (const char* bad : {"", "[]", R"({"server":[{"groupname":"A","index":1,"serverlist":[{"platform":"p"}]}]})",
                            R"({"server":[{"groupname":"A","index":"x","serverlist":[]}]})"}) {
        EXPECT_FALSE(d.setZoneData(bad)) << bad;
    }
    // A refused answer must not clear or half replace the list, so the four zones of the good
    // answer are still there.
    EXPECT_EQ(d.allZones().size(), 4u);
}

// An address is kept once, in the order of its first adding, and an empty one is ignored: a, b, a
// and "" leave a and b.
TEST_F(LoginStateTest, DomainTimesOrderTheAddressesOfAZone) {
    ServerZoneVO z;
    z.addDomain("a");
    z.addDomain("b");
    z.addDomain("a");
    z.addDomain("");
    EXPECT_EQ(z.getDomainList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(z.getBestDomain(), "a"); // all unprobed: the first
    z.setDomainConnectTime("a", 40);
    z.setDomainConnectTime("b", 0); // recorded as 1 ms
    EXPECT_EQ(z.getBestDomain(), "b");
    z.setDomainDisconnect("b");
    EXPECT_EQ(z.getBestDomain(), "a");
    // The stored time is not simply the number handed in: a was given 40 and holds 39 at this
    // point. A disconnect puts the timeout value in the time field, which is how b loses to a.
    EXPECT_EQ(z.domains[0].resp_time, 39);
    EXPECT_EQ(z.domains[1].resp_time, ServerDomain::timeout);
    ServerZoneVO none;
    // A zone without addresses gives the placeholder, so callers get a text in any case and have
    // to compare with it to see that there is none.
    EXPECT_EQ(none.getBestDomain(), ServerZoneVO::PLACEHOLDER_DOMAIN);
}

// In a good login answer, info is itself a JSON text inside the JSON. Its uid, time and sign come
// out in that fixed order and all as texts, the number 12 becoming "12".
TEST_F(LoginStateTest, AccountCentreAnswersMapToTheirOutcomes) {
    std::vector<std::string> list;
    EXPECT_EQ(
        LoginManager::readLoginAnswer(R"({"result":"ok","info":"{\"uid\":\"7\",\"time\":12,\"sign\":\"s\"}"})", list),
        LoginError::Ok);
    EXPECT_EQ(list, (std::vector<std::string>{"7", "12", "s"}));
    using R = LoginManager::AccountRequest;
    struct Case {
        const char* text;
        // The same answer means different things to different requests: code -1 is an account
        // error at login but a name already taken when registering or binding. Codes may be quoted
        // or bare. The last row lacks time and sign, which fails a login but not the other two.
        LoginError login, regist, bind;
    } cases[] = {
        {R"({"result":"fail","info":"-1"})", LoginError::AccountError, LoginError::RepeatedAccount,
         LoginError::RepeatedAccount},
        {R"({"result":"fail","info":-2})", LoginError::InputFormatError, LoginError::InputFormatError,
         LoginError::InputFormatError},
        {R"({"result":"fail","info":"-3"})", LoginError::PasswordError, LoginError::ServerError, LoginError::BindError},
        {R"({"result":"fail","info":"-9"})", LoginError::ServerError, LoginError::ServerError, LoginError::ServerError},
        {R"({"result":"fail","info":"abc"})", LoginError::ServerError, LoginError::ServerError,
         LoginError::ServerError},
        {"not json", LoginError::ServerError, LoginError::ServerError, LoginError::ServerError},
        {R"({"result":"ok","info":"{\"uid\":\"7\"}"})", LoginError::ServerError, LoginError::Ok, LoginError::Ok},
    };
    for (const auto& c : cases) {
        std::string uid;
        EXPECT_EQ(LoginManager::readLoginAnswer(c.text, list), c.login) << c.text;
        EXPECT_EQ(LoginManager::readAccountAnswer(c.text, R::Regist, uid), c.regist) << c.text;
        EXPECT_EQ(LoginManager::readAccountAnswer(c.text, R::Bind, uid), c.bind) << c.text;
    }
}

TEST_F(LoginStateTest, LastServerAndHasRoleAnswersGiveTheServerIdsTheyName) {
    // The id is returned as text, whether it came quoted or as a number, but must be a whole
    // number within 32 bits.
    const std::pair<const char*, std::optional<std::string>> lastServer[] = {
        {R"({"last_server":"12"})", "12"},
        {R"({"last_server":-3})", "-3"},
        {R"({"last_server":"12a"})", std::nullopt},
        {R"({"last_server":"99999999999"})", std::nullopt}, // past 32 bits
        {R"({"last_server":1.5})", std::nullopt},
        {R"({"other":"12"})", std::nullopt},
        {R"(["12"])", std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, id] : lastServer) {
        EXPECT_EQ(LoginManager::readLastServerAnswer(text), id) << text;
    }
    using Ids = std::vector<std::string>;
    // Entries without a usable server_id are skipped one by one, so the first row still gives 3
    // and 4. A list whose entries name no server gives an empty list, while an empty array, an
    // object or broken text gives no value at all. Unlike the last server, ids up to
    // 18446744073709551615, the largest unsigned 64-bit number, are taken.
    const std::pair<const char*, std::optional<Ids>> hasRole[] = {
        {R"([{"server_id":"3"},{"server_id":4},{"other":5},7,{"server_id":1.5}])", Ids{"3", "4"}},
        {R"([{"server_id":18446744073709551615}])", Ids{"18446744073709551615"}},
        {R"([{"x":1}])", Ids{}},
        {"[]", std::nullopt},
        {R"({"server_id":"3"})", std::nullopt},
        {"[", std::nullopt},
    };
    for (const auto& [text, ids] : hasRole) {
        EXPECT_EQ(ServerListManager::readHasRoleAnswer(text), ids) << text;
    }
    // A probe succeeds only on the answer expected from the game's server; a page from some other
    // web server at that address does not count as a connection.
    EXPECT_TRUE(LoginManager::isProbeAnswer("{\"err\":\"request_get_method_not_open\"}"));
    EXPECT_FALSE(LoginManager::isProbeAnswer("<html>it works</html>"));
}

TEST_F(LoginStateTest, InputChecksGiveTheFirstFailingRulesText) {
    // The rows fix both limits and order. Accounts have 5 to 16 characters, and 17 is too long for
    // a password. Empty fields are told before mismatches, and a mismatch before a bad length:
    // "abc" with "abcdefg" gets the confirm text, "abc" twice the password text. A mobile number
    // may be left out; otherwise its length counts, not its digits, as "elevenchars" passes.
    struct Case {
        std::string account, password, confirm, mobile;
        const char* tip; // nullptr: passes
    } cases[] = {
        {"", "abcdef", "abcdef", "", "Login_Account_null"},
        {"abcd", "abcdef", "abcdef", "", "Login_Account_tips"},
        {"abcdefghijklmnopq", "abcdef", "abcdef", "", "Login_Account_tips"},
        {"ab#cd", "abcdef", "abcdef", "", "Login_Account_tips"}, // the record's separators
        {"ab@cd", "abcdef", "abcdef", "", "Login_Account_tips"},
        {"abcde", "abc", "abc", "", "Login_Password_tips"},
        {"abcde", "abc", "abcdefg", "", "Login_password_confirm_tips"},
        {"abcde", "abcdef", "abcdeg", "", "Login_password_confirm_tips"},
        {"abcde", "abcdefghijklmnopq", "abcdefghijklmnopq", "", "Login_Password_tips"},
        {"abcde", "", "", "", "Login_password_null"},
        {"abcde", "abcdef", "", "", "Login_password_confirm_null"},
        {"abcde", "abcdef", "abcdef", "1234567890", "Login_mobile_num_tips"},
        {"abcdefghijklmnop", "abcdef", "abcdef", "elevenchars", nullptr},
        {"玩家名字五", "abcdef", "abcdef", "", nullptr}, // five characters, whatever their bytes
    };
    for (const auto& c : cases) {
        // The check returns only yes or no, and the chosen text is seen through the log. The old
        // length separates this row's line from those of earlier rows.
        const size_t before = logText().size();
        EXPECT_EQ(LoginRegistWnd::checkInput(c.account, c.password, c.confirm, c.mobile), c.tip == nullptr)
            << c.account << "/" << c.password;
        const std::string said = logText().substr(before);
        if (c.tip) {
            EXPECT_NE(said.find(std::string("account input: ") + c.tip), std::string::npos) << said;
        }
    }
    using E = LoginError;
    using T = LoginType;
    EXPECT_EQ(LoginRegistWnd::errorKey(E::TimeOut, T::ACCOUNT_LOGIN), "Login_account_login_error");
    EXPECT_EQ(LoginRegistWnd::errorKey(E::RepeatedAccount, T::ACCOUNT_REGIST), "Login_repeatedAccount");
    EXPECT_EQ(LoginRegistWnd::errorKey(E::BindError, T::ACCOUNT_BIND), "Login_account_bind_error");
    EXPECT_EQ(LoginRegistWnd::errorKey(E::ServerError, T::QUICK_PLAY), "Login_quick_play_error");
    // 9 is not one of the login types used above. Such a value falls back to the general server
    // error, so the player still gets a text.
    EXPECT_EQ(LoginRegistWnd::errorKey(E::ServerError, static_cast<T>(9)), "Login_server_error");
}

// A visitor's name is 16 upper-case hexadecimal digits, which just fits the longest account name
// the input check allows. It depends on the time as well as the device, so one second later the
// same device gets another name.
TEST_F(LoginStateTest, VisitorNamesAndPasswordsHaveTheirForms) {
    const std::string name = LoginRegistWnd::visitorName("device-1", 1700000000);
    EXPECT_EQ(name.size(), 16u);
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(LoginRegistWnd::visitorName("device-1", 1700000001), name);
    // Passwords are random, so a single one would prove little; 200 draws make a value outside the
    // range likely to show.
    for (int i = 0; i < 200; ++i) {
        const std::string pw = LoginRegistWnd::visitorPassword();
        ASSERT_GE(pw.size(), 8u);
        ASSERT_LE(pw.size(), 10u);
        ASSERT_EQ(pw.find_first_not_of("0123456789"), std::string::npos);
        // The digits check above has to come first, as stoull throws on a text that does not begin
        // with a number. A value below 1000000000 has at most nine digits, so a tenth character
        // could only be a leading zero.
        const uint64_t v = std::stoull(pw);
        ASSERT_GE(v, 10000000u);
        ASSERT_LT(v, 1000000000u);
    }
}

// The entries stay as answered, B with number 2 before A with number 1, so sorting is left to
// whoever uses the index. The number may be quoted or bare.
TEST_F(LoginStateTest, AnnouncementAnswersKeepTheirOrderAndDigestOnlyTheTexts) {
    auto a = NoticeManager::readAnswer(
        R"([{"caption":"B","content":"two","order_num":2},{"caption":"A","content":"one","order_num":"1"}])");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->first.size(), 2u);
    EXPECT_EQ(a->first[0].title, "B");
    EXPECT_EQ(a->first[1].index, 1);
    auto b = NoticeManager::readAnswer(
        R"([{"caption":"X","content":"two","order_num":7},{"caption":"Y","content":"one","order_num":8}])");
    // The digests match although captions and order numbers all differ, because only the contents
    // "two" and "one" go in. Renaming or renumbering an announcement therefore does not make it
    // look new.
    EXPECT_EQ(a->second, b->second);
    auto empty = NoticeManager::readAnswer("[]");
    // No announcements is a proper answer and must stay distinct from one that cannot be read,
    // which gives no value.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->first.empty());
    for (const char* bad : {"{}", R"([{"caption":"A","content":"x","order_num":"1.5"}])", R"([{"caption":"A"}])"}) {
        EXPECT_FALSE(NoticeManager::readAnswer(bad)) << bad;
    }
}

TEST_F(LoginStateTest, AccountAddressesMustBeHttpsUnlessOnThisMachineOrInDeveloperMode) {
    auto& cfg = ConfigFileParser::Instance();
    struct Case {
        bool debugMode;
        const char* url;
        bool ok;
    } cases[] = {
        {false, "http://acc.test/login/client", false},
        {false, "https://acc.test/login/client", true},
        {false, "http://127.0.0.1:18480/login/client", true},
        {false, "http://127.0.0.1@acc.test/login/client", false}, // a user part is no host
        {true, "http://acc.test/login/client", true},
        {true, "ftp://acc.test/x", false},
        {true, "", false},
    };
    for (const auto& c : cases) {
        NetSettings::setDebugMode(c.debugMode);
        EXPECT_EQ(login::acceptableAccountUrl(c.url), c.ok) << c.debugMode << " " << c.url;
    }
    // Takes back the developer mode of the last row. Under it the http address below would be
    // accepted, no refusal would be logged, and the check for the account name would prove
    // nothing.
    NetSettings::reset();
    cfg.clear();
    // Refused addresses are logged without their query.
    login::acceptableAccountUrl("http://acc.test/serverlist/last?from=client&account=secret-name");
    // The query carries the player's account name, which must not end up in a log that may be
    // passed on.
    EXPECT_EQ(logText().find("secret-name"), std::string::npos);
    cfg.clear();
}

} // namespace
} // namespace kt
