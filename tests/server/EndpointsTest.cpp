/*
 * Drives the server's request handling directly through Endpoints, with no network between,
 * against a real SQLite file in a temporary folder. The tests check the status and body of an
 * answer and, where it matters, look into the file over a connection of their own. Time comes from
 * a clock that the test passes in, so dates, ages and even failures inside an answer can be
 * staged. FullServer repeats the setup with a small size limit to see what gives way when room
 * runs out. Disk puts itself under SQLite to make writes fail or to slip an event in before one.
 */
#include "server/Endpoints.h"

#include "server/Streams.h"
#include "support/Eventually.h"
#include "support/TemporaryFolder.h"

#include "engine/Text.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The order of the fields is the order of their construction: file needs folder, and endpoints
// needs file, now and databaseBytes_, so endpoints must stay last. The clock captures this and
// reads now at each call, so a test moves time by assigning to now.
class Server : public testing::Test {
protected:
    explicit Server(std::uint64_t databaseBytes = DefaultDatabaseBytes) : databaseBytes_(databaseBytes) {}

    std::string Get(const std::string& target) { return Accepted({"GET", target}); }
    void Put(const std::string& target, const std::string& body) { Accepted({"PUT", target, body}); }

    // The expectation does not stop the test: a refused request is reported with its target, and
    // its body is still returned to the caller.
    std::string Accepted(const Request& request) {
        const Response response = endpoints.Answer(request);
        EXPECT_EQ(response.Code, Status::Ok) << request.Target;
        return response.Body;
    }

    // Opens a read-only connection of its own for the one query, so it sees what has been
    // committed to the file and not what an Endpoints may hold in memory. The first column of the
    // first row comes back as text, which is why counts are compared with strings such as "10".
    std::string Stored(const char* query) { return SQLite::Database(file).execAndGet(query).getString(); }

    ombrekin::TemporaryFolder folder;
    std::string file = folder.Path() + "/server.db";
    engine::DateTime now = *engine::ParseDateTime("2026-12-24 08:15:00");
    std::uint64_t databaseBytes_;
    Endpoints endpoints{file, [this] { return now; }, databaseBytes_};
};

TEST_F(Server, TheOpponentIsTheNearestUnderAnotherNameOrElseTheCaller) {
    EXPECT_EQ(endpoints.Answer({"GET", "/GetPlayerData.php?rating=5&name=Ash"}).Code, Status::NotFound);
    Put("/SendPlayerData.php?rating=100&name=Ash", Party("old ash"));
    Put("/SendPlayerData.php?rating=500&name=Ash", Party("ash"));
    // Ash is alone, so the caller's own party comes back. It is the one stored at 500 although 100
    // was asked for, which shows that the second upload replaced the first instead of adding a
    // row.
    EXPECT_EQ(Get("/GetPlayerData.php?rating=100&name=Ash"), Party("ash"));

    Put("/SendPlayerData.php?rating=200&name=Birch", Party("birch"));
    Put("/SendPlayerData.php?rating=2147483647&name=Cedar", Party("cedar"));
    // Ash's own party is at distance 0 but is passed over while another name exists. Birch at 200
    // is 300 away and Cedar at 2147483647 far more, so Birch is nearest.
    EXPECT_EQ(Get("/GetPlayerData.php?rating=500&name=Ash"), Party("birch"));
    EXPECT_EQ(Get("/GetPlayerData.php?rating=2000000000&name=Ash"), Party("cedar"));
    // Distances must not be computed in 32 bits: from -2147483648, Ash at 500 is 2147484148 away
    // and Cedar 4294967295, both past the largest int. Wrapped round, they could put the wrong
    // party first.
    EXPECT_EQ(Get("/GetPlayerData.php?rating=-2147483648&name=Birch"), Party("ash"));
}

TEST_F(Server, TheLeaderboardListsEachNameOnceUntilTheFirstClearFromItsResetDate) {
    EXPECT_EQ(Get("/Time.php"), "2026-12-24 08:15:00");
    EXPECT_EQ(Get("/GetLeader.php"), "Empty");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "Empty");

    // The second Zed adds no row. The other name decodes to "Ash, Birch", and its comma is given
    // out as a semicolon because the comma separates names in the answer.
    for (const std::string name : {"Zed", "Ash%2C%20Birch", "Zed"})
        Get("/SendLeader.php?name=" + name);
    // The board was first filled on 2026-12-24, and its reset date is thirty days on, 2027-01-23.
    // One second before that day a name still joins the others, and the second added next reaches
    // midnight without emptying the board by itself.
    now = *engine::ParseDateTime("2027-01-22 23:59:59");
    Get("/SendLeader.php?name=Late");
    now += 1s;
    EXPECT_EQ(Get("/GetLeader.php"), "Zed, Ash; Birch, Late");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "2027-01-23");

    // Sent on the reset date, this leaves none of the four earlier names. The answer now has a
    // trailing space, which tells it from the "Empty" of a board without names, and the next reset
    // date is again thirty days on, 2027-02-22.
    Get("/SendLeader.php?name=Empty");
    EXPECT_EQ(Get("/GetLeader.php"), "Empty ");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "2027-02-22");
}

TEST_F(Server, TheLeaderboardKeepsTheTenRowsThatTheGameShows) {
    std::vector<std::string> names;
    for (char letter = 'a'; letter < 'a' + 12; ++letter) {
        // The escape %2C decodes to a single byte, so each name is exactly MaxNameBytes long, the
        // longest that is accepted, and the board is measured at its largest.
        names.push_back(std::string(MaxNameBytes - 1, letter) + "%2C");
        Get("/SendLeader.php?name=" + names.back());
    }
    // Sending the first name again must neither add a row nor move it: "a" is still in front
    // below, "j" is the tenth, and "k" and "l" are not kept in the table either.
    Get("/SendLeader.php?name=" + names.front());
    const std::string board = Get("/GetLeader.php");
    EXPECT_LT(board.size(), 4096U);
    const auto rows = engine::Split(board, ',');
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows.front(), std::string(MaxNameBytes - 1, 'a') + ";");
    // Names are joined by a comma and a space, so each piece after the first begins with the
    // space. Had the commas inside the names not been replaced, the split would give more than ten
    // pieces.
    EXPECT_EQ(rows.back(), " " + std::string(MaxNameBytes - 1, 'j') + ";");
    EXPECT_EQ(Stored("SELECT count(*) FROM leaders"), "10");
}

TEST_F(Server, ASaveIsCommittedUnderItsIdAndNameTogether) {
    const std::string id = Get("/GetNewCloudID.php");
    EXPECT_THAT(id, testing::MatchesRegex("[1-9][0-9]{14}"));
    EXPECT_NE(Get("/GetNewCloudID.php"), id);

    const std::string pair = "?id=" + id + "&name=Ash";
    Put("/CloudUpload.php" + pair, Save("first"));
    Put("/CloudUpload.php" + pair, Save("bytes\0\xFF"s));
    // A second Endpoints on the same file answers, so the save must have reached the file. The
    // string literal's s suffix keeps the zero byte and what follows it, which a plain C string
    // would cut off.
    EXPECT_EQ(Endpoints(file).Answer({"GET", "/CloudDownload.php" + pair}).Body, Save("bytes\0\xFF"s));
    EXPECT_NE(Get("/VerifyCloudID.php" + pair), "Failed");

    // Neither half of the pair is enough, and names differ by case. The last name decodes to ' OR
    // ''=', which would match rows if it were pasted into the SQL text; it has to be compared as a
    // value. A read for an unknown pair is still answered 200, with an empty body.
    for (const std::string& other : {"?id=0&name=Ash"s, "?id=" + id + "&name=ash", "?id=1&name='%20OR%20''%3D'"s}) {
        EXPECT_EQ(Get("/CloudDownload.php" + other), "");
        EXPECT_EQ(Get("/VerifyCloudID.php" + other), "Failed");
    }
}

TEST_F(Server, AReportIsRecorded) {
    Get("/SendReport.php?name=R%C3%BCde'%3B--");
    EXPECT_EQ(Stored("SELECT name FROM reports"), "Rüde';--");
}

TEST_F(Server, ABadRequestIsRefusedAndChangesNothing) {
    const std::string party = Party("party");
    const std::string save = Save("save");
    // Many rows sit one step past something that another test accepts: a rating of 2147483648
    // against 2147483647, or a name of MaxNameBytes + 1 against MaxNameBytes. The requests all go
    // to one server in turn, so a single stored row among them shows up in the count at the end.
    const std::pair<Request, int> cases[] = {
        {{"GET", "/Other.php"}, Status::NotFound},
        {{"GET", "/CloudUpload.php?id=1&name=Ash", save}, Status::WrongMethod},
        {{"GET", "/SendLeader.php"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name="}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=A%0AB"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=A%7FB"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=A%4"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=A%4Z"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=" + std::string(MaxNameBytes + 1, 'a')}, Status::BadRequest},
        // Not UTF-8: a lead byte alone, a stray continuation, an overlong slash, a surrogate, past U+10FFFF.
        {{"GET", "/SendReport.php?name=R%C3"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=%80Ash"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=%C0%AF"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=%ED%A0%80"}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=1&name=%F4%90%80%80", party}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=%FF", save}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=2147483648&name=Ash", party}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=1&name=Ash"}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1x&name=Ash", save}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=0&name=Ash", save}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=-1&name=Ash", save}, Status::BadRequest},
        {{"GET", "/CloudDownload.php?id=-123456789012345&name=Ash"}, Status::BadRequest},
        {{"GET", "/VerifyCloudID.php?id=-1&name=Ash"}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=Ash", std::string(MaxBodyBytes + 1, 'x')}, Status::TooLarge},
        // What is not a whole record stream of the record that the endpoint keeps.
        {{"PUT", "/SendPlayerData.php?rating=1&name=Ash", "x"}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=1&name=Ash", save}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=1&name=Ash", party.substr(0, party.size() - 1)}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=Ash", party}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=Ash", StreamOf<OtherRecord>("hero")}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=Ash", save.substr(0, save.size() / 2)}, Status::BadRequest},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(endpoints.Answer(request).Code, status) << request.Target;
    // UNION drops repeated names, so the number would not count rows exactly, but it is 0 only
    // when all four tables are empty.
    EXPECT_EQ(Stored("SELECT count(*) FROM (SELECT name FROM parties UNION SELECT name FROM leaders "
                     "UNION SELECT name FROM reports UNION SELECT name FROM saves)"),
              "0");
}

// A server whose file may use only 262,144 bytes, so that a few dozen requests fill it. Each
// upload and report first moves the clock on by a second, which gives every row its own time and
// makes it definite which is oldest. The helpers return the status instead of expecting 200,
// because Full is often the answer wanted.
class FullServer : public Server {
protected:
    static constexpr std::uint64_t Limit = 256 << 10;

    FullServer() : Server(Limit) {}

    int Upload(const std::string& target, const std::string& body) {
        now += 1s;
        return endpoints.Answer({"PUT", target, body}).Code;
    }
    int Report(const std::string& name) {
        now += 1s;
        return endpoints.Answer({"GET", "/SendReport.php?name=" + name}).Code;
    }
    std::uint64_t SizeInUse() { return Database(file, Limit).SizeInUse(); }
};

TEST_F(FullServer, TheOldestPartiesAndReportsGiveWay) {
    const std::string party(20'000, 'p');
    ASSERT_EQ(Upload("/SendPlayerData.php?rating=1&name=First", Party(party)), Status::Ok);
    ASSERT_EQ(Report("Early"), Status::Ok);
    // With the first, 41 parties of 20,000 bytes come to 820,000, over three times the limit, so
    // older ones must go for each later upload to be answered 200. The limit is checked after
    // every round, not just at the end.
    for (int count = 0; count < 40; ++count) {
        ASSERT_EQ(Upload("/SendPlayerData.php?rating=1&name=P" + std::to_string(count), Party(party)), Status::Ok);
        ASSERT_EQ(Report("R" + std::to_string(count)), Status::Ok);
        EXPECT_LE(SizeInUse(), Limit) << count;
    }
    EXPECT_EQ(Stored("SELECT count(*) FROM parties WHERE name IN ('First', 'P0')"), "0");
    EXPECT_EQ(Stored("SELECT count(*) FROM reports WHERE name IN ('Early', 'R0')"), "0");
    EXPECT_EQ(Stored("SELECT count(*) FROM parties WHERE name = 'P39'"), "1");
    EXPECT_EQ(Stored("SELECT count(*) FROM reports WHERE name = 'R39'"), "1");
    // Guards against making room too eagerly: five parties are about 100,000 bytes, well within
    // the limit, so clearing the whole table at each shortage would fail here.
    EXPECT_GE(std::stoi(Stored("SELECT count(*) FROM parties")), 5);
    // The file on disk is allowed 16 KiB more than the bytes in use, 278,528 in all.
    EXPECT_LE(std::filesystem::file_size(file), Limit + (16 << 10));
}

TEST_F(FullServer, ACloudSaveNeverGivesWayButANewOneIsRefused) {
    ASSERT_EQ(Upload("/SendPlayerData.php?rating=1&name=Ash", Party(std::string(20'000, 'p'))), Status::Ok);
    const std::string save(50'000, 's');
    std::vector<std::string> pairs;
    for (int count = 0; count < 10; ++count) {
        const Response id = endpoints.Answer({"GET", "/GetNewCloudID.php"});
        // The loop's 10 is only an upper bound. Five saves of 50,000 bytes make 250,000, and a
        // sixth would pass 262,144, so the refusal already comes when the id is asked for. An id
        // that is given out must be followed by an upload that succeeds.
        if (id.Code != Status::Ok) {
            EXPECT_EQ(id.Code, Status::Full);
            break;
        }
        pairs.push_back("?id=" + id.Body + "&name=Ash");
        ASSERT_EQ(Upload("/CloudUpload.php" + pairs.back(), Save(save)), Status::Ok);
    }
    EXPECT_EQ(pairs.size(), 5U) << "each save takes a fifth of the limit";
    // An id that the server did not hand out, though of the right form, gets no further: the
    // upload itself checks for room and does not rely on the request for an id having done so.
    EXPECT_EQ(Upload("/CloudUpload.php?id=123456789012345&name=Ash", Save(save)), Status::Full);
    EXPECT_EQ(Stored("SELECT count(*) FROM parties"), "0") << "the party gave way to the saves";
    EXPECT_EQ(Upload("/SendPlayerData.php?rating=1&name=Ash", Party(std::string(20'000, 'p'))), Status::Full);

    // A save may still replace its own with one no larger, but it can grow only into what parties and reports give
    // up, and there are none left.
    EXPECT_EQ(Upload("/CloudUpload.php" + pairs.front(), Save(save + std::string(30'000, 'm'))), Status::Full);
    // The refused upload must leave the earlier save whole, neither removed nor partly
    // overwritten.
    EXPECT_EQ(Get("/CloudDownload.php" + pairs.front()), Save(save));
    EXPECT_EQ(Report("Someone"), Status::Full);
    EXPECT_EQ(Upload("/CloudUpload.php" + pairs.front(), Save("smaller")), Status::Ok);
    EXPECT_EQ(Get("/CloudDownload.php" + pairs.front()), Save("smaller"));
    for (const std::string& pair : pairs)
        EXPECT_EQ(Get("/VerifyCloudID.php" + pair), "Success");
}

TEST_F(FullServer, ASaveGrowsOnlyIntoWhatThePartiesAndReportsGiveUp) {
    const std::string pair = "?id=7&name=Ash";
    ASSERT_EQ(Upload("/CloudUpload.php" + pair, Save("small")), Status::Ok);
    for (int count = 0; count < 8; ++count)
        ASSERT_EQ(
            Upload("/SendPlayerData.php?rating=1&name=P" + std::to_string(count), Party(std::string(20'000, 'p'))),
            Status::Ok);
    // Eight parties and this save are 260,000 bytes of content alone, so with what the database
    // adds they no longer fit, and at least one party has to go.
    const std::string larger = Save(std::string(100'000, 's'));
    EXPECT_EQ(Upload("/CloudUpload.php" + pair, larger), Status::Ok);
    EXPECT_LT(std::stoi(Stored("SELECT count(*) FROM parties")), 8);
    // A save as large as the limit itself cannot fit even with every party and report gone, so it
    // is refused and the stored one stays.
    EXPECT_EQ(Upload("/CloudUpload.php" + pair, Save(std::string(Limit, 's'))), Status::Full);
    EXPECT_EQ(Get("/CloudDownload.php" + pair), larger);
    EXPECT_LE(SizeInUse(), Limit);
    EXPECT_LE(std::filesystem::file_size(file), Limit + (16 << 10));
}

TEST_F(Server, AReadNeedsNoWriterToFinish) {
    Get("/SendLeader.php?name=Ash");
    // Another program that shares the file is in the middle of a change.
    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    // SQLite lets others read during an exclusive transaction only in WAL mode; with a rollback
    // journal both reads below would find the file locked.
    other.exec("BEGIN EXCLUSIVE; INSERT INTO reports (name, time) VALUES ('Other', 0)");
    EXPECT_EQ(Get("/GetLeader.php"), "Ash");
    EXPECT_EQ(Get("/VerifyCloudID.php?id=7&name=Ash"), "Failed");
    other.exec("ROLLBACK");
}

TEST(Endpoints, TellTheTimeWhileAChangeIsBeingMade) {
    const ombrekin::TemporaryFolder folder;
    std::promise<void> changing;
    std::promise<void> finish;
    // Atomic because the clock is called from two threads, one for the change and one for the
    // time.
    std::atomic<int> calls = 0;
    Endpoints endpoints(folder.Path() + "/server.db", [&] {
        // The first call is made for the change, which then takes as long as the test wants.
        if (calls++ == 0) {
            changing.set_value();
            finish.get_future().wait();
        }
        return *engine::ParseDateTime("2026-12-24 08:15:00");
    });
    auto change = std::async(std::launch::async, [&] { return endpoints.Answer({"GET", "/SendLeader.php?name=Ash"}); });
    // Waits until the change is inside its call of the clock. Without this the time might be asked
    // for before the change had begun, and the test would show nothing.
    ASSERT_EQ(changing.get_future().wait_for(ombrekin::test::Patience), std::future_status::ready);
    auto time = std::async(std::launch::async, [&] { return endpoints.Answer({"GET", "/Time.php"}); });
    // Must not be an ASSERT: leaving the test here would skip finish.set_value(), and the
    // destructor of a future from std::async waits for its task, so the change would block for
    // ever.
    EXPECT_EQ(time.wait_for(ombrekin::test::Patience), std::future_status::ready);
    finish.set_value();
    EXPECT_EQ(time.get().Body, "2026-12-24 08:15:00");
    EXPECT_EQ(change.get().Code, Status::Ok);
}

TEST(Endpoints, WhateverAnAnswerThrowsEndsInAnAnswer) {
    const ombrekin::TemporaryFolder folder;
    // The clock calls whatever this holds, so a test makes an answer throw from within by
    // assigning to it. It is captured by reference and must outlive endpoints.
    std::function<void()> trouble = [] {};
    Endpoints endpoints(folder.Path() + "/server.db", [&] {
        trouble();
        return *engine::ParseDateTime("2026-12-24 08:15:00");
    });
    const std::pair<std::function<void()>, int> troubles[] = {
        {[] { throw std::bad_alloc(); }, Status::Busy},
        {[] { throw std::length_error("too long"); }, Status::Failed},
        {[] { throw 7; }, Status::Failed},
    };
    // Memory running out is Busy, and anything else is Failed, even a thrown int that no handler
    // for std::exception would catch. Both ways of answering are tried with each.
    for (const auto& [thrown, status] : troubles) {
        trouble = thrown;
        EXPECT_EQ(endpoints.AnswerAtOnce({"GET", "/Time.php"})->Code, status);
        EXPECT_EQ(endpoints.Answer({"GET", "/SendLeader.php?name=Ash"}).Code, status);
    }
    // The same object must work again once the clock does, so no lock or open transaction may be
    // left behind by the throws.
    trouble = [] {};
    EXPECT_EQ(endpoints.Answer({"GET", "/SendLeader.php?name=Ash"}).Code, Status::Ok);
}

/// A disk that does as told with the writes to every file that SQLite opens in its default way: while Full is set,
/// each fails as one to a full disk does, and the next one may be told to wait for something else to happen first. It
/// is SQLite's default way for as long as it lives.
class Disk {
public:
    // Copies the default VFS and changes only its name and how it opens files, then registers the
    // copy as the default. current is set first because Open, a plain C callback, finds its Disk
    // through it; hence only one Disk may live at a time.
    Disk() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "told";
        vfs_.xOpen = &Open;
        current = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Files opened through this object point to method tables that it owns, so every connection
    // must be closed before it goes. The tests ensure this by declaring the Disk ahead of their
    // Endpoints.
    ~Disk() {
        sqlite3_vfs_unregister(&vfs_);
        current = nullptr;
    }
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    std::atomic<bool> Full = false;

    /// Runs `first` just before the next write, once.
    void BeforeNextWrite(std::function<void()> first) {
        const std::scoped_lock locked(lock_);
        beforeNextWrite_ = std::move(first);
    }
    // True whenever no callback is waiting, so it says something only after BeforeNextWrite has
    // been called.
    bool Written() {
        const std::scoped_lock locked(lock_);
        return !beforeNextWrite_;
    }

private:
    static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        Disk& disk = *current;
        // The base VFS gets itself as the first argument, not the copy. The copy keeps the base's
        // file size, so the memory that SQLite provides for the file fits what the base puts
        // there.
        const int result = disk.base_->xOpen(disk.base_, name, file, flags, outFlags);
        // SQLite calls a file's methods through this pointer, so swapping the table diverts its
        // writes while reads, locks and syncs go straight to the base. The pointer is null when
        // there is nothing to close.
        if (result == SQLITE_OK && file->pMethods != nullptr)
            file->pMethods = disk.Wrapped(file->pMethods);
        return result;
    }

    /// The file's own methods, but for its writes.
    const sqlite3_io_methods* Wrapped(const sqlite3_io_methods* methods) {
        const std::scoped_lock locked(lock_);
        auto& wrapped = wrapped_[methods];
        // One copy is made per table of the base and shared by all files that use it. Each copy is
        // held by pointer, so its address stays valid in open files as the map grows, and own_
        // leads back from the copy to the original.
        if (!wrapped) {
            wrapped = std::make_unique<sqlite3_io_methods>(*methods);
            wrapped->xWrite = &Write;
            own_[wrapped.get()] = methods;
        }
        return wrapped.get();
    }

    static int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
        Disk& disk = *current;
        // Checked before the callback is taken, so a callback set while the disk is full keeps
        // waiting for the first write that goes through.
        if (disk.Full)
            return SQLITE_FULL;
        const sqlite3_io_methods* methods = nullptr;
        std::function<void()> first;
        {
            const std::scoped_lock locked(disk.lock_);
            methods = disk.own_.at(file->pMethods);
            // Taken out under the lock, which makes it run once, but run after the lock is
            // released: a callback that opened a file or called Written would otherwise wait for a
            // mutex that its own thread holds.
            first = std::exchange(disk.beforeNextWrite_, nullptr);
        }
        if (first)
            first();
        return methods->xWrite(file, bytes, count, offset);
    }

    static inline Disk* current = nullptr;
    sqlite3_vfs* const base_;
    sqlite3_vfs vfs_;
    std::mutex lock_;
    std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> wrapped_;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> own_;
    std::function<void()> beforeNextWrite_;
};

TEST(Endpoints, AFullDiskIsNoRoomAndChangesNothing) {
    // Declared first so that it is the default before Endpoints opens the file, and is destroyed
    // after the file is closed.
    Disk disk;
    const ombrekin::TemporaryFolder folder;
    Endpoints endpoints(folder.Path() + "/server.db");
    const std::string pair = "?id=7&name=Ash";
    ASSERT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save("first")}).Code, Status::Ok);

    disk.Full = true;
    EXPECT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save(std::string(100'000, 's'))}).Code, Status::Full);
    EXPECT_EQ(endpoints.Answer({"GET", "/SendReport.php?name=Ash"}).Code, Status::Full);
    EXPECT_EQ(endpoints.Answer({"GET", "/CloudDownload.php" + pair}).Body, Save("first"));

    disk.Full = false;
    EXPECT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save("second")}).Code, Status::Ok);
    EXPECT_EQ(endpoints.Answer({"GET", "/CloudDownload.php" + pair}).Body, Save("second"));
}

/// The bytes at a path, or nothing.
std::optional<std::string> BytesAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives nothing, while an empty one gives an empty string, so the two stay
    // distinct when compared.
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Endpoints, NoChangeIsTakenOnceTheFileHasNoNameLeft) {
    /// Befalls the data folder, and gives where the server's file is now, if anywhere.
    using Mishap = std::optional<std::string> (*)(const std::string& folder, const std::string& elsewhere);
    struct Case {
        const char* What;
        Mishap Befall;
        /// What a change gets then.
        int Status;
    };
    const Case mishaps[] = {
        {"the data folder removed",
         [](const std::string& folder, const std::string& /*elsewhere*/) -> std::optional<std::string> {
             std::filesystem::remove_all(folder);
             return std::nullopt;
         },
         Status::Failed},
        {"another database moved over the file",
         [](const std::string& folder, const std::string& elsewhere) -> std::optional<std::string> {
             const std::string other = elsewhere + "/other.db";
             SQLite::Database(other, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec("CREATE TABLE saves (id, name, save)");
             std::filesystem::rename(other, folder + "/server.db");
             return std::nullopt;
         },
         Status::Failed},
        // Still named, somewhere else: what is written into it is kept there.
        {"the data folder moved away, its journal with it",
         [](const std::string& folder, const std::string& elsewhere) -> std::optional<std::string> {
             std::filesystem::rename(folder, elsewhere + "/data");
             return elsewhere + "/data/server.db";
         },
         Status::Ok},
    };
    const std::string pair = "?id=7&name=Ash";
    for (const auto& [mishap, befall, status] : mishaps) {
        SCOPED_TRACE(mishap);
        const bool kept = status == Status::Ok;
        const ombrekin::TemporaryFolder folder;
        const ombrekin::TemporaryFolder elsewhere;
        const std::string file = folder.Path() + "/server.db";
        std::optional<std::string> moved;
        {
            Endpoints endpoints(file);
            ASSERT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save("kept")}).Code, Status::Ok);
            ASSERT_EQ(endpoints.Answer({"GET", "/CloudDownload.php" + pair}).Body, Save("kept"));

            moved = befall(folder.Path(), elsewhere.Path());
            // Taken after the mishap: nothing where the folder is gone or moved, or the bytes of
            // the other database. Comparing again after the changes shows that none of them
            // created a file at the path or wrote into the one there.
            const std::optional<std::string> there = BytesAt(file);
            const Request changes[] = {
                {"PUT", "/CloudUpload.php" + pair, Save("later")},
                {"PUT", "/SendPlayerData.php?rating=1&name=Ash", Party("later")},
                {"GET", "/SendReport.php?name=Ash"},
                {"GET", "/SendLeader.php?name=Ash"},
            };
            for (const Request& change : changes)
                EXPECT_EQ(endpoints.Answer(change).Code, status) << change.Target;
            EXPECT_EQ(BytesAt(file), there) << "what is at the path now is not written";
            // The reader still has the file that it opened, and gives what was stored there.
            EXPECT_EQ(endpoints.Answer({"GET", "/CloudDownload.php" + pair}).Body, Save(kept ? "later" : "kept"));
        }
        // Where the file went, it holds the changes that were answered 200, and no other.
        if (moved) {
            SQLite::Database there(*moved);
            // One party, one report and one leader make 3. The save is checked apart, since it
            // replaces the earlier one and so adds no row.
            EXPECT_EQ(there
                          .execAndGet("SELECT (SELECT count(*) FROM parties) + (SELECT count(*) FROM reports) + "
                                      "(SELECT count(*) FROM leaders)")
                          .getInt(),
                      kept ? 3 : 0);
            // group_concat joins all rows into one value, so a second save would show up as well
            // as a wrong one.
            EXPECT_EQ(there.execAndGet("SELECT group_concat(save) FROM saves").getString(),
                      Save(kept ? "later" : "kept"));
        }
    }
}

TEST(Endpoints, AFileRemovedWhileAChangeIsCommittedIsNoSuccess) {
    Disk disk;
    const ombrekin::TemporaryFolder folder;
    Endpoints endpoints(folder.Path() + "/server.db");
    const std::string pair = "?id=7&name=Ash";
    ASSERT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save("kept")}).Code, Status::Ok);

    // A save this small is written only by its commit, once the file has been found where it was.
    disk.BeforeNextWrite([&] { std::filesystem::remove_all(folder.Path()); });
    // Writing to an open file succeeds even after its name is removed, so the write reports no
    // error. Only looking for the file again after the commit can turn this answer into Failed.
    EXPECT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php" + pair, Save("lost")}).Code, Status::Failed);
    // Makes sure that the removal really took place, and that Failed did not come from something
    // earlier.
    EXPECT_TRUE(disk.Written());
}

TEST(Database, TakesOverTheFileOfAnEarlierVersion) {
    const ombrekin::TemporaryFolder folder;
    const std::string file = folder.Path() + "/server.db";
    SQLite::Database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE parties (name TEXT PRIMARY KEY, rating INTEGER NOT NULL, party BLOB NOT NULL);"
              "INSERT INTO parties VALUES ('Old', 5, x'00')");
    // The table made above has no time column, yet the query below orders by one, so opening the
    // file must add it and keep the row. The earlier connection was a temporary and is closed by
    // now.
    Database database(file, DefaultDatabaseBytes);
    database.StoreParty("New", 5, "party", *engine::ParseDateTime("2026-12-24 08:15:00"));
    // New's own party is passed over, which leaves Old's, a single zero byte that must come
    // through unchanged.
    EXPECT_EQ(database.FindOpponent("New", 5), "\0"s);
    EXPECT_EQ(SQLite::Database(file)
                  .execAndGet("SELECT group_concat(name) FROM (SELECT name FROM parties ORDER BY time, rowid)")
                  .getString(),
              "Old,New")
        << "the party of the earlier version is the first to give way";
}

TEST_F(Server, AnUploadThatCannotBeStoredIsNoSuccess) {
    // The table goes away through another connection while endpoints has the file open, so the
    // error arises only when the upload tries to store.
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("DROP TABLE saves");
    EXPECT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php?id=1&name=Ash", Save("x")}).Code, Status::Failed);
}

} // namespace
} // namespace server
