/*
 * Sends each line to standard error and then to the listener, if one is set. One mutex covers both
 * steps, so lines from several threads reach both in the same order.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine::log {
namespace {

struct Sink {
  Sink() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

  std::mutex mutex;
  spdlog::logger logger{"zub5", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Level, std::string_view)> listener;
};

// Never destroyed, so that other statics may still log on their way out.
Sink& TheSink() {
  static Sink* sink = new Sink;
  return *sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
  // Indexed by Level, so the order must match the enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
  // The mutex is still held here, so a listener must neither log nor call SetListener.
  if (sink.listener) sink.listener(level, text);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.listener = std::move(listener);
}

}  // namespace engine::log
