#pragma once

// Tries a save of the player's state that failed again and again, as on a full disk, since nothing else may
// save for a long while; and tells the player once, when a try again fails too, that the progress is not kept
// until space is freed.
class PendingSave {
 public:
  static constexpr double kRetrySeconds = 5;
  static constexpr const char* kNotice = "Progress can't be saved until space is freed!";

  // Once a frame.
  void Update();

 private:
  double nextTry_ = 0;  // 0 until a failure is seen.
  bool mustTell_ = false;
  bool told_ = false;
};
