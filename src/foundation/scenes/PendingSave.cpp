#include "foundation/scenes/PendingSave.h"

#include "engine/io/Preferences.h"
#include "foundation/ui/UIManager.h"

namespace {

constexpr float kNoticeSeconds = 3.5f;

}  // namespace

void PendingSave::Update() {
  Preferences& store = Service<Preferences>();
  const double now = Time::RealNow();
  if (!store.SaveFailed()) {
    nextTry_ = 0;
    told_ = false;
    return;
  }
  if (nextTry_ == 0) nextTry_ = now + kRetrySeconds;
  if (now >= nextTry_) {
    nextTry_ = now + kRetrySeconds;
    if (store.Save()) return;
    // Only a failure that lasts is worth telling, and a toast of its own, such as a song's coins, goes first.
    mustTell_ = !told_;
  }
  if (mustTell_ && !UIManager::Instance().IsActive(UIManager::UIType::TIP)) {
    UIManager::Instance().ShowTip(kNotice, kNoticeSeconds);
    mustTell_ = false;
    told_ = true;
  }
}
