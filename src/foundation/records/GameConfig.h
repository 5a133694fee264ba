#pragma once

#include <string_view>

// The numbers of the game, and the few run values that everything in a song reads.
struct GameConfig {
  // How fast notes scroll, in world units a second.
  static inline float ConfigSpeed = 9;
  // The countdown has begun, so notes may start.
  static inline bool LoginNote = false;
  static inline float initgametime = 0;

  static constexpr float ReadyTime = 4;
  static constexpr float TouchBtn = 230;
  static constexpr float InitHp = 20;
  static constexpr float OverTime = 2;
  static constexpr float BGCameraSize = 6.4f;
  static constexpr float OtherSickPercent = 0.65f;
  static constexpr float OtherGoodPercent = 0.3f;
  static constexpr int Sick_Score = 200;
  static constexpr int Good_Score = 100;
  static constexpr float ScoreMult = 0.3f;
  static constexpr int Gold = 30;
  static constexpr int Sick_Battle = 300;
  static constexpr int Miss_Battle = -200;
  static constexpr int ReviveNum = 999;
  static constexpr float AbFilepro = 0.35f;
  static constexpr float AbFilepro_music = 0.35f;
  static constexpr float Abmanifest = 0.05f;
  static constexpr float Abmanifest_music = 0.05f;
  static constexpr float LoginNotePro = 0.3f;
  static constexpr float ExpressionImg = 0.65f;
  static constexpr float easyspeed = 7;
  static constexpr float normalspeed = 9;
  static constexpr float hardspeed = 10;
  static constexpr float loseHp = 0.15f;
  static constexpr std::string_view DownloadSubUrl = "/ZUB/ZUB5/";
};
