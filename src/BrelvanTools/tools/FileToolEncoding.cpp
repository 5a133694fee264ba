// How FileTool tells and changes the encoding of a text file.
#include <fstream>
#include <iterator>

#include "BrelvanTools/tools/FileTool.h"
#include "BrelvanTools/tools/Utf16.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace BrelvanTools {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";

// Reads two bytes to a unit: 4E 2D is U+4E2D in big-endian order, and 2D 4E is the same unit in
// little-endian. The bytes go through unsigned char because a negative char would spill its sign
// into the other half.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  // An odd byte at the end is half a unit, so it shows up as one U+FFFD instead of vanishing.
  if (bytes.size() % 2 != 0) units += u'\uFFFD';
  return Utf8Of(units);
}

// Empty text still gives the two bytes of the mark.
std::string EncodeUtf16(std::string_view text, bool bigEndian) {
  std::string bytes(bigEndian ? kBigEndianMark : kLittleEndianMark);
  for (const char16_t unit : Utf16Of(text)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// As UTF-8 text, without the encoding's mark.
std::string Decode(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::UTF16BigEndian:
      if (bytes.starts_with(kBigEndianMark)) bytes.remove_prefix(kBigEndianMark.size());
      return DecodeUtf16(bytes, true);
    case TextEncoding::UTF16LittleEndian:
      if (bytes.starts_with(kLittleEndianMark)) bytes.remove_prefix(kLittleEndianMark.size());
      return DecodeUtf16(bytes, false);
    case TextEncoding::UTF8: break;
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  // The round trip through UTF-16 puts U+FFFD in place of malformed bytes, so callers get valid
  // UTF-8 whatever the file held.
  return Utf8Of(Utf16Of(bytes));
}

// UTF-16 takes its mark, so that it is told apart when read again.
std::string Encode(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::UTF16BigEndian: return EncodeUtf16(text, true);
    case TextEncoding::UTF16LittleEndian: return EncodeUtf16(text, false);
    case TextEncoding::UTF8: break;
  }
  return std::string(text);
}

}  // namespace

// The source is read and converted in memory before anything is written, which is why source and
// destination may be the same file. A UTF-8 result has no mark, even if the source had one.
void FileTool::ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                   TextEncoding targetEncoding) {
  const std::string text = Decode(engine::ReadFile(sourceFile), GetEncodingType(sourceFile));
  engine::ReplaceFile(destFile.empty() ? sourceFile : destFile, Encode(text, targetEncoding));
}

TextEncoding FileTool::GetEncodingType(const std::string& FILE_NAME) {
  std::ifstream fs(FILE_NAME, std::ios::binary);
  if (!fs) throw engine::Error("{} cannot be read", FILE_NAME);
  return GetEncodingType(fs);
}

// Reads from the stream's present position to its end and leaves it there. A UTF-16 mark fails the
// UTF-8 check at its first byte, so such data reaches the mark tests below without the check
// throwing.
TextEncoding FileTool::GetEncodingType(std::istream& fs) {
  const std::string bytes{std::istreambuf_iterator<char>(fs), std::istreambuf_iterator<char>()};
  if (IsUTF8Bytes(bytes) || bytes.starts_with(kUtf8Mark)) return TextEncoding::UTF8;
  // Neither mark can begin UTF-8, so the mark alone tells, whatever the first character is.
  if (bytes.starts_with(kBigEndianMark)) return TextEncoding::UTF16BigEndian;
  if (bytes.starts_with(kLittleEndianMark)) return TextEncoding::UTF16LittleEndian;
  // Neither valid UTF-8 nor marked: Decode then treats it as UTF-8 and replaces what it can't
  // read.
  return TextEncoding::Default;
}

bool FileTool::IsUTF8Bytes(std::string_view data) {
  int charByteCounter = 1;  // The bytes of the current character that are still to come, and one.
  for (const char byte : data) {
    auto curByte = static_cast<unsigned char>(byte);
    if (charByteCounter == 1) {
      // Counts the leading one bits: E4 is 1110 0100, so the counter goes from 1 to 3 and two more
      // bytes must follow. A stray 80 leaves it at 1 and is refused, as are FE and FF, which take
      // it past 6.
      if (curByte >= 0x80) {
        while (((curByte <<= 1) & 0x80) != 0) ++charByteCounter;
        if (charByteCounter == 1 || charByteCounter > 6) return false;
      }
    } else {
      if ((curByte & 0xC0) != 0x80) return false;
      --charByteCounter;
    }
  }
  // E4 B8 ends here with the counter at 2. The error passes through GetEncodingType and stops
  // ConvertFileEncoding before it writes.
  if (charByteCounter > 1) throw engine::Error("非预期的byte格式");
  return true;
}

}  // namespace BrelvanTools
