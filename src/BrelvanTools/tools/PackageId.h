#pragma once

#include <string_view>

namespace BrelvanTools {

// A package id as an app store knows it: names of ASCII letters, digits and "_", joined by single dots. Ids
// come from the server and go into file paths and store addresses, so nothing else is let through.
bool IsPackageId(std::string_view id);

}  // namespace BrelvanTools
