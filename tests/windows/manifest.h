// A program's manifest as the system reads it: the text of its resource,
// and the activation context the loader makes of it. The manifest suite
// reads the panel's, the atlas suite the atlas's.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

// The text of the manifest resource (RT_MANIFEST, 1), "" when there is none.
std::string ManifestText(const std::string &path);

// An activation context made from the executable's manifest, as the loader
// makes it when the program starts.
class ManifestContext {
 public:
  explicit ManifestContext(const std::string &path);
  ~ManifestContext() {
    if (valid()) ReleaseActCtx(handle_);
  }
  ManifestContext(const ManifestContext &) = delete;
  ManifestContext &operator=(const ManifestContext &) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE handle() const { return handle_; }
  // A windowsSettings value in its namespace; "(none)" when absent.
  std::string Setting(const wchar_t *ns, const wchar_t *name) const;
  // The identities of the assemblies in the context: the program's own
  // first, then those it depends on.
  std::vector<std::string> Assemblies() const;

 private:
  HANDLE handle_;
};
