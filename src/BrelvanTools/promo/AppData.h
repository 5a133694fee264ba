#pragma once

#include <string>

namespace BrelvanTools {

// One of the maker's other apps, as the promotion list names it and as its pictures are cached here.
struct AppData {
  std::string name;
  std::string packageName;
  std::string appId;
  std::string description;
  std::string gifPath;
  std::string iconPath;
  std::string bannerPath;
  std::string bigPicturePath;
  // These are relative to the promotion server's base address.
  std::string gifPath_down;
  std::string iconPath_down;
  std::string bannerPath_down;
  std::string bigPicturePath_down;
};

}  // namespace BrelvanTools
