/*
 * Checks an id in one pass, remembering only whether the current name is still empty.
 */
#include "BrelvanTools/tools/PackageId.h"

namespace BrelvanTools {

bool IsPackageId(std::string_view id) {
  bool nameIsEmpty = true;
  for (const char c : id) {
    if (c == '.') {
      if (nameIsEmpty) return false;
      nameIsEmpty = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
      nameIsEmpty = false;
    } else {
      return false;
    }
  }
  // Refuses "" and "a.", whose last name is empty.
  return !nameIsEmpty;
}

}  // namespace BrelvanTools
