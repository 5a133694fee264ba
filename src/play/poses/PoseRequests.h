#pragma once

// What the notes and the stage events ask of the characters. A request is a level: it stays until another
// replaces it. 0 to 3 are the lanes' poses.
inline constexpr int kOpponentIdle = 4;
inline constexpr int kOpponentStart = 5;
inline constexpr int kOpponentShow = 6;
inline constexpr int kKeepPose = 8;
inline constexpr int kPlayerIdle = 9;

struct BF_Anmition {
  static inline int Self_AnmiType = 0;
};

struct BF2_Anmition {
  static inline int Self2_AnmiType = 0;
};

struct Dad_Anmition {
  static inline int Other_AnmiType = 0;
};

struct Dad_Anmition1 {
  static inline int Other_AnmiType1 = 0;
};
