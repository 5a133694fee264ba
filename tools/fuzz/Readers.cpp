// A libFuzzer harness for the readers of data that comes from outside the game: downloaded bundles and
// charts, server replies, the saved copies and the old save file. ZUB5_FUZZ_READER names the reader; the
// bytes of each input go to it whole. A reader may reject its input only by throwing engine::Error; any
// other failure, or a crash or a sanitizer's report, is a finding. scripts/fuzz runs it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "BrelvanTools/promo/PromoList.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/AssetSource.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/http/WebAddress.h"
#include "engine/media/Gif.h"
#include "engine/scene/Template.h"
#include "foundation/data/CloudMerge.h"
#include "foundation/data/OldSave.h"
#include "foundation/records/SongData.h"
#include "menus/dialogue/TalkScript.h"
#include "play/charts/Chart.h"
#include "play/charts/EventLayouts.h"
#include "services/files/ZipUtils.h"

namespace {

using engine::Json;
using Reader = void (*)(std::string_view bytes);

Json Parsed(std::string_view bytes) { return Json::Parse(bytes, "input"); }

// One row for each way of reading a chart; the first byte chooses.
SongData RowFor(std::string_view bytes) {
  static constexpr const char* kIds[] = {"1010", "1028", "1034", "1055", "1100", "1213", "1226", "1249"};
  SongData row;
  row.SongID = kIds[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % std::size(kIds)];
  row.SongName = "fuzz";
  row.SongScene = "scene5";
  row.Player2 = "dad";
  return row;
}

void Charts(std::string_view bytes) {
  const std::string_view text = bytes.empty() ? bytes : bytes.substr(1);
  const Json file = Parsed(text);
  const SongData row = RowFor(bytes);
  ReadChart(file, row, {.easy = bytes.size() % 2 == 0, .hasEventsFile = bytes.size() % 3 == 0});
}

void Events(std::string_view bytes) {
  const std::string_view text = bytes.empty() ? bytes : bytes.substr(1);
  const Json file = Parsed(text);
  switch (bytes.empty() ? 0 : bytes[0] % 4) {
    case 0: ReadLegacyEvents(file, RowFor(text)); break;
    case 1: ReadChartEvents(file); break;
    case 2: ReadEventsFile(file); break;
    default: ReadStrumEvents(file);
  }
}

void ClassicDialogue(std::string_view bytes) { ReadClassicScript(bytes); }

void JsonDialogue(std::string_view bytes) { ReadStory(Parsed(bytes), 1085); }

// A bundle is read from a file, as the game reads a downloaded one, and every template in it is decoded.
void Bundles(std::string_view bytes) {
  static const std::filesystem::path file = fmt::format("/dev/shm/zub5-fuzz-{}", getpid());
  engine::ReplaceFile(file, bytes);
  const auto bundle = engine::Bundle::Open(file, 1 << 20);
  for (const std::string& name : bundle->Names()) {
    try {
      bundle->Read(name);
      if (name.ends_with(".json")) engine::Template::Decode(*bundle, name);
    } catch (const engine::Error&) {
    }
  }
}

// A source that holds one template, "fuzz.json".
class OneFile : public engine::AssetSource {
 public:
  explicit OneFile(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::string> Locate(std::string_view name, std::span<const std::string_view>) const override {
    return name == "fuzz" || name == "fuzz.json" ? std::optional<std::string>("fuzz.json") : std::nullopt;
  }
  std::string Read(const std::string&) const override { return std::string(bytes_); }
  std::string Describe(std::string_view path) const override { return std::string(path); }

 private:
  std::string_view bytes_;
};

void Templates(std::string_view bytes) {
  const auto source = std::make_shared<OneFile>(bytes);
  engine::Template::Decode(*source, "fuzz.json");
}

void CloudCopy(std::string_view bytes) {
  const Json copy = Parsed(bytes);
  const engine::Preferences::Value five = 5;
  const CloudSides full{copy, [&](std::string_view) { return &five; }};
  const CloudSides empty{copy, [](std::string_view) { return nullptr; }};
  for (const auto& [key, value] : copy.Members()) {
    MergeCloudValue(key, value, full);
    MergeCloudValue(key, value, empty);
  }
}

void OldSaveFile(std::string_view bytes) {
  const std::string text = ZipUtils::DecompressString(bytes);
  ReadOldSave(Json::Parse(text, "the old save"));
}

// What the old save file holds. Through the file, the checksum of its gzip stops nearly every changed input.
void OldSaveJson(std::string_view bytes) { ReadOldSave(Parsed(bytes)); }

// The configuration server's reply, as the start-up reads it.
void ConfigurationReply(std::string_view bytes) {
  const Json reply = Parsed(bytes);
  if (!reply.IsObject()) return;
  const Json* data = reply.Find("data");
  const Json* url = data && data->IsObject() ? data->Find("url") : nullptr;
  if (url && url->IsString()) engine::IsHttpAddress(url->String());
}

void DateHeader(std::string_view bytes) { engine::DateTime::TryParse(bytes); }

void PromotionList(std::string_view bytes) {
  std::vector<BrelvanTools::AppData> apps;
  BrelvanTools::ReadPromoList(bytes, "com.example.zub5", apps);
}

void Gifs(std::string_view bytes) { engine::DecodeGif(bytes); }

const std::map<std::string_view, Reader> kReaders{
    {"charts", Charts},
    {"events", Events},
    {"classic-dialogue", ClassicDialogue},
    {"json-dialogue", JsonDialogue},
    {"bundle", Bundles},
    {"template", Templates},
    {"cloud-copy", CloudCopy},
    {"old-save", OldSaveFile},
    {"old-save-json", OldSaveJson},
    {"configuration", ConfigurationReply},
    {"date", DateHeader},
    {"promotion", PromotionList},
    {"gif", Gifs},
};

Reader chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("ZUB5_FUZZ_READER");
  const auto found = kReaders.find(name ? name : "");
  if (found == kReaders.end()) {
    std::fprintf(stderr, "Set ZUB5_FUZZ_READER to one of:");
    for (const auto& [known, reader] : kReaders)
      std::fprintf(stderr, " %.*s", int(known.size()), known.data());
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  chosen = found->second;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    chosen({reinterpret_cast<const char*>(data), size});
  } catch (const engine::Error&) {
  }
  return 0;
}
