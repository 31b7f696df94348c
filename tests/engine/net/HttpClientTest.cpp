/*
 * Runs real requests against a loopback server to pin down how the client reports success,
 * failure, limits and shutdown. Answers are held back until deliver() is called, so fetch() polls
 * it and gives the tests a plain blocking call. A failure arrives as an ordinary response with an
 * error text, and its status is 0 when the connection itself failed.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
 protected:
  HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResponse> answer;
    const auto caller = std::this_thread::get_id();
    const auto keep = [&](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      answer = response;
    };
    client.get(url, keep, limits);
    EXPECT_FALSE(answer) << "callbacks run only in deliver()";
    // This loop has no time limit of its own, so a request whose callback never ran would hang the
    // test here. Failed requests must be answered too.
    while (!answer) {
      std::this_thread::sleep_for(1ms);
      client.deliver();
    }
    return *answer;
  }

  // Declared before the client and so destroyed after it: the client is torn down while its server
  // still exists.
  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, TellsSuccessFromEachKindOfFailure) {
  // The explicit length of 10 (5 + 1 + 4) keeps the zero byte and what follows it, which a plain C
  // string would cut off.
  const std::string body("sweet\0shop", 10);
  server.serve("/here", {.body = body});
  server.serve("/moved", {.status = 302, .location = server.url("/here")});
  for (const char* path : {"/here", "/moved"}) {
    const HttpResponse found = fetch(server.url(path));
    EXPECT_TRUE(found.succeeded()) << found.error;
    EXPECT_EQ(found.body, body);
  }

  const HttpResponse absent = fetch(server.url("/nowhere"));
  EXPECT_FALSE(absent.succeeded());
  EXPECT_EQ(absent.status, 404);
  EXPECT_THAT(absent.error, HasSubstr("404"));

  server.stop();
  const HttpResponse refused = fetch(server.url("/here"));
  EXPECT_EQ(refused.status, 0);
  EXPECT_THAT(refused.error, HasSubstr("connect"));
  EXPECT_EQ(client.pending(), 0U);
}

TEST_F(HttpClientTest, RefusesOtherProtocolsAndOversizedAnswers) {
  const TempFolder folder;
  const std::string file = "file://" + folder.write("private.txt", "private");
  server.serve("/trap", {.status = 302, .location = file});
  // One byte over the limit used in the loop. The last check raises the limit to exactly this size
  // and must succeed, so the limit is inclusive.
  server.serve("/large", {.body = std::string(100'001, 'x')});
  for (const std::string& url : {file, server.url("/trap"), server.url("/large"), std::string()}) {
    const HttpResponse response = fetch(url, {.bytes = 100'000});
    EXPECT_FALSE(response.succeeded()) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_NE(response.error, "") << url;
  }
  EXPECT_TRUE(fetch(server.url("/large"), {.bytes = 100'001}).succeeded());
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
  const TempFolder folder;
  // The shell prints its own process id and then becomes openssl through exec, so that id is the
  // server's. Port 0 lets the system pick a free port, which the server reports after a colon.
  const std::string command =
      "cd '" + folder.path() +
      "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
      " -keyout server.pem -out server.pem 2>/dev/null && echo $$ && exec openssl s_server -accept 127.0.0.1:0 -www";
  std::FILE* secureServer = popen(command.c_str(), "r");
  int process = 0;
  int port = 0;
  ASSERT_EQ(std::fscanf(secureServer, "%d %*[^:]:%d", &process, &port), 2);
  const HttpResponse response = fetch("https://127.0.0.1:" + std::to_string(port));
  // pclose() waits for the process to end, so the signal has to come first.
  kill(process, SIGTERM);
  pclose(secureServer);

  EXPECT_EQ(response.status, 0);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpClientTest, AStallEndsAtItsTimeLimitWithoutAHalfBody) {
  server.serve("/stall", {.body = "never finished", .stalls = true});
  const auto start = Time::now();
  const HttpResponse response = fetch(server.url("/stall"), {.seconds = 0.3F});
  EXPECT_GE(Time::now() - start, 250ms);
  EXPECT_LT(Time::now() - start, 10s);
  EXPECT_FALSE(response.succeeded());
  EXPECT_EQ(response.body, "");
}

TEST_F(HttpClientTest, AStallHoldsUpNoFrameNoOtherRequestAndNotTheExit) {
  server.serve("/stall", {.body = "never finished", .stalls = true});
  server.serve("/quick", {.body = "done"});
  const auto start = Time::now();
  // With 60 seconds allowed, finishing within 10 shows that shutdown() did not wait for the stall.
  // The callback must stay silent even when deliver() runs afterwards.
  client.get(server.url("/stall"), [](const HttpResponse&) { ADD_FAILURE(); }, {.seconds = 60});
  EXPECT_EQ(fetch(server.url("/quick")).body, "done");
  EXPECT_EQ(client.pending(), 1U);

  client.shutdown();
  client.deliver();
  EXPECT_EQ(client.pending(), 0U);
  EXPECT_LT(Time::now() - start, 10s);
  EXPECT_EQ(fetch(server.url("/quick")).body, "done");
}

}  // namespace
}  // namespace engine
