/*
 * Runs one HTTP exchange to its end on the calling thread and reports how it went. Exchange's
 * constructor sets the options; Run then alternates curl_multi_perform with short waits. The
 * callbacks that libcurl makes meanwhile collect the head, hand the body on and note the time of
 * the last activity. A refusal or an exception in a callback is only recorded there, and Conclude
 * turns it into the outcome once libcurl has nothing left running.
 */
#include "engine/io/http/CurlExchange.h"

#include <curl/curl.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/Error.h"
#include "engine/io/http/Http.h"
#include "engine/io/http/WebAddress.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 256 << 10;
// Counts the header lines of the whole redirect chain together, 262,144 bytes in all, because
// headBytes_ is not reset between heads.
constexpr std::size_t kMaxHeadBytes = 256 << 10;
// How often a silent exchange looks at its stall time-out and at the offline switch.
constexpr int kWatchIntervalMs = 50;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of nothing but blanks ends here; substr would throw if it were given npos as its start.
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Giving libcurl a list makes it ignore the user's, so ours includes theirs.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string theirs = listed ? listed : "";
  // libcurl takes "*" to mean every host only when it is the whole list, so nothing may be put in
  // front of it.
  return theirs == "*" ? theirs : "localhost,127.0.0.0/8,::1," + theirs;
}

// The fields a = "1 2" and b = "&" become "a=1%202&b=%26": the separators are added after
// encoding, so they stay distinct from the data.
std::string EncodeForm(const std::vector<HttpField>& form) {
  std::string text;
  for (const HttpField& field : form) {
    if (!text.empty()) text += '&';
    text += PercentEncode(field.name) + '=' + PercentEncode(field.value);
  }
  return text;
}

// One request and its reply. It goes through a multi handle because only that can be woken from a wait.
class Exchange {
 public:
  // Keeps references to the request and the receiver, so both must outlive the exchange.
  Exchange(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop)
      : request_(request), receiver_(receiver), stop_(std::move(stop)) {
    if (!easy_ || !multi_) throw Error("libcurl could not be started");
    SetConnection();
    SetMethod();
    SetCallbacks();
    // Comes last because the destructor does not run when a constructor throws: an option refused
    // earlier leaves nothing to remove.
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  HttpResult Run() {
    // Runs on the thread that asks for the stop, or right here if that has already happened.
    // curl_multi_wakeup may be called from another thread while this one is using the handle.
    const std::stop_callback wake(stop_, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop_.stop_requested()) {
      if (Http::IsOffline()) return Fail(OfflineResult().error);
      int running = 0;
      CURLMcode code = curl_multi_perform(multi_.get(), &running);
      if (code == CURLM_OK) {
        // Nothing running means that the transfer has ended, well or badly; Conclude finds out
        // which.
        if (running == 0) return Conclude();
        // Follows the perform, so that bytes which have just arrived count before the silence is
        // measured.
        if (HasStalled()) return Fail("The server timed out: it stopped sending");
        // Returns when a socket is ready, on a wake-up or after the interval. curl_multi_wait
        // would not heed the wake-up.
        code = curl_multi_poll(multi_.get(), nullptr, 0, kWatchIntervalMs, nullptr);
      }
      if (code != CURLM_OK) return Fail(curl_multi_strerror(code));
    }
    return Cancelled();
  }

 private:
  // The value goes through a variadic call, so its type must be exactly what the option expects,
  // hence 1L and not 1. libcurl copies the strings given here, so a temporary may end with the
  // statement.
  template <class T>
  void Set(CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) {
      throw Error("libcurl refused option {}: {}", static_cast<int>(option), curl_easy_strerror(code));
    }
  }

  // T must be the type that libcurl writes for this item, long or curl_off_t, because the compiler
  // cannot check it.
  template <class T>
  T Info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  void SetConnection() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps a proxy's answer to CONNECT out of TakeHeadLine, which collects the server's own head.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_USERAGENT, "zub5");
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
    // Signals would concern the whole process, while exchanges run on several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, a cancel or a time-out waits for a name look-up that is still under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // A start of 500 asks for "500-", which is everything from byte 500 on.
    if (request_.rangeStart > 0) Set(CURLOPT_RANGE, fmt::format("{}-", request_.rangeStart).c_str());
  }

  void SetMethod() {
    switch (request_.method) {
      case HttpMethod::Get: return;
      case HttpMethod::Head: return Set(CURLOPT_NOBODY, 1L);
      // The copying option is needed because the encoded form is a temporary; CURLOPT_POSTFIELDS
      // would keep only the pointer.
      case HttpMethod::Post: return Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request_.form).c_str());
      case HttpMethod::PostMultipart: return SetMultipartForm();
    }
  }

  void SetMultipartForm() {
    mime_.reset(curl_mime_init(easy_.get()));
    for (const HttpField& field : request_.form) {
      curl_mimepart* part = curl_mime_addpart(mime_.get());
      curl_mime_name(part, field.name.c_str());
      // Passed with its length, so a value may contain zero bytes.
      curl_mime_data(part, field.value.data(), field.value.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, mime_.get());
  }

  void SetCallbacks() {
    Set(CURLOPT_ERRORBUFFER, curlError_);
    Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnBytes<&Exchange::TakeHeadLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBytes<&Exchange::TakeBody>);
    Set(CURLOPT_WRITEDATA, this);
  }

  // libcurl calls this once connected and just before it sends a request, which starts the stall
  // clock. Until then only the connect and overall time-outs apply.
  static int OnConnected(void* self, char*, char*, int, int) {
    static_cast<Exchange*>(self)->lastActivity_ = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
  }

  // An exception must not unwind through libcurl, so it is kept for Conclude.
  template <bool (Exchange::*Take)(std::string_view)>
  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* data) {
    Exchange& self = *static_cast<Exchange*>(data);
    try {
      // One perform can deliver many pieces, so the stop is looked for at each of them and not
      // only in Run.
      if (!self.stop_.stop_requested() && (self.*Take)({bytes, count})) {
        // Taken after the receiver returns, so that its own working time does not pass for silence
        // from the server.
        self.lastActivity_ = SteadyClock::now();
        return count;
      }
    } catch (...) {
      self.thrown_ = std::current_exception();
    }
    // libcurl will report a plain write error for this; the flag lets Conclude tell it from a
    // network failure.
    self.refused_ = true;
    return CURL_WRITEFUNC_ERROR;
  }

  bool TakeHeadLine(std::string_view line) {
    headBytes_ += line.size();
    if (headBytes_ > kMaxHeadBytes) return false;
    // Header lines after the final head are trailers behind the body. They are dropped but still
    // count towards the limit.
    if (headIsWhole_) return true;
    if (line == "\r\n" || line == "\n") return EndHead();
    // The status line is left out even when its reason phrase contains a colon.
    if (const std::size_t colon = line.find(':'); colon != line.npos && !line.starts_with("HTTP/")) {
      head_.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return true;
  }

  bool EndHead() {
    const int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    // An interim reply such as 100, or a redirect with a Location, is followed by another head, so
    // its headers are discarded. A 302 and then a 200 leave only the headers of the 200; a 304
    // without a Location is final.
    const bool redirects = status / 100 == 3 && !head_.Header("Location").value_or("").empty();
    if (status < 200 || redirects) {
      head_.headers.clear();
      return true;
    }
    headIsWhole_ = true;
    head_.status = status;
    head_.contentLength = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return !receiver_.onHead || receiver_.onHead(head_);
  }

  bool TakeBody(std::string_view bytes) { return !receiver_.onBody || receiver_.onBody(bytes); }

  // libcurl's own low-speed limit averages over several seconds, too coarse for a short time-out.
  bool HasStalled() {
    // No callback reports sent bytes, so the count is compared at each look. Without this, a long
    // upload would seem like silence.
    if (const auto sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T); sent != sentBytes_) {
      sentBytes_ = sent;
      lastActivity_ = SteadyClock::now();
    }
    // With a limit of 60 s and the last activity at 10 s, the first look past 70 s reports a
    // stall.
    return request_.stallTimeout.count() > 0 && lastActivity_ &&
           SteadyClock::now() - *lastActivity_ > request_.stallTimeout;
  }

  // The order matters: an exception, an oversized head and a refusal all reach libcurl as the same
  // failed callback, so they are told apart here before its own code is read.
  HttpResult Conclude() {
    if (thrown_) std::rethrow_exception(thrown_);
    if (headBytes_ > kMaxHeadBytes) return Fail("The reply's headers are too large");
    if (refused_) return Cancelled();
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
    const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
    // The buffer holds the more detailed text but can be empty; the general text for the code then
    // stands in.
    if (code != CURLE_OK) return Fail(curlError_[0] ? curlError_ : curl_easy_strerror(code));
    if (!headIsWhole_) return Fail("The reply ended inside its headers");
    if (head_.HasErrorStatus()) {
      return {HttpOutcome::ErrorStatus, fmt::format("HTTP status {}", head_.status), head_};
    }
    return {HttpOutcome::Success, {}, head_};
  }

  HttpResult Fail(std::string error) const { return {HttpOutcome::NetworkError, std::move(error), head_}; }
  HttpResult Cancelled() const { return {HttpOutcome::Cancelled, "The request was cancelled", head_}; }

  const HttpRequest& request_;
  const HttpReceiver& receiver_;
  const std::stop_token stop_;

  HttpHead head_;
  std::size_t headBytes_ = 0;
  bool headIsWhole_ = false;
  bool refused_ = false;
  std::exception_ptr thrown_;
  // None until there is a connection.
  std::optional<SteadyClock::time_point> lastActivity_;
  curl_off_t sentBytes_ = 0;
  char curlError_[CURL_ERROR_SIZE] = {};

  // Members are destroyed in reverse order, so the form goes last, after the easy handle that
  // points to it.
  Owned<curl_mime, curl_mime_free> mime_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

}  // namespace

HttpResult RunCurlExchange(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop) {
  // A static local is initialised once even if several threads arrive together, and here before
  // any handle is made.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return {HttpOutcome::NetworkError, curl_easy_strerror(started)};
  if (!IsHttpAddress(request.url)) return {HttpOutcome::NetworkError, "Not a valid http or https address"};
  return Exchange(request, receiver, std::move(stop)).Run();
}

}  // namespace engine
