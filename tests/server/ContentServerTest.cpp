/*
 * Talks to the content server over plain sockets and checks the raw replies. Most tests write
 * files into a temporary folder, send one request and read until the server closes the connection,
 * so status, headers and body are compared as one text. Others hold connections open, half asked
 * or unread, to see that the server still answers and can still shut down. The last test runs the
 * server as a separate program.
 */
#include "server/ContentServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "support/Paths.h"
#include "support/Process.h"

namespace server {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Reads the digits after the last colon, so a scheme in front of the address does no harm.
int PortOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

// A bare socket, because a proper client would tidy a hostile path before sending it.
struct Connection {
  // The socket comes from the member's own initialiser, so it exists before this body runs
  // although it is declared last.
  explicit Connection(const std::string& address) {
    const sockaddr_in to{AF_INET, htons(PortOf(address)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(id, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  }
  ~Connection() { close(id); }

  // The Host value is fixed, and the test of the server's address expects to find it in the reply.
  void Send(const std::string& request, const std::string& header = "Accept: */*") {
    const std::string text = request + " HTTP/1.1\r\nHost: harbour:81\r\n" + header + "\r\n\r\n";
    EXPECT_EQ(write(id, text.data(), text.size()), std::ssize(text));
  }
  // Relies on the server ending the connection after its reply. An error or an expired wait also
  // ends the loop, and what came before is returned.
  std::string ReadAll() {
    std::string reply;
    char block[65536];
    for (ssize_t count; (count = read(id, block, sizeof block)) > 0;) reply.append(block, count);
    return reply;
  }
  // From now on a read that waits longer fails instead.
  void Patience(int seconds) {
    const timeval limit{.tv_sec = seconds, .tv_usec = 0};
    EXPECT_EQ(setsockopt(id, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit), 0);
  }
  // True when the server ends the connection without a reply, false when the wait runs out. Bytes that it
  // never read make its end a reset.
  bool EndsUnanswered() {
    char byte;
    const ssize_t count = read(id, &byte, 1);
    return count == 0 || (count < 0 && errno == ECONNRESET);
  }

  const int id = socket(AF_INET, SOCK_STREAM, 0);
};

struct ContentServerTest : testing::Test {
  // Each digit equals its own offset, so a range can be checked by eye.
  ContentServerTest() { folder.Write("root/songs/digits", "0123456789"); }

  std::string Ask(const std::string& request, const std::string& header = "Accept: */*") {
    Connection connection(server->Address());
    connection.Send(request, header);
    return connection.ReadAll();
  }

  // Declared before the server, so the folder is removed after the server has gone.
  test::TempDir folder;
  // Optional, so that a test can end the server while its clients are still connected.
  std::optional<ContentServer> server{ContentServer::Options{.root = folder / "root"}};
};

TEST_F(ContentServerTest, ServesFilesWholeAndByRange) {
  const struct {
    // The file has ten bytes. "-3" means the last three, from 10 - 3 = 7 on; ends beyond the file
    // are cut to it; a start at 10 has nothing to give and is refused; a request for two ranges
    // gets the whole file.
    std::string range, status, header, body;
  } cases[] = {{"4-", "206", "bytes 4-9/10", "456789"},
               {"2-3", "206", "bytes 2-3/10", "23"},
               {"8-99", "206", "bytes 8-9/10", "89"},
               {"-3", "206", "bytes 7-9/10", "789"},
               {"-99", "206", "bytes 0-9/10", "0123456789"},
               {"10-", "416", "bytes */10", ""},
               {"0-1,50-60", "200", "Content-Length: 10", "0123456789"}};
  for (const auto& [range, status, header, body] : cases) {
    EXPECT_THAT(Ask("GET /songs/digits", "Range: bytes=" + range),
                AllOf(StartsWith("HTTP/1.1 " + status), HasSubstr(header), EndsWith("\r\n\r\n" + body)));
  }
  // A HEAD reply names the length but ends with the blank line, without a body.
  EXPECT_THAT(Ask("HEAD /songs/digits"), AllOf(HasSubstr("Content-Length: 10"), EndsWith("\r\n\r\n")));
  EXPECT_THAT(Ask("DELETE /songs/digits"), StartsWith("HTTP/1.1 405"));

  std::string large;
  // About 1.09 million digits, far more than one read returns. As the numbers change all along, a
  // lost or doubled piece would show.
  for (int number = 0; number < 200'000; ++number) large += std::to_string(number);
  folder.Write("root/large", large);
  EXPECT_TRUE(Ask("GET /large", "Range: bytes=7-").ends_with("\r\n\r\n" + large.substr(7)));
}

TEST_F(ContentServerTest, ServesNothingOutsideItsRoot) {
  // The folder's name begins with the root's own name, so comparing paths as plain text would let
  // it pass.
  const std::string secret = folder.Write("root-not/secret", "hidden");
  std::filesystem::create_symlink(secret, folder / "root/link");
  std::filesystem::create_directory_symlink(folder.Path(), folder / "root/up");
  // Covers dots plain and encoded, a path without its leading slash, an absolute path, links to a
  // file and to a folder, an embedded zero byte, a folder, and a name too long for the file
  // system. All get the same 404.
  for (const std::string& path : std::vector<std::string>{
           "/../root-not/secret", "/songs/../../root-not/secret", "/%2e%2e%2froot-not/secret",
           "../root-not/secret", "/" + secret, "/link", "/up/root-not/secret", "/songs/digits%00.txt",
           "/songs", "/missing", "/" + std::string(7000, 'a')}) {
    EXPECT_THAT(Ask("GET " + path), StartsWith("HTTP/1.1 404")) << path;
  }
}

TEST_F(ContentServerTest, TellsItsDateAndItsAddress) {
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds, the time of day expected below.
  server->SetDate(std::chrono::sys_days(std::chrono::year(2031) / 3 / 9) + std::chrono::seconds(3723));
  EXPECT_THAT(Ask("HEAD /"),
              AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Date: Sun, 09 Mar 2031 01:02:03 GMT")));
  // The address is built from the request's Host header. The range is ignored, as this reply is
  // not a file.
  EXPECT_THAT(Ask("GET /updateurl", "Range: bytes=900-"),
              EndsWith(R"({"head":{"code":"200"},"data":{"url":"http://harbour:81"}})"));
  EXPECT_THAT(Ask("GET /updatepos"), EndsWith(R"("data":{}})"));
}

TEST_F(ContentServerTest, EndsWithClientsThatAreIdleOrStalled) {
  constexpr std::size_t kSize = 256 << 20;
  // Growing an empty file gives 256 MiB of zeros, more than the connection buffers take, so a
  // client that does not read leaves the server in the middle of its reply.
  std::filesystem::resize_file(folder.Write("root/huge", ""), kSize);
  Connection idle(server->Address()), stalled(server->Address());
  stalled.Send("GET /huge");
  Ask("GET /");
  // Must return with both clients still connected; if the server waited for either of them, the
  // test would hang here.
  server.reset();
  EXPECT_EQ(idle.ReadAll(), "");
  EXPECT_LT(stalled.ReadAll().size(), kSize);
}

// Others are served meanwhile, and a client that never finishes its request is cut off in time.
TEST_F(ContentServerTest, AnswersWhileOthersAreSlowToAskOrToRead) {
  std::filesystem::resize_file(folder.Write("root/huge", ""), 256 << 20);
  // Nothing at all, a cut request line, and complete headers without the closing blank line. The
  // 48 clients are spread evenly, 16 to each.
  const std::string halves[] = {"", "GET /songs/dig", "GET /songs/digits HTTP/1.1\r\nHost: harbour\r\n"};
  std::vector<std::unique_ptr<Connection>> asking, reading;
  for (int count = 0; count < 48; ++count) {
    const std::string& half = halves[count % std::size(halves)];
    const int id = asking.emplace_back(std::make_unique<Connection>(server->Address()))->id;
    EXPECT_EQ(write(id, half.data(), half.size()), std::ssize(half));
  }
  for (int count = 0; count < 16; ++count) {
    reading.emplace_back(std::make_unique<Connection>(server->Address()))->Send("GET /huge");
  }
  Connection connection(server->Address());
  // Bounds the wait, so a server kept busy by the 64 slow clients fails the check instead of
  // blocking the test.
  connection.Patience(3);
  connection.Send("GET /songs/digits");
  EXPECT_THAT(connection.ReadAll(), EndsWith("\r\n\r\n0123456789"));
  for (const auto& slow : asking) {
    slow->Patience(10);
    EXPECT_TRUE(slow->EndsUnanswered());
  }
}

TEST_F(ContentServerTest, TheProgramServesUntilToldToEndAndRefusesABusyPort) {
  const auto command = [&](int port) {
    return std::vector<std::string>{test::ProgramPath("zub5-server"), "--root", folder / "root", "--port",
                                    std::to_string(port)};
  };
  // Port 0 lets the system choose a free one. The program prints its address, and reading that
  // line also waits until it is known.
  test::Process program(command(0));
  const std::string address = program.ReadLine().value();
  Connection connection(address);
  connection.Send("GET /songs/digits");
  EXPECT_THAT(connection.ReadAll(), EndsWith("0123456789"));

  // A second program on the port in use must give up with exit code 1, while the first one ends
  // with 0 when told to stop.
  EXPECT_EQ(test::Process(command(PortOf(address))).Finish(), 1);
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
}

}  // namespace
}  // namespace server
