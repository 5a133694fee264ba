#pragma once

#include <string>
#include <string_view>

#include "engine/io/AssetSource.h"

namespace engine {

// The content of a text file, such as a chart or a song list.
class TextAsset : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".json", ".txt"};

  static Ref<TextAsset> Decode(AssetSource& source, const std::string& path) {
    return std::make_shared<TextAsset>(source.Read(path));
  }

  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }

 private:
  void OnUnload() override { std::string().swap(text_); }

  std::string text_;
};

}  // namespace engine
