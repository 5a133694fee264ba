// The display's health bar, its two icons, and failing and reviving.

#include "engine/io/Resources.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SongSet.h"
#include "play/display/GameDataUI.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/GamePlayController.h"

namespace {

struct SpecialIcon {
  SongSet songs;
  std::string_view name;
};

// Each name completes the path in LoadIcon, so song 1096 shows "GameBgUI/icon/icon-white". Songs
// listed in neither table keep the icons that SetUpIcons gives them first.
constexpr SpecialIcon kOpponentIcons[] = {{{1096}, "white"}, {{1152}, "pinkExe"}};
constexpr SpecialIcon kPlayerIcons[] = {{{1107}, "pink"},         {{1113}, "HENRY"},
                                        {{1116}, "bf-pixel"},     {{1119, 1120}, "bf-awesome"},
                                        {{1124}, "pico"},         {{1127}, "whitewho"},
                                        {{1169, 1170}, "pomni1"}, {{1171}, "bf-clown"},
                                        {{1174}, "marioP"},       {{1180, 1181, 1182, 1183}, "bf-bot"},
                                        {{1190}, "nene"},         {{1194, 1195}, "mickey"},
                                        {{1196}, "JaxT"},         {{1197, 1198, 1199}, "jeremy"}};

constexpr int kTutorial = 1001;
constexpr float kHealthOff = 999;
// A side with less than this of the bar shows its losing face.
constexpr float kLosingHealth = 6.5f;
constexpr float kIconScale = 0.6f;
// As shares of the bar: how far an icon stands back from where the fills meet, and where it stops following.
constexpr float kIconGap = 0.085f;
constexpr float kIconLimit = 0.95f;
constexpr float kBarSeconds = 0.2f;

std::vector<Ref<Sprite>> LoadIcon(std::string_view name) {
  return Service<Resources>().LoadAll<Sprite>(fmt::format("GameBgUI/icon/icon-{}", name));
}

// The condition serves as the index: false picks frame 0 and true picks frame 1. An icon with one
// frame therefore keeps it while losing, and an empty list clears the image. CheckHealth calls
// this repeatedly, so an unchanged sprite returns before the resize.
void ShowFrame(Image& icon, const std::vector<Ref<Sprite>>& frames, bool losing = false) {
  const Ref<Sprite> sprite = frames.empty() ? nullptr : frames[losing && frames.size() > 1];
  if (icon.GetSprite() == sprite) return;
  icon.SetSprite(sprite);
  if (sprite) icon.Frame().SetSize(sprite->size * kIconScale);
}

// The first step of an ease-out that starts afresh in every frame.
float Approach(float value, float target) {
  // With a frame of 0.02 seconds, `left` is 0.9 and 0.81 of the distance remains, so 0.5 on its
  // way to 1 becomes 0.595. The cap at 1 makes a frame longer than kBarSeconds land on the target
  // instead of overshooting it.
  const float left = 1 - std::min(Time::Delta() / kBarSeconds, 1.f);
  return target + (value - target) * left * left;
}

// `direction` is the way in which the fill grows; `width` is the whole bar's.
void FollowFill(Image& icon, const Image& fill, float direction, float width) {
  // With a share of 0.5 and a width of 400 the icon heads for 166, or for -166 when `direction` is
  // -1. Below 0.085 or above 0.95 it stays where it last was, which keeps it from running off the
  // bar's end.
  const float share = fill.FillAmount();
  if (share < kIconGap || share > kIconLimit) return;
  const Vec2 at = icon.Frame().AnchoredPosition();
  icon.Frame().SetAnchoredPosition({Approach(at.x, direction * (share - kIconGap) * width), at.y});
}

}  // namespace

// Needs song_ to be set. The order matters, because a later icon replaces an earlier one: the
// defaults come first and the songs' special icons last. spriteother is filled here because
// ChangeHead shows an icon without keeping its frames, and CheckHealth draws from the kept ones.
void GameDataUI::SetUpIcons() {
  SpecialChangeSelfHead("bf");
  spriteother = LoadIcon(song_->Player2);
  ChangeHead(song_->Id());
  for (const SpecialIcon& icon : kOpponentIcons) {
    if (icon.songs.Has(*song_)) SpecialChangeHead(icon.name, true);
  }
  for (const SpecialIcon& icon : kPlayerIcons) {
    if (icon.songs.Has(*song_)) SpecialChangeSelfHead(icon.name);
  }
}

// An opponent named "gf" switches health off instead of changing the icon: the song's progress
// gives way to the health object, and isspecial makes CheckHealth return at once. Any other name
// only changes the picture. The tutorial is caught before the song list is consulted.
void GameDataUI::ChangeHead(int id) {
  const std::string name = id == kTutorial ? "gf" : DataManager::SongDataList.at(id)->Player2;
  ID = id;
  if (name != "gf") return ShowFrame(*OtherImg, LoadIcon(name));

  instance->Owner().Child("GameProgress").SetActive(false);
  instance->Owner().Child("Hp").SetActive(true);
  instance->GameHpText->SetText("∞");
  NowHp_Value = kHealthOff;
  isspecial = true;
}

void GameDataUI::SpecialChangeHead(std::string_view name, bool active) {
  OtherImg->SetColor(active ? kWhite : kBlack.WithAlpha(0));
  // The assignment inside the call keeps the frames as well as showing the first. Without it the
  // next CheckHealth would put the former icon back.
  if (active) ShowFrame(*OtherImg, instance->spriteother = LoadIcon(name));
}

void GameDataUI::SpecialChangeSelfHead(std::string_view name) {
  ShowFrame(*SelfImg, instance->spriteself = LoadIcon(name));
}

void GameDataUI::AnimateOpponentIcon() {
  OtherImg->SetSprite(nullptr);
  OtherImg->Owner().SetLocalScale(Vec3(2));
  OtherImg->Owner().Get<Animator>().SetController(
      Service<Resources>().Find<AnimatorController>("GameBgUI/icon/icon-blackFinale_image"));
}

// Testing for exactly 0 works because the health functions in Scoring.cpp clamp their losses
// there. The IsPlay test keeps a run that has been stopped from asking for a revive.
void GameDataUI::CheckHealth() {
  if (isspecial || NowHp_Value < 0) return;
  if (NowHp_Value == 0 && GameManager::IsPlay) {
    SoundManager::instance->StopBgSound();
    SceneBus::PostNotification(GameSceneEvent::Revive, this);
  }
  ShowFrame(*SelfImg, spriteself, NowHp_Value < kLosingHealth);
  // The opponent's health is whatever the player lacks. If the full bar is 20, the opponent starts
  // losing once the player is above 13.5, and the player below 6.5.
  ShowFrame(*OtherImg, spriteother, GameConfig::InitHp - NowHp_Value < kLosingHealth);
}

// Only the opponent's fill eases towards the real health; the player's fill eases towards what
// that one leaves free, so it trails slightly behind. With 15 of 20 health the opponent's target
// is 0.25. The icons come last because they follow the fills just set.
void GameDataUI::MoveHealthBar() {
  OtherValue->SetFillAmount(Approach(OtherValue->FillAmount(), 1 - NowHp_Value / GameConfig::InitHp));
  otherValue = OtherValue->FillAmount();
  SelfValue->SetFillAmount(Approach(SelfValue->FillAmount(), 1 - otherValue));
  const float width = OtherValue->Frame().Size().x;
  FollowFill(*OtherImg, *OtherValue, 1, width);
  FollowFill(*SelfImg, *SelfValue, -1, width);
}

// Health has to be above 0 again when IsPlay returns, or the next CheckHealth would ask for
// another revive. The combo is lost, but the counts in Tally carry on. StopRun refills the number
// of revives that is used up here.
void GameDataUI::Revive() {
  Combo_num = 0;
  NowHp_Value = GameConfig::InitHp;
  GameManager::IsPlay = true;
  SoundManager::instance->ResumeBgSound();
  ReviveState::IsRevive = false;
  --ReviveState::revivenum;
  GamePlayController::instance->IsSelfTime = false;
}
