#pragma once
// Link openers: the desktop one hands web links to the system's opener; the recording one
// (headless, tests) keeps the links it was asked to open.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace mk {

class DesktopLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override;
};

class RecordingLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;
};

}  // namespace mk
