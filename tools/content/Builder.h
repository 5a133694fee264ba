#pragma once

#include <mutex>

#include "content/Plan.h"

namespace content {

// Carries a plan out. A ledger in the build folder remembers what each piece of work read and wrote.
class Builder {
 public:
  // `recipe` stands for the builder's own code: with another, everything is out of date.
  Builder(const Folders& folders, std::string recipe);

  // Does what is out of date, packs the bundles, removes what nothing makes any more, and checks the result.
  // Answers how many pieces of work it did. Throws with the text of every failure.
  int Build(Plan& plan);

 private:
  void RunAll(const std::vector<Plan::Work>& stage);
  void Run(const Plan::Work& work);
  bool IsUpToDate(const engine::Json& entry, const Plan::Work& work) const;
  std::vector<Plan::Work> PlanPacking() const;
  void RemoveLeftovers() const;
  void SaveLedger(const engine::Json& ledger) const;

  const Folders& folders_;
  std::string recipe_;
  engine::Json before_;

  std::mutex mutex_;
  engine::Json ledger_;
  std::map<std::string, std::string> makers_;  // The work that wrote each output.
  std::string failures_;
  int done_ = 0;
};

}  // namespace content
