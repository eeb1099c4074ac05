#include <algorithm>
#include <cctype>

#include "platform/services/Services.h"

namespace mk {

bool LinkOpener::isWebLink(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    // No control characters or spaces: the link is handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace mk
