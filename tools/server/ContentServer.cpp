/*
 * Answers GET and HEAD requests with files from one folder or, for two fixed paths, with small
 * JSON replies, and dates each answer. The constructor sets up the listener, binds, and only then
 * starts the thread that accepts connections. Requests reach Answer on worker threads, ahead of
 * the library's own routing. SetDate may run meanwhile, so the date it shares with Answer is
 * atomic.
 */
#include "server/ContentServer.h"

#include <fmt/chrono.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/Error.h"
#include "engine/io/Json.h"
#include "server/Listener.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using httplib::Request;
using httplib::Response;

constexpr std::size_t kBlockBytes = 256 << 10;
// Stands for no date set. Being the lowest value, it leaves 0, the start of 1970, free as a real
// date.
constexpr std::time_t kMachineDate = std::numeric_limits<std::time_t>::min();

// Empty unless the path names a plain file that, with all links followed, lies under the root.
fs::path FileUnder(const fs::path& root, const std::string& path) {
  if (!path.starts_with('/') || path.find('\0') != path.npos) return {};
  std::error_code noRoot, noFile;
  const fs::path top = fs::canonical(root, noRoot);
  const fs::path file = fs::canonical(top / path.substr(1), noFile);
  if (noRoot || noFile || !fs::is_regular_file(file, noFile)) return {};
  // Compares whole components, so for the root /srv/a the file /srv/ab/x is turned down. So is
  // "//etc/x": its second slash survives substr and makes the join drop the root.
  return std::ranges::mismatch(top, file).in1 == top.end() ? file : fs::path();
}

const char* TypeOf(const fs::path& file) {
  static const std::map<fs::path, const char*> types{{".txt", "text/plain; charset=utf-8"},
                                                     {".html", "text/html; charset=utf-8"},
                                                     {".xml", "text/xml"},
                                                     {".png", "image/png"},
                                                     {".gif", "image/gif"}};
  const auto found = types.find(file.extension());
  return found == types.end() ? "application/octet-stream" : found->second;
}

// The library cuts out whatever range was asked for, unchecked, so it is left at most one that lies in the
// body. Answers the status.
int SettleRange(httplib::Ranges& ranges, ssize_t size) {
  if (ranges.size() != 1) return 200;
  auto& [first, last] = ranges.front();
  // A request for the last bytes comes as first -1 with their count in last: of 1000 bytes, -1 and
  // 300 become 700 and, through the -1 left in last, 999. A count of 0 gives first 1000, hence
  // 416.
  if (first < 0) first = size - std::clamp<ssize_t>(std::exchange(last, -1), 0, size);
  if (last < 0 || last >= size) last = size - 1;
  return first < size ? 206 : 416;
}

// In blocks, so that memory does not grow with the file.
void SendFile(const fs::path& path, httplib::Ranges& ranges, Response& response) {
  // Opened at its end, so that the position is the size. The empty path from FileUnder does not
  // open, which gives -1 and so 404.
  const auto file = std::make_shared<std::ifstream>(path, std::ios::binary | std::ios::ate);
  const ssize_t size = file->tellg();
  response.status = size < 0 ? 404 : SettleRange(ranges, size);
  if (response.status == 416) response.set_header("Content-Range", fmt::format("bytes */{}", size));
  if (response.status >= 400 || size == 0) return;
  // Called again for what is left: 600 KiB go out as 256, 256 and 88. The stream is shared because
  // the library keeps this as a copyable function. A file that has shrunk fails the read, which
  // ends the transfer.
  const auto send = [file, block = std::string()](std::size_t from, std::size_t count, auto& sink) mutable {
    block.resize(std::min(count, kBlockBytes));
    return file->seekg(from).read(block.data(), std::ssize(block)) && sink.write(block.data(), block.size());
  };
  response.set_content_provider(size, TypeOf(path), send);
}

void SendConfiguration(Json::Object data, Response& response) {
  const Json reply = Json::Object{{"head", Json::Object{{"code", "200"}}}, {"data", std::move(data)}};
  response.set_content(reply.Dump(), "application/json");
}

}  // namespace

class ContentServer::Impl {
 public:
  explicit Impl(Options options) : options_(std::move(options)) {
    // The library's default would let a second server share the port without a word.
    listener_.set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    listener_.set_pre_routing_handler([this](const Request& request, Response& response) {
      Answer(request, response);
      return Listener::HandlerResponse::Handled;
    });
    // Before the thread starts, so that a failure leaves the constructor as an exception and the
    // address is set before any request can read it.
    Bind();
    thread_ = std::jthread([this] { listener_.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!listener_.is_running()) std::this_thread::yield();
  }

  // Makes listen_after_bind return, so that thread_, declared after listener_ and so destroyed
  // before it, can be joined.
  ~Impl() { listener_.StopNow(); }

  std::string address;
  std::atomic<std::time_t> date = kMachineDate;

 private:
  void Bind() {
    const std::string& host = options_.host;
    const int port = options_.port == 0                            ? listener_.bind_to_any_port(host)
                     : listener_.bind_to_port(host, options_.port) ? options_.port
                                                                   : -1;
    if (port < 0) throw engine::Error("cannot listen on {}, port {}", host, options_.port);
    address = fmt::format("http://{}:{}", host.find(':') == host.npos ? host : "[" + host + "]", port);
  }

  void Answer(const Request& request, Response& response) const {
    const std::time_t given = date;
    const std::tm now = fmt::gmtime(given == kMachineDate ? std::time(nullptr) : given);
    response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now));

    // The library cuts the body by the request's own ranges after this returns, so they are
    // changed in place.
    auto& ranges = const_cast<Request&>(request).ranges;
    response.status = 200;
    if (request.method != "GET" && request.method != "HEAD") {
      response.status = 405;
      response.set_header("Allow", "GET, HEAD");
    } else if (request.path == "/") {
      response.set_content("ZUB5\n", "text/plain");
    } else if (request.path == "/updateurl") {
      SendConfiguration({{"url", ContentAddressFor(request)}}, response);
    } else if (request.path == "/updatepos") {
      SendConfiguration({}, response);
    } else {
      SendFile(FileUnder(options_.root, request.path), ranges, response);
    }
    // Any other answer goes out whole: "/" asked for with bytes 0 to 1 still gives all five bytes
    // and 200.
    if (response.status != 206) ranges.clear();
  }

  // A server that listens on every interface is known only by the name that the client used.
  std::string ContentAddressFor(const Request& request) const {
    if (!options_.contentAddress.empty()) return options_.contentAddress;
    // The Host header carries the client's port too; HTTP/1.0 allows a request without one, which
    // gets the bound address.
    return request.has_header("Host") ? "http://" + request.get_header_value("Host") : address;
  }

  const Options options_;
  Listener listener_;
  std::jthread thread_;
};

ContentServer::ContentServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ContentServer::~ContentServer() = default;

const std::string& ContentServer::Address() const { return impl_->address; }

void ContentServer::SetDate(std::chrono::system_clock::time_point date) {
  impl_->date = std::chrono::system_clock::to_time_t(date);
}

}  // namespace server
