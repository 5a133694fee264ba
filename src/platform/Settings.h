#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace platform {

// A width and a height in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

// How this run is set up. Any floor reads it through engine::Service<platform::Settings>(); the names by
// which a user changes it are in app/SettingsTable.cpp.
struct Settings {
  // What one of the address settings below comes to, without a closing slash: `server` if that is given, else
  // the setting, else the embedded server.
  std::string Address(const std::string& setting) const;
  // `privacyPage`, or else the page on the terms server.
  std::string PrivacyAddress() const;

  // The application's, from the build.
  std::string version;

  std::filesystem::path dataDir;
  std::filesystem::path resources;
  // What the embedded server serves.
  std::filesystem::path content;
  // The server to use for everything; empty for the embedded one.
  std::string server;
  ScreenSize size{540, 960};
  // Report a desktop instead of a phone.
  bool developer = false;

  // Where the embedded server listens, while one runs. No user sets it.
  std::string embeddedServer;
  // Read this through PrivacyAddress.
  std::string privacyPage;
  // Read these through Address.
  std::string configServer;
  std::string contentServer;  // Until the configuration server names another.
  std::string accountServer;
  std::string termsServer;
  std::string timeSite;
  std::array<std::string, 3> probeSites;
};

}  // namespace platform
