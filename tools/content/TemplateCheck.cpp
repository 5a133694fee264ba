/*
 * Tries the engine's own loaders on the built files, so that a mistake shows before the game runs.
 * The loose files under resources come first, then the contents of the bundles, both through
 * Check, which picks a loader by file name and turns errors into text. The texts of both rounds
 * are thrown as one error at the end.
 */
#include "content/TemplateCheck.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using namespace engine;

bool IsTemplate(AssetSource& source, const std::string& name) {
  // The name is tested first, so only .json files are parsed; one with none of the three members
  // below is passed over as other data.
  if (!name.ends_with(".json") || Path(name).filename().native().starts_with('_')) return false;
  const Json json = Json::Parse(source.Read(name), source.Describe(name));
  return json.Find("components") || json.Find("children") || json.Find("include");
}

// Answers what is wrong with the files, a line each.
std::string Check(AssetSource& source, const std::vector<std::string>& names) {
  std::string failures;
  for (const std::string& name : names) {
    // Caught inside the loop, so one bad file does not hide the failures of those after it.
    try {
      if (name.ends_with(".anim.json")) {
        source.Load<AnimatorController>(name);
      } else if (name.ends_with(".material.json")) {
        source.Load<Material>(name);
      } else if (IsTemplate(source, name)) {
        source.Load<Template>(name)->InstantiateAsleep();
      }
    } catch (const Error& failure) {
      failures += fmt::format("\n{}", failure.what());
    }
  }
  return failures;
}

}  // namespace

void CheckTemplates(const Folders& folders) {
  using Walk = std::filesystem::recursive_directory_iterator;
  std::vector<std::string> builtIn;
  for (const auto& entry : Walk(folders.build / "resources")) {
    if (entry.is_regular_file())
      builtIn.push_back(entry.path().lexically_relative(folders.build / "resources"));
  }
  std::string failures = Check(Service<Resources>(), builtIn);

  for (const auto& entry : Walk(folders.build / "bundles")) {
    Path name = entry.path().lexically_relative(folders.build / "bundles");
    const Path file = folders.build / OnServer(Path(name).replace_extension());
    if (name.extension() != ".bundle" || !exists(file)) continue;
    const Ref<Bundle> bundle = Bundle::Open(file);
    failures += Check(*bundle, bundle->Names());
    bundle->Close();
  }
  // Each failure begins with a newline; substr(1) drops the first.
  if (!failures.empty()) throw Error("{}", failures.substr(1));
}

}  // namespace content
