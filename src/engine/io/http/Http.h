#pragma once

#include <memory>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/io/http/HttpRequest.h"
#include "engine/io/http/HttpTransfer.h"
#include "engine/scene/System.h"

namespace engine {

// Sends requests for the main thread without ever making it wait. Each runs on a thread of its own, because
// even libcurl's non-blocking calls can take longer than a frame, as when they load the trusted certificates.
class Http : public System {
 public:
  Http();
  // Ends the transfers that are still under way as cancelled.
  ~Http() override;

  // Dropping the last reference to the transfer cancels it.
  [[nodiscard]] Ref<HttpTransfer> Send(HttpRequest request);

  // Brings the transfers up to date; nothing else changes them. Called once a frame.
  void Poll();
  void Run(Phase phase) override {
    if (phase == Phase::Input) Poll();
  }

  // These hold for the whole process, StreamHttp included, and may be called from any thread. While offline,
  // new requests fail at once and those under way break off.
  static void SetOffline(bool offline);
  static bool IsOffline();
  // A sent request counts until the Poll that reports its end.
  static int ActiveTransfers();

 private:
  class Job;

  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace engine
