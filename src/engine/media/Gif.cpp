/*
 * Decodes a GIF held in memory into full-size RGBA frames with their durations and a loop count.
 * The constructor opens the data, checks the size and makes the canvas. Read then walks the
 * records: a control extension sets the state for the next image, and ReadFrame paints that image
 * over the canvas, stores a copy and applies the disposal. Each frame builds on what the one
 * before left, so records must be handled in file order.
 */
#include "engine/media/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::size_t kMostBytes = 128 << 20;
constexpr std::size_t kMostFrames = 2000;
// What browsers show a frame for when it asks for next to no time.
constexpr float kDefaultSeconds = 0.1f;
constexpr GraphicsControlBlock kNoControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

// Reads record by record, so that the limits hold before any memory is taken.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {
    int error = 0;
    // giflib already calls Supply while opening, so rest_ has to be set by then.
    file_.reset(DGifOpen(this, &Reader::Supply, &error));
    if (!file_) throw Error("the GIF is damaged: {}", Problem(error));
    gif_.width = file_->SWidth;
    gif_.height = file_->SHeight;
    if (gif_.width < 1 || gif_.height < 1 || FrameBytes() > kMostBytes ||
        std::max(gif_.width, gif_.height) > Picture::kMaxSide) {
      throw Error("a GIF of {} x {} pixels is not supported", gif_.width, gif_.height);
    }
    canvas_ = Picture(gif_.width, gif_.height);
  }

  // Can be called only once, since it moves the result out.
  Gif Read() {
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE;) {
      Check(DGifGetRecordType(file_.get(), &type));
      if (type == EXTENSION_RECORD_TYPE) ReadExtension();
      if (type == IMAGE_DESC_RECORD_TYPE) ReadFrame();
    }
    if (gif_.frames.empty()) throw Error("the GIF has no frame");
    return std::move(gif_);
  }

 private:
  struct Close {
    void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
  };

  // A count below the one wanted tells giflib that the data has run out.
  static int Supply(GifFileType* file, GifByteType* into, int wanted) {
    std::string_view& rest = static_cast<Reader*>(file->UserData)->rest_;
    const std::size_t count = rest.copy(reinterpret_cast<char*>(into), wanted);
    rest.remove_prefix(count);
    return static_cast<int>(count);
  }

  static const char* Problem(int error) {
    return GifErrorString(error) ? GifErrorString(error) : "unreadable";
  }
  void Check(int result) const {
    if (result != GIF_OK) throw Error("the GIF is damaged: {}", Problem(file_->Error));
  }
  std::size_t FrameBytes() const { return std::size_t{4} * gif_.width * gif_.height; }
  std::uint8_t* Pixel(int x, int y) {
    // On a canvas 10 pixels wide, pixel (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
    return &canvas_.rgba[4 * (static_cast<std::size_t>(y) * gif_.width + x)];
  }

  void ReadExtension() {
    int code = 0;
    GifByteType* block = nullptr;  // Its length, then its bytes.
    Check(DGifGetExtension(file_.get(), &code, &block));
    if (block && code == GRAPHICS_EXT_FUNC_CODE) Check(DGifExtensionToGCB(block[0], block + 1, &control_));
    const bool isLoop = block && code == APPLICATION_EXT_FUNC_CODE && block[0] == 11 &&
                        std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
    // The blocks are read to their end even when ignored, or the next record would be looked for
    // in the middle of them.
    while (block) {
      Check(DGifGetExtensionNext(file_.get(), &block));
      // The low byte comes first: 44 and 1 give 44 + 256 = 300.
      if (isLoop && block && block[0] >= 3 && block[1] == 1) gif_.loopCount = block[2] | block[3] << 8;
    }
  }

  void ReadFrame() {
    Check(DGifGetImageDesc(file_.get()));
    const GifImageDesc& area = file_->Image;
    // Pixel does not check its arguments, so the area must fit the canvas before anything is
    // painted.
    if (area.Width < 1 || area.Left + area.Width > gif_.width || area.Top + area.Height > gif_.height) {
      throw Error("a frame lies outside the GIF");
    }
    // At 1000 x 1000 pixels a frame takes 4,000,000 bytes, so 33 frames fit and the 34th throws.
    if (gif_.frames.size() == kMostFrames || (gif_.frames.size() + 1) * FrameBytes() > kMostBytes) {
      throw Error("the GIF has too many frames");
    }

    Picture before = control_.DisposalMode == DISPOSE_PREVIOUS ? canvas_ : Picture();
    if (area.Interlace) {
      // Interlaced rows are stored in four passes; for 10 rows the order is 0, 8, 4, 2, 6, 1, 3,
      // 5, 7, 9.
      for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) PaintRows(first, step);
    } else {
      PaintRows(0, 1);
    }
    // The delay is in hundredths of a second: 5 becomes 0.05 s, while 0 and 1 become 0.1 s.
    gif_.frames.push_back({canvas_, control_.DelayTime > 1 ? control_.DelayTime / 100.f : kDefaultSeconds});

    // Disposal waits until the frame is stored, because it only shapes what the next one is
    // painted on.
    if (control_.DisposalMode == DISPOSE_PREVIOUS) canvas_ = std::move(before);
    for (int y = 0; control_.DisposalMode == DISPOSE_BACKGROUND && y < area.Height; ++y) {
      std::fill_n(Pixel(area.Left, area.Top + y), 4 * area.Width, 0);
    }
    // A control block applies to a single image, so its settings must not carry over.
    control_ = kNoControl;
  }

  void PaintRows(int first, int step) {
    const GifImageDesc& area = file_->Image;
    const ColorMapObject* palette = area.ColorMap ? area.ColorMap : file_->SColorMap;
    if (!palette) throw Error("the GIF has no colours");
    std::vector<GifPixelType> row(area.Width);
    for (int y = first; y < area.Height; y += step) {
      Check(DGifGetLine(file_.get(), row.data(), area.Width));
      for (int x = 0; x < area.Width; ++x) {
        // A skipped pixel keeps what the canvas already shows; an index beyond the palette is
        // treated like a transparent one.
        if (row[x] == control_.TransparentColor || row[x] >= palette->ColorCount) continue;
        const GifColorType color = palette->Colors[row[x]];
        const std::uint8_t rgba[] = {color.Red, color.Green, color.Blue, 255};
        std::ranges::copy(rgba, Pixel(area.Left + x, area.Top + y));
      }
    }
  }

  std::string_view rest_;
  std::unique_ptr<GifFileType, Close> file_;
  GraphicsControlBlock control_ = kNoControl;
  Picture canvas_;
  Gif gif_;
};

}  // namespace

Gif DecodeGif(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace engine
