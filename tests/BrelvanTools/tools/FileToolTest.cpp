/*
 * Checks the file helpers on plain strings, byte streams and temporary folders, without a test
 * world or frames. The path helpers work on the text alone, so the files in their cases need not
 * exist. The folder test runs in sequence on one tree, where later steps rely on what earlier ones
 * left. The encoding tests first tell encodings by their bytes and then convert a file there and
 * back.
 */
#include "BrelvanTools/tools/FileTool.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using BrelvanTools::FileTool;
using BrelvanTools::TextEncoding;
using testing::UnorderedElementsAre;
using Names = std::optional<std::vector<std::string>>;

TEST(FileTool, NamesArePickedFromPaths) {
  const struct {
    std::string path, upper, afterSlash, withoutExtension, extension, fileName;
  } cases[]{
      {"a/b/c", "a/b", "c", "a/b/c", "", "c"},
      {"abc", "", "abc", "abc", "", "abc"},
      {"promo/icon.big.png", "promo", "icon.big.png", "promo/icon.big", ".png", "icon.big.png"},
      {"dir/", "dir", "", "dir/", "", ""},
  };
  // The extension starts at the last dot and includes it: promo/icon.big.png gives .png and leaves
  // promo/icon.big. Removing it keeps the folder, unlike the two file name helpers.
  for (const auto& c : cases) {
    EXPECT_EQ(FileTool::GetUpperPath(c.path), c.upper) << c.path;
    EXPECT_EQ(FileTool::GetFileNameByString(c.path), c.afterSlash) << c.path;
    EXPECT_EQ(FileTool::RemoveExpandName(c.path), c.withoutExtension) << c.path;
    EXPECT_EQ(FileTool::GetExpandName(c.path), c.extension) << c.path;
    EXPECT_EQ(FileTool::GetFileNameByPath(c.path), c.fileName) << c.path;
  }
}

TEST(FileTool, FilesAreFoundByExtension) {
  const struct {
    std::string name;
    // No list at all switches the filter off, while an empty list still filters: it passes README
    // but not notes.txt.
    Names expandNames;
    bool passes;
  } cases[]{
      {"notes.txt", Names(std::vector<std::string>{"txt"}), true},
      {"notes.txt", Names(std::vector<std::string>{}), false},
      {"notes.txt", std::nullopt, true},
      {"README", Names(std::vector<std::string>{}), true},
      {"notes.txt", Names(std::vector<std::string>{"png", "txt"}), true},
      {"notestxt", Names(std::vector<std::string>{"txt"}), false},
  };
  // The name notestxt ends in the wanted letters and still fails, because the dot has to be there.
  for (const auto& c : cases) EXPECT_EQ(FileTool::ExpandFilter(c.name, c.expandNames), c.passes) << c.name;

  test::TempDir dir;
  dir.Write("a.txt", "");
  dir.Write("b.png", "");
  dir.Write("sub/deeper/c.txt", "");
  const std::string root = dir.Path().string();
  // The order of a directory walk is not specified, so the names are compared without regard to
  // it.
  EXPECT_THAT(FileTool::GetAllFileNamesByPath(root, std::vector<std::string>{"txt"}),
              UnorderedElementsAre(root + "/a.txt", root + "/sub/deeper/c.txt"));

  const test::LogCapture log;
  std::vector<std::string> seen;
  // The action throws for both files, so the exception has to be caught around each single file,
  // or the second would not be seen.
  FileTool::RecursionFileExecute(root, "txt", [&](const std::string& file) {
    seen.push_back(file);
    throw engine::Error("cannot");
  });
  EXPECT_EQ(seen.size(), 2u);  // The walk went on after the failure.
  EXPECT_THAT(log.Text(),
              testing::HasSubstr("RecursionFileExecute Error :" + root + "/a.txt Exception:cannot"));
}

TEST(FileTool, FoldersAreCopiedAndEmptied) {
  test::TempDir dir;
  dir.Write("from/a", "1");
  dir.Write("from/sub/b", "2");
  const std::string from = (dir / "from").string(), to = (dir / "to").string();
  FileTool::CopyDirectory(from, to);
  EXPECT_EQ(engine::ReadFile(dir / "to/sub/b"), "2");
  // A second copy onto the same target throws, while the Safe form below gets through from the
  // same state.
  EXPECT_THROW(FileTool::CopyDirectory(from, to), std::exception);
  FileTool::SafeCopyDirectory(from, to);

  // Has to come before from is emptied; the comparisons at the end read this copy.
  FileTool::CopyFolder(from, (dir / "folder").string());
  EXPECT_EQ(engine::ReadFile(dir / "folder/sub/b"), "2");

  FileTool::DeleteDirectory(to);
  // is_empty throws for a path that does not exist, so this also shows that the folder itself
  // stays.
  EXPECT_TRUE(std::filesystem::is_empty(to));
  FileTool::SafeDeleteDirectory(from);
  EXPECT_TRUE(std::filesystem::is_empty(from));
  FileTool::SafeDeleteDirectory((dir / "none").string());

  // The last part is taken as the name of a file, so the folders wanted are those up to made/here.
  FileTool::CreatFilePath((dir / "made/here/file").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "made/here"));
  EXPECT_FALSE(FileTool::CompareFiles((dir / "folder/a").string(), (dir / "none").string()));
  EXPECT_TRUE(FileTool::CompareFiles((dir / "folder/a").string(), (dir / "folder/a").string()));
  // Both files hold a single byte, 1 and 2, so comparing sizes would not tell them apart.
  EXPECT_FALSE(FileTool::CompareFiles((dir / "folder/a").string(), (dir / "folder/sub/b").string()));
}

TEST(FileTool, EmptyingAFolderLeavesWhatItsLinksLeadTo) {
  test::TempDir dir;
  dir.Write("kept/precious", "1");
  for (const auto empty : {&FileTool::DeleteDirectory, &FileTool::SafeDeleteDirectory}) {
    dir.Write("cache/old", "2");
    // Throws if the link is still there, so the second pass also relies on the first having
    // removed it.
    std::filesystem::create_directory_symlink(dir / "kept", dir / "cache/link");
    empty((dir / "cache").string());
    EXPECT_TRUE(std::filesystem::is_empty(dir / "cache"));
    // Would be gone if the deletion had followed the link and not just removed it.
    EXPECT_EQ(engine::ReadFile(dir / "kept/precious"), "1");
  }
}

TEST(FileTool, AMissingFileReadsAsNothing) {
  const test::LogCapture log;
  EXPECT_EQ(FileTool::GetBytesFromFile("/no/such/file"), "");
  EXPECT_EQ(FileTool::GetSprite2dFromFile("/no/such/file"), nullptr);
  EXPECT_EQ(FileTool::GetSprite2dFromFile(""), nullptr);
  EXPECT_THAT(log.Text(), testing::ContainsRegex("File is not Exists(.|\n)*file is nothing\\."));
}

TEST(FileTool, EncodingsAreToldByTheirBytes) {
  const struct {
    // Literals are split where a hex digit follows an escape, because \x9Fe would be read as one
    // number. Texts with zero bytes state their length of 4, or they would be cut at the first
    // zero.
    std::string bytes;
    // Default is the answer for bytes that have no mark and are not valid UTF-8: C3 announces one
    // more byte, and x is no continuation byte.
    TextEncoding encoding;
  } cases[]{
      {"plain", TextEncoding::UTF8},
      {"gr\xC3\xB6\xC3\x9F"
       "e",
       TextEncoding::UTF8},
      {"\xEF\xBB\xBF"
       "abc",
       TextEncoding::UTF8},
      {std::string("\xFE\xFF\x00"
                   "A",
                   4),
       TextEncoding::UTF16BigEndian},
      {"\xFE\xFF\x6B\x4C", TextEncoding::UTF16BigEndian},
      {std::string("\xFF\xFE"
                   "A\x00",
                   4),
       TextEncoding::UTF16LittleEndian},
      {std::string("\xFF\xFE"
                   "G\x00",
                   4),
       TextEncoding::UTF16LittleEndian},
      {"\xC3x", TextEncoding::Default},
      {"", TextEncoding::UTF8},
  };
  for (const auto& c : cases) {
    std::istringstream stream(c.bytes);
    EXPECT_EQ(FileTool::GetEncodingType(stream), c.encoding) << testing::PrintToString(c.bytes);
  }
  // 80 is a continuation byte with no lead byte before it.
  EXPECT_FALSE(FileTool::IsUTF8Bytes("\x80"));
  EXPECT_FALSE(FileTool::IsUTF8Bytes("\xC3x"));
  // FE would announce seven bytes and is refused even with six continuation bytes behind it.
  EXPECT_FALSE(FileTool::IsUTF8Bytes("\xFE\x80\x80\x80\x80\x80\x80"));
  EXPECT_TRUE(FileTool::IsUTF8Bytes("\xFC\x80\x80\x80\x80\x80"));  // Six bytes are still one character.
  // E6 announces three bytes and only two are there. A character cut off at the end throws, while
  // a wrong byte in its place just answers false.
  EXPECT_THROW(FileTool::IsUTF8Bytes("ok\xE6\xAD"), engine::Error);
}

TEST(FileTool, TextChangesEncodingAndBack) {
  test::TempDir dir;
  const std::string text = "Größe 歌 🎵";
  const auto file = dir.Write("text.txt", text);
  // The source encoding is not passed, so it has to be found from the bytes: here UTF-8 without a
  // mark, in the second call the FF FE that this one wrote.
  FileTool::ConvertFileEncoding(file.string(), (dir / "wide.txt").string(), TextEncoding::UTF16LittleEndian);
  const std::string wide = engine::ReadFile(dir / "wide.txt");
  EXPECT_EQ(wide.substr(0, 4), std::string("\xFF\xFEG\x00", 4));
  // Two bytes of mark and 10 code units make 22 bytes: 5 for the first word, 2 for the spaces, 1
  // for 歌 and 2 for the note.
  EXPECT_EQ(wide.size(), 2 + 2 * 10u);  // The note takes two code units.
  FileTool::ConvertFileEncoding((dir / "wide.txt").string(), "", TextEncoding::UTF8);
  // The second result lies in wide.txt itself and equals the text byte for byte, so no mark is
  // written for UTF-8.
  EXPECT_EQ(engine::ReadFile(dir / "wide.txt"), text);
}

}  // namespace
