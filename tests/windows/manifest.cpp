/*
 * Reads a program's manifest in two ways. ManifestText copies resource 1 of type RT_MANIFEST out
 * of the executable. ManifestContext builds an activation context from that same resource and
 * queries it for windowsSettings values and assembly identities.
 */
#include "tests/windows/manifest.h"

#include "borrow/utf8.h"

std::string ManifestText(const std::string &path) {
  // Mapped only as data and as an image resource, so none of the executable's code runs.
  HMODULE module =
      LoadLibraryExW(Widen(path).c_str(), 0, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return "";
  std::string text;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const char *data = static_cast<const char *>(LockResource(LoadResource(module, found)));
    // Copied now, because these bytes belong to the module that is freed just below.
    if (data) text.assign(data, SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

namespace {

// The manifest's text is ASCII.
std::string Narrow(const wchar_t *text) {
  std::string narrow;
  // Each character is cut to its low byte, which keeps ASCII intact; a null pointer gives an empty
  // string.
  for (const wchar_t *c = text; c && *c; ++c) narrow += static_cast<char>(*c);
  return narrow;
}

}  // namespace

ManifestContext::ManifestContext(const std::string &path) {
  std::wstring source = Widen(path);
  ACTCTXW context = {};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = source.c_str();
  context.lpResourceName = MAKEINTRESOURCEW(1);
  // On failure this is INVALID_HANDLE_VALUE, which valid() tests and the destructor skips.
  handle_ = CreateActCtxW(&context);
}

std::string ManifestContext::Setting(const wchar_t *ns, const wchar_t *name) const {
  wchar_t value[256];
  SIZE_T written = 0;
  if (!QueryActCtxSettingsW(0, handle_, ns, name, value, 256, &written)) return "(none)";
  return Narrow(value);
}

std::vector<std::string> ManifestContext::Assemblies() const {
  std::vector<std::string> identities;
  BYTE detail[4096];  // the structure, then the strings it points to
  if (!QueryActCtxW(0, handle_, 0, ActivationContextDetailedInformation, detail, sizeof detail,
                    0))
    return identities;
  DWORD count =
      reinterpret_cast<ACTIVATION_CONTEXT_DETAILED_INFORMATION *>(detail)->ulAssemblyCount;
  // Assembly indices start at 1. An assembly whose query fails is skipped, so the list can be
  // shorter than count.
  for (DWORD index = 1; index <= count; ++index) {
    BYTE buffer[4096];
    if (!QueryActCtxW(0, handle_, &index, AssemblyDetailedInformationInActivationContext,
                      buffer, sizeof buffer, 0))
      continue;
    identities.push_back(Narrow(
        reinterpret_cast<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION *>(buffer)
            ->lpAssemblyEncodedAssemblyIdentity));
  }
  return identities;
}
