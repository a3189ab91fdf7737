#include "atlas/sheet.h"

#include <stdint.h>
#include <wincodec.h>
#include <windows.h>

#include "atlas/display.h"
#include "atlas/sheet_layout.h"
#include "borrow/utf8.h"

namespace {

const COLORREF kWhite = RGB(0xff, 0xff, 0xff);
const COLORREF kText = RGB(0x00, 0x00, 0x00);
const COLORREF kDisplayFrame = RGB(0x1a, 0x23, 0x7e);
const COLORREF kNoPictureFrame = RGB(0xc6, 0x28, 0x28);
const COLORREF kNotMeasuredFrame = RGB(0x6a, 0x1b, 0x9a);
// What the verdict left out (off the screens, or outside the window's
// visible frame): a grey checkerboard.
const COLORREF kCheckLight = RGB(200, 200, 200);
const COLORREF kCheckDark = RGB(150, 150, 150);
const int kCheckSquare = 8;

struct VerdictColour {
  Verdict verdict;
  COLORREF colour;
};
const VerdictColour kVerdictColours[] = {
    {Verdict::kSame, RGB(0x2e, 0x7d, 0x32)},
    {Verdict::kBlank, RGB(0x75, 0x75, 0x75)},
    {Verdict::kOther, RGB(0xe6, 0x51, 0x00)},
};

const char kDisplayColumnTitle[] = "display";

// The sheet's pixels: top-down rows of 32-bit 0x00RRGGBB values, as GDI
// draws them into a DIB section.
struct Image {
  const uint32_t *bits;
  SheetSize size;
};

struct Fonts {
  HFONT title, header, caption;
};

// What every part of the drawing needs.
struct Sheet {
  HDC dc;
  Fonts fonts;
  SheetLayout layout;
};

RECT ToRect(SheetRect r) { return RECT{r.left, r.top, r.right, r.bottom}; }

BITMAPINFO TopDownInfo(SheetSize size) { return TopDownBitmapInfo(SIZE{size.width, size.height}, 32); }

COLORREF FrameColour(const AtlasCell &cell) {
  if (!cell.notMeasured.empty()) return kNotMeasuredFrame;
  if (std::string(VerdictText(cell)) != "-")
    for (const VerdictColour &v : kVerdictColours)
      if (v.verdict == cell.judgement.verdict) return v.colour;
  return kNoPictureFrame;
}

// ---- Drawing ----

HFONT MakeFont(int pixels, int weight) {
  return CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

void Fill(HDC dc, SheetRect where, COLORREF colour) {
  RECT r = ToRect(where);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// UTF-8 text in where; format as DrawTextW takes it.
void Write(HDC dc, HFONT font, COLORREF colour, SheetRect where, const std::string &utf8,
           UINT format) {
  std::wstring text = Widen(utf8);
  RECT r = ToRect(where);
  HGDIOBJ previousFont = SelectObject(dc, font);
  COLORREF previousColour = SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
  SetTextColor(dc, previousColour);
  SelectObject(dc, previousFont);
}

// Text wrapped at words, centred both ways in where (cut at its edges).
void WriteCentredBlock(HDC dc, HFONT font, COLORREF colour, SheetRect where,
                       const std::string &utf8) {
  std::wstring text = Widen(utf8);
  RECT needed = ToRect(where);
  HGDIOBJ previousFont = SelectObject(dc, font);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_CENTER | DT_NOPREFIX);
  SelectObject(dc, previousFont);
  int spare = (where.bottom - where.top) - (needed.bottom - needed.top);
  if (spare > 0) where.top += spare / 2;
  Write(dc, font, colour, where, utf8, DT_WORDBREAK | DT_EDITCONTROL | DT_CENTER);
}

bool Drawable(const AtlasPicture *picture) {
  return picture && picture->width > 0 && picture->height > 0 &&
         picture->pixels.size() == static_cast<size_t>(picture->width) * picture->height;
}

uint32_t DibColour(COLORREF colour) {
  return static_cast<uint32_t>(GetRValue(colour)) << 16 |
         static_cast<uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
}

// The picture's pixels as a DIB's, those the display did not show as a
// checkerboard whose squares have their size where the picture is shown.
std::vector<uint32_t> DibPixels(const AtlasPicture &picture, SheetSize shown) {
  std::vector<uint32_t> bits(picture.pixels.size());
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      size_t i = static_cast<size_t>(y) * picture.width + x;
      uint32_t pixel = picture.pixels[i];
      if (pixel == kUnseen) {
        int square = x * shown.width / picture.width / kCheckSquare +
                     y * shown.height / picture.height / kCheckSquare;
        bits[i] = DibColour(square % 2 ? kCheckDark : kCheckLight);
      } else {
        bits[i] = DibColour(pixel);  // 0x00BBGGRR is a COLORREF
      }
    }
  return bits;
}

void DrawPicture(HDC dc, SheetRect where, const AtlasPicture &picture) {
  SheetSize shown = {where.right - where.left, where.bottom - where.top};
  std::vector<uint32_t> bits = DibPixels(picture, shown);
  BITMAPINFO info = TopDownInfo(SheetSize{picture.width, picture.height});
  StretchDIBits(dc, where.left, where.top, shown.width, shown.height, 0, 0, picture.width,
                picture.height, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// One cell: the framed box with the picture, or the words for its absence
// in the frame's colour, and the caption under it.
void DrawCell(const Sheet &sheet, int row, int column, const AtlasPicture *picture,
              COLORREF frameColour, const std::string &absent,
              const std::vector<std::string> &caption) {
  SheetRect frame = sheet.layout.Frame(row, column);
  SheetRect box = {frame.left + kFrameWidth, frame.top + kFrameWidth, frame.right - kFrameWidth,
                   frame.bottom - kFrameWidth};
  Fill(sheet.dc, frame, frameColour);
  Fill(sheet.dc, box, kWhite);
  if (Drawable(picture))
    DrawPicture(sheet.dc,
                sheet.layout.Picture(row, column, SheetSize{picture->width, picture->height}),
                *picture);
  else
    WriteCentredBlock(sheet.dc, sheet.fonts.header, frameColour, box, absent);

  SheetRect lines = sheet.layout.Caption(row, column);
  for (size_t i = 0; i < caption.size() && i < static_cast<size_t>(kCaptionLines); ++i) {
    int top = lines.top + static_cast<int>(i) * kCaptionLineHeight;
    Write(sheet.dc, sheet.fonts.caption, kText,
          SheetRect{lines.left, top, lines.right, top + kCaptionLineHeight}, caption[i],
          DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
}

const AtlasPicture *PictureAt(const std::vector<AtlasPicture> &pictures, size_t index) {
  return index < pictures.size() ? &pictures[index] : nullptr;
}

// A target's row: what the display showed, then each method's capture.
void DrawRow(const Sheet &sheet, const SheetInput &input, int row, size_t first, size_t end) {
  const AtlasCell &firstCell = input.cells[first];
  DrawCell(sheet, row, 0, PictureAt(input.displays, static_cast<size_t>(row)), kDisplayFrame,
           AbsentText(firstCell, 0), DisplayCaption(firstCell));
  for (int column = 1; column < sheet.layout.columns; ++column) {
    size_t index = first + static_cast<size_t>(column - 1);
    if (index >= end) break;
    const AtlasCell &cell = input.cells[index];
    DrawCell(sheet, row, column, PictureAt(input.captures, index), FrameColour(cell),
             AbsentText(cell, column), MethodCaption(cell));
  }
}

void DrawSheet(const Sheet &sheet, const SheetInput &input, const std::vector<size_t> &starts) {
  SheetSize size = sheet.layout.Size();
  Fill(sheet.dc, SheetRect{0, 0, size.width, size.height}, kWhite);
  Write(sheet.dc, sheet.fonts.title, kText, sheet.layout.Title(), input.title,
        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  for (int column = 0; column < sheet.layout.columns; ++column)
    WriteCentredBlock(sheet.dc, sheet.fonts.header, kText, sheet.layout.Header(column),
                      column == 0 ? kDisplayColumnTitle
                                  : input.cells[static_cast<size_t>(column - 1)].methodTitle);
  for (size_t row = 0; row < starts.size(); ++row)
    DrawRow(sheet, input, static_cast<int>(row), starts[row],
            row + 1 < starts.size() ? starts[row + 1] : input.cells.size());
}

// Sets the DC up for shrinking pictures and text over the pictures, then draws.
void DrawWithFonts(HDC dc, const SheetLayout &layout, const SheetInput &input,
                   const std::vector<size_t> &starts) {
  Fonts fonts = {MakeFont(16, FW_BOLD), MakeFont(12, FW_BOLD), MakeFont(11, FW_NORMAL)};
  SetBkMode(dc, TRANSPARENT);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);  // as HALFTONE requires
  DrawSheet(Sheet{dc, fonts, layout}, input, starts);
  DeleteObject(fonts.caption);
  DeleteObject(fonts.header);
  DeleteObject(fonts.title);
}

// ---- Saving ----

// Rows of bytes for a file or an encoder, top-down.
struct Rows {
  std::vector<BYTE> bytes;
  UINT stride;
};

// 24-bit B, G, R, each row padded to 4 bytes: as a BMP file and the PNG
// encoder's 24bppBGR take them.
Rows AsBgr24(Image image) {
  Rows rows;
  rows.stride = static_cast<UINT>((image.size.width * 3 + 3) & ~3);
  rows.bytes.assign(static_cast<size_t>(rows.stride) * image.size.height, 0);
  for (int y = 0; y < image.size.height; ++y) {
    BYTE *row = &rows.bytes[static_cast<size_t>(y) * rows.stride];
    const uint32_t *pixels = image.bits + static_cast<size_t>(y) * image.size.width;
    for (int x = 0; x < image.size.width; ++x) {
      row[3 * x] = static_cast<BYTE>(pixels[x]);
      row[3 * x + 1] = static_cast<BYTE>(pixels[x] >> 8);
      row[3 * x + 2] = static_cast<BYTE>(pixels[x] >> 16);
    }
  }
  return rows;
}

// 32-bit B, G, R and an opaque alpha: GDI leaves the fourth byte 0, which
// an encoder taking alpha would save as transparent.
Rows AsOpaque32(Image image) {
  Rows rows;
  rows.stride = static_cast<UINT>(image.size.width * 4);
  size_t count = static_cast<size_t>(image.size.width) * image.size.height;
  rows.bytes.resize(count * 4);
  for (size_t i = 0; i < count; ++i) {
    uint32_t opaque = image.bits[i] | 0xFF000000u;
    for (int b = 0; b < 4; ++b) rows.bytes[4 * i + b] = static_cast<BYTE>(opaque >> (8 * b));
  }
  return rows;
}

// The formats the PNG encoder may settle on for the 32bppBGR offered, and
// how the sheet's pixels become each.
struct EncoderFormat {
  const GUID *format;
  Rows (*convert)(Image image);
};
const EncoderFormat kEncoderFormats[] = {
    {&GUID_WICPixelFormat32bppBGR, AsOpaque32},
    {&GUID_WICPixelFormat32bppBGRA, AsOpaque32},
    {&GUID_WICPixelFormat24bppBGR, AsBgr24},
};

bool WritePixels(IWICBitmapFrameEncode *frame, Image image, const GUID &format) {
  for (const EncoderFormat &f : kEncoderFormats) {
    if (!IsEqualGUID(format, *f.format)) continue;
    Rows rows = f.convert(image);
    return SUCCEEDED(frame->WritePixels(static_cast<UINT>(image.size.height), rows.stride,
                                        static_cast<UINT>(rows.bytes.size()), rows.bytes.data()));
  }
  return false;
}

bool EncodeFrame(IWICBitmapEncoder *encoder, Image image) {
  IWICBitmapFrameEncode *frame = nullptr;
  IPropertyBag2 *options = nullptr;
  if (FAILED(encoder->CreateNewFrame(&frame, &options))) return false;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  bool written = SUCCEEDED(frame->Initialize(options)) &&
                 SUCCEEDED(frame->SetSize(static_cast<UINT>(image.size.width),
                                          static_cast<UINT>(image.size.height))) &&
                 SUCCEEDED(frame->SetPixelFormat(&format)) && WritePixels(frame, image, format) &&
                 SUCCEEDED(frame->Commit());
  if (options) options->Release();
  frame->Release();
  return written;
}

bool EncodePng(IWICImagingFactory *factory, IWICStream *stream, Image image) {
  IWICBitmapEncoder *encoder = nullptr;
  if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder))) return false;
  bool written = SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
                 EncodeFrame(encoder, image) && SUCCEEDED(encoder->Commit());
  encoder->Release();
  return written;
}

bool WritePngFile(IWICImagingFactory *factory, const std::wstring &path, Image image) {
  IWICStream *stream = nullptr;
  if (FAILED(factory->CreateStream(&stream))) return false;
  bool opened = SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE));
  bool written = opened && EncodePng(factory, stream, image);
  stream->Release();
  if (opened && !written) DeleteFileW(path.c_str());  // no half-written picture stays
  return written;
}

bool SavePng(const std::wstring &path, Image image) {
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory *factory = nullptr;
  bool written = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void **>(&factory)))) {
    written = WritePngFile(factory, path, image);
    factory->Release();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return written;
}

bool WriteAll(HANDLE file, const void *bytes, DWORD count) {
  DWORD written = 0;
  return WriteFile(file, bytes, count, &written, nullptr) && written == count;
}

// A plain 24-bit BMP file, rows bottom-up.
bool SaveBmp(const std::wstring &path, Image image) {
  Rows rows = AsBgr24(image);
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = image.size.width;
  info.biHeight = image.size.height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(rows.bytes.size());
  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + info.biSizeImage;

  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = WriteAll(file, &header, sizeof header) && WriteAll(file, &info, sizeof info);
  for (int y = image.size.height - 1; written && y >= 0; --y)
    written = WriteAll(file, &rows.bytes[static_cast<size_t>(y) * rows.stride], rows.stride);
  CloseHandle(file);
  if (!written) DeleteFileW(path.c_str());
  return written;
}

std::string SaveImage(Image image, const std::string &stem) {
  if (SavePng(Widen(stem + ".png"), image)) return stem + ".png";
  if (SaveBmp(Widen(stem + ".bmp"), image)) return stem + ".bmp";
  return "";
}

SheetLayout LayoutOf(const SheetInput &input, const std::vector<size_t> &starts) {
  size_t methods = starts.size() > 1 ? starts[1] : input.cells.size();
  SheetLayout layout;
  layout.rows = static_cast<int>(starts.size());
  layout.columns = 1 + static_cast<int>(methods);
  return layout;
}

}  // namespace

std::string SaveSheet(const SheetInput &input, const std::string &stem) {
  std::vector<size_t> starts = RowStarts(input.cells);
  SheetLayout layout = LayoutOf(input, starts);
  SheetSize size = layout.Size();
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return "";
  BITMAPINFO info = TopDownInfo(size);
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::string written;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(dc, bitmap);
    DrawWithFonts(dc, layout, input, starts);
    GdiFlush();
    written = SaveImage(Image{static_cast<const uint32_t *>(bits), size}, stem);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  return written;
}
