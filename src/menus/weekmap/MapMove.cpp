/*
 * Draws the story map from the saved progress and answers taps on its weeks. OnEnable fills the
 * card and the song list for the saved week, puts the plane there and then marks each node as
 * open, locked or new. PlaneMove relies on those marks, since IsReachable reads a node's state
 * back from the scene and not from the save. A flight refills the card first, then moves the map
 * and the plane together, while Update turns the plane to face its way. Node 0 is the start, for
 * which the card and the start button are hidden.
 */
#include "menus/weekmap/MapMove.h"

#include "engine/io/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "menus/weekmap/Route.h"
#include "menus/weekmap/ScaleByTwoFinger.h"
#include "play/catalogue/JsonSong.h"

namespace {

// The finale has no node of its own: it takes over week 4's once week 7 is all clear and song 1097
// has a rating.
constexpr int kFinaleWeek = 4;
constexpr int kWeekBeforeFinale = 7;
constexpr int kSongBeforeFinale = 1097;
constexpr int kFinaleSong = 1098;

constexpr int kRowsAtOnce = 6;
constexpr float kPlaneSpeed = 280;
constexpr float kScrollSeconds = 1;
constexpr float kPulseSeconds = 0.5f;
constexpr Color kLockedColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kFinaleColor{1, 0, 0, 1};

const SongData& Week(int mapid) { return JsonSong::instance->WeekData.at(fmt::format("week{}", mapid)); }
const StorySongInfo& Progress(int mapid) { return SaveData::Instance().StoryMapDic.at(mapid); }

StorySongSingleItem Results(int songid) {
  const auto& results = SaveData::Instance().StorySongitem;
  const auto found = results.find(std::to_string(songid));
  return found == results.end() ? StorySongSingleItem() : found->second;
}

bool IsFinaleOpen() {
  return Progress(kWeekBeforeFinale).IsAllClear && Results(kSongBeforeFinale).HightRating != 0;
}

bool IsFinale(int mapid) { return mapid == kFinaleWeek && IsFinaleOpen(); }

// Empty for a week that has no song to play.
std::string ScoreText(int mapid) {
  const std::vector<StorySong>& songs = JsonSong::instance->storysongitem.at(mapid);
  const int place = Progress(mapid).currmaplevel;
  // The saved level is an index into the week's songs and can lie outside them, as 0 does in a
  // week that has none.
  if (place < 0 || place >= std::ssize(songs)) return "";
  return fmt::format("SCORE:{}", Results(IsFinale(mapid) ? kFinaleSong : songs[place].songid).HightScore);
}

}  // namespace

void MapMove::Describe(Schema<MapMove>& schema) {
  schema.Field("Pathpos", &MapMove::Pathpos);
  schema.Field("PlaneObj", &MapMove::PlaneObj);
  schema.Field("MapObj", &MapMove::MapObj);
  schema.Field("Startbtn", &MapMove::Startbtn);
  schema.Field("AboutText", &MapMove::AboutText);
  schema.Field("WeekTitle", &MapMove::WeekTitle);
  schema.Field("StoryName", &MapMove::StoryName);
  schema.Field("SongScore", &MapMove::SongScore);
  schema.Field("OtImg", &MapMove::OtImg);
  schema.Field("IsAllClear", &MapMove::IsAllClear);
  schema.Field("ComingSoon", &MapMove::ComingSoon);
  schema.Field("Songitem", &MapMove::Songitem);
  schema.Field("SongitemParent", &MapMove::SongitemParent);
  schema.Handler("PlaneMove", &MapMove::PlaneMove);
}

void MapMove::OnEnable() {
  // The weeks are not known before start-up has read them.
  if (!JsonSong::instance) return;
  const int mapid = SaveData::Instance().currmap;
  // Update compares the plane with oldpos. Starting from node 0 makes the first frame see a move
  // from the start to the saved week, so the plane faces that way without having flown.
  nowpos = oldpos = PlaceOf(0);
  ArriveAtWeekbtn(mapid);
  CreateSongitem(mapid);
  PlaneObj->SetLocalPosition(PlaceOf(mapid));
  ReshMapUI();
}

void MapMove::OnDisable() {
  if (!JsonSong::instance) return;
  for (int mapid = 1; mapid <= JsonSong::instance->WeekCount(); ++mapid) StopMarker(mapid);
  if (Progress(kFinaleWeek).IsAllClear) return;
  tween::Kill(FinaleGlow());
  FinaleGlow().SetColor(kWhite);
}

void MapMove::Update() {
  nowpos = PlaneObj->LocalPosition();
  PlaneForward();
  oldpos = nowpos;
}

void MapMove::ArriveAtWeekbtn(int mapid) {
  AboutText->SetActive(mapid != 0);
  if (mapid == 0) return;
  WeekTitle->SetText(Week(mapid).weekName);
  StoryName->SetText(IsFinale(mapid) ? "FINALE" : Week(mapid).storyName);
  StoryName->SetColor(IsFinale(mapid) ? kFinaleColor : kWhite);
  ShowOpponent(mapid);
}

void MapMove::ShowOpponent(int mapid) {
  std::vector<Ref<Sprite>> heads;
  if (const auto& names = Week(mapid).otname; !names.empty()) {
    const std::string path = "GameBgUI/icon/icon-" + names.front();
    Log::Info("{}", path);
    heads = Service<Resources>().LoadAll<Sprite>(path);
  }
  // Two pictures are set whatever was loaded: missing ones are null and clear the head of the week
  // shown before, extra ones are dropped.
  heads.resize(OtImg.size());
  for (std::size_t i = 0; i < OtImg.size(); ++i) OtImg[i]->SetSprite(heads[i]);
}

void MapMove::CreateSongitem(int mapid) {
  Startbtn->SetActive(mapid != 0);
  if (mapid == 0) return;
  const bool playable = !Week(mapid).songs.empty();
  Startbtn->Child("on").SetActive(playable);
  Startbtn->Child("off").SetActive(!playable);
  ComingSoon->SetActive(!playable);
  ListSongs(mapid);
  // Saved when a flight starts, not when it ends, so a map that is opened again puts the plane at
  // the target.
  SaveData::Instance().currmap = mapid;
  IsAllClear->SetActive(Progress(mapid).IsAllClear);
  SongScore->SetText(ScoreText(mapid));
}

void MapMove::ListSongs(int mapid) {
  const std::vector<std::string>& songs = Week(mapid).songs;
  // Rows are made six at a time and kept for later weeks: with none yet, eight songs make twelve
  // rows, of which the last four are hidden.
  while (SongitemParent->ChildCount() < std::ssize(songs)) {
    for (int i = 0; i < kRowsAtOnce; ++i) Songitem->Instantiate(SongitemParent.Get());
  }
  for (int place = 0; place < SongitemParent->ChildCount(); ++place) {
    Object& row = SongitemParent->Child(place);
    // The finale's week keeps its songs a secret.
    row.SetActive(place < std::ssize(songs) && mapid != kFinaleWeek);
    if (place >= std::ssize(songs)) continue;
    const auto& item = row.Get<StorySongItem>();
    item.songtxt->SetText(songs[place]);
    item.on->SetActive(place == Progress(mapid).currmaplevel);
  }
}

void MapMove::ReshMapUI() {
  for (int mapid = 1; mapid <= JsonSong::instance->WeekCount(); ++mapid) ShowNode(mapid);
  FinaleGlow().Owner().SetActive(IsFinaleOpen());
  if (!IsFinaleOpen() || FinalRedAnim) return;
  tween::Fade(FinaleGlow(), 0.2f, kPulseSeconds).Loops(kForever);
  FinalRedAnim = true;
}

void MapMove::ShowNode(int mapid) {
  const Object& node = *Pathpos.at(mapid);
  auto& face = node.Child("on").Get<Image>();
  // A week that is neither unlocked from the start nor follows another keeps the colour and lines
  // that the scene gives it.
  if (const SongData& week = Week(mapid); week.startUnlocked || week.beforemapid != 0) {
    const bool reachable = week.startUnlocked || Progress(week.beforemapid).IsAllClear;
    face.SetColor(reachable ? kWhite : kLockedColor);
    node.Child("lineon").SetActive(reachable);
    node.Child("lineoff").SetActive(!reachable);
  }
  // The lines have to be set before this, since IsReachable reads lineon. The marker shows for as
  // long as IsNewMap is false.
  const bool isNew = IsReachable(mapid) && !Progress(mapid).IsNewMap;
  node.Child("onpoint").SetActive(isNew);
  if (!isNew) return;
  face.SetColor(kClear);
  tween::Scale(node.Child("onpoint/on"), 1.3f, kPulseSeconds).Loops(kForever);
}

// Killing the pulse leaves the marker at whatever size it had reached, so the scale goes back to 1
// for the next pulse to start from.
void MapMove::StopMarker(int mapid) {
  Object& marker = Pathpos.at(mapid)->Child("onpoint/on");
  tween::Kill(marker);
  marker.SetLocalScale(Vec3(1));
}

bool MapMove::IsReachable(int mapid) const { return Pathpos.at(mapid)->Child("lineon").IsActiveSelf(); }

Image& MapMove::FinaleGlow() const { return Pathpos.at(kFinaleWeek)->Child("red").Get<Image>(); }

void MapMove::PlaneMove(int targetpath) {
  // Nowpath changes only on landing, so a tap during a flight would plan its route from the wrong
  // node; IsMoveing keeps such taps out.
  if (targetpath == Nowpath || IsMoveing || !IsReachable(targetpath)) return;
  PlayInterfaceSound(MusicName::scrollMenu);
  ArriveAtWeekbtn(targetpath);
  CreateSongitem(targetpath);
  IsMoveing = true;
  ScrollTo(targetpath);
  tween::PathLocal(*PlaneObj, jungepath(Nowpath, targetpath), kPlaneSpeed).BySpeed().Then([this, targetpath] {
    IsMoveing = false;
    Nowpath = targetpath;
  });
}

std::vector<Vec3> MapMove::jungepath(int nowpath, int targetpath) const {
  std::vector<Vec3> waypoints;
  for (const int node : beforepath(nowpath, targetpath, [](int week) { return Week(week).beforemapid; })) {
    waypoints.push_back(PlaceOf(node));
  }
  return waypoints;
}

void MapMove::ScrollTo(int targetpath) {
  const float zoom = Pathpos.at(0)->Parent()->LocalScale().x;
  Vec2 goal = MapObj->AnchoredPosition();
  // The map slides against the flight. Nodes lie inside the zoomed parent, so their distance grows
  // with the zoom: for a flight from x 100 to x 400 at zoom 2, the map goes 600 to the left.
  goal.x += (PlaceOf(Nowpath).x - PlaceOf(targetpath).x) * zoom;
  // After a drag, the whole way could lead past the map's edge.
  if (auto* pan = MapObj->Owner().FindInParents<ScaleByTwoFinger>()) goal = pan->GetFitPosition(goal);
  tween::SlideX(*MapObj, goal.x, kScrollSeconds);
}

// Angle 0 stands for up and -90 for right. A sideways change wins over an upward one, and a plane
// at rest keeps its last heading.
void MapMove::PlaneForward() {
  if (nowpos.x != oldpos.x) {
    PlaneObj->SetLocalRotation({0, 0, nowpos.x > oldpos.x ? -90 : 90});
  } else if (nowpos.y != oldpos.y) {
    PlaneObj->SetLocalRotation({0, 0, nowpos.y > oldpos.y ? 0 : 180});
  }
}
