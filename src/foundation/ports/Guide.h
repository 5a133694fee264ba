#pragma once

// The role of the GUIDEADS panel: pages that take the back key for as long as they show.
class Guide {
 public:
  virtual void CompleEndPage() = 0;

 protected:
  ~Guide() = default;
};
