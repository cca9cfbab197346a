#include "platform/CurlHttp.h"

#include "engine/DiskStorage.h"
#include "platform/Handle.h"
#include "support/Eventually.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <future>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;

engine::HttpReply Get(const std::string& url, HttpLimits limits = {}) {
    CurlHttp client(limits);
    std::optional<engine::HttpReply> reply;
    client.Send({.Url = url}, [&reply](const engine::HttpReply& arrived) { reply = arrived; });
    EXPECT_FALSE(reply) << "completed before any poll";
    EXPECT_TRUE(ombrekin::test::Eventually([&] {
        client.Poll();
        return reply.has_value();
    })) << url;
    return reply.value_or(engine::HttpReply{});
}

/// It is in date and names the right host; its only flaw is that nobody vouches for it.
struct SelfSigned {
    SelfSigned() {
        constexpr long secondsPerDay = 86'400;
        X509* const made = Certificate.get();
        X509_gmtime_adj(X509_getm_notBefore(made), -secondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(made), secondsPerDay);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, Key.get());
        X509_sign(made, Key.get(), EVP_sha256());
    }

    Handle<EVP_PKEY, EVP_PKEY_free> Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    Handle<X509, X509_free> Certificate{X509_new()};
};

TEST(CurlHttp, TellsNothingToAServerThatCannotProveWhoItIs) {
    const SelfSigned identity;
    httplib::SSLServer impostor(identity.Certificate.get(), identity.Key.get());
    std::atomic<int> requests = 0;
    impostor.Get("/", [&requests](const httplib::Request&, httplib::Response&) { ++requests; });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const auto listening = std::async(std::launch::async, [&impostor] { return impostor.listen_after_bind(); });
    ASSERT_TRUE(ombrekin::test::Eventually([&impostor] { return impostor.is_running(); }));

    EXPECT_TRUE(Get("https://127.0.0.1:" + std::to_string(port)).NetworkError);
    EXPECT_EQ(requests, 0);

    httplib::SSLClient trusting("127.0.0.1", port);
    trusting.enable_server_certificate_verification(false);
    trusting.set_read_timeout(ombrekin::test::Patience);
    EXPECT_TRUE(trusting.Get("/")) << "the server itself does not work";
    impostor.stop();
}

TEST(CurlHttp, SpeaksOnlyHttpAndHttps) {
    const ombrekin::TemporaryFolder folder;
    const std::string file = folder.Path() + "/private";
    engine::DiskStorage().Write(file, "not for the network");

    const engine::HttpReply reply = Get("file://" + file);
    EXPECT_TRUE(reply.NetworkError);
    EXPECT_EQ(reply.Body, "");
}

TEST(CurlHttp, GivesUpOnASlowOrLongReply) {
    httplib::Server server;
    // The slow reply comes only once the client has given up on it; how soon it does is measured in bench/.
    std::promise<void> givenUp;
    server.Get("/slow", [late = givenUp.get_future().share()](const httplib::Request&, httplib::Response& reply) {
        late.wait_for(ombrekin::test::Patience);
        reply.set_content("late", "text/plain");
    });
    server.Get("/long", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(5'000, 'x'), "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const auto listening = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
    ASSERT_TRUE(ombrekin::test::Eventually([&server] { return server.is_running(); }));
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    EXPECT_TRUE(Get(address + "/slow", {.Time = 100ms}).NetworkError);
    givenUp.set_value();

    EXPECT_TRUE(Get(address + "/long", {.ReplyBytes = 1'000}).NetworkError);
    const engine::HttpReply whole = Get(address + "/long", {.ReplyBytes = 5'000});
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(whole.Body.size(), 5'000U);
    server.stop();
}

} // namespace
} // namespace platform
