/*
 * Turns text into typed fields of platform::Settings. Each row of one table joins a setting's name
 * to a function that parses text, throws when it does not fit, and otherwise stores the result in
 * one field. ReadSettingsFile feeds that table: it turns a JSON value into the text a user would
 * type, then passes it to the row's function, so a value from the file meets the same check as one
 * given as text. DefaultSettings makes the base, and a file laid over it changes only the fields
 * it names.
 */
#include "app/SettingsTable.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/ranges.h>

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Error;
using engine::Json;
using platform::ScreenSize;
using platform::Settings;

// The limit is included: a side of 8192 is accepted and 8193 is refused.
constexpr int kLongestSide = 8192;

// Only these two words in lower case pass, so "True" and "1" throw. TextOf writes a JSON boolean
// as one of them.
bool ParseSwitch(const std::string& text) {
  if (text != "true" && text != "false") throw Error("expected true or false, not \"{}\"", text);
  return text == "true";
}

// A relative path is resolved against the working directory at the moment of parsing, so a later
// change of directory does not move it. A relative path from the settings file has been joined to
// that file's folder before it gets here.
fs::path ParsePath(const std::string& text) {
  if (text.empty()) throw Error("expected a path");
  return fs::absolute(text);
}

std::string ParseAddress(const std::string& text) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (text.starts_with(scheme) && text.size() > scheme.size()) return text;
  }
  throw Error("expected an http or https address, not \"{}\"", text);
}

ScreenSize ParseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // The count is tested before the index is used. A wrong count or a side that is no integer
    // becomes 0, which the range check then refuses, so one message serves all mistakes.
    // "1080x1920" gives 1080 and 1920; "1080" has one part and throws.
    const int pixels = sides.size() == 2 ? engine::TryParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLongestSide) {
      throw Error("expected WIDTHxHEIGHT, each from 1 to {}, not \"{}\"", kLongestSide, text);
    }
    return pixels;
  };
  return {side(0), side(1)};
}

// Makes a parser that accepts exactly the given words and returns the value paired with the one
// that matches. Any other text throws, with the allowed words listed in the order they were given.
template <class E>
auto ParseChoice(std::initializer_list<std::pair<std::string_view, E>> choices) {
  // The array behind an initializer list ends with the call, so the parser keeps its own copy of
  // the pairs. The names are still views, so they must be literals or other text that lives as
  // long as the parser.
  return [table = std::vector(choices)](const std::string& text) {
    for (const auto& [name, value] : table) {
      if (text == name) return value;
    }
    std::vector<std::string_view> names;
    for (const auto& choice : table) names.push_back(choice.first);
    throw Error("expected one of {}, not \"{}\"", fmt::join(names, ", "), text);
  };
}

// Initialised at program start and copied into the rows, so the table should first be asked for
// once main has begun.
const auto ParseSampleAd =
    ParseChoice<platform::SampleAd>({{"loads", platform::SampleAd::Loads},
                                     {"fails-to-load", platform::SampleAd::FailsToLoad},
                                     {"fails-to-show", platform::SampleAd::FailsToShow}});

std::string ParseText(const std::string& text) { return text; }

std::string ParseNonEmpty(const std::string& text) {
  if (text.empty()) throw Error("expected some text");
  return text;
}

// The size counts bytes, so a character that UTF-8 writes in two bytes counts as two of the 16.
std::string ParseVector(const std::string& text) {
  if (text.size() != 16) throw Error("expected 16 characters, not {}", text.size());
  return text;
}

// The space is excluded, which leaves the codes 0x21 to 0x7E. A byte of 0x80 or more fails whether
// char is signed or not: it is either negative or above the upper bound.
std::string ParseAlphabet(const std::string& text) {
  if (text.size() != 60 || !std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; }))
    throw Error("expected 60 printable ASCII characters");
  return text;
}

// Both ends are allowed: "0" and "60" pass, "60.5" throws.
double ParseSeconds(const std::string& text) {
  const std::optional<double> seconds = engine::TryParseDouble(text);
  if (!seconds || *seconds < 0 || *seconds > 60)
    throw Error("expected seconds from 0 to 60, not \"{}\"", text);
  return *seconds;
}

int ParseBytes(const std::string& text) {
  const std::optional<int> bytes = engine::TryParseInt(text);
  if (!bytes || *bytes < 1) throw Error("expected a number of bytes above 0, not \"{}\"", text);
  return *bytes;
}

// The test for bool must come first, because bool is an arithmetic type too and would become a
// Number. Enumerations and ScreenSize fall through to Text, so the file gives them as strings,
// such as "1080x1920".
template <class T>
constexpr Setting::Kind kKindOf = std::same_as<T, bool>       ? Setting::Kind::Switch
                                  : std::is_arithmetic_v<T>   ? Setting::Kind::Number
                                  : std::same_as<T, fs::path> ? Setting::Kind::Path
                                                              : Setting::Kind::Text;

// Derives the kind from the field's type, so the two cannot disagree. The stored function holds
// copies of the member pointer and the parser, so it may outlive this call. When the parser
// throws, the field keeps its old value.
template <class T, class Parse>
Setting Row(std::string name, T Settings::*member, Parse parse, std::string valueName = {},
            std::string help = {}) {
  const auto set = [=](Settings& settings, const std::string& text) { settings.*member = parse(text); };
  return {std::move(name), kKindOf<T>, set, std::move(valueName), std::move(help)};
}

// The three words in the help are written by hand and must change together with those of
// ParseSampleAd.
Setting SampleAdRow(std::string name, platform::SampleAd Settings::*member, std::string_view ad) {
  return Row(std::move(name), member, ParseSampleAd, "WORD",
             fmt::format("How the sample {} behaves: loads, fails-to-load or fails-to-show", ad));
}

// A pointer to member cannot name one element of a list, so this row is built without Row. Names
// count from 1 and the index from 0: index 0 is "probe-site-1". The index is not checked, so it
// must lie within probeSites.
Setting ProbeSiteRow(std::size_t index) {
  const auto set = [=](Settings& settings, const std::string& text) {
    settings.probeSites[index] = ParseAddress(text);
  };
  return {fmt::format("probe-site-{}", index + 1), Setting::Kind::Text, set};
}

// A value of the file as it would be written after a flag.
std::string TextOf(const Json& value, Setting::Kind kind, const fs::path& folder) {
  if (kind == Setting::Kind::Switch) return value.Bool() ? "true" : "false";
  // An integer is written as plain digits, the form that ParseBytes reads; other numbers go
  // through NumberText.
  if (kind == Setting::Kind::Number)
    return value.IsInteger() ? value.Dump() : engine::NumberText(value.Number());
  // Joining an absolute path to the folder yields that absolute path unchanged. An empty string is
  // left out of the join so that ParsePath can refuse it; joined, it would name the folder itself.
  if (kind == Setting::Kind::Path && !value.String().empty()) return folder / value.String();
  return value.String();
}

// Empty when the environment names no home.
fs::path DefaultDataDir() {
  // With XDG_DATA_HOME set to /data the result is /data/zub5. An empty or relative value is passed
  // over in favour of HOME, where /home/me gives /home/me/.local/share/zub5.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "zub5";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/zub5" : fs::path();
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the span and the rows
// in it stay valid. Names must be unique, because a search by name stops at the first match.
std::span<const Setting> SettingsTable() {
  static const std::vector<Setting> table{
      Row("data-dir", &Settings::dataDir, ParsePath, "DIR", "Where progress and downloads are kept"),
      Row("resources", &Settings::resources, ParsePath, "DIR", "The built-in resources"),
      Row("content", &Settings::content, ParsePath, "DIR", "What the embedded server serves"),
      Row("server", &Settings::server, ParseAddress, "URL", "Use this server for everything, and start none"),
      Row("size", &Settings::size, ParseSize, "WxH", "The size of the screen in pixels"),
      Row("developer", &Settings::developer, ParseSwitch, "", "Report a desktop instead of a phone"),
      Row("config-server", &Settings::configServer, ParseAddress),
      Row("content-server", &Settings::contentServer, ParseAddress),
      Row("account-server", &Settings::accountServer, ParseAddress),
      Row("terms-server", &Settings::termsServer, ParseAddress),
      Row("privacy-page", &Settings::privacyPage, ParseAddress),
      Row("time-site", &Settings::timeSite, ParseAddress),
      ProbeSiteRow(0),
      ProbeSiteRow(1),
      ProbeSiteRow(2),
      Row("promotion-server", &Settings::promotionServer, ParseAddress),
      Row("application-id", &Settings::applicationId, ParseNonEmpty),
      Row("app-store-host", &Settings::appStoreHost, ParseNonEmpty),
      Row("house-ad-package", &Settings::houseAdPackage, ParseNonEmpty),
      Row("ad-app-id", &Settings::adAppId, ParseNonEmpty),
      Row("ad-banner-unit", &Settings::adBannerUnit, ParseNonEmpty),
      Row("ad-interstitial-unit", &Settings::adInterstitialUnit, ParseNonEmpty),
      Row("ad-rewarded-unit", &Settings::adRewardedUnit, ParseNonEmpty),
      Row("ad-rewarded-interstitial-unit", &Settings::adRewardedInterstitialUnit, ParseNonEmpty),
      Row("ad-app-open-unit", &Settings::adAppOpenUnit, ParseNonEmpty),
      Row("ad-native-unit", &Settings::adNativeUnit, ParseNonEmpty),
      Row("second-ad-game-id", &Settings::secondAdGameId, ParseNonEmpty),
      Row("second-ad-game-id-ios", &Settings::secondAdGameIdIos, ParseNonEmpty),
      Row("display-id-salt", &Settings::displayIdSalt, ParseNonEmpty),
      Row("cipher-vector", &Settings::cipherVector, ParseVector),
      Row("cipher-key-alphabet", &Settings::cipherKeyAlphabet, ParseAlphabet),
      Row("ad-consent", &Settings::adConsent,
          ParseChoice<platform::SampleConsent>({{"granted", platform::SampleConsent::Granted},
                                                {"form", platform::SampleConsent::Form},
                                                {"refused", platform::SampleConsent::Refused},
                                                {"error", platform::SampleConsent::Error}}),
          "WORD", "The sample consent: granted, form, refused or error"),
      SampleAdRow("ad-banner", &Settings::adBanner, "banner"),
      SampleAdRow("ad-interstitial", &Settings::adInterstitial, "interstitial"),
      SampleAdRow("ad-rewarded", &Settings::adRewarded, "rewarded video"),
      SampleAdRow("ad-app-open", &Settings::adAppOpen, "start ad"),
      SampleAdRow("ad-native", &Settings::adNative, "native ad"),
      Row("second-ad-start", &Settings::secondAdStart,
          ParseChoice<platform::SampleStart>({{"starts", platform::SampleStart::Starts},
                                              {"unsupported", platform::SampleStart::Unsupported},
                                              {"fails", platform::SampleStart::Fails}}),
          "WORD", "How the second sample network starts: starts, unsupported or fails"),
      SampleAdRow("second-ad-rewarded", &Settings::secondAdRewarded, "second network's video"),
      SampleAdRow("second-ad-interstitial", &Settings::secondAdInterstitial, "second network's interstitial"),
      Row("ad-load-seconds", &Settings::adLoadSeconds, ParseSeconds),
      Row("largest-bundle", &Settings::largestBundle, ParseBytes),
      Row("analytics-file", &Settings::analyticsFile, ParsePath, "FILE",
          "Where analytics events are written"),
      Row("saved-games", &Settings::savedGames, ParsePath, "DIR", "The games service's saved games"),
      Row("account", &Settings::account, ParseText, "NAME",
          "The games service's player; empty signs in no one"),
      Row("account-signs-in", &Settings::accountSignsIn, ParseSwitch),
  };
  return table;
}

// On Linux this link leads to the running program, so both folders are found beside it whatever
// the working directory is. read_symlink throws when the link cannot be read. Fields not named
// here keep the defaults of Settings.
Settings DefaultSettings() {
  const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
  return {.version = ZUB5_VERSION,
          .dataDir = DefaultDataDir(),
          .resources = programDir / "resources",
          .content = programDir / "server"};
}

// Members are applied one at a time, so when one of them throws, those before it have already
// changed `settings`.
void ReadSettingsFile(const fs::path& file, Settings& settings) {
  const Json root = Json::Parse(engine::ReadFile(file, Json::kMaxBytes), file.string());
  const std::span<const Setting> table = SettingsTable();
  for (const auto& [name, value] : root.Members()) {
    const auto setting = std::ranges::find(table, name, &Setting::name);
    // A misspelt name ends the reading here and is not skipped.
    if (setting == table.end()) value.Fail(fmt::format("unknown setting \"{}\"", name));
    const std::string text = TextOf(value, setting->kind, file.parent_path());
    try {
      setting->set(settings, text);
    } catch (const Error& failure) {
      value.Fail(fmt::format("{}: {}", name, failure.what()));
    }
  }
}

}  // namespace app
