/*
 * Compile-time string constants that give callers one spelling for each sound name; they are views
 * of literals, so they stay valid for the whole run and need no owner.
 */
#pragma once

#include <string_view>

// The names of the interface sounds, each a resource under "Sounds/".
struct MusicName {
  // The text on the right is what a lookup uses, and it need not match the member: unlock, for
  // one, holds "unlock_song".
  static constexpr std::string_view BGM = "freakyMenu";
  static constexpr std::string_view popIn = "popIn";
  static constexpr std::string_view popOut = "popOut";
  static constexpr std::string_view scrollMenu = "scrollMenu";
  static constexpr std::string_view confirmMenu = "confirmMenu";
  static constexpr std::string_view cancelMenu = "cancelMenu";
  static constexpr std::string_view unlock = "unlock_song";
  static constexpr std::string_view clickText = "clickText";
  static constexpr std::string_view intro1 = "intro1";
  static constexpr std::string_view intro2 = "intro2";
  static constexpr std::string_view intro3 = "intro3";
  static constexpr std::string_view introGo = "introGo";
  static constexpr std::string_view soundTest = "soundTest";
  static constexpr std::string_view bf = "bfD";
  static constexpr std::string_view gf = "gfD";
  static constexpr std::string_view i = "i-text";
  static constexpr std::string_view zub_loss_sfx = "zub_loss_sfx";
};
