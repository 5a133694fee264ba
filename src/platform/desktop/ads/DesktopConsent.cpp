/*
 * Answers the consent calls from three flags and a small text file. Update settles the flags from
 * the settings or the file, and has to succeed once before LoadAndShowFormIfRequired will do more
 * than report an error. When a form is due, a card is opened and its outcome goes back through
 * Remember into both flag and file.
 */
#include "platform/desktop/ads/DesktopConsent.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleCards.h"
#include "platform/desktop/ads/SdkThread.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* kGranted = "granted";
constexpr const char* kRefused = "refused";

}  // namespace

DesktopConsent::DesktopConsent(const Settings& settings, SdkThread& thread)
    : settings_(settings), thread_(thread), file_(settings.dataDir / "ad-consent.txt") {
  // Anything but a readable "granted" starts with ads not allowed.
  canRequestAds_ = Remembered() == Answer::Granted;
}

// Compares only the start of the text, so a trailing line break does no harm. A missing,
// unreadable or unknown file counts as no answer, which makes Update ask for the form again.
DesktopConsent::Answer DesktopConsent::Remembered() const {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return Answer::None;
  try {
    const std::string text = ReadFile(file_, 64);
    if (text.starts_with(kGranted)) return Answer::Granted;
    if (text.starts_with(kRefused)) return Answer::Refused;
  } catch (const std::exception& failure) {
    log::Warning("The consent answer cannot be read: {}", failure.what());
  }
  return Answer::None;
}

void DesktopConsent::Remember(Answer answer) {
  // Set before the write, so when the file cannot be written the answer still holds for this run
  // and is lost only to the next one.
  canRequestAds_ = answer == Answer::Granted;
  try {
    ReplaceFile(file_, answer == Answer::Granted ? kGranted : kRefused);
  } catch (const std::exception& failure) {
    log::Warning("The consent answer cannot be kept: {}", failure.what());
  }
}

void DesktopConsent::Update(bool, std::function<void(std::optional<AdError>)> done) {
  thread_.Report(0, [this, done = std::move(done)] {
    switch (settings_.adConsent) {
      // Leaves before `updated_` is set and touches no flag, so an answer remembered from an
      // earlier run still stands.
      case SampleConsent::Error: return done(AdError{1, "The sample consent service is set to fail."});
      case SampleConsent::Granted:
        Remember(Answer::Granted);
        formRequired_ = false;
        break;
      case SampleConsent::Refused:
        Remember(Answer::Refused);
        formRequired_ = false;
        break;
      case SampleConsent::Form: {
        // The form is asked only once; later runs keep the answer that it gave.
        const Answer answer = Remembered();
        // With "refused" in the file both flags become false; with no file, ads are not allowed
        // but the form is required.
        canRequestAds_ = answer == Answer::Granted;
        formRequired_ = answer == Answer::None;
        break;
      }
    }
    // Set before `done`, so the callback may ask for the form at once.
    updated_ = true;
    done(std::nullopt);
  });
}

void DesktopConsent::LoadAndShowFormIfRequired(std::function<void(std::optional<AdError>)> dismissed) {
  if (!updated_) {
    thread_.Report(0, [dismissed = std::move(dismissed)] {
      dismissed(AdError{2, "The consent information has not been updated."});
    });
    return;
  }
  if (!formRequired_)
    return thread_.Report(0, [dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
  thread_.Later(0, [this, dismissed = std::move(dismissed)] { AskPlayer(dismissed); });
}

void DesktopConsent::AskPlayer(std::function<void(std::optional<AdError>)> dismissed) {
  SampleAdCard& form = OpenSampleCard("Consent");
  // An outcome that is neither consent nor refusal stores nothing, but still clears
  // `formRequired_`; the form then comes back only after another Update finds no answer.
  form.onOutcome = [this, dismissed = std::move(dismissed)](SampleAdCard::Outcome outcome) {
    if (outcome == SampleAdCard::Outcome::Consented) Remember(Answer::Granted);
    if (outcome == SampleAdCard::Outcome::Refused) Remember(Answer::Refused);
    formRequired_ = false;
    thread_.Report(0, [dismissed] { dismissed(std::nullopt); });
  };
}

}  // namespace platform
