#pragma once

#include <map>

#include "engine/ui/controls/CircularList.h"
#include "services/Engine.h"

struct SongData;

// Feeds the circular list of free play, and describes the song at its centre.
class FreeListBank : public Component, public ListBank {
 public:
  static void Describe(Schema<FreeListBank>& schema);

  int EntryCount() const override { return count_; }
  int ContentOf(int entry) const override { return entry; }

  // The box that last showed each entry.
  std::map<int, Handle<Object>> boxs;

 private:
  void Awake() override;
  void OnEnable() override { OnCentered(); }  // A song that was played meanwhile may have a new best.
  void Start() override;

  void Rebuild(int songCount);
  void OnCentered();
  void ShowDetails(const SongData& song);

  Handle<CircularList> _list;
  Handle<Label> ratingtxt;
  Handle<Label> scoretxt;
  Handle<Image> Player2;
  Handle<Object> marker;  // Rings the centred row.
  int count_ = 0;
};

// A box of that list. It hands its entry to the row on its own object.
class FreeListBox : public Component, public ListBox {
 public:
  void ShowContent(int content) override;
};
