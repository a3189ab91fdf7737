// Both programs carry the version resource that Explorer's Properties show,
// read back the way Explorer reads it, with the project's one version.
#include "tests/windows/harness.h"

#include <stdio.h>

#include "borrow/utf8.h"

namespace {

// The first line of the project's VERSION.
std::string ProjectVersion() {
  // If VERSION cannot be opened or its first read fails, line stays empty and the caller's
  // assertion on an empty version fails.
  char line[64] = "";
  if (FILE *file = _wfopen(Widen(ProjectFile("VERSION")).c_str(), L"r")) {
    if (!fgets(line, sizeof line, file)) line[0] = '\0';
    fclose(file);
  }
  std::string version = line;
  // Cuts at the first CR or LF; when there is neither, npos keeps the whole line.
  return version.substr(0, version.find_first_of("\r\n"));
}

std::string StringValue(const std::vector<char> &data, const char *name) {
  void *value = 0;
  UINT length = 0;
  // Looks only in the string table block named 040904B0; a missing value or one of length zero
  // gives an empty string.
  std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueA(data.data(), path.c_str(), &value, &length) || !length) return "";
  return static_cast<const char *>(value);
}

struct Program {
  const char *file;
  const char *description;
};

TEST(Version, BothProgramsCarryTheProjectsVersion) {
  std::string version = ProjectVersion();
  ASSERT_FALSE(version.empty()) << "no VERSION beside the build folders";
  unsigned major = 0, minor = 0, patch = 0;
  ASSERT_EQ(sscanf(version.c_str(), "%u.%u.%u", &major, &minor, &patch), 3) << version;
  const Program programs[] = {
      {"lumipane.exe", "LUMIPANE: inspects, captures and layers any window of the desktop"},
      {"lumipane-atlas.exe", "LUMIPANE atlas: what each capture method gives on this system"},
  };
  for (const Program &p : programs) {
    SCOPED_TRACE(p.file);
    std::wstring path = Widen(BesideThisProgram(p.file));
    // A size of 0 means the file carries no version resource or could not be read.
    DWORD ignored = 0, size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
    VS_FIXEDFILEINFO *fixed = 0;
    UINT length = 0;
    // The path "\\" asks for the root block, the VS_FIXEDFILEINFO; fixed points into data, so it
    // is valid only while data lives.
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    // Major goes in the high 16 bits and minor in the low: for 1.2.3, MS is 0x00010002 and LS is
    // 0x00030000, with the fourth field zero.
    EXPECT_EQ(fixed->dwFileVersionMS, major << 16 | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(StringValue(data, "FileVersion"), version);
    EXPECT_EQ(StringValue(data, "ProductVersion"), version);
    EXPECT_EQ(StringValue(data, "ProductName"), "LUMIPANE");
    EXPECT_EQ(StringValue(data, "FileDescription"), p.description);
    EXPECT_EQ(StringValue(data, "OriginalFilename"), p.file);
  }
}

}  // namespace
