// The folder, copy and name operations of FileTool.
#include <algorithm>
#include <filesystem>

#include "BrelvanTools/tools/FileTool.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

namespace {

namespace fs = std::filesystem;

// Visits the direct entries only, in no set order. A path that cannot be opened throws.
template <class Visit>
void ForEachEntry(const std::string& path, const Visit& visit) {
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) visit(entry);
}

// `safe` changes only how a failed file copy is met. Folders that already exist at the destination
// are merged into.
void CopyDirectoryWith(const std::string& sourcePath, const std::string& destinationPath, bool safe) {
  fs::create_directories(destinationPath);
  ForEachEntry(sourcePath, [&](const fs::directory_entry& entry) {
    const fs::path target = fs::path(destinationPath) / entry.path().filename();
    if (entry.is_directory()) {
      fs::create_directories(target);
      CopyDirectoryWith(entry.path().string(), target.string(), safe);
    } else if (safe) {
      // With an error code the copy doesn't throw: a file already at the target stays as it was,
      // and the walk goes on.
      std::error_code ignored;
      fs::copy_file(entry.path(), target, ignored);
    } else {
      // Throws when the target exists; files copied before it stay copied.
      fs::copy_file(entry.path(), target);
    }
  });
}

}  // namespace

void FileTool::CreatFilePath(const std::string& filepath) {
  const fs::path folder = fs::path(filepath).parent_path();
  // A bare name such as "a.txt" has no folder part, so there is nothing to create.
  if (!folder.empty()) CreatPath(folder.string());
}

void FileTool::CreatPath(const std::string& path) {
  if (!fs::exists(path)) fs::create_directories(path);
}

// A missing source is passed over in silence, and an existing target is overwritten. The target's
// folder must already be there, since nothing here creates it.
void FileTool::CopyFile(const std::string& srcPath, const std::string& tarPath) {
  if (fs::exists(srcPath)) fs::copy_file(srcPath, tarPath, fs::copy_options::overwrite_existing);
}

void FileTool::CopyFiles(const std::string& srcPath, const std::string& tarPath) {
  ForEachEntry(srcPath, [&](const fs::directory_entry& entry) {
    if (!entry.is_directory()) {
      const std::string file = entry.path().string();
      // Cuts the source folder off the front and keeps the rest: with "a/b" and "x", "a/b/c.txt"
      // leaves "/c.txt" and goes to "x/c.txt".
      CopyFile(file, tarPath + file.substr(srcPath.size()));
    }
  });
}

// Creates the source as well, so a missing one ends as two empty folders instead of an error from
// the walk. Files go first, then each subfolder by recursion, with CopyFiles relying on the target
// folder made here.
void FileTool::CopyFolder(const std::string& srcPath, const std::string& tarPath) {
  CreatPath(srcPath);
  CreatPath(tarPath);
  CopyFiles(srcPath, tarPath);
  ForEachEntry(srcPath, [&](const fs::directory_entry& entry) {
    if (entry.is_directory()) {
      // The doubled slash counts as one in a path.
      CopyFolder(entry.path().string(), tarPath + "//" + entry.path().filename().string());
    }
  });
}

void FileTool::DeleteDirectory(const std::string& path) {
  ForEachEntry(path, [](const fs::directory_entry& entry) { fs::remove_all(entry.path()); });
}

void FileTool::CopyDirectory(const std::string& sourcePath, const std::string& destinationPath) {
  CopyDirectoryWith(sourcePath, destinationPath, false);
}

void FileTool::SafeDeleteDirectory(const std::string& path) {
  std::error_code ignored;
  // A folder that cannot be opened gives the end iterator at once, so the loop doesn't run and
  // nothing is thrown.
  for (fs::directory_iterator entry(path, ignored), end; entry != end; entry.increment(ignored)) {
    // A link is removed itself: what it leads to lies outside the folder.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
      SafeDeleteDirectory(entry->path().string());
      // Removes the folder only if the call above emptied it; one that still holds something
      // stays, and the error is dropped.
      fs::remove(entry->path(), ignored);
    } else {
      fs::remove(entry->path(), ignored);
    }
    if (ignored) ignored.clear();
  }
}

void FileTool::SafeCopyDirectory(const std::string& sourcePath, const std::string& destinationPath) {
  CopyDirectoryWith(sourcePath, destinationPath, true);
}

// `newName` is a path in its own right and is not joined to the folder of `path`: "a/b.txt"
// renamed to "c.txt" lands in the working folder.
void FileTool::ChangeFileName(const std::string& path, const std::string& newName) {
  if (fs::exists(path)) fs::rename(path, newName);
}

// Drops only the last extension and keeps the folders: "a/b.tar.gz" becomes "a/b.tar". A name like
// ".profile" has no extension and comes back unchanged.
std::string FileTool::RemoveExpandName(const std::string& name) {
  return fs::path(name).replace_extension().string();
}

std::string FileTool::GetExpandName(const std::string& name) { return fs::path(name).extension().string(); }

std::string FileTool::GetFileNameByPath(const std::string& path) {
  return fs::path(path).filename().string();
}

std::string FileTool::GetFileNameByString(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
  return path.substr(path.rfind('/') + 1);
}

// "a/b/c.txt" gives "a/b". Both "c.txt" and "/c.txt" give an empty string.
std::string FileTool::GetUpperPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Subfolders are collected and entered after the loop, so a folder's own files are handled first
// and its iterator is closed before the walk goes deeper. Only failures of `handle` are caught;
// one of the walk itself reaches the caller.
void FileTool::RecursionFileExecute(const std::string& path, const std::optional<std::string>& expandName,
                                    const FileExecuteHandle& handle) {
  std::vector<std::string> folders;
  ForEachEntry(path, [&](const fs::directory_entry& entry) {
    const std::string file = entry.path().string();
    if (entry.is_directory()) {
      folders.push_back(file);
    } else if (!expandName || file.ends_with("." + *expandName)) {
      try {
        handle(file);
      } catch (const std::exception& failure) {
        engine::log::Error("RecursionFileExecute Error :{} Exception:{}", file, failure.what());
      }
    }
  });
  for (const std::string& folder : folders) RecursionFileExecute(folder, expandName, handle);
}

std::vector<std::string> FileTool::GetAllFileNamesByPath(
    const std::string& path, const std::optional<std::vector<std::string>>& expandNames) {
  std::vector<std::string> list;
  RecursionFind(list, path, expandNames);
  return list;
}

// Appends to `list` without clearing it, which lets the recursion share one list. The filter sees
// the bare file name, so a dot in a folder's name cannot affect it.
void FileTool::RecursionFind(std::vector<std::string>& list, const std::string& path,
                             const std::optional<std::vector<std::string>>& expandNames) {
  std::vector<std::string> folders;
  ForEachEntry(path, [&](const fs::directory_entry& entry) {
    const std::string file = entry.path().string();
    if (entry.is_directory()) {
      folders.push_back(file);
    } else if (ExpandFilter(entry.path().filename().string(), expandNames)) {
      list.push_back(file);
    }
  });
  for (const std::string& folder : folders) RecursionFind(list, folder, expandNames);
}

bool FileTool::ExpandFilter(const std::string& name,
                            const std::optional<std::vector<std::string>>& expandNames) {
  if (!expandNames) return true;
  if (expandNames->empty()) return name.find('.') == std::string::npos;
  // Compares the end of the name, case included: "gz" and "tar.gz" both match "a.tar.gz", while
  // "GZ" does not.
  return std::ranges::any_of(*expandNames,
                             [&](const std::string& expandName) { return name.ends_with("." + expandName); });
}

}  // namespace BrelvanTools
