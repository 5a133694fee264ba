#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/scene/System.h"
#include "platform/Device.h"
#include "platform/GamesService.h"
#include "platform/Settings.h"

namespace platform {

// Stands in for the games service with one local account, `Settings::account`, whose saved games are files
// in a folder of their own under the saved-games folder. Each answer is given on the main thread, in the
// update phase of a later frame, so the world must know it as a system too.
class DesktopGamesService : public GamesService, public engine::System {
 public:
  // Both must outlive it.
  DesktopGamesService(const Settings& settings, const Device& device)
      : settings_(settings), device_(device) {}

  // Fails while the device is offline, and when the account is empty, unsafe or set not to sign in.
  void Authenticate(std::function<void(SignInStatus)> done) override;
  std::string PlayerId() const override;
  std::string PlayerName() const override { return player_; }

  // A saved game that was never written opens as version 0, with no data.
  void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus, SavedGame)> done) override;
  void ReadSavedGame(const SavedGame& game, std::function<void(SavedGameStatus, std::string)> done) override;
  // Replaces the version that `game` was opened at. When another commit has come in between, the one played
  // longer is kept, and the answer is the saved game as it stands.
  void CommitSavedGame(const SavedGame& game, double playedSeconds, const std::string& description,
                       std::string bytes, std::function<void(SavedGameStatus, SavedGame)> done) override;

  // The local player has no friends, and sharing that list needs no permission.
  void LoadFriends(std::function<void(SavedGameStatus, std::vector<Friend>)> done) override;
  void AskForLoadFriendsResolution(std::function<void(SavedGameStatus)> done) override;

  void Run(engine::Phase phase) override;

  // A name that can be one part of a path and nothing else: letters, digits, "-", "_" and ".", not starting
  // with a dot.
  static bool IsSafeName(std::string_view name);

 private:
  struct Stored {
    SavedGame game;
    std::string bytes;
  };

  // Runs `answer` in a later frame.
  void Later(std::function<void()> answer);
  // Empty when no one is signed in or the name is not safe.
  std::filesystem::path FileOf(const std::string& name) const;
  // Nothing when the file does not exist. Throws when it cannot be read.
  static std::optional<Stored> Load(const std::filesystem::path& file, const std::string& name);
  static void Store(const std::filesystem::path& file, const Stored& stored);

  const Settings& settings_;
  const Device& device_;
  // The signed-in account, or empty.
  std::string player_;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> pending_;
};

}  // namespace platform
