#pragma once

// The MAIN panel, as the move from the title menu needs it.
class MainScreen {
 public:
  virtual bool IsOnFirstSongTab() const = 0;
  virtual void FillSongList() = 0;
  virtual void OfferCheckIn() = 0;

 protected:
  ~MainScreen() = default;
};
