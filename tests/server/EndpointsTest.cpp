#include "server/Endpoints.h"

#include "support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

class Server : public testing::Test {
protected:
    std::string Get(const std::string& target) { return Accepted({"GET", target}); }
    void Put(const std::string& target, const std::string& body) { Accepted({"PUT", target, body}); }

    std::string Accepted(const Request& request) {
        const Response response = endpoints.Answer(request);
        EXPECT_EQ(response.Code, Status::Ok) << request.Target;
        return response.Body;
    }

    std::string Stored(const char* query) { return SQLite::Database(file).execAndGet(query).getString(); }

    ombrekin::TemporaryFolder folder;
    std::string file = folder.Path() + "/server.db";
    engine::DateTime now = *engine::ParseDateTime("2026-12-24 08:15:00");
    Endpoints endpoints{file, [this] { return now; }};
};

TEST_F(Server, TheOpponentIsTheNearestUnderAnotherNameOrElseTheCaller) {
    EXPECT_EQ(endpoints.Answer({"GET", "/GetPlayerData.php?rating=5&name=Ash"}).Code, Status::NotFound);
    Put("/SendPlayerData.php?rating=100&name=Ash", "old ash");
    Put("/SendPlayerData.php?rating=500&name=Ash", "ash");
    EXPECT_EQ(Get("/GetPlayerData.php?rating=100&name=Ash"), "ash");

    Put("/SendPlayerData.php?rating=200&name=Birch", "birch");
    Put("/SendPlayerData.php?rating=2147483647&name=Cedar", "cedar");
    EXPECT_EQ(Get("/GetPlayerData.php?rating=500&name=Ash"), "birch");
    EXPECT_EQ(Get("/GetPlayerData.php?rating=2000000000&name=Ash"), "cedar");
    EXPECT_EQ(Get("/GetPlayerData.php?rating=-2147483648&name=Birch"), "ash");
}

TEST_F(Server, TheLeaderboardListsEachNameOnceUntilTheFirstClearFromItsResetDate) {
    EXPECT_EQ(Get("/Time.php"), "2026-12-24 08:15:00");
    EXPECT_EQ(Get("/GetLeader.php"), "Empty");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "Empty");

    for (const std::string name : {"Zed", "Ash%2C%20Birch", "Zed"})
        Get("/SendLeader.php?name=" + name);
    now = *engine::ParseDateTime("2027-01-22 23:59:59");
    Get("/SendLeader.php?name=Late");
    now += 1s;
    EXPECT_EQ(Get("/GetLeader.php"), "Zed, Ash; Birch, Late");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "2027-01-23");

    Get("/SendLeader.php?name=Empty");
    EXPECT_EQ(Get("/GetLeader.php"), "Empty ");
    EXPECT_EQ(Get("/GetLeaderTime.php"), "2027-02-22");
}

TEST_F(Server, ASaveIsCommittedUnderItsIdAndNameTogether) {
    const std::string id = Get("/GetNewCloudID.php");
    EXPECT_THAT(id, testing::MatchesRegex("[1-9][0-9]{14}"));
    EXPECT_NE(Get("/GetNewCloudID.php"), id);

    const std::string pair = "?id=" + id + "&name=Ash";
    Put("/CloudUpload.php" + pair, "first");
    Put("/CloudUpload.php" + pair, "bytes\0\xFF"s);
    EXPECT_EQ(Endpoints(file).Answer({"GET", "/CloudDownload.php" + pair}).Body, "bytes\0\xFF"s);
    EXPECT_NE(Get("/VerifyCloudID.php" + pair), "Failed");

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
    const std::pair<Request, int> cases[] = {
        {{"GET", "/Other.php"}, Status::NotFound},
        {{"GET", "/CloudUpload.php?id=1&name=Ash", "x"}, Status::WrongMethod},
        {{"GET", "/SendLeader.php"}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name="}, Status::BadRequest},
        {{"GET", "/SendLeader.php?name=A%0AB"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=A%4"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=A%4Z"}, Status::BadRequest},
        {{"GET", "/SendReport.php?name=" + std::string(MaxNameBytes + 1, 'a')}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=2147483648&name=Ash", "x"}, Status::BadRequest},
        {{"PUT", "/SendPlayerData.php?rating=1&name=Ash"}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1x&name=Ash", "x"}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=0&name=Ash", "x"}, Status::BadRequest},
        {{"PUT", "/CloudUpload.php?id=1&name=Ash", std::string(MaxBodyBytes + 1, 'x')}, Status::TooLarge},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(endpoints.Answer(request).Code, status) << request.Target;
    EXPECT_EQ(Stored("SELECT count(*) FROM (SELECT name FROM parties UNION SELECT name FROM leaders "
                     "UNION SELECT name FROM reports UNION SELECT name FROM saves)"),
              "0");
}

TEST_F(Server, AnUploadThatCannotBeStoredIsNoSuccess) {
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("DROP TABLE saves");
    EXPECT_EQ(endpoints.Answer({"PUT", "/CloudUpload.php?id=1&name=Ash", "x"}).Code, Status::Failed);
}

} // namespace
} // namespace server
