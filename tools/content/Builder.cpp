/*
 * Carries out a plan on several threads, skipping work whose recipe and recorded digests still
 * match. The stages run strictly one after another, because later work reads what earlier work
 * wrote, and packing and the clean-up both rely on makers_, which the stages fill. Work that fails
 * does not stop the rest of its stage, but the build ends after that stage. The ledger is saved
 * before the checks, so a failed check does not cause a rebuild.
 */
#include "content/Builder.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "app/Components.h"
#include "engine/core/Clock.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Host.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using namespace engine;

constexpr const char* kLedger = "content-ledger.json";
constexpr std::string_view kBundleFolder = ".bundle/";

Json ToJson(const std::map<std::string, std::string>& digests) {
  return Json::Object(digests.begin(), digests.end());
}

bool AllMatch(const Json& digests, const Path& folder) {
  // A file recorded as missing has an empty digest and matches for as long as it stays missing. An
  // empty list matches too.
  return std::ranges::all_of(digests.Members(), [&](const Json::Member& file) {
    return file.second == DigestOf(folder / file.first);
  });
}

void RunChecks(const std::vector<std::function<void(const Folders&)>>& checks, const Folders& folders) {
  VirtualClock clock;
  Host host;
  World world(clock, host, 1);
  world.Provide(std::make_shared<Resources>(folders.build / "resources"));
  app::RegisterComponents(Service<Registry>());
  for (const auto& check : checks) check(folders);
}

}  // namespace

Builder::Builder(const Folders& folders, std::string recipe)
    : folders_(folders), recipe_(std::move(recipe)), ledger_(Json::Object{}) {
  try {
    before_ = Json::Parse(ReadFile(folders.build / kLedger), kLedger);
  } catch (const Error&) {
    // Without a ledger, everything is built.
  }
}

int Builder::Build(Plan& plan) {
  // Every path ends in the empty suffix, so this takes whatever the rules left unclaimed, and the
  // stem is the whole output path. The rules must have made their claims before Build is called.
  for (const Source& file : plan.Claim("")) {
    plan.Add({file.path, [file](Job& job) { job.Write(file.stem, job.Read(file.path)); }});
  }
  RunAll(plan.work_);
  RunAll(plan.later_);
  RunAll(PlanPacking());
  RemoveLeftovers();
  SaveLedger(ledger_);
  RunChecks(plan.checks_, folders_);
  return done_;
}

void Builder::RunAll(const std::vector<Plan::Work>& stage) {
  std::atomic<std::size_t> next = 0;
  // The number of hardware threads may be reported as 0, and one thread is needed at least.
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      // The shared counter gives each index to one thread. With three pieces and two threads, 0, 1
      // and 2 are run, and the threads stop on drawing 3 and 4.
      for (std::size_t index; (index = next++) < stage.size();) Run(stage[index]);
    });
  }
  // Destroying the threads joins them, so the members below can be read without the lock.
  threads.clear();
  if (failures_.empty()) return;

  // What has been done need not be done again once the mistake is mended.
  for (const auto& [name, entry] : ledger_.Members()) before_.Set(name, entry);
  SaveLedger(before_);
  // Drops the newline that Run puts before each failure.
  throw Error("{}", failures_.substr(1));
}

void Builder::Run(const Plan::Work& work) {
  try {
    // Read without the lock, as before_ changes only after the threads of a stage have been
    // joined.
    const Json* known = before_.Find(work.name);
    const bool isDue = !known || !IsUpToDate(*known, work);
    Job job(folders_);
    if (isDue) work.run(job);
    // Skipped work carries its old entry over, so its outputs still count as made and survive the
    // clean-up.
    const Json entry = !isDue ? *known
                              : Json::Object{{"recipe", recipe_ + work.variant},
                                             {"sources", ToJson(job.sourcesRead_)},
                                             {"built", ToJson(job.builtRead_)},
                                             {"written", ToJson(job.written_)}};
    // The work itself has run unlocked; only the shared results are guarded.
    const std::lock_guard lock(mutex_);
    done_ += isDue;
    ledger_.Set(work.name, entry);
    for (const auto& [output, digest] : entry["written"].Members()) {
      const auto [maker, isFirst] = makers_.emplace(output, work.name);
      // Since skipped work is entered as well, a clash is found even when neither piece was due.
      if (!isFirst) throw Error("{} is also made by {}", output, maker->second);
    }
  } catch (const std::exception& failure) {
    // Unwinding has already released a lock taken in the try block, so taking it here cannot
    // deadlock.
    const std::lock_guard lock(mutex_);
    failures_ += fmt::format("\n{}: {}", work.name, failure.what());
  }
}

bool Builder::IsUpToDate(const Json& entry, const Plan::Work& work) const {
  // Outputs are compared too, so deleting or editing a built file makes its work due again.
  return entry["recipe"] == recipe_ + work.variant && AllMatch(entry["sources"], folders_.sources) &&
         AllMatch(entry["built"], folders_.build) && AllMatch(entry["written"], folders_.build);
}

std::vector<Plan::Work> Builder::PlanPacking() const {
  std::map<std::string, std::vector<std::string>> bundles;
  for (const auto& [output, maker] : makers_) {
    // For example, "bundles/songs/a.bundle/x.json" is gathered as "x.json" for the bundle
    // "songs/a".
    const std::size_t mark = output.find(kBundleFolder);
    if (output.starts_with("bundles/") && mark != output.npos) {
      bundles[Path(output.substr(0, mark)).lexically_relative("bundles")].push_back(
          output.substr(mark + kBundleFolder.size()));
    }
  }
  std::vector<Plan::Work> packing;
  for (const auto& [bundle, names] : bundles) {
    // Copies both, because the map is gone by the time the work runs.
    const auto pack = [this, bundle = bundle, names = names](Job& job) {
      std::vector<BundleEntry> entries;
      for (const std::string& name : names) {
        entries.push_back(
            {name, job.ReadBuilt(InBundle(bundle, name)), name.ends_with(".json") || name.ends_with(".txt")});
      }
      const Path output = OnServer(bundle);
      WriteBundle(folders_.build / output, entries);
      // Recorded by hand, since WriteBundle does not go through Job::Write. Without it the bundle
      // would be removed as a leftover.
      job.written_[output] = DigestOf(folders_.build / output);
    };
    // The list of names is the variant: a file added to the bundle would otherwise leave all the
    // recorded digests matching.
    packing.push_back({"bundle " + bundle, pack, Json(Json::Array(names.begin(), names.end())).Dump()});
  }
  return packing;
}

void Builder::RemoveLeftovers() const {
  // Gathered first and removed afterwards, so that no folder changes while it is being walked.
  std::vector<Path> leftovers;
  for (const char* tree : {"resources", "server", "bundles"}) {
    // Walking a folder that does not exist would throw.
    create_directories(folders_.build / tree);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders_.build / tree)) {
      if (entry.is_regular_file() && !makers_.contains(entry.path().lexically_relative(folders_.build))) {
        leftovers.push_back(entry.path());
      }
    }
  }
  for (const Path& file : leftovers) remove(file);
}

void Builder::SaveLedger(const Json& ledger) const { ReplaceFile(folders_.build / kLedger, ledger.Dump()); }

}  // namespace content
