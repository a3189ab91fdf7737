// The manifest inside the built executable, read as the system reads it:
// an activation context made from resource 1, asked for the settings and
// the assemblies it holds. Per-monitor DPI awareness with its fallbacks, the
// systems from Vista to Windows 11, version 6 of the common controls, and a
// form that Windows XP starts.
#include "tests/windows/harness.h"
#include "tests/windows/manifest.h"

#include <stddef.h>

#include <set>

#include "borrow/error_words.h"
#include "borrow/utf8.h"

namespace {

struct Executable {
  std::string path;
  const char *architecture;  // as the manifest names it
};

// The build's executable beside this test program, of the same
// architecture: each build's lane reads its own.
Executable BuiltExecutable() {
  return {BesideThisProgram("lumipane.exe"), sizeof(void *) == 8 ? "amd64" : "x86"};
}

const wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

TEST(Manifest, TheExecutableCarriesItAsResourceOne) {
  const Executable exe = BuiltExecutable();
  std::string text = ManifestText(exe.path);
  ASSERT_FALSE(text.empty()) << exe.path << " has no RT_MANIFEST resource 1";
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_TRUE(ManifestContext(exe.path).valid()) << "no activation context from it: "
                                                  << SystemMessage(GetLastError());
}

// Vista to 8.1 read dpiAware (true/pm: per monitor on 8.1, system-wide
// before); Windows 10 1607 and later read dpiAwareness and take the first
// mode they know. Each is looked up in its own namespace, as Windows does.
TEST(Manifest, DeclaresPerMonitorAwarenessWithItsFallbacks) {
  const Executable exe = BuiltExecutable();
  ManifestContext context(exe.path);
  ASSERT_TRUE(context.valid());
  EXPECT_EQ(context.Setting(kSettings2005, L"dpiAware"), "true/pm");
  EXPECT_EQ(context.Setting(kSettings2016, L"dpiAwareness"), "PerMonitorV2, PerMonitor");
  EXPECT_EQ(context.Setting(kSettings2016, L"dpiAware"), "(none)");  // not in the wrong namespace
}

// As Windows 10 and Wine lay the query's answer out: each element carries
// the highest version tested too.
struct CompatibilityElement {
  GUID id;
  DWORD type;
  ULONGLONG maxVersionTested;
};
struct CompatibilityInformation {
  DWORD count;
  CompatibilityElement elements[16];
};

std::string GuidText(const GUID &g) {
  char text[40];
  snprintf(text, sizeof text, "{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
           static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
           g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

// Windows 8 and later layer child windows only for programs that declare
// Windows 8; the panel layers pinned controls.
TEST(Manifest, DeclaresEverySystemFromVistaToWindows11) {
  const std::set<std::string> expected = {
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Windows Vista
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
  };
  const Executable exe = BuiltExecutable();
  ManifestContext context(exe.path);
  ASSERT_TRUE(context.valid());
  CompatibilityInformation info = {};
  SIZE_T written = 0;
  ASSERT_TRUE(QueryActCtxW(0, context.handle(), 0, CompatibilityInformationInActivationContext,
                           &info, sizeof info, &written));
  ASSERT_LE(info.count, 16u);
  ASSERT_EQ(written, offsetof(CompatibilityInformation, elements) +
                         info.count * sizeof(CompatibilityElement))
      << "an answer laid out otherwise";
  std::set<std::string> declared;
  for (DWORD i = 0; i < info.count; ++i) {
    EXPECT_EQ(info.elements[i].type, static_cast<DWORD>(ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS));
    declared.insert(GuidText(info.elements[i].id));
  }
  EXPECT_EQ(declared, expected);
}

// The common controls of version 6 (the trackbar, the visual style), of the
// executable's own architecture, after the program's own identity.
TEST(Manifest, AsksForCommonControlsVersion6OfItsOwnArchitecture) {
  const Executable exe = BuiltExecutable();
  ManifestContext context(exe.path);
  ASSERT_TRUE(context.valid());
  std::vector<std::string> assemblies = context.Assemblies();
  ASSERT_EQ(assemblies.size(), 2u);
  std::string architecture = std::string("processorArchitecture=\"") + exe.architecture + "\"";
  EXPECT_EQ(assemblies[0].rfind("Lumipane.Panel,", 0), 0u) << assemblies[0];
  EXPECT_NE(assemblies[0].find(architecture), std::string::npos) << assemblies[0];
  EXPECT_EQ(assemblies[1].rfind("Microsoft.Windows.Common-Controls,", 0), 0u) << assemblies[1];
  EXPECT_NE(assemblies[1].find(architecture), std::string::npos) << assemblies[1];
  EXPECT_NE(assemblies[1].find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
  EXPECT_NE(assemblies[1].find("version=\"6.0."), std::string::npos) << assemblies[1];
}

// Windows XP SP2 and Server 2003 before SP1 restart the machine on a
// manifest element that declares two namespaces (Microsoft KB 921337).
TEST(Manifest, NoElementDeclaresTwoNamespaces) {
  const Executable exe = BuiltExecutable();
  std::string text = ManifestText(exe.path);
  ASSERT_FALSE(text.empty());
  int declarationsInAll = 0;
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    if (text.compare(open, 2, "</") == 0 || text.compare(open, 2, "<?") == 0 ||
        text.compare(open, 2, "<!") == 0)
      continue;
    std::string tag = text.substr(open, text.find('>', open) - open);
    int declarations = 0;
    for (size_t at = tag.find("xmlns"); at != std::string::npos; at = tag.find("xmlns", at + 1))
      ++declarations;
    EXPECT_LE(declarations, 1) << tag;
    declarationsInAll += declarations;
  }
  EXPECT_GE(declarationsInAll, 1) << "not one namespace declared: the root's is missing";
}

}  // namespace
