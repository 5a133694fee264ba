/*
 * Runs Http and StreamHttp against a loopback server and checks replies, limits, failures,
 * cancelling and the offline switch. Http::Send returns a transfer at once, and PollUntil keeps
 * calling Poll until a condition on it holds; StreamHttp blocks and hands the head and body to a
 * receiver. The offline switch and the count of active transfers are static and cover both ways,
 * so the test that goes offline has to come back online before it ends.
 */
#include "engine/io/http/Http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/io/http/HttpStream.h"
#include "engine/io/http/WebAddress.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.Serve("/file", {.body = "0123456789", .headers = {{"X-Song", "a: b"}}});
    // Stops after 5 of its 10 bytes, which keeps a transfer open half way for the tests of
    // timeouts, progress and cancelling.
    server.Serve("/stall", {.body = "0123456789", .stallAfter = 5});
  }

  // The condition is tested before the first poll, so one that already holds costs nothing. After
  // 20 s ASSERT_LT leaves this function but not its caller, which goes on with the condition
  // unmet.
  void PollUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (; !condition(); http.Poll()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(1ms);
    }
  }

  // Returns when the transfer is done, whether it succeeded or failed, so the caller has to check
  // which.
  Ref<HttpTransfer> Fetch(HttpRequest request) {
    auto transfer = http.Send(std::move(request));
    PollUntil([&] { return transfer->IsDone(); });
    return transfer;
  }

  test::LoopbackServer server;
  Http http;
};

TEST_F(HttpTest, ReportsTheLastReplyOfARedirectAndBypassesTheProxy) {
  // A transfer that obeyed this proxy would fail to connect, and the empty no_proxy makes no
  // exception for the loopback address.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("no_proxy", "", 1);
  server.Serve("/old", {.body = "moved", .status = 302, .headers = {{"Location", "/file"}}});
  const auto transfer = Fetch({server.Url("/old")});
  EXPECT_TRUE(transfer->Succeeded()) << transfer->ErrorText();
  EXPECT_EQ(transfer->Status(), 200);
  EXPECT_EQ(transfer->Body(), "0123456789");
  EXPECT_EQ(transfer->Header("x-SONG"), "a: b");
  // Location came with the 302, and the headers of a reply that was followed are not kept.
  EXPECT_FALSE(transfer->Header("Location"));
}

TEST_F(HttpTest, TheSizeLimitConcernsOnlyBytesThatAreKept) {
  const std::string url = server.Url("/file");
  EXPECT_TRUE(Fetch({.url = url, .maxBodyBytes = 10})->Succeeded());
  // The file has 10 bytes and the limit is 1, but a Head request gets no body and keepBody = false
  // drops it, so neither may fail.
  for (const HttpRequest& request : {HttpRequest{.url = url, .method = HttpMethod::Head, .maxBodyBytes = 1},
                                     HttpRequest{.url = url, .keepBody = false, .maxBodyBytes = 1}}) {
    const auto transfer = Fetch(request);
    EXPECT_TRUE(transfer->Succeeded()) << transfer->ErrorText();
    EXPECT_EQ(transfer->Body(), "");
  }
}

TEST_F(HttpTest, PostsAnyBytesInBothKindsOfForm) {
  // The suffix keeps the bytes after the NUL, where a plain literal would end. The others are
  // separators and escapes of URL forms and a byte that is not UTF-8.
  const std::string value = "a&b=c +%\0\xff"s;
  for (const HttpMethod method : {HttpMethod::Post, HttpMethod::PostMultipart}) {
    EXPECT_TRUE(Fetch({server.Url("/file"), method, {{"id", "7"}, {"data", value, "a.bin"}}})->Succeeded());
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_EQ(server.Requests().back().fields, (std::map{std::pair{"id"s, "7"s}, {"data"s, value}}));
  }
  // The last request was the multipart one, the form that can carry a file name.
  EXPECT_EQ(server.Requests().back().fileNames["data"], "a.bin");
}

TEST_F(HttpTest, AFailureSaysWhyAndLeavesNoPartialBody) {
  server.Serve("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.Serve("/to-ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/"}}});
  server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  server.Serve("/chunked", {.body = "0123456789", .chunked = true});
  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.Serve("/cut-chunked", {.body = "0123456789", .chunked = true, .cutAfter = 4});
  // 300 headers of 1000 bytes make a head of more than 300,000 bytes.
  server.Serve("/long-head", {.headers = [] {
                 std::map<std::string, std::string> headers;
                 for (int i = 0; i < 300; ++i) headers[std::to_string(i)].assign(1000, 'x');
                 return headers;
               }()});
  // Pairs a request with a part of the error it must give. /stall sends just 5 bytes, so failing a
  // limit of 9 has to come from the length of 10 it declares. A chunked reply declares no length,
  // so there the bytes must be counted as they arrive.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{server.Url("/missing")}, "404"},
      {{"file:///etc/passwd"}, "http or https"},
      {{"http://127.0.0.1:1/"}, "connect"},
      {{server.Url("/to-file")}, "\"file\""},
      {{server.Url("/to-ftp")}, "\"ftp\""},
      {{server.Url("/loop")}, "redirects"},
      {{server.Url("/cut")}, "remaining"},
      {{server.Url("/cut-chunked")}, "remaining"},
      {{server.Url("/long-head")}, "too large"},
      {{.url = server.Url("/stall"), .maxBodyBytes = 9}, "larger than 9"},
      {{.url = server.Url("/chunked"), .maxBodyBytes = 9}, "larger than 9"},
      {{.url = server.Url("/stall"), .timeout = 100ms}, "timed out"},
      {{.url = server.Url("/stall"), .stallTimeout = 100ms}, "stopped sending"},
  };
  for (const auto& [request, error] : cases) {
    SCOPED_TRACE(request.url);
    const auto transfer = Fetch(request);
    EXPECT_FALSE(transfer->Succeeded());
    EXPECT_THAT(transfer->ErrorText(), HasSubstr(error));
    // Some of these, such as /cut after 4 bytes, had part of a body before they failed.
    EXPECT_EQ(transfer->Body(), "");
  }
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
  const test::TempDir dir;
  const std::string command = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
      "subjectAltName=IP:127.0.0.1 "
      "-keyout key.pem -out certificate.pem 2>/dev/null",
      dir.Path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  const test::LoopbackServer secure(dir / "certificate.pem", dir / "key.pem");
  EXPECT_THAT(Fetch({secure.Url("/")})->ErrorText(), HasSubstr("certificate problem"));
  // The refusal falls in the TLS handshake, before a request is sent.
  EXPECT_TRUE(secure.Requests().empty());
}

TEST_F(HttpTest, ShowsProgressAndIsCancelledWithItsLastReferenceOrItsSender) {
  auto transfer = http.Send({server.Url("/stall")});
  // 5 of 10 bytes have arrived, which a float holds exactly as 0.5.
  PollUntil([&] { return transfer->Progress() == 0.5f; });
  EXPECT_EQ(Http::ActiveTransfers(), 1);
  transfer.reset();
  PollUntil([] { return Http::ActiveTransfers() == 0; });

  // The temporary Http is destroyed at the end of this statement, so the transfer is cancelled by
  // its sender while a reference to it is still held.
  transfer = Http().Send({server.Url("/stall")});
  EXPECT_TRUE(transfer->IsDone());
  EXPECT_THAT(transfer->ErrorText(), HasSubstr("cancelled"));
}

TEST_F(HttpTest, GoingOfflineBreaksTransfersAndFailsNewOnesAtTheNextPoll) {
  const auto running = http.Send({server.Url("/stall")});
  PollUntil([&] { return running->Progress() > 0; });
  Http::SetOffline(true);
  const auto refused = http.Send({server.Url("/file")});
  // Send itself does not report the failure; it shows after the next Poll. StreamHttp, which has
  // no poll, returns it directly.
  EXPECT_FALSE(refused->IsDone());
  http.Poll();
  EXPECT_THAT(refused->ErrorText(), HasSubstr("No network"));
  EXPECT_EQ(StreamHttp({server.Url("/file")}, {}).outcome, HttpOutcome::NetworkError);
  PollUntil([&] { return running->IsDone(); });
  EXPECT_FALSE(running->Succeeded());
  // The one request is the stalled transfer's: neither of the two made offline reached the server.
  EXPECT_EQ(server.Requests().size(), 1u);

  Http::SetOffline(false);
  EXPECT_TRUE(Fetch({server.Url("/file")})->Succeeded());
}

TEST_F(HttpTest, StreamsARange) {
  std::string seen;
  const HttpReceiver receiver{[&](const HttpHead& head) {
                                seen += fmt::format("{} {} ", head.status, head.contentLength);
                                return true;
                              },
                              [&](std::string_view bytes) {
                                seen += bytes;
                                return true;
                              }};
  // Starting at byte 6 of 10 leaves "6789", so the head gives status 206 and a length of 4.
  EXPECT_TRUE(StreamHttp({.url = server.Url("/file"), .rangeStart = 6}, receiver).Succeeded());
  EXPECT_EQ(seen, "206 4 6789");
}

TEST_F(HttpTest, AReceiverEndsAStreamByRefusingOrThrowing) {
  const HttpRequest request{server.Url("/stall")};
  // The generic parameter lets the same lambda stand in for both onHead and onBody.
  const auto refuse = [](const auto&) { return false; };
  const HttpResult headOnly = StreamHttp(request, {.onHead = refuse});
  EXPECT_EQ(headOnly.outcome, HttpOutcome::Cancelled);
  EXPECT_EQ(headOnly.head.contentLength, 10);
  EXPECT_EQ(StreamHttp(request, {.onBody = refuse}).outcome, HttpOutcome::Cancelled);
  const auto fail = [](std::string_view) -> bool { throw std::length_error("disk full"); };
  // The receiver's exception passes through StreamHttp to its caller, and the count below shows
  // that the transfer was still ended.
  EXPECT_THROW(StreamHttp(request, {.onBody = fail}), std::length_error);
  EXPECT_EQ(Http::ActiveTransfers(), 0);
}

TEST_F(HttpTest, AnotherThreadCancelsAWaitingStream) {
  HttpResult result;
  {
    // At the end of this block the jthread's destructor requests a stop and joins, so the stream
    // is cancelled and result is written before it is read below.
    const std::jthread worker(
        [&](std::stop_token stop) { result = StreamHttp({server.Url("/stall")}, {}, stop); });
    PollUntil([&] { return !server.Requests().empty(); });
    EXPECT_EQ(Http::ActiveTransfers(), 1);
  }
  EXPECT_EQ(result.outcome, HttpOutcome::Cancelled);
}

TEST(WebAddress, TellsWebAndLoopbackAddressesFromLookalikes) {
  const std::tuple<std::string, bool, bool> cases[] = {
      {"http://127.0.0.1:80/a", true, true},
      {"HTTPS://LocalHost", true, true},
      {"http://[::1]:8/", true, true},
      {"http://127.0.0.1.example.com/", true, false},
      {"http://localhost@example.com/", true, false},
      {"http://localhost\0.example.com"s, false, false},
      {"ftp://localhost/", false, false},
      {"httpdocs/icon.png", false, false},
      {"http://", false, false},
  };
  for (const auto& [text, isHttp, isLoopback] : cases) {
    EXPECT_EQ(IsHttpAddress(text), isHttp) << text;
    EXPECT_EQ(IsLoopbackAddress(text), isLoopback) << text;
  }
}

}  // namespace
}  // namespace engine
