#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Tracked;

// Logs a failure with the path of `subject` (an object, a component, or null) and counts it.
void ReportFailure(const Tracked* subject, std::string_view step, std::string_view problem);

// Runs game code for the engine: a failure is reported, and the frame goes on. Says whether it succeeded.
template <class Step>
bool Guard(const Tracked* subject, std::string_view stepName, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    ReportFailure(subject, stepName, failure.what());
    return false;
  }
}

}  // namespace engine
