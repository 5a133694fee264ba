#pragma once

#include <array>
#include <vector>

#include "services/Engine.h"

// The story map: shows which weeks are open, flies the plane to the one that is tapped, and fills its card.
class MapMove : public Component {
 public:
  static void Describe(Schema<MapMove>& schema);

  void PlaneMove(int targetpath);

  std::vector<Handle<Object>> Pathpos;  // The start, then the node of each week.
  Handle<Object> PlaneObj;
  Handle<RectTransform> MapObj;
  Handle<Object> Startbtn;
  Handle<Object> AboutText;  // The card.
  Handle<Label> WeekTitle;
  Handle<Label> StoryName;
  Handle<Label> SongScore;
  std::array<Handle<Image>, 2> OtImg;
  Handle<Object> IsAllClear;
  Handle<Object> ComingSoon;  // Shown for a week without songs.
  Ref<Template> Songitem;
  Handle<Object> SongitemParent;
  int Nowpath = 0;  // Where the last flight ended.
  bool IsMoveing = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ArriveAtWeekbtn(int mapid);
  void ShowOpponent(int mapid);
  void CreateSongitem(int mapid);
  void ListSongs(int mapid);

  void ReshMapUI();
  void ShowNode(int mapid);
  void StopMarker(int mapid);
  bool IsReachable(int mapid) const;
  Image& FinaleGlow() const;

  std::vector<Vec3> jungepath(int nowpath, int targetpath) const;
  void ScrollTo(int targetpath);
  void PlaneForward();
  Vec3 PlaceOf(int node) const { return Pathpos.at(node)->LocalPosition(); }

  Vec3 nowpos{0};
  Vec3 oldpos{0};
  bool FinalRedAnim = false;
};
