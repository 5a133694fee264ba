/*
 * Makes one attempt to bring a file to disk: learn its size, fetch the missing bytes into a
 * PartialFile, finish it, then compare its MD5. Run drives these steps and leaves the outcome in
 * _state and _error. Failures in the size query and the transfer are caught and become the Error
 * state, while an exception from the MD5 step leaves Run with the state still at Md5. PostponeFrom
 * spaces the attempts out.
 */
#include "services/download/DownloadFileMac.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/Digest.h"
#include "engine/io/http/HttpStream.h"
#include "services/Engine.h"
#include "services/download/PartialFile.h"

namespace {

constexpr int kWholeFile = 200;
constexpr int kPartOfFile = 206;
constexpr int kNoSuchRange = 416;

HttpRequest RequestFor(const std::string& url, std::int64_t from = 0) {
  return {.url = url,
          .connectTimeout = DownloadFileMac::TimeOutWait,
          .stallTimeout = DownloadFileMac::TimeOutWait,
          .rangeStart = from};
}

int CheckedSize(std::int64_t size) {
  // Sizes are held as int, so a length of 3000000000 throws here instead of wrapping to a negative
  // number.
  if (size > std::numeric_limits<int>::max()) throw Error("The file is too long: {} bytes", size);
  return static_cast<int>(size);
}

void RequireFile(const HttpHead& head) {
  if (head.status != kWholeFile) throw Error("HTTP status {}", head.status);
}

// -1 when there is none.
std::int64_t NumberAfter(std::string_view text, std::string_view mark) {
  // from_chars stops at the first character that is not a digit and leaves -1 if there is no
  // number: in "bytes 500-999/1000", the mark "bytes " gives 500 and "/" gives 1000, while a total
  // of "*" gives -1.
  std::int64_t number = -1;
  if (const std::size_t at = text.find(mark); at != text.npos) {
    std::from_chars(text.data() + at + mark.size(), text.data() + text.size(), number);
  }
  return number;
}

}  // namespace

void DownloadFileMac::Run(std::stop_token stop) {
  stop_ = std::move(stop);
  received_ = false;
  ++_tryCount;
  if (!ResetSize() || !Download()) return;
  // A wrong MD5 has removed the file, so the second Download fetches it afresh within the same
  // attempt.
  if (CheckMd5() || (Download() && CheckMd5())) _state = DownloadMacState::Complete;
}

std::string_view DownloadFileMac::StateName() const {
  constexpr std::array kNames{"None", "ResetSize", "Download", "Md5", "Complete", "Error"};
  return kNames[static_cast<int>(_state)];
}

bool DownloadFileMac::ResetSize() {
  _state = DownloadMacState::ResetSize;
  if (_downUnit->size <= 0) _downUnit->size = GetWebFileSize(_downUnit->downUrl);
  // Zero is what a failed size query returns. A negative size passes, and Fetch then takes the
  // length from the reply if it states one.
  if (_downUnit->size == 0) return false;
  _curSize = 0;
  _allSize = _downUnit->size.load();
  return true;
}

int DownloadFileMac::GetWebFileSize(const std::string& url) {
  try {
    // Refusing at the head ends the request before the body, so the outcome is judged by the
    // status and not by Succeeded.
    const HttpResult result = StreamHttp(RequestFor(url), {.onHead = [](auto&) { return false; }}, stop_);
    if (result.head.status == 0) throw Error("{}", result.error);
    RequireFile(result.head);
    return CheckedSize(result.head.contentLength);
  } catch (const std::exception& failure) {
    Fail(fmt::format("Request File Length Error {}", failure.what()));
    return 0;
  }
}

bool DownloadFileMac::Download() {
  _state = DownloadMacState::Download;
  try {
    if (!std::filesystem::exists(_downUnit->savePath)) {
      PartialFile file(_downUnit->savePath);
      // More bytes than the file has cannot be its beginning. An equal length needs no request at
      // all.
      if (_allSize > 0 && file.Length() > _allSize) file.Clear();
      if (file.Length() != _allSize && !Fetch(file)) {
        file.Clear();
        if (!Fetch(file)) throw Error("The server sent the wrong part of the file");
      }
      if (_allSize >= 0 && file.Length() != _allSize) {
        throw Error("The file ended after {} of {} bytes", file.Length(), _allSize.load());
      }
      file.Finish();
    }
    _curSize = _allSize.load();
    return true;
  } catch (const std::exception& failure) {
    if (!stop_.stop_requested()) LogFailure(Log::Level::Info, fmt::format("下载出错：{}", failure.what()));
    return Fail(fmt::format("Download Error {}", failure.what()));
  }
}

// Asks for the rest of the file. False when the reply does not continue what is on disk.
bool DownloadFileMac::Fetch(PartialFile& file) {
  bool fits = true;
  const auto onHead = [&](const HttpHead& head) { return fits = AcceptReply(head, file); };
  const auto onBody = [&](std::string_view bytes) {
    const std::int64_t length = file.Length() + std::ssize(bytes);
    // A reply that runs past its length is not the file, so what came of it is not kept either. Without a
    // length, the bound keeps a server from filling the disk.
    if (_allSize > 0 && length > _allSize) {
      file.Discard();
      throw Error("The file is longer than the server said");
    }
    if (_allSize <= 0 && length > largestUnstated_) {
      file.Discard();
      throw Error("The file is longer than the largest allowed, {} bytes", largestUnstated_);
    }
    file.Append(bytes);
    received_ = true;
    _curSize = CheckedSize(length);
    return true;
  };
  const HttpResult result =
      StreamHttp(RequestFor(_downUnit->downUrl, file.Length()), {onHead, onBody}, stop_);
  // A refused reply is reported through fits, so that Download can clear the partial file and ask
  // once more from the start.
  if (fits && !result.Succeeded()) throw Error("{}", result.error);
  return fits;
}

bool DownloadFileMac::AcceptReply(const HttpHead& head, PartialFile& file) {
  if (head.status == kNoSuchRange) return false;
  if (head.status != kPartOfFile) {
    RequireFile(head);
    // Status 200 brings the file from its first byte, so appending it to the old part would
    // corrupt it.
    file.Clear();
    if (head.contentLength > 0) SetSize(head.contentLength);
    return true;
  }
  // "bytes first-last/total". Another total means that the file was replaced since we began.
  const std::string range = head.Header("Content-Range").value_or("");
  const std::int64_t total = NumberAfter(range, "/");
  if (_allSize < 0 && total > 0) SetSize(total);
  // With 500 of 1000 bytes on disk, "bytes 500-999/1000" is accepted; a start of 0 or a total of
  // 1200 is refused.
  return NumberAfter(range, "bytes ") == file.Length() && _allSize > 0 && (total < 0 || total == _allSize);
}

// The unit keeps the size too, so a later attempt skips the size query.
void DownloadFileMac::SetSize(std::int64_t size) { _allSize = _downUnit->size = CheckedSize(size); }

bool DownloadFileMac::CheckMd5() {
  _state = DownloadMacState::Md5;
  if (_downUnit->md5.empty()) return true;
  const std::string digest = GetMD5HashFromFile(_downUnit->savePath);
  if (digest == _downUnit->md5) return true;
  std::filesystem::remove(_downUnit->savePath);
  Log::Info("文件MD5校验出错：{}本地文件md5: {}\n 服务器文件md5: {}", _downUnit->name, digest,
            _downUnit->md5);
  return Fail("Check MD5 Error ");
}

std::string DownloadFileMac::GetMD5HashFromFile(const std::filesystem::path& path) {
  return ToHex(Md5OfFile(path));
}

void DownloadFileMac::LogFailure(Log::Level level, std::string line) {
  if (line == lastLogged_) return;
  Log::Write(level, line);
  lastLogged_ = std::move(line);
}

void DownloadFileMac::PostponeFrom(double now) {
  failuresInARow_ = received_ ? 1 : failuresInARow_ + 1;
  // Failures in a row without any bytes wait 1, 2, 4, 8, 16, 32 and from then on 60 seconds.
  const double wait = std::ldexp(FirstRetryWait, std::min(failuresInARow_ - 1, 30));
  retryAt_ = now + std::min(wait, LongestRetryWait);
}

bool DownloadFileMac::Fail(std::string error) {
  _state = DownloadMacState::Error;
  _error = std::move(error);
  return false;
}
