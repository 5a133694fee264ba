#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace BrelvanTools {

using FileExecuteHandle = std::function<void(const std::string& file)>;

// How a text file is encoded. On this platform the default is UTF-8.
enum class TextEncoding { UTF8, UTF16BigEndian, UTF16LittleEndian, Default = UTF8 };

// The SDK's file and transfer operations. They need no instance: the transfers and loaders are routines that
// the caller runs on a component of its own, so they end with it. Paths are text with "/" between folders.
class FileTool : public engine::Component {
 public:
  static constexpr std::size_t kPieceBytes = 20'480;

  // Writes the body piece by piece, one piece a frame, under a temporary name that becomes `savePath` only
  // when the file is whole: a failed or interrupted download leaves an older file there as it was.
  static engine::Routine DownLoadFile(std::string url, std::string savePath,
                                      std::function<void(bool success)> OnDownloadCompleteEvent,
                                      std::function<void(float done)> OnDownloadProgressEvent = nullptr);
  // The same without a time-out, hearing of the transfer every frame.
  static engine::Routine DownLoadFile(std::string url, std::string savePath,
                                      std::function<void(bool ok, float progress)> OnDownloadEvent);
  // `result` hears only of success. A url that does not begin with "http" is a local path.
  static engine::Routine IEGetSprite2dFromUrl(std::string url,
                                              std::function<void(engine::Ref<engine::Sprite>)> result);
  // `CompleteEvent` gets null after a failure.
  static engine::Routine GetAudioClipFromPatch(
      std::string url, std::function<void(engine::Ref<engine::AudioClip>)> CompleteEvent);

  // Empty, after a log line, when there is no such file.
  static std::string GetBytesFromFile(const std::string& filePath);
  // Null, after a log line, when there is no picture there.
  static engine::Ref<engine::Sprite> GetSprite2dFromFile(const std::string& filePath);
  // False when either is missing.
  static bool CompareFiles(const std::string& filePath1, const std::string& filePath2);

  // The folder that holds the file, and any missing above it.
  static void CreatFilePath(const std::string& filepath);
  static void CreatPath(const std::string& path);
  static void CopyFile(const std::string& srcPath, const std::string& tarPath);
  static void CopyFiles(const std::string& srcPath, const std::string& tarPath);
  static void CopyFolder(const std::string& srcPath, const std::string& tarPath);
  // Empties the folder and keeps it.
  static void DeleteDirectory(const std::string& path);
  // An existing file in the destination is an error.
  static void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath);
  // As the two above, but what cannot be removed or copied is passed over.
  static void SafeDeleteDirectory(const std::string& path);
  static void SafeCopyDirectory(const std::string& sourcePath, const std::string& destinationPath);
  static void ChangeFileName(const std::string& path, const std::string& newName);

  static std::string RemoveExpandName(const std::string& name);
  // With its dot; empty when there is none.
  static std::string GetExpandName(const std::string& name);
  static std::string GetFileNameByPath(const std::string& path);
  static std::string GetFileNameByString(const std::string& path);
  static std::string GetUpperPath(const std::string& path);

  // Writes back to `sourceFile` when `destFile` is empty.
  static void ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                  TextEncoding targetEncoding);
  static TextEncoding GetEncodingType(const std::string& FILE_NAME);
  static TextEncoding GetEncodingType(std::istream& fs);
  // Throws when the data ends inside a character.
  static bool IsUTF8Bytes(std::string_view data);

  // Every file whose name ends in "." + `expandName`, or every file when there is none, in this folder and
  // below. A failure of `handle` is logged, and the walk goes on.
  static void RecursionFileExecute(const std::string& path, const std::optional<std::string>& expandName,
                                   const FileExecuteHandle& handle);
  static std::vector<std::string> GetAllFileNamesByPath(
      const std::string& path, const std::optional<std::vector<std::string>>& expandNames);
  static void RecursionFind(std::vector<std::string>& list, const std::string& path,
                            const std::optional<std::vector<std::string>>& expandNames);
  // Without a list every name passes; with an empty one, names without a dot.
  static bool ExpandFilter(const std::string& name,
                           const std::optional<std::vector<std::string>>& expandNames);
};

}  // namespace BrelvanTools
