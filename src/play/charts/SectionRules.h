#pragma once

#include <span>
#include <string_view>

#include "foundation/records/SongSet.h"

inline constexpr float kLongestTapMs = 150;
inline constexpr int kFirstSongWithEventRows = 1172;
// "gfSection" hands the opponent's notes to its alternate poses.
inline constexpr SongSet kAlternateOpponentSongs{1169, 1170, 1192, 1194};

// How one of the seven readers of the section layout differs from the others.
struct SectionRules {
  // What a row's lane number says about its side.
  enum class Lanes {
    TurnFirst,      // 0 to 3: whoever has the section; 4 and up: the other.
    TurnOnly,       // 0 to 3: whoever has the section; the rest is dropped.
    PlayerFirst,    // 0 to 3: the player; 4 and up: the opponent.
    OpponentFirst,  // The other way round.
    FourSingers,  // Four lanes each for the player, the opponent, its alternate poses and the second singer.
  };
  // What becomes of a row whose time has been met before.
  enum class Repeats { DropOnSameSide, DropOnEitherSide, MarkOverlap };
  // What becomes of a row at time 0.
  enum class TimeZero { Keep, DropWithEarlier, Delay };

  Lanes lanes = Lanes::TurnFirst;
  Repeats repeats = Repeats::DropOnSameSide;
  TimeZero timeZero = TimeZero::Keep;
  bool readsSpeed = false;
  // The newer charts: they have a tempo and note kinds, list their sections and may keep their own events.
  bool modern = false;
  std::span<const std::string_view> shadowKinds = {};
  bool eventRows = false;  // A row with a text for a length is a stage event.
  bool readsTurn = true;   // "mustHitSection".
  bool readsAltAnim = true;
  bool readsGfSection = false;
  bool duets = false;  // Some songs give "GF Sing" and "gfSection" another meaning.
  bool rawPlayerHolds = false;
  bool numbersRounds = false;
};

inline constexpr std::string_view kShadowKinds[] = {"ShadowNote", "poison", "autoChain"};
inline constexpr std::string_view kOppositeShadowKinds[] = {"ShadowNote", "Axe Note"};

inline constexpr SectionRules Half4567ABCScene{
    .timeZero = SectionRules::TimeZero::DropWithEarlier,
    .readsSpeed = true,
    .modern = true,
    .shadowKinds = kShadowKinds,
    .eventRows = true,
    .readsGfSection = true,
    .duets = true,
};

inline constexpr SectionRules Half4567ABCScene_Opposite{
    .lanes = SectionRules::Lanes::PlayerFirst,
    .timeZero = SectionRules::TimeZero::DropWithEarlier,
    .readsSpeed = true,
    .modern = true,
    .shadowKinds = kOppositeShadowKinds,
    .eventRows = true,
    .readsGfSection = true,
};

inline constexpr SectionRules Day2026427Scenemode{
    .lanes = SectionRules::Lanes::FourSingers,
    .timeZero = SectionRules::TimeZero::DropWithEarlier,
    .readsSpeed = true,
    .modern = true,
    .shadowKinds = kShadowKinds,
    .readsAltAnim = false,
};

inline constexpr SectionRules Half4567Scene{};

inline constexpr SectionRules SpecialScene{
    .lanes = SectionRules::Lanes::OpponentFirst,
    .repeats = SectionRules::Repeats::MarkOverlap,
    .readsSpeed = true,
    .readsTurn = false,
};

inline constexpr SectionRules SpecialScene2{
    .lanes = SectionRules::Lanes::PlayerFirst,
    .repeats = SectionRules::Repeats::MarkOverlap,
    .readsTurn = false,
    .rawPlayerHolds = true,
};

inline constexpr SectionRules NormalScene{
    .lanes = SectionRules::Lanes::TurnOnly,
    .repeats = SectionRules::Repeats::DropOnEitherSide,
    .timeZero = SectionRules::TimeZero::Delay,
    .numbersRounds = true,
};
