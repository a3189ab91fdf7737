#include "atlas/display.h"

#include <dwmapi.h>

#include <stdio.h>
#include <string>

#include "atlas/waits.h"
#include "borrow/unix_command.h"
#include "borrow/utf8.h"

namespace {

// GetDIBits gives 0x00RRGGBB; the atlas keeps 0x00BBGGRR, as COLORREF does.
uint32_t Swapped(uint32_t bgra) {
  return ((bgra >> 16) & 0xFF) | (bgra & 0xFF00) | ((bgra & 0xFF) << 16);
}

bool ReadScreenDc(RECT rc, AtlasPicture *picture) {
  int width = rc.right - rc.left, height = rc.bottom - rc.top;
  HDC screen = GetDC(0);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BOOL copied = BitBlt(dc, 0, 0, width, height, screen, rc.left, rc.top, SRCCOPY | CAPTUREBLT);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(0, screen);
  if (copied) *picture = PixelsOf(bitmap);
  DeleteObject(bitmap);
  return copied && !picture->empty();
}

// path is this session's own file under /tmp, named in ASCII
// (SessionFileName). Opened by _wfopen, the 64-bit atlas read no picture
// from it under Wine 8, every cell of its atlas unseen.
bool ReadPpm(const std::string &path, int width, int height, AtlasPicture *picture) {
  FILE *ppm = fopen(path.c_str(), "rb");
  if (!ppm) return false;
  int w = 0, h = 0, depth = 0;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  bool read = fscanf(ppm, "P6 %d %d %d", &w, &h, &depth) == 3 && w == width && h == height &&
              depth == 255 && fgetc(ppm) != EOF && fread(rgb.data(), 1, rgb.size(), ppm) == rgb.size();
  fclose(ppm);
  if (!read) return false;
  picture->width = width;
  picture->height = height;
  picture->pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture->pixels.size(); ++i)
    picture->pixels[i] = rgb[3 * i] | (rgb[3 * i + 1] << 8) | (rgb[3 * i + 2] << 16);
  return true;
}

bool ReadXDisplay(RECT rc, AtlasPicture *picture) {
  int width = rc.right - rc.left, height = rc.bottom - rc.top;
  std::string file = SessionFileName("display") + ".ppm";
  bool read = RunUnixCommand("import -window root -crop " + std::to_string(width) + "x" +
                                 std::to_string(height) + "+" + std::to_string(rc.left) + "+" +
                                 std::to_string(rc.top) + " -depth 8 ppm:" + file,
                             kImportMs) &&
              ReadPpm(DosPath(file), width, height, picture);
  DeleteFileW(Widen(DosPath(file)).c_str());
  return read;
}

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rc, LPARAM monitors) {
  reinterpret_cast<std::vector<ScreenRect> *>(monitors)->push_back(ScreenRectOf(*rc));
  return TRUE;
}

// Each monitor's rectangle; the virtual screen's where none can be listed.
std::vector<ScreenRect> MonitorRects(RECT virtualScreen) {
  std::vector<ScreenRect> monitors;
  if (!EnumDisplayMonitors(0, 0, AddMonitor, reinterpret_cast<LPARAM>(&monitors)) ||
      monitors.empty())
    monitors.assign(1, ScreenRectOf(virtualScreen));
  return monitors;
}

}  // namespace

ScreenRect ScreenRectOf(RECT rc) { return ScreenRect{rc.left, rc.top, rc.right, rc.bottom}; }

HRESULT ExtendedFrameBounds(HWND window, RECT *bounds) {
  typedef HRESULT(WINAPI * GetAttributeFn)(HWND, DWORD, PVOID, DWORD);
  // By its full path: a dwmapi.dll beside the program is not the system's.
  wchar_t system[MAX_PATH];
  UINT length = GetSystemDirectoryW(system, MAX_PATH);
  HMODULE dwm = length > 0 && length < MAX_PATH
                    ? LoadLibraryW((std::wstring(system, length) + L"\\dwmapi.dll").c_str())
                    : 0;
  GetAttributeFn getAttribute =
      dwm ? reinterpret_cast<GetAttributeFn>(reinterpret_cast<void (*)()>(
                GetProcAddress(dwm, "DwmGetWindowAttribute")))
          : 0;
  HRESULT result = getAttribute
                       ? getAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, bounds, sizeof *bounds)
                       : E_NOTIMPL;
  if (dwm) FreeLibrary(dwm);
  return result;
}

RECT VisibleFrame(HWND window, RECT windowRect) {
  RECT frame, inside;
  bool found = SUCCEEDED(ExtendedFrameBounds(window, &frame)) &&
               IntersectRect(&inside, &frame, &windowRect) && EqualRect(&inside, &frame);
  return found ? frame : windowRect;
}

const DisplaySource kScreenDc = {"screen DC", ReadScreenDc};
const DisplaySource kXDisplay = {"X display", ReadXDisplay};

BITMAPINFO TopDownBitmapInfo(SIZE size, WORD bitCount) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitCount;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

AtlasPicture PixelsOf(HBITMAP bitmap) {
  AtlasPicture picture;
  BITMAP info;
  if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectA(bitmap, sizeof info, &info) ||
      info.bmWidth <= 0 || info.bmHeight <= 0)
    return picture;
  BITMAPINFO request = TopDownBitmapInfo(SIZE{info.bmWidth, info.bmHeight}, 32);
  std::vector<uint32_t> bgra(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = GetDC(0);
  int rows = GetDIBits(screen, bitmap, 0, info.bmHeight, bgra.data(), &request, DIB_RGB_COLORS);
  ReleaseDC(0, screen);
  if (rows != info.bmHeight) return picture;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  picture.pixels.resize(bgra.size());
  for (size_t i = 0; i < bgra.size(); ++i) picture.pixels[i] = Swapped(bgra[i]);
  return picture;
}

AtlasPicture DisplayArea(const DisplaySource &source, RECT rc) {
  AtlasPicture whole;
  whole.width = rc.right - rc.left;
  whole.height = rc.bottom - rc.top;
  if (whole.width <= 0 || whole.height <= 0) return AtlasPicture();
  whole.pixels.assign(static_cast<size_t>(whole.width) * whole.height, kUnseen);
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  RECT screen = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                 top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT seen;
  if (!IntersectRect(&seen, &rc, &screen)) return whole;
  AtlasPicture part;
  if (!source.read(seen, &part)) return AtlasPicture();
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      whole.pixels[static_cast<size_t>(seen.top - rc.top + y) * whole.width + seen.left - rc.left + x] =
          part.pixels[static_cast<size_t>(y) * part.width + x];
  LeaveOutBeyond(&whole, ScreenRectOf(rc), MonitorRects(screen));
  return whole;
}

void ShowPaintingNow() {
  MsgWaitForMultipleObjects(0, 0, FALSE, 0, QS_ALLINPUT);
  HDC screen = GetDC(0);
  GetPixel(screen, 0, 0);
  ReleaseDC(0, screen);
}
