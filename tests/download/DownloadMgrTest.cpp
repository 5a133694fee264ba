/*
 * Runs downloads against a local server and checks what their owners hear through the progress,
 * error and completion callbacks. A test sets the reply for "/file", queues a unit with Start,
 * then runs frames until the recorded callbacks, the server's request list or the frame clock
 * reach a given point. Retry timing is read from that clock, so request counts can be checked at
 * exact times.
 */
#include "download/Downloading.h"
#include "engine/core/Text.h"
#include "support/LogCapture.h"

namespace test {
namespace {

using namespace testing;
using Downloader = Downloading;

TEST_F(Downloader, DeliversEachOfManyJobsOnceThoughAnOwnerThrows) {
  server.Serve("/file", {.body = original});
  std::vector<Watched*> jobs;
  for (int index = 0; index < 30; ++index) jobs.push_back(&Start(Unit(std::to_string(index))));
  // Added after the counter that Start attached, so this job has both a counting and a throwing
  // owner. The throw must neither hold up the other 29 jobs nor make this completion come twice.
  jobs[0]->unit->completeFun.push_back([](auto&) { throw std::runtime_error("clumsy owner"); });
  for (const Watched* job : jobs) ExpectArrives(*job, original);
  UpdateUntilIdle();
  for (const Watched* job : jobs) {
    EXPECT_EQ(job->completions, 1);
    EXPECT_THAT(job->progress.back(), Pair(200'000, 200'000));
  }
}

TEST_F(Downloader, ReportsOnlyTheThirdTenthAndHundredthFailureAndGoesOn) {
  auto attempts = std::make_shared<std::atomic<int>>(0);
  server.Route("/file", [bytes = original, attempts](auto&) {
    // The handler's status carries the number of the attempt: the 3rd gives 423, the 10th 430 and
    // the 100th 520. Attempts up to 105 fail and the 106th is served, so the job has to keep
    // trying after its last reported error.
    const int attempt = ++*attempts;
    return attempt > 105 ? ServedReply{.body = bytes} : ServedReply{.status = 420 + attempt};
  });
  const Watched& job = Start(Unit());
  ExpectArrives(job, original);
  EXPECT_THAT(job.errors, ElementsAre(EndsWith("423"), EndsWith("430"), EndsWith("520")));
}

TEST_F(Downloader, TriesAFailingServerLessAndLessOftenUntilBytesArrive) {
  auto served = std::make_shared<std::atomic<int>>(0);
  server.Route("/file", [bytes = original, served](auto&) {
    // The sixth reply is cut after 1000 of 200,000 bytes: still a failure, but one that brought
    // bytes, which is what resets the wait.
    return ++*served == 6 ? ServedReply{.body = bytes, .cutAfter = 1000} : ServedReply{.status = 500};
  });
  // With the size known, each try is one request.
  const auto unit = Unit();
  unit->size = 200'000;
  Start(unit);
  // The waits double from 1 s up to 60 s: tries at 0, 1, 3, 7, 15 and 31 s. The sixth brings bytes, so the
  // waits begin again from 1 s: tries at 32, 34, 38, 46, 62, 94, 154, 214, 274 and 334 s.
  const struct {
    // Each time lies between two tries, so a frame more or less changes no count. At 10 s the
    // tries at 0, 1, 3 and 7 s give 4; at 300 s the first six and the nine from 32 to 274 s give
    // 15.
    double at;
    std::size_t requests;
  } checks[] = {{0.5, 1}, {2, 2},  {10, 4},  {20, 5},   {31.5, 6},
                {33, 7},  {36, 8}, {50, 10}, {100, 12}, {300, 15}};
  for (const auto& check : checks) {
    UpdateUntilTime(check.at);
    EXPECT_EQ(server.Requests().size(), check.requests) << "after " << check.at << " s";
  }
}

TEST_F(Downloader, LogsAFailureOnceAndAgainOnlyWhenItChanges) {
  const LogCapture log;
  const auto unit = Unit();
  unit->size = 200'000;
  // Tries at 0, 1, 3, 7 and 15 s; then at 31 and 63 s; then at 123 s.
  const struct {
    int status;
    // The frame clock at which the phase ends, counted from the start of the test and not from the
    // phase before.
    double until;
  } phases[] = {{500, 20}, {404, 70}, {500, 130}};
  server.Serve("/file", {.status = 500});
  Start(unit);
  for (const auto& phase : phases) {
    server.Serve("/file", {.status = phase.status});
    UpdateUntilTime(phase.until);
  }
  EXPECT_EQ(server.Requests().size(), 8u);
  std::vector<std::string> failures;
  for (const std::string& line : engine::Split(log.Text(), '\n')) {
    if (line.starts_with("下载出错")) failures.push_back(line);
  }
  // The second 500 is logged again because a failure is compared with the one just before it, not
  // with all earlier ones. Eight tries thus leave three lines.
  EXPECT_THAT(failures, ElementsAre("下载出错：HTTP status 500", "下载出错：HTTP status 404",
                                    "下载出错：HTTP status 500"));
}

TEST_F(Downloader, ASecondJobForAPathWaitsForTheFirstAndTakesOverItsBytes) {
  // The stall holds the first job part way, so it still owns the path when the second is queued.
  server.Serve("/file", {.body = original, .stallAfter = 50'000});
  const Watched& first = Start(Unit());
  UpdateUntilReceived(first, 50'000);
  server.Serve("/file", {.body = original});
  const Watched& second = Start(Unit());
  // A synchronous download of a path in use returns false instead of waiting. The job for "other"
  // then arrives, which shows that only the shared path is held up.
  EXPECT_FALSE(downloads->DownloadSync(Unit()));
  ExpectArrives(Start(Unit("other")), original);
  EXPECT_THAT(second.progress, IsEmpty());

  // Deleting the first job frees the path. The second goes on from the 50,000 bytes on disk, as
  // its Range header shows, and the deleted owner hears of no completion.
  downloads->DeleteDownload(first.unit);
  ExpectArrives(second, original);
  EXPECT_EQ(Ranges().back(), "bytes=50000-");
  EXPECT_EQ(first.completions, 0);
}

TEST_F(Downloader, AClearedJobIsSilentEvenIfItsFileHasArrived) {
  server.Serve("/file", {.body = original});
  const Watched& job = Start(Unit());
  while (!exists(job.unit->savePath)) std::this_thread::yield();
  // No frame has run since Start, so the file is on disk while its owner has heard nothing.
  // Clearing has to drop that pending news, or the next Update would deliver it.
  downloads->ClearAllDownloads();
  UpdateUntilIdle();
  EXPECT_EQ(job.completions, 0);
  EXPECT_THAT(job.progress, IsEmpty());
}

TEST_F(Downloader, AJobRestsWhileOffline) {
  server.Serve("/file", {.body = original});
  engine::Http::SetOffline(true);
  const Watched& job = Start(Unit());
  int frames = 0;
  // The condition is checked before each frame, so 50 frames run before the 51st check ends the
  // loop.
  UpdateUntil([&] { return ++frames > 50; });
  EXPECT_THAT(job.errors, IsEmpty());
  engine::Http::SetOffline(false);
  ExpectArrives(job, original);
}

TEST_F(Downloader, QuittingStopsTheWorkersAndKeepsTheirBytes) {
  server.Serve("/file", {.body = original, .stallAfter = 1000});
  for (const char* name : {"a", "b"}) UpdateUntilReceived(Start(Unit(name)), 1000);
  // Destroys the manager while both transfers are stalled. No frame runs before the next check, so
  // the destructor itself has to end them.
  downloads.reset();
  EXPECT_EQ(engine::Http::ActiveTransfers(), 0);
  EXPECT_FALSE(exists(folder / "a"));
  EXPECT_EQ(file_size(folder / "a.temp"), 1000u);
}

}  // namespace
}  // namespace test
