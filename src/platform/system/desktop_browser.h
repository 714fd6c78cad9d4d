#pragma once
#include <functional>
#include <string>

namespace zolbrant {

// The file: address of a local page, with the characters an address cannot hold escaped.
std::string FileUrl(const std::string& path);

// Shows a local page in the desktop's browser through `opener` (xdg-open). The opener may run
// as long as the browser does, so it is waited for on a thread of its own; when it cannot be
// started or reports that nothing could show the page, `failed` runs on that thread.
void OpenLocalPage(const std::string& path, std::function<void()> failed,
                   const std::string& opener = "xdg-open");

}  // namespace zolbrant
