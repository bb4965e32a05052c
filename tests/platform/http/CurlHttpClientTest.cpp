/*
 * Runs the client against a local HTTPS server with scripted replies, and checks both the answer
 * delivered and the request the server recorded. Sending only queues a request; its callback comes
 * from Pump, so Exchange pumps until an answer is there. The fixture's client trusts the
 * certificate made for the run, and tests of other settings build a client of their own.
 */
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "tests/support/https/LocalHttpsServer.h"
#include "tests/support/https/TestCertificate.h"

namespace Testing {
namespace {

// The client against the local server, trusting the run's certificate.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // The order of the members matters: the certificate is written into the folder, the server is
    // set up with the certificate, and the client is given its PEM file.
    CurlHttpClientTest()
        : folder(MakeFolder()), certificate(folder), server(certificate), client({certificate.PemFile().string()}) {}
    ~CurlHttpClientTest() override { std::filesystem::remove_all(folder); }

    static std::filesystem::path MakeFolder() {
        auto path = std::filesystem::temp_directory_path() /
                    ("velmoran-http-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path);
        return path;
    }

    // Sends and pumps until the answer came (a guard ends a hung wait).
    Engine::HttpResponse Exchange(Engine::CurlHttpClient& with, Engine::HttpRequest request) {
        // Filled by the callback through a reference, and empty until then, which is what the loop
        // waits on.
        std::optional<Engine::HttpResponse> answer;
        with.Send(std::move(request), [&](const Engine::HttpResponse& r) { answer = r; });
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < guard) with.Pump();
        EXPECT_TRUE(answer.has_value());
        // After a timeout the test has already failed, and the caller gets an empty response
        // instead of reading a missing value.
        return answer.value_or(Engine::HttpResponse{});
    }
    Engine::HttpResponse Exchange(Engine::HttpRequest request) { return Exchange(client, std::move(request)); }

    std::filesystem::path folder;
    TestCertificate certificate;
    LocalHttpsServer server;
    Engine::CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, SendsTheRequestAndDeliversTheWholeAnswerInPump) {
    server.Handle("/echo", [](const RecordedRequest& r) { return ScriptedReply{201, "got " + r.body}; });
    const auto answer = Exchange({"POST", server.BaseUrl() + "/echo?a=1", {{"token", "abc"}}, R"({"x":1})"});
    EXPECT_TRUE(answer.IsSuccess()) << answer.error;
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, R"(got {"x":1})");
    ASSERT_EQ(server.Requests().size(), 1u);
    const RecordedRequest heard = server.Requests()[0];
    EXPECT_EQ(heard.method, "POST");
    EXPECT_EQ(heard.path, "/echo");
    EXPECT_EQ(heard.query, "a=1");
    EXPECT_EQ(heard.headers.at("token"), "abc");
    // A delivered request no longer counts as pending.
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(CurlHttpClientTest, FailureStatusesAndTransportFailuresAreToldApart) {
    server.Handle("/fail", [](const RecordedRequest&) { return ScriptedReply{500, "oops"}; });
    server.Handle("/drop", [](const RecordedRequest&) { return ScriptedReply{200, "", true}; });
    const auto failed = Exchange({"GET", server.BaseUrl() + "/fail", {}, {}});
    EXPECT_FALSE(failed.IsSuccess());
    // A failure status is still a complete answer: status and body are kept and error stays empty.
    // When the connection is dropped it is the other way round, with status 0 and a text in error.
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "oops");
    EXPECT_TRUE(failed.error.empty());

    const auto dropped = Exchange({"GET", server.BaseUrl() + "/drop", {}, {}});
    EXPECT_FALSE(dropped.IsSuccess());
    EXPECT_EQ(dropped.status, 0);
    EXPECT_FALSE(dropped.error.empty());
}

TEST_F(CurlHttpClientTest, RefusesAServerItsCaFileDoesNotVouchForAndPlainHttp) {
    // A second certificate under its own file name, so it does not overwrite the one the server
    // uses. The client below trusts this one alone and must reject the server.
    TestCertificate stranger(folder, "stranger.pem");
    Engine::CurlHttpClient wary({stranger.PemFile().string()});
    const auto refused = Exchange(wary, {"GET", server.BaseUrl() + "/", {}, {}});
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    const auto plain = Exchange({"GET", "http://127.0.0.1:1/", {}, {}});
    EXPECT_EQ(plain.status, 0);
    EXPECT_FALSE(plain.error.empty());
    // Neither reached the server's request handling.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CurlHttpClientTest, ABodyOverTheCapIsAFailure) {
    // Both numbers given to this client are smaller than the 64 bytes of the body sent back.
    Engine::CurlHttpClient small({certificate.PemFile().string(), 30, 16});
    server.Handle("/big", [](const RecordedRequest&) { return ScriptedReply{200, std::string(64, 'x')}; });
    const auto answer = Exchange(small, {"GET", server.BaseUrl() + "/big", {}, {}});
    EXPECT_FALSE(answer.IsSuccess());
    EXPECT_FALSE(answer.error.empty());
}

}  // namespace
}  // namespace Testing
