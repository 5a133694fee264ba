/*
 * Holds shared wording as compile-time views of literals, which need no instance and stay valid
 * for the whole run.
 */
#pragma once

#include <string_view>

// Texts that several panels show.
struct GameStrings {
  static constexpr std::string_view checkNetworke = "Please check your network!";
  static constexpr std::string_view LackOfCoin = "Lack of beans!";
  static constexpr std::string_view connectserver = "Connect to the server...";
  static constexpr std::string_view loading = "Loading...";
  static constexpr std::string_view comeSoon = "Coming soon.";
};
