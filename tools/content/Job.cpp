/*
 * Reads and writes files for one piece of work and notes a digest for each path, from which the
 * builder later tells whether the work is due.
 */
#include "content/Job.h"

#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace content {

using namespace engine;

// A folder gives the empty digest as well.
std::string DigestOf(const Path& file) { return is_regular_file(file) ? ToHex(Sha256OfFile(file)) : ""; }

std::string Job::Read(const Path& source) {
  std::string bytes = ReadFile(folders_.sources / source);
  // Taken from the very bytes handed out, so it stands for what the work used even if the file
  // changes meanwhile.
  sourcesRead_[source] = ToHex(Sha256(bytes));
  return bytes;
}

Json Job::ReadJson(const Path& source) { return Json::Parse(Read(source), ("content" / source).string()); }

bool Job::Exists(const Path& source) {
  // Absence is recorded too, so the work becomes due when the file appears.
  return !(sourcesRead_[source] = DigestOf(folders_.sources / source)).empty();
}

std::string Job::ReadBuilt(const Path& output) {
  std::string bytes = ReadFile(folders_.build / output);
  builtRead_[output] = ToHex(Sha256(bytes));
  return bytes;
}

bool Job::WasBuilt(const Path& output) {
  return !(builtRead_[output] = DigestOf(folders_.build / output)).empty();
}

void Job::Write(const Path& output, std::string_view bytes) {
  ReplaceFile(folders_.build / output, bytes);
  written_[output] = ToHex(Sha256(bytes));
}

}  // namespace content
