/*
 * Checks how a download survives cut, stalled, wrong or oversized replies, failed writes and a
 * killed process. Bytes gather in a ".temp" file beside the target, and a later request asks for
 * the rest with a Range header; the final name appears only once the file is complete. The tests
 * therefore look at three things: the requests the server saw, the errors the owner heard and the
 * files left on disk. A unit whose size is 0 costs one extra request, which asks for the length.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "download/Downloading.h"
#include "engine/io/Digest.h"

namespace test {
namespace {

using namespace testing;
using Transfer = Downloading;

TEST_F(Transfer, ResumesAfterCutsAtRandomBytes) {
  auto random = std::make_shared<std::atomic<unsigned>>(1);
  server.Route("/file", [bytes = original, random](auto&) {
    // A reply brings at most 29,999 bytes, so 200,000 bytes need at least seven, of which at least
    // six resume with a Range header. The seed is the reply's number, so the cuts are the same in
    // each run.
    return ServedReply{.body = bytes, .cutAfter = std::mt19937(++*random)() % 30'000};
  });
  // The test creates neither "new" nor "new/folder"; the download has to.
  ExpectArrives(Start(Unit("new/folder/file")), original);
  EXPECT_THAT(Ranges(), Contains(StartsWith("bytes=")).Times(Gt(4)));
}

TEST_F(Transfer, GivesUpOnAStalledReplyAndResumes) {
  server.Serve("/file", {.body = original, .stallAfter = 150'000});
  ExpectArrives(Start(Unit()), original);
  // The first request asks for the length, the second stalls at 150,000 bytes and the third
  // resumes. The last one gets through under the same stall setting because only 50,000 bytes are
  // left to send.
  EXPECT_THAT(Ranges(), ElementsAre("", "", "bytes=150000-"));
}

TEST_F(Transfer, KeepsTheBytesOnDiskOnlyWhenTheReplyContinuesThem) {
  const auto part = [&](const char* range, std::size_t from) {
    return ServedReply{.body = original.substr(from), .status = 206, .headers = {{"Content-Range", range}}};
  };
  const struct {
    std::string name;
    // Noise seeds its generator with the length, so Noise(500) is not the beginning of original.
    // If those bytes were kept by mistake, the finished file would not match.
    std::string onDisk;
    ServedReply toRange;
    // Counts the length request too. A whole file on disk needs nothing more (1); a usable reply,
    // or a fresh start without a Range, adds one (2); a rejected range reply adds another, for the
    // whole file (3).
    std::size_t requests;
  } cases[] = {
      {"resumed", original.substr(0, 500), {.body = original}, 2},
      {"already whole", original, {}, 1},
      {"too long", original + "x", {}, 2},
      {"range ignored", Noise(500), {.body = original, .ignoreRange = true}, 2},
      {"range ignored, no length", Noise(500), {.body = original, .chunked = true}, 2},
      {"range refused", Noise(500), {.status = 416}, 3},
      {"range elsewhere", Noise(500), part("bytes 400-199999/200000", 400), 3},
      {"range unreadable", Noise(500), part("some", 500), 3},
      {"range of another file", Noise(500), part("bytes 500-199999/300000", 500), 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    server.Route("/file", [bytes = original, toRange = row.toRange](const ServedRequest& request) {
      return request.headers.contains("Range") ? toRange : ServedReply{.body = bytes};
    });
    folder.Write(row.name + ".temp", row.onDisk);
    // The server's list grows over all the cases, so each row counts only what it added.
    const std::size_t before = server.Requests().size();
    ExpectArrives(Start(Unit(row.name)), original);
    EXPECT_EQ(server.Requests().size() - before, row.requests);
  }
}

TEST_F(Transfer, AFileOfUnknownLengthArrivesWithoutProgress) {
  server.Serve("/file", {.body = original, .chunked = true, .cutAfter = 9000});
  const Watched& job = Start(Unit());
  UpdateUntil([&] { return !job.errors.empty(); });
  server.Serve("/file", {.body = original, .chunked = true});
  ExpectArrives(job, original);
  EXPECT_THAT(job.progress, ElementsAre(Pair(-1, -1)));
}

TEST_F(Transfer, AFailureTellsWhyAndLeavesNoFile) {
  const struct {
    std::string name;
    // With 0 the length is asked for first, so a bad reply there fails as "Request File Length
    // Error". A stated size goes straight to the body. The length in "huge" is 2^32 + 4, which
    // would pass for 4 if it were cut to 32 bits.
    int size;
    ServedReply reply;
    std::string error;
  } cases[] = {
      {"missing", 0, {.body = "gone", .status = 404}, "Request File Length Error HTTP status 404"},
      {"broken", 4, {.body = "oops", .status = 500}, "Download Error HTTP status 500"},
      {"short", 9, {.body = "half", .chunked = true}, "Download Error The file ended after 4 of 9"},
      {"long", 2, {.body = "more", .chunked = true}, "Download Error The file is longer"},
      {"huge",
       0,
       {.headers = {{"Content-Length", "4294967300"}}},
       "Request File Length Error The file is too long"},
      {"blocked/file", 0, {.body = "fine"}, "Download Error "},
  };
  // The length request for "blocked/file" succeeds; the failure comes afterwards, when its folder
  // cannot be made where a file stands.
  folder.Write("blocked", "a file, where a folder is needed");
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    server.Serve("/file", row.reply);
    const auto unit = Unit(row.name);
    unit->size = row.size;
    const Watched& job = Start(unit);
    UpdateUntil([&] { return job.completions > 0 || !job.errors.empty(); });
    // A failed job keeps trying, so it has to be deleted before the next row changes the reply.
    downloads->DeleteDownload(unit);
    UpdateUntilIdle();
    EXPECT_THAT(job.errors, ElementsAre(StartsWith(row.error)));
    EXPECT_FALSE(exists(unit->savePath));
  }
}

TEST_F(Transfer, AReplyLongerThanAllowedIsDroppedAndFails) {
  // This limit applies where no size is known. It is inclusive: the last case, of exactly 50,000
  // bytes, arrives.
  settings.largestBundle = 50'000;
  const struct {
    std::string name;
    // 0 asks the server, which gives no length.
    int size;
    std::string body;
    bool arrives;
  } cases[] = {
      {"longer than the size", 50'000, original, false},
      {"unstated, longer than the largest", 0, original, false},
      {"unstated, as long as the largest", 0, original.substr(0, 50'000), true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    server.Serve("/file", {.body = row.body, .chunked = true});
    const auto unit = Unit(row.name);
    unit->size = row.size;
    const Watched& job = Start(unit);
    if (row.arrives) {
      ExpectArrives(job, row.body);
      continue;
    }
    UpdateUntil([&] { return job.completions > 0 || !job.errors.empty(); });
    downloads->DeleteDownload(unit);
    UpdateUntilIdle();
    EXPECT_THAT(job.errors, ElementsAre(StartsWith("Download Error The file is longer than")));
    EXPECT_FALSE(exists(unit->savePath));
    // Unlike a cut reply, an overlong one leaves no partial file, so a later try has nothing wrong
    // to resume from.
    EXPECT_FALSE(std::filesystem::exists(unit->savePath.string() + ".temp"));
  }
}

TEST_F(Transfer, AFailedWriteIsReportedAndResumedOnceThereIsRoom) {
  server.Serve("/file", {.body = original});
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. Keeping the hard limit lets the process raise the soft one
  // again without privileges.
  const rlimit tight{100'001, usual.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with EFBIG, whose text is the "File too large" expected below.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const Watched& job = Start(Unit());
  UpdateUntil([&] { return job.completions > 0 || !job.errors.empty(); });
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(job.errors, ElementsAre(HasSubstr("File too large")));
  ExpectArrives(job, original);
}

TEST_F(Transfer, AWrongDigestFetchesOnceMoreInTheSameAttempt) {
  server.Serve("/file", {.body = original});
  const auto stale = Unit();
  stale->md5 = engine::ToHex(engine::Md5(original));
  folder.Write("file", "stale");
  EXPECT_TRUE(downloads->DownloadSync(stale));
  EXPECT_TRUE(engine::ReadFile(stale->savePath) == original);

  const auto wrong = Unit("wrong");
  wrong->md5 = std::string(32, '0');
  const std::size_t before = server.Requests().size();
  EXPECT_FALSE(downloads->DownloadSync(wrong));
  // One request for the length, then three attempts that each fetch the file twice: 7 in all.
  EXPECT_EQ(server.Requests().size() - before, 1u + 3 * 2);
  EXPECT_FALSE(exists(wrong->savePath));
}

TEST_F(Transfer, AKilledProcessLeavesOnlyBytesToResumeFrom) {
  // The child is this same test, told where to download from and to.
  if (const char* url = std::getenv("ZUB5_TEST_URL")) {
    const auto unit = Unit();
    unit->downUrl = url;
    unit->savePath = std::getenv("ZUB5_TEST_PATH");
    UpdateUntilReceived(Start(unit), 70'000);
    // SIGKILL runs no destructors, so the child removes its own temporary folders first. Its
    // folder is not the parent's, which holds the partial file and must stay.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::remove_all(resources.Path());
    std::raise(SIGKILL);
  }
  server.Serve("/file", {.body = original, .stallAfter = 70'000});
  // With exec the test replaces the shell, so system() sees the death by signal itself; a shell in
  // between would report an ordinary exit code. The parent's process id is spelled out because
  // /proc/self would name the shell.
  const int status = std::system(
      fmt::format("ZUB5_TEST_URL={} ZUB5_TEST_PATH='{}' exec /proc/{}/exe --gtest_filter='*AKilledProcess*'",
                  server.Url("/file"), (folder / "file").string(), getpid())
          .c_str());
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(exists(folder / "file"));

  server.Serve("/file", {.body = original});
  ExpectArrives(Start(Unit()), original);
  EXPECT_EQ(Ranges().back(), "bytes=70000-");
}

}  // namespace
}  // namespace test
