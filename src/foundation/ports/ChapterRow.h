#pragma once

#include <string>
#include <vector>

// The row of the chapter list that is being played, as the end of a song needs it.
class ChapterRow {
 public:
  // Stores the two values below.
  virtual void SaveProgress() = 0;

  // Its songs, in play order.
  std::vector<std::string> All_ThisItem_ID;
  int SongIndex = 0;
  bool IsClear = false;

 protected:
  ~ChapterRow() = default;
};
