#pragma once

#include "engine/io/FolderLock.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace server {
class ContentServer;
}

namespace app {

// One run of the whole game: its data folder, its world and the services in it.
class Game {
 public:
  // Runs no game code yet. Throws when the data folder is in use or cannot be read.
  Game(const platform::Settings& settings, engine::Clock& clock, engine::Host& host, std::uint64_t seed);
  ~Game();

  // The first call loads the first scene; when that is broken, it quits the game and throws.
  void RunFrame();

  // Nothing until the game has quit.
  std::optional<int> ExitCode() const { return world_.ExitCode(); }

 private:
  void LoadFirstScene();
  // The desktop's stand-ins for the two ad networks and the consent service.
  void ProvideAds(const platform::Settings& settings);

  engine::FolderLock lock_;                        // Outlives the world, which saves as it ends.
  std::unique_ptr<server::ContentServer> server_;  // Null when the settings name another.
  engine::World world_;
  bool started_ = false;
};

}  // namespace app
