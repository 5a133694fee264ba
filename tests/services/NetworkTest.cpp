/*
 * Runs the network helpers against a local test server and compares both the requests it received
 * and the answers given to callbacks. A test sets the replies, starts a routine or a call, and
 * lets the world settle before looking, because the answers arrive while the world runs. The
 * fixture supplies a component to run the routines and a callback that collects yes and no answers
 * in order.
 */
#include <gmock/gmock.h>

#include "services/network/HTTPTool.h"
#include "services/network/HttpSever.h"
#include "services/network/NetworkChecker.h"
#include "services/network/NetworkTool.h"
#include "support/OnlineWorld.h"

namespace {

using testing::ElementsAre;

// Both bases have a Run, so the using-declaration picks the world's.
struct NetworkTest : testing::Test, test::OnlineWorld {
  using OnlineWorld::Run;

  // Returns after settling, so callers can check the results at once.
  void Finish(Routine routine) {
    caller.StartRoutine(std::move(routine));
    Settle();
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const auto& request : server.Requests()) asked.push_back(request.method + " " + request.path);
    return asked;
  }

  Component& caller = Object::Create("Caller").Add<Component>();
  std::vector<bool> answers;
  std::function<void(bool)> note = [this](bool answer) { answers.push_back(answer); };
};

TEST_F(NetworkTest, TheTimeIsTheSitesOrElseTheDevices) {
  // The sign in a TZ value is reversed, so this zone is two hours ahead of UTC and 07:28 GMT
  // becomes 09:28 local time.
  setenv("TZ", "XXX-2", 1);
  tzset();
  const DateTime device(2030, 1, 2), site(2015, 10, 21, 9, 28);
  clock.SetDate(device.ToUtc());
  // A Date header counts only in a successful reply and when it can be read, with GMT or +0000 at
  // its end. In the other cases the device's clock is used.
  const std::pair<test::ServedReply, DateTime> cases[] = {
      {{.headers = {{"Date", "Wed, 21 Oct 2015 07:28:00 GMT"}}}, site},
      {{.status = 500, .headers = {{"Date", "Wed, 21 Oct 2015 07:28:00 GMT"}}}, device},
      {{.headers = {{"Date", "Wed, 21 Oct 2015 07:28:00 +0000"}}}, site},
      {{.headers = {{"Date", "teatime"}}}, device},
      {{}, device},
  };
  for (const auto& [reply, expected] : cases) {
    server.Serve("/", reply);
    std::vector<std::string> told;
    Finish(NetworkTool::GetNetDateTime([&](DateTime time) { told.push_back(time.ToIso()); }));
    EXPECT_THAT(told, ElementsAre(expected.ToIso()));
    EXPECT_EQ(NetworkTool::netTime, expected);
  }
}

TEST_F(NetworkTest, TheProbeMovesOnOnlyAfterAFailure) {
  settings.probeSites = {server.Url("/a"), server.Url("/b"), server.Url("/c")};
  for (int probe = 0; probe < 5; ++probe) {
    // Only /a is served, and only from the fourth probe on. The first three fail and move through
    // the list, the fourth wraps round to /a and succeeds, and the fifth therefore stays there.
    if (probe == 3) server.Serve("/a", {});
    Finish(NetworkChecker::CheckGoogleConnectivity(note));
  }
  EXPECT_THAT(Asked(), ElementsAre("HEAD /a", "HEAD /b", "HEAD /c", "HEAD /a", "HEAD /a"));
  EXPECT_THAT(answers, ElementsAre(false, false, false, true, true));
}

// Being offline is reported without any request, so the server sees just the one from the first
// round.
TEST_F(NetworkTest, TheCheckReportsReachabilityWhateverItsRequestBrings) {
  for (const bool offline : {false, true}) {
    Http::SetOffline(offline);
    Finish(NetworkTool::CheckNetwork(note));
    Run(1.9);
    // The request must have ended by itself by now. The rest of the 2 s and the settling belong to
    // this round, before the next one changes the offline state.
    EXPECT_EQ(Http::ActiveTransfers(), 0);
    Run(0.1);
    Settle();
  }
  EXPECT_THAT(Asked(), ElementsAre("GET /protocol/tos.txt"));
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(NetworkTest, TheAccountClientSendsItsValuesIntactAndChecksTheReply) {
  server.Serve("/user/msg", {R"({"head": {"code": 200}})"});
  server.Serve("/userupdate", {R"({"head": {"code": "201"}})"});
  // Sent without encoding, these characters would start a second field, end the address or turn
  // into others.
  const std::string odd = "a&aim_user_id=b #%+";
  const auto answer = [&](bool ok, const std::string&) { note(ok); };
  HttpSever::Instance().QuickLogin("", "nobody", answer);
  HttpSever::Instance().GetUserInfo(odd, answer);
  Settle();
  HttpSever::Instance().UpdateUserInfo("7", odd, answer);
  Settle();
  HttpSever::Instance().ThridLogin("7", "me", answer);
  Settle();
  ASSERT_THAT(Asked(), ElementsAre("GET /user/msg", "POST /userupdate", "POST /third"));
  EXPECT_EQ(server.Requests()[0].fields["aim_user_id"], odd);
  EXPECT_EQ(server.Requests()[1].fields["per_data"], odd);
  // QuickLogin neither asks nor answers here. A code of 200 is accepted; the reply with 201 and
  // the call to /third, for which no reply is set, are reported as failures.
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(NetworkTest, AnUploadCarriesTheFile) {
  server.Serve("/up", {"ok"});
  resources.Write("log.txt", "lines");
  HTTPTool::Upload_Request_Thread(server.Url("/up"), resources / "log.txt",
                                  [&](auto& reply) { note(reply == "ok"); });
  Settle();
  EXPECT_THAT(answers, ElementsAre(true));
  // The upload's "file" field carries the contents of the file, not its path.
  EXPECT_EQ(server.Requests().at(0).fields["file"], "lines");
}

TEST_F(NetworkTest, TheServerSettingOverridesEveryAddress) {
  // Without an override the address is kept apart from its trailing slash. With one, the given
  // address no longer matters.
  EXPECT_EQ(settings.Address("https://own.example/"), "https://own.example");
  settings.server = "http://all.example";
  EXPECT_EQ(settings.Address("https://own.example/"), "http://all.example");
}

}  // namespace
