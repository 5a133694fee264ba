#include "platform/Settings.h"

namespace platform {

std::string Settings::Address(const std::string& setting) const {
  std::string address = !server.empty() ? server : !setting.empty() ? setting : embeddedServer;
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string Settings::PrivacyAddress() const {
  return server.empty() && !privacyPage.empty() ? privacyPage
                                                : Address(termsServer) + "/protocol/privacy.html";
}

std::filesystem::path Settings::AnalyticsFile() const {
  return analyticsFile.empty() ? dataDir / "analytics.jsonl" : analyticsFile;
}

// Beside the data folder, so that a second data folder finds the same saved games.
std::filesystem::path Settings::SavedGamesFolder() const {
  if (!savedGames.empty()) return savedGames;
  // "data/" names the same folder as "data".
  const std::filesystem::path folder = dataDir.has_filename() ? dataDir : dataDir.parent_path();
  return folder.parent_path() / "zub5-games-service";
}

}  // namespace platform
