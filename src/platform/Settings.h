#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace platform {

// How a sample ad of the desktop behaves.
enum class SampleAd { Loads, FailsToLoad, FailsToShow };
// What the desktop's consent form does: no form and ads allowed, a form to answer, ads refused, or an update
// that fails.
enum class SampleConsent { Granted, Form, Refused, Error };
// How the second ad network's desktop SDK starts.
enum class SampleStart { Starts, Unsupported, Fails };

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
  // Read this through Address: the promotion list and its pictures lie below it.
  std::string promotionServer;

  // The game's own package id, which its store page and the promotion list know it by.
  std::string applicationId = "com.brelvann.zub5";
  // Of the other phone platform's store.
  std::string appStoreHost = "apps.example.com";
  // The app that the house video ad promotes.
  std::string houseAdPackage = "com.brelvann.tidepool";
  // The maker's accounts with the two ad networks.
  std::string adAppId = "ca-app-pub-5820731946021587~4406118823";
  std::string adBannerUnit = "ca-app-pub-5820731946021587/2710495538";
  std::string adInterstitialUnit = "ca-app-pub-5820731946021587/2710495541";
  std::string adRewardedUnit = "ca-app-pub-5820731946021587/2710495547";
  std::string adRewardedInterstitialUnit = "ca-app-pub-5820731946021587/2710495552";
  std::string adAppOpenUnit = "ca-app-pub-5820731946021587/2710495560";
  std::string adNativeUnit = "ca-app-pub-5820731946021587/2710495563";
  std::string secondAdGameId = "7204186";
  // The same account's game on the other phone platform, which this build never starts.
  std::string secondAdGameIdIos = "7204187";
  // Mixed into the games-service player id to make the display id. Changing it unlinks every installation.
  std::string displayIdSalt = "k7Qm2xVr9LpT4wZc8NbH3sYd";
  // The cipher's vector when none is given; 16 characters.
  std::string cipherVector = "ZUB5-harbour-fox";
  // What the cipher's random keys are made of; 60 characters.
  std::string cipherKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz23456789";

  // The desktop's stand-ins for the phone's services.
  SampleConsent adConsent = SampleConsent::Granted;
  SampleAd adBanner = SampleAd::Loads;
  SampleAd adInterstitial = SampleAd::Loads;
  SampleAd adRewarded = SampleAd::Loads;
  SampleAd adAppOpen = SampleAd::Loads;
  SampleAd adNative = SampleAd::Loads;
  SampleStart secondAdStart = SampleStart::Starts;
  SampleAd secondAdRewarded = SampleAd::Loads;
  SampleAd secondAdInterstitial = SampleAd::Loads;
  // How long a sample ad takes to load.
  double adLoadSeconds = 0.5;
  // Where analytics events are written, one JSON line each; empty for the data folder's.
  std::filesystem::path analyticsFile;
  // The games service's saved games, a folder for each account; empty for the one beside the data folder.
  std::filesystem::path savedGames;
  // The most bytes that a download may take when the server does not say how long it is: the largest bundle.
  int largestBundle = 512 * 1024 * 1024;
  // The games service's one local player, and whether signing in works.
  std::string account = "local-player";
  bool accountSignsIn = true;

  // What the two paths above come to.
  std::filesystem::path AnalyticsFile() const;
  std::filesystem::path SavedGamesFolder() const;
};

}  // namespace platform
