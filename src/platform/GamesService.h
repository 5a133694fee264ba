#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };
enum class SavedGameStatus { Success, AuthenticationError, TimeoutError, InternalError, BadInputError };

// A saved game as it was opened: a commit replaces this version of it.
struct SavedGame {
  std::string name;
  std::int64_t version = 0;
  double playedSeconds = 0;
  std::string description;
};

struct Friend {
  std::string name;
  std::string state;
};

// The phone platform's games service: one signed-in player and that player's saved games. Results arrive on
// the main thread, in a later frame.
class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
  // Empty until a sign-in has succeeded.
  virtual std::string PlayerId() const = 0;
  virtual std::string PlayerName() const = 0;

  // Reads from the local cache, or else the network. Of two versions in conflict, the one played longer wins.
  virtual void OpenSavedGame(const std::string& name,
                             std::function<void(SavedGameStatus, SavedGame)> done) = 0;
  virtual void ReadSavedGame(const SavedGame& game,
                             std::function<void(SavedGameStatus, std::string bytes)> done) = 0;
  virtual void CommitSavedGame(const SavedGame& game, double playedSeconds, const std::string& description,
                               std::string bytes, std::function<void(SavedGameStatus, SavedGame)> done) = 0;

  virtual void LoadFriends(std::function<void(SavedGameStatus, std::vector<Friend>)> done) = 0;
  virtual void AskForLoadFriendsResolution(std::function<void(SavedGameStatus)> done) = 0;
};

}  // namespace platform
