/*
 * Exercises the desktop's games service on a temporary folder: signing in, then opening, reading
 * and committing saved games. The fixture runs frames until a callback has answered and hands the
 * answer back as a return value, so the tests read as plain sequences. A sign-in has to come
 * first, because opening without one ends in an authentication error. Tests change the shared
 * settings between calls to choose the account and the outcome.
 */
#include "platform/desktop/DesktopGamesService.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/http/Http.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/TestWorld.h"

namespace {

using platform::SavedGame;
using platform::SavedGameStatus;
using platform::SignInStatus;

struct DesktopGames : testing::Test, test::TestWorld {
  // The members below are initialised before this body runs, so games already exists here.
  DesktopGames() { world.Provide(games); }

  // Runs the frames that the answer takes.
  template <class Answer>
  Answer Await(const std::optional<Answer>& answer) {
    // The callback fills the caller's optional through this reference, so the loop ends with the
    // frame that brings the answer and gives up after three.
    for (int frame = 0; frame < 3 && !answer; ++frame) Frame();
    EXPECT_TRUE(answer.has_value());
    // A missing answer has already failed the expectation; the default value avoids reading an
    // empty optional.
    return answer.value_or(Answer{});
  }
  SignInStatus SignIn() {
    std::optional<SignInStatus> status;
    games->Authenticate([&](SignInStatus answer) { status = answer; });
    return Await(status);
  }
  std::pair<SavedGameStatus, SavedGame> Open(const std::string& name = "Slot") {
    std::optional<std::pair<SavedGameStatus, SavedGame>> opened;
    games->OpenSavedGame(name, [&](SavedGameStatus status, SavedGame game) { opened.emplace(status, game); });
    return Await(opened);
  }
  std::string Read(const SavedGame& game) {
    std::optional<std::string> bytes;
    games->ReadSavedGame(game, [&](SavedGameStatus status, std::string data) {
      EXPECT_EQ(status, SavedGameStatus::Success);
      bytes = data;
    });
    return Await(bytes);
  }
  std::pair<SavedGameStatus, SavedGame> Commit(const SavedGame& opened, double playedSeconds,
                                               std::string bytes) {
    std::optional<std::pair<SavedGameStatus, SavedGame>> written;
    games->CommitSavedGame(opened, playedSeconds, "now", std::move(bytes),
                           [&](SavedGameStatus status, SavedGame game) { written.emplace(status, game); });
    return Await(written);
  }

  // The order of these four matters: settings takes its path from folder, device is built from
  // settings, and games from both.
  test::TempDir folder;
  platform::Settings settings{.dataDir = folder / "data"};
  platform::DesktopDevice device{settings};
  std::shared_ptr<platform::DesktopGamesService> games =
      std::make_shared<platform::DesktopGamesService>(settings, device);
};

TEST_F(DesktopGames, ACommitReplacesTheVersionItOpenedAndPlayedTimeDecidesOnlyAConflict) {
  ASSERT_EQ(SignIn(), SignInStatus::Success);
  const auto [status, empty] = Open();
  ASSERT_EQ(status, SavedGameStatus::Success);
  EXPECT_EQ(empty.version, 0);
  EXPECT_EQ(Read(empty), "");
  EXPECT_EQ(Commit(empty, 100, "first").second.version, 1);

  // Opened from the newest version, a commit wins even with less played time.
  const SavedGame one = Open().second;
  // Both handles hold version 1, so a commit through one makes the other an older version.
  const SavedGame alsoOne = Open().second;
  EXPECT_EQ(Commit(one, 10, "second").second.version, 2);
  EXPECT_EQ(Read(Open().second), "second");

  // From an older one, it wins only when played longer.
  const auto [kept, stored] = Commit(alsoOne, 10, "stale");
  // The stored version 2 has 10 seconds and so has the stale commit. A tie keeps the stored game,
  // and the answer is still Success, carrying version 2.
  EXPECT_EQ(kept, SavedGameStatus::Success);
  EXPECT_EQ(stored.version, 2);
  EXPECT_EQ(Read(Open().second), "second");
  // 11 seconds beat the stored 10, so the same old handle now writes version 3.
  EXPECT_EQ(Commit(alsoOne, 11, "longer").second.version, 3);
  const SavedGame now = Open().second;
  EXPECT_EQ(Read(now), "longer");
  EXPECT_EQ(now.playedSeconds, 11);
  EXPECT_EQ(now.description, "now");

  // Another account has saved games of its own.
  settings.account = "someone-else";
  ASSERT_EQ(SignIn(), SignInStatus::Success);
  EXPECT_EQ(Open().second.version, 0);
  EXPECT_TRUE(exists(settings.SavedGamesFolder() / "local-player" / "Slot"));
}

TEST_F(DesktopGames, AnswersComeInALaterFrame) {
  bool answered = false;
  games->Authenticate([&](SignInStatus) { answered = true; });
  EXPECT_FALSE(answered);
  Frame();
  EXPECT_TRUE(answered);
}

TEST_F(DesktopGames, SignInFailsOfflineOrWithoutAUsableAccount) {
  EXPECT_EQ(games->PlayerId(), "");
  EXPECT_EQ(Open().first, SavedGameStatus::AuthenticationError);
  // The account becomes a folder name, so path steps, a leading dot, a space, an empty name and
  // 101 characters are refused.
  const std::string refused[] = {"", "../up", "a/b", ".hidden", "two words", std::string(101, 'a')};
  for (const std::string& account : refused) {
    settings.account = account;
    EXPECT_NE(SignIn(), SignInStatus::Success) << account;
  }
  settings.account = "local-player";
  settings.accountSignsIn = false;
  EXPECT_EQ(SignIn(), SignInStatus::Canceled);
  settings.accountSignsIn = true;
  engine::Http::SetOffline(true);
  EXPECT_EQ(SignIn(), SignInStatus::InternalError);
  engine::Http::SetOffline(false);
  EXPECT_EQ(games->PlayerId(), "");

  ASSERT_EQ(SignIn(), SignInStatus::Success);
  // The id is not the account name: it has 21 characters where local-player has 12.
  EXPECT_EQ(games->PlayerId().size(), 21u);
  EXPECT_EQ(games->PlayerName(), "local-player");
  for (const std::string name : {"../../escape", "a/b", ""})
    EXPECT_EQ(Open(name).first, SavedGameStatus::BadInputError);
  // The saved games lie in data-games-service under folder, so two steps up from the account's
  // folder would have ended here.
  EXPECT_FALSE(exists(folder / "escape"));
}

TEST_F(DesktopGames, ABrokenFileIsNeitherReadNorReplaced) {
  const auto file = settings.SavedGamesFolder() / "local-player" / "Slot";
  engine::ReplaceFile(file, "no header");
  ASSERT_EQ(SignIn(), SignInStatus::Success);
  EXPECT_EQ(Open().first, SavedGameStatus::InternalError);
  // 1000 seconds would win a conflict, but a file whose header can't be read is not treated as
  // one.
  EXPECT_EQ(Commit({.name = "Slot"}, 1000, "new").first, SavedGameStatus::InternalError);
  EXPECT_EQ(engine::ReadFile(file), "no header");
}

TEST(SavedGamesFolder, LiesBesideTheDataFolderUnlessOneIsNamed) {
  // The second case ends in a slash, which must not move the saved games inside the data folder.
  const std::pair<platform::Settings, std::filesystem::path> cases[] = {
      {{.dataDir = "/home/fox/zub5"}, "/home/fox/zub5-games-service"},
      {{.dataDir = "/home/fox/zub5/"}, "/home/fox/zub5-games-service"},
      {{.dataDir = "/home/fox/zub5", .savedGames = "/shared/games"}, "/shared/games"},
  };
  for (const auto& [settings, folder] : cases)
    EXPECT_EQ(settings.SavedGamesFolder(), folder) << settings.dataDir;
}

}  // namespace
