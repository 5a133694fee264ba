#pragma once

#include <vector>

#include "foundation/events/EventManager.h"
#include "foundation/records/SongData.h"
#include "play/display/Scoring.h"

// The in-song display and score keeper. It also decides how a song ends, and what comes after it.
class GameDataUI : public Component, public Tally {
 public:
  static inline Handle<GameDataUI> instance;

  // From 0 to 20.
  static inline float NowHp_Value = kStartingHealth;
  static inline int Combo_num = 0;
  // The player's notes that have come into reach.
  static inline float CurNoteNum = 0;
  static inline bool GameEnd = false;
  // The song was played to its end.
  static inline bool NormalEnd = false;
  // The opponent's share of the health bar.
  static inline float otherValue = 0.5f;
  // The companion is the opponent, so health is off.
  static inline bool isspecial = false;
  // The song of the last icon change or result.
  static inline int ID = 0;
  // The opponent's and the player's icon.
  static inline Handle<Image> OtherImg;
  static inline Handle<Image> SelfImg;

  static void Describe(Schema<GameDataUI>& schema);

  static void ChangeHead(int id);
  // Without `active` the opponent's icon only disappears.
  static void SpecialChangeHead(std::string_view name, bool active);
  static void SpecialChangeSelfHead(std::string_view name);

  void PauseGameBtn();
  // Ends the video that is showing.
  void Skip();

  // Stops the run and removes its tracks: the first step of every way out of a song.
  static void initGame();
  // Stops the song and resets the revives, leaving the run's end marks as they are.
  static void StopRun();
  // Giving up a song of a story week, and any other.
  void storyfall();
  void Freefall();
  // What follows a success.
  void onFreeNext();
  void onOtherStoryNext();
  void onStoryNext();
  // The end of a chapter's song; without `IsComple` the chapter is left where it stands.
  void StoryModeOver(bool IsComple);
  // Posts the result on `OverGameBus`: now, or in two seconds.
  void OverGameBtn();
  void OverGame();
  // Ends the song at once, as a success.
  void TestSkipGame();

  float initper = 0;  // The accuracy, from 0 to 1.

  // Set only in a result, which is an instance outside any scene.
  int Score_num = 0;
  int Gold_num = 0;
  std::string Songname;

 private:
  // Normal, then losing.
  using IconFrames = std::vector<Ref<Sprite>>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void FindWidgets();
  void ListenToNotes();
  void ListenToStage();
  void BeginSong(const SongData& song);
  void Judge(Verdict verdict);
  void ShowPaused(bool paused);
  void RedToBlack();

  // Health.cpp
  void SetUpIcons();
  void AnimateOpponentIcon();
  void CheckHealth();
  void MoveHealthBar();
  void Revive();

  // SongEnd.cpp
  void CheckSongEnd();
  void Succeed(bool freePlay);
  void KeepBestResult() const;
  void NextInChapter(bool IsComple);
  void ReadDeveloperKeys();

  // Interludes.cpp
  void PlayVideo(const Ref<VideoClip>& clip);
  void CheckVideoEnd();
  void PlayTalk();

  Ref<Template> Combo;
  Handle<Object> combotran;
  Handle<Image> Mask;
  Handle<Object> PauseOn;
  Handle<Object> PauseOff;
  Handle<Object> Skipobj;
  std::vector<Handle<RectTransform>> PosTopObj;
  Handle<Object> BannerTopMask;
  Handle<Object> BannerBottomMask;
  Handle<Object> VideoObj;

  Handle<Image> Songpro;
  Handle<Image> OtherValue;
  Handle<Image> SelfValue;
  Handle<Label> GameHpText;
  Handle<Label> SONGNAME;
  Handle<Label> ScoreText;
  Handle<Label> ComBreakText;
  Handle<Label> AccurText;
  Handle<VideoPlayer> videoPlayer;

  SongRef song_;  // Null until the song is prepared.
  IconFrames spriteother;
  IconFrames spriteself;
  bool isFirstTalk = true;  // No video of this song has ended yet.
  bool wasCovered_ = true;  // By a panel, in the last frame.
};

using OverGameBus = EventManager<GameSceneEvent, GameDataUI>;
