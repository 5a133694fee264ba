#pragma once

#include "services/Engine.h"

// One song of a story week.
struct StorySong {
  bool unlock = false;
  int songint = 0;  // Its place in the week, from 0.
  int mapid = 0;    // The week's number.
  int songid = 0;
};

// The row that shows a story song on the week map.
class StorySongItem : public Component, public StorySong {
 public:
  static void Describe(Schema<StorySongItem>& schema);

  Handle<Object> on;  // Marks the current song.
  Handle<Label> songtxt;
};
