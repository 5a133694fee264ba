/*
 * Serves canned replies over HTTP or HTTPS on this machine, including broken ones that stall or
 * stop short. Each request goes through Answer, which has Dispatch record it and run the handler
 * for its path, and then turns the reply into a response whose body Write sends. Handlers run on
 * the server's threads while the test adds routes and reads requests, so one mutex guards both
 * collections.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Error.h"

namespace test {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kContentType[] = "application/octet-stream";
// Stalled replies each hold a thread, and must not starve the others.
constexpr std::size_t kThreads = 32;

ServedRequest Describe(const httplib::Request& request) {
  ServedRequest served{request.method,
                       request.path,
                       {request.headers.begin(), request.headers.end()},
                       {request.params.begin(), request.params.end()}};
  for (const auto& [name, part] : request.files) {
    served.fields[name] = part.content;
    // Only parts sent as files have a file name; plain form fields are left out of fileNames.
    if (!part.filename.empty()) served.fileNames[name] = part.filename;
  }
  return served;
}

}  // namespace

class LoopbackServer::Impl {
 public:
  Impl(std::unique_ptr<httplib::Server> server, const char* scheme) : server_(std::move(server)) {
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    // One pattern takes every GET and POST path and Dispatch does the routing, so routes can be
    // added while the server runs.
    server_->Get(".*", answer).Post(".*", answer);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The system picks a free port, so servers running side by side do not collide. Binding comes
    // before the thread starts because origin_ needs the port.
    const int port = server_->bind_to_any_port(kHost);
    if (port < 0) throw engine::Error("The loopback server could not start");
    origin_ = fmt::format("{}://{}:{}", scheme, kHost, port);
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_->is_running()) std::this_thread::yield();
  }

  ~Impl() {
    // Comes first, to free the threads that stalled replies hold in Write; otherwise the server
    // would wait for them without end.
    closing_.set_value();
    server_->stop();
  }

  void Route(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex_);
    // A second handler for the same path replaces the first.
    routes_[path] = std::move(handler);
  }

  const std::string& Origin() const { return origin_; }

  std::vector<ServedRequest> Requests() {
    const std::lock_guard lock(mutex_);
    // A copy, since more requests may arrive while the caller reads it.
    return requests_;
  }

 private:
  ServedReply Dispatch(const ServedRequest& request) {
    std::unique_lock lock(mutex_);
    // Recorded before the lookup, so requests answered with 404 are listed too.
    requests_.push_back(request);
    const auto route = routes_.find(request.path);
    if (route == routes_.end()) return {.status = 404};
    // Copied so that it can run without the lock: a slow handler then holds up no other request,
    // and a handler may itself call Route or Requests.
    const Handler handler = route->second;
    lock.unlock();
    return handler(request);
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    // Shared with the providers below, which run after this method has returned and still need the
    // body.
    const auto reply = std::make_shared<const ServedReply>(Dispatch(Describe(request)));
    // The library cuts out the range by itself, and has no other way to be told not to.
    auto& ranges = const_cast<httplib::Request&>(request).ranges;
    if (reply->ignoreRange || reply->chunked || reply->status != 200) ranges.clear();
    // With a body of 10 bytes, a range from 9 is served and one from 10 gets 416.
    if (!ranges.empty() && ranges.front().first >= std::ssize(reply->body)) {
      ranges.clear();
      response.status = 416;
      return;
    }
    response.status = ranges.empty() ? reply->status : 206;
    response.headers.insert(reply->headers.begin(), reply->headers.end());
    if (reply->chunked) {
      response.set_chunked_content_provider(kContentType, [this, reply](std::size_t, auto& sink) {
        if (!Write(*reply, reply->body, sink)) return false;
        sink.done();
        return true;
      });
    } else if (!reply->body.empty()) {
      // Announces the full length even when the reply will be cut, so the client can tell that
      // bytes are missing.
      response.set_content_provider(
          reply->body.size(), kContentType, [this, reply](std::size_t from, std::size_t count, auto& sink) {
            return Write(*reply, std::string_view(reply->body).substr(from, count), sink);
          });
    }
  }

  // Returns whether all of it was written.
  bool Write(const ServedReply& reply, std::string_view bytes, httplib::DataSink& sink) {
    // The limits count from the start of the range being sent, and stallAfter wins over cutAfter.
    // With 10 bytes and cutAfter 4, four are written and the result is false, which makes the
    // library drop the connection.
    const auto sent = bytes.substr(0, reply.stallAfter.value_or(reply.cutAfter.value_or(bytes.size())));
    if (!sent.empty() && !sink.write(sent.data(), sent.size())) return false;
    // Waits until the server is being destroyed, through a copy of the future for each thread.
    if (reply.stallAfter) std::shared_future(closed_).wait();
    return sent.size() == bytes.size();
  }

  std::unique_ptr<httplib::Server> server_;
  std::string origin_;
  std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<ServedRequest> requests_;
  std::promise<void> closing_;
  const std::shared_future<void> closed_ = closing_.get_future();
  // Declared last and so joined first, while the members that its requests use still exist.
  std::jthread thread_;
};

LoopbackServer::LoopbackServer()
    : impl_(std::make_unique<Impl>(std::make_unique<httplib::Server>(), "http")) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : impl_(std::make_unique<Impl>(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()),
                                   "https")) {}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::Route(const std::string& path, Handler handler) {
  impl_->Route(path, std::move(handler));
}

void LoopbackServer::Serve(const std::string& path, ServedReply reply) {
  // The handler keeps the reply and gives out a copy for each request.
  Route(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

std::string LoopbackServer::Url(const std::string& path) const { return impl_->Origin() + path; }

std::vector<ServedRequest> LoopbackServer::Requests() const { return impl_->Requests(); }

}  // namespace test
