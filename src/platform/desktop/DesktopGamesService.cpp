/*
 * Plays the games service from local files, with a folder for each player and a file for each
 * saved game. A request is queued by Later under the frame it was made in, and Run calls its
 * answer in the update of a later frame, so a callback does not run inside the call that asked for
 * it. Player and file are looked up when the answer runs: a sign-in queued just before an open
 * counts for that open. Until a sign-in has set `player_`, requests for saved games and friends
 * end in AuthenticationError.
 */
#include "platform/desktop/DesktopGamesService.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Guard.h"

namespace platform {
namespace {

using engine::Json;

constexpr std::size_t kLongestName = 100;

// A saved game's file is a line of JSON with its version and metadata, then its data as it was given.
std::string FileText(const SavedGame& game, const std::string& bytes) {
  const Json header(Json::Object{
      {"version", game.version}, {"playedSeconds", game.playedSeconds}, {"description", game.description}});
  return header.Dump() + "\n" + bytes;
}

}  // namespace

// A name becomes one part of a path. Without separators or a leading dot it cannot be "..", or
// lead out of the player's folder.
bool DesktopGamesService::IsSafeName(std::string_view name) {
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         std::ranges::all_of(name, isAllowed);
}

void DesktopGamesService::Authenticate(std::function<void(SignInStatus)> done) {
  Later([this, done = std::move(done)] {
    const std::string& account = settings_.account;
    if (device_.Reachability() == Network::None) return done(SignInStatus::InternalError);
    if (account.empty() || !settings_.accountSignsIn) return done(SignInStatus::Canceled);
    if (!IsSafeName(account)) {
      engine::log::Warning("The games service's account \"{}\" cannot name a folder, so it signs in no one",
                           account);
      return done(SignInStatus::InternalError);
    }
    // Set on success alone; a later sign-in that fails leaves the earlier player signed in.
    player_ = account;
    done(SignInStatus::Success);
  });
}

// Stable for an account, and the same on every machine.
std::string DesktopGamesService::PlayerId() const {
  return player_.empty() ? "" : "g" + engine::ToHex(engine::Sha256(player_)).substr(0, 20);
}

void DesktopGamesService::OpenSavedGame(const std::string& name,
                                        std::function<void(SavedGameStatus, SavedGame)> done) {
  Later([this, name, done = std::move(done)] {
    const std::filesystem::path file = FileOf(name);
    // FileOf is empty both without a player and for a bad name, so the player is tested first to
    // tell the two apart.
    if (player_.empty()) return done(SavedGameStatus::AuthenticationError, {});
    if (file.empty()) return done(SavedGameStatus::BadInputError, {});
    std::optional<Stored> stored;
    try {
      stored = Load(file, name);
    } catch (const std::exception& failure) {
      engine::log::Warning("{}", failure.what());
      return done(SavedGameStatus::InternalError, {});
    }
    // A game that was never saved opens with success too, at version 0, and no file is made for it
    // yet.
    done(SavedGameStatus::Success, stored ? stored->game : SavedGame{.name = name});
  });
}

void DesktopGamesService::ReadSavedGame(const SavedGame& game,
                                        std::function<void(SavedGameStatus, std::string)> done) {
  Later([this, name = game.name, done = std::move(done)] {
    const std::filesystem::path file = FileOf(name);
    if (player_.empty()) return done(SavedGameStatus::AuthenticationError, {});
    if (file.empty()) return done(SavedGameStatus::BadInputError, {});
    try {
      std::optional<Stored> stored = Load(file, name);
      // No file reads as success with no bytes, so the caller has to expect empty data.
      done(SavedGameStatus::Success, stored ? std::move(stored->bytes) : std::string());
    } catch (const std::exception& failure) {
      engine::log::Warning("{}", failure.what());
      done(SavedGameStatus::InternalError, {});
    }
  });
}

void DesktopGamesService::CommitSavedGame(const SavedGame& game, double playedSeconds,
                                          const std::string& description, std::string bytes,
                                          std::function<void(SavedGameStatus, SavedGame)> done) {
  Later([this, game, playedSeconds, description, bytes = std::move(bytes), done = std::move(done)] {
    const std::filesystem::path file = FileOf(game.name);
    if (player_.empty()) return done(SavedGameStatus::AuthenticationError, {});
    if (file.empty()) return done(SavedGameStatus::BadInputError, {});
    try {
      // A file that cannot be parsed throws here, before anything is written, so a damaged save is
      // not overwritten.
      const std::optional<Stored> stored = Load(file, game.name);
      const std::int64_t storedVersion = stored ? stored->game.version : 0;
      // Only a commit made since this one was opened is a conflict, and only then does played time count.
      if (stored && game.version != storedVersion && playedSeconds <= stored->game.playedSeconds) {
        engine::log::Info("Saved game {} was changed since it was opened, and has been played longer: kept",
                          game.name);
        // This is still a success: the caller can tell that its bytes were not taken only from the
        // game it gets back.
        return done(SavedGameStatus::Success, stored->game);
      }
      // The version counts on from the stored one, not the opened one. Say a game was opened at
      // version 3 and the file is now at 4 with 500 seconds played: a commit with 500 seconds is
      // dropped, and one with 501 is written as version 5.
      const Stored written{.game = {.name = game.name,
                                    .version = storedVersion + 1,
                                    .playedSeconds = playedSeconds,
                                    .description = description},
                           .bytes = bytes};
      Store(file, written);
      done(SavedGameStatus::Success, written.game);
    } catch (const std::exception& failure) {
      engine::log::Warning("{}", failure.what());
      done(SavedGameStatus::InternalError, {});
    }
  });
}

void DesktopGamesService::LoadFriends(std::function<void(SavedGameStatus, std::vector<Friend>)> done) {
  Later([this, done = std::move(done)] {
    // The list is empty even when the request succeeds.
    done(player_.empty() ? SavedGameStatus::AuthenticationError : SavedGameStatus::Success, {});
  });
}

void DesktopGamesService::AskForLoadFriendsResolution(std::function<void(SavedGameStatus)> done) {
  Later([this, done = std::move(done)] {
    done(player_.empty() ? SavedGameStatus::AuthenticationError : SavedGameStatus::Success);
  });
}

void DesktopGamesService::Run(engine::Phase phase) {
  if (phase != engine::Phase::Update) return;
  // An answer may ask for more; those come in the next frame.
  const std::uint64_t frame = engine::Time::Frame();
  // Entries of this frame move to the front and stay; `due` is the rest, and both keep their
  // order. In frame 8, entries from 7, 8, 7 become 8, 7, 7, and the last two are due.
  auto due =
      std::ranges::stable_partition(pending_, [frame](const auto& entry) { return entry.first >= frame; });
  // The answers are moved out before the first is called, since an answer may call Later, and
  // growing `pending_` would invalidate a loop over it.
  std::vector<std::function<void()>> answers;
  for (auto& entry : due) answers.push_back(std::move(entry.second));
  pending_.erase(due.begin(), due.end());
  for (const auto& answer : answers) engine::Guard(nullptr, "games service", answer);
}

void DesktopGamesService::Later(std::function<void()> answer) {
  pending_.emplace_back(engine::Time::Frame(), std::move(answer));
}

std::filesystem::path DesktopGamesService::FileOf(const std::string& name) const {
  if (player_.empty() || !IsSafeName(name)) return {};
  return settings_.SavedGamesFolder() / player_ / name;
}

// Answers nothing for a missing file and throws for one it cannot make sense of; the callers turn
// the throw into InternalError.
std::optional<DesktopGamesService::Stored> DesktopGamesService::Load(const std::filesystem::path& file,
                                                                     const std::string& name) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  const std::string text = engine::ReadFile(file);
  // Only the first line break separates header and data, so data with line breaks of its own comes
  // back whole.
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string::npos) throw engine::Error("{} has no header line", file.string());
  const Json header = Json::Parse(std::string_view(text).substr(0, lineEnd), file.string());
  return Stored{.game = {.name = name,
                         .version = header["version"].Int64(),
                         .playedSeconds = header["playedSeconds"].Number(),
                         .description = header["description"].String()},
                .bytes = text.substr(lineEnd + 1)};
}

void DesktopGamesService::Store(const std::filesystem::path& file, const Stored& stored) {
  engine::ReplaceFile(file, FileText(stored.game, stored.bytes));
}

}  // namespace platform
