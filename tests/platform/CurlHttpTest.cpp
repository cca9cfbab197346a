/*
 * Sends requests through CurlHttp and checks the reply or the error that comes back. Every case
 * goes through Get, which owns a client for one request and polls it until the callback has stored
 * a reply. The TLS case joins two more pieces: SelfSigned supplies the server's identity, and
 * AskTrustingly asks the same server without CurlHttp, so that a refusal can be told from a server
 * that is broken.
 */
#include "platform/CurlHttp.h"

#include "engine/DiskStorage.h"
#include "platform/Handle.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;

// The callback is expected to run from within Poll, so a reply that is there straight after Send
// is a failure. When none comes in time the expectation fails too, and the default reply that is
// returned lets the caller's own checks go on.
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
        // The validity runs from a day before now to a day after it, so a small difference between
        // clocks does not put the certificate out of date.
        X509_gmtime_adj(X509_getm_notBefore(made), -secondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(made), secondsPerDay);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same name, and the key that signs is the certificate's own.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, Key.get());
        // Signing comes last because the signature covers the names, dates and public key set
        // above; a change after it would make the signature wrong.
        X509_sign(made, Key.get(), EVP_sha256());
    }

    Handle<EVP_PKEY, EVP_PKEY_free> Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    Handle<X509, X509_free> Certificate{X509_new()};
};

/// Asks for "/" over TLS without checking who answers, as no client of the game would: proof that the server works.
int AskTrustingly(int port) {
    namespace net = boost::asio;
    namespace http = boost::beast::http;
    net::io_context io;
    net::ssl::context trusting(net::ssl::context::tls_client);
    trusting.set_verify_mode(net::ssl::verify_none);
    net::ssl::stream<net::ip::tcp::socket> stream(io, trusting);
    boost::system::error_code problem;
    stream.next_layer().connect({net::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, problem);
    // Each step runs only if those before it succeeded. Otherwise a later call would overwrite the
    // first error in problem.
    if (!problem)
        stream.handshake(net::ssl::stream_base::client, problem);
    // Beast writes the HTTP version as a number, so 11 is HTTP/1.1.
    http::request<http::string_body> request{http::verb::get, "/", 11};
    request.set(http::field::host, "127.0.0.1");
    if (!problem)
        http::write(stream, request, problem);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    if (!problem)
        http::read(stream, buffer, answer, problem);
    // A peer that closes the connection without TLS's closing message gives stream_truncated,
    // which is not counted as a failure here. Any other error gives 0, which is no HTTP status.
    return problem && problem != net::ssl::error::stream_truncated ? 0 : answer.result_int();
}

TEST(CurlHttp, TellsNothingToAServerThatCannotProveWhoItIs) {
    const SelfSigned identity;
    boost::asio::ssl::context secure(boost::asio::ssl::context::tls_server);
    ASSERT_EQ(SSL_CTX_use_certificate(secure.native_handle(), identity.Certificate.get()), 1);
    ASSERT_EQ(SSL_CTX_use_PrivateKey(secure.native_handle(), identity.Key.get()), 1);
    // Atomic, so that the handler may count on a thread of the server's while the test reads the
    // number.
    std::atomic<int> requests = 0;
    const ombrekin::LoopbackServer impostor(
        [&requests](const ombrekin::Asked&) {
            ++requests;
            return ombrekin::HttpAnswer(200, "");
        },
        &secure);

    EXPECT_TRUE(Get("https://127.0.0.1:" + std::to_string(impostor.Port())).NetworkError);
    // The client has to give up during the handshake, before it has sent a request. The trusting
    // request below then raises the count to 1, which shows that the handler does count.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(AskTrustingly(impostor.Port()), 200) << "the server itself does not work";
    EXPECT_EQ(requests, 1);
}

TEST(CurlHttp, SpeaksOnlyHttpAndHttps) {
    const ombrekin::TemporaryFolder folder;
    const std::string file = folder.Path() + "/private";
    // The file really exists, so the error below cannot come from a missing file.
    engine::DiskStorage().Write(file, "not for the network");

    const engine::HttpReply reply = Get("file://" + file);
    EXPECT_TRUE(reply.NetworkError);
    EXPECT_EQ(reply.Body, "");
}

TEST(CurlHttp, GivesUpOnASlowOrLongReply) {
    // The slow reply never comes while the server lives; how soon the client gives up on it is measured in bench/.
    const ombrekin::LoopbackServer server([](const ombrekin::Asked& asked) -> std::optional<std::string> {
        if (asked.Target == "/slow")
            return std::nullopt;
        return ombrekin::HttpAnswer(200, std::string(5'000, 'x'));
    });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());

    EXPECT_TRUE(Get(address + "/slow", {.Time = 100ms}).NetworkError);

    EXPECT_TRUE(Get(address + "/long", {.ReplyBytes = 1'000}).NetworkError);
    // The limit itself is still allowed: a body of 5,000 bytes passes a limit of 5,000 and fails
    // one of 1,000.
    const engine::HttpReply whole = Get(address + "/long", {.ReplyBytes = 5'000});
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(whole.Body.size(), 5'000U);
}

} // namespace
} // namespace platform
