// The atlas's picture as its own code draws and saves it, for the cells no
// Wine gives: a target judged within a visible frame smaller than its
// window rectangle (the invisible resize borders of Windows 10 and 11), and
// a target that could not be measured. The PNG is read back as a user
// would open it.
#include "tests/windows/harness.h"

#include <wincodec.h>

#include "atlas/sheet.h"
#include "atlas/sheet_layout.h"
#include "borrow/utf8.h"
#include "tests/windows/files.h"

namespace {

const uint32_t kShown = 0x003CB428, kCaptured = 0x00DC5028;  // 0x00BBGGRR
const int kBand = 6;                                           // the border left out

// The PNG's pixels as 0x00RRGGBB, row by row; empty when it cannot be read.
struct Decoded {
  UINT width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

Decoded ReadPng(const std::wstring &path) {
  Decoded decoded;
  IWICImagingFactory *factory = nullptr;
  IWICBitmapDecoder *decoder = nullptr;
  IWICBitmapFrameDecode *frame = nullptr;
  IWICFormatConverter *converter = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void **>(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                      nullptr, 0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&decoded.width, &decoded.height))) {
    decoded.pixels.resize(static_cast<size_t>(decoded.width) * decoded.height);
    if (FAILED(converter->CopyPixels(nullptr, decoded.width * 4,
                                     static_cast<UINT>(decoded.pixels.size() * 4),
                                     reinterpret_cast<BYTE *>(decoded.pixels.data()))))
      decoded.pixels.clear();
  }
  if (converter) converter->Release();
  if (frame) frame->Release();
  if (decoder) decoder->Release();
  if (factory) factory->Release();
  return decoded;
}

AtlasPicture Filled(int width, int height, uint32_t colour) {
  AtlasPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<size_t>(width) * height, colour);
  return picture;
}

AtlasCell Cell(const char *target, const char *method) {
  AtlasCell cell;
  cell.target = target;
  cell.targetTitle = target;
  cell.method = method;
  cell.methodTitle = method;
  cell.rv = "1";
  cell.targetWidth = 60;
  cell.targetHeight = 40;
  cell.frameWidth = 60 - 2 * kBand;
  cell.frameHeight = 40 - kBand;
  cell.present = true;
  cell.width = 60;
  cell.height = 40;
  cell.displayRead = true;
  cell.judgement = Judgement{Verdict::kSame, 100, 0};
  return cell;
}

uint32_t Rgb(uint32_t bgr) { return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF); }

// The share of the rectangle's pixels that are not white, in per cent.
int InkPercent(const Decoded &sheet, SheetRect r) {
  long ink = 0, all = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x, ++all) ink += sheet.At(x, y) != 0xFFFFFF;
  return static_cast<int>(ink * 100 / all);
}

TEST(AtlasSheetInProcess, DrawsTheLeftOutBandAndACellNotMeasured) {
  SheetInput input;
  input.title = "a framed window and one not measured";
  input.cells = {Cell("framed", "BitBlt"), Cell("framed", "PrintWindow"), Cell("covered", "BitBlt"),
                 Cell("covered", "PrintWindow")};
  for (size_t i = 2; i < 4; ++i)
    input.cells[i].notMeasured = "a window of another program (\"Calculator\") covers it";
  // What the display showed of the framed window: its visible frame, the
  // borders left out as the measurement leaves them.
  AtlasPicture display = Filled(60, 40, kShown);
  LeaveOutBeyond(&display, ScreenRect{0, 0, 60, 40}, {ScreenRect{kBand, 0, 60 - kBand, 40 - kBand}});
  input.displays = {display, AtlasPicture()};
  input.captures = {Filled(60, 40, kCaptured), Filled(60, 40, kCaptured), AtlasPicture(),
                    AtlasPicture()};

  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::string stem = TestFolder() + "atlas-sheet-" + std::to_string(GetCurrentProcessId());
  ASSERT_EQ(SaveSheet(input, stem), stem + ".png");
  std::wstring path = Widen(stem);
  Decoded sheet = ReadPng(path + L".png");
  DeleteFileW(Widen(stem + ".png").c_str());
  if (SUCCEEDED(com)) CoUninitialize();

  SheetLayout layout;
  layout.rows = 2;
  layout.columns = 3;
  ASSERT_EQ(sheet.width, static_cast<UINT>(layout.Size().width));
  ASSERT_EQ(sheet.height, static_cast<UINT>(layout.Size().height));
  // The display's tile: the band in the checkerboard's greys, the frame in
  // what was shown; the capture beside it whole, its band not cut away.
  SheetRect shown = layout.Picture(0, 0, SheetSize{60, 40});
  for (int y : {shown.top + 1, shown.bottom - 2}) {
    uint32_t band = sheet.At(shown.left + 1, y);
    EXPECT_TRUE(band == 0xC8C8C8 || band == 0x969696) << std::hex << band;
  }
  EXPECT_EQ(sheet.At(shown.left + 30, shown.top + 10), Rgb(kShown));
  SheetRect captured = layout.Picture(0, 1, SheetSize{60, 40});
  EXPECT_EQ(sheet.At(captured.left + 1, captured.bottom - 2), Rgb(kCaptured));
  // The cells not measured: no picture, framed in their own colour, why
  // written in the method's box and "not measured" in the display's.
  int ink[3];
  for (int column = 0; column < 3; ++column) {
    SheetRect frame = layout.Frame(1, column);
    SheetRect box = {frame.left + kFrameWidth, frame.top + kFrameWidth, frame.right - kFrameWidth,
                     frame.bottom - kFrameWidth};
    ink[column] = InkPercent(sheet, box);
    EXPECT_GT(ink[column], 0) << column;
    EXPECT_LT(ink[column], 20) << column;
    if (column > 0) EXPECT_EQ(sheet.At(frame.left + 1, frame.top + 1), 0x6A1B9Au) << column;
  }
  // The why, over several lines, has more ink than the display's two words.
  EXPECT_GT(ink[1], ink[0]);
}

}  // namespace
