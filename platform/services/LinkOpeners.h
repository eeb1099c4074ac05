#pragma once
// Link openers: the desktop one hands web links to the system's opener; the recording one
// (headless, tests) keeps the links it was asked to open.
#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace mk {

class DesktopLinkOpener : public LinkOpener {
public:
    // `program` is looked up on PATH unless it holds a '/'; it gets the link as its one argument.
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    // Starts the opener and returns once it runs (false if it cannot be started). The opener is
    // started through a short-lived middle process that exits at once and is waited for here,
    // so the opener itself is never a child of the game: however long it runs, it never stays
    // behind as a zombie, and no other child of the game is waited for by mistake.
    bool open(const std::string& url) override;

private:
    std::string program_;
};

class RecordingLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;
};

}  // namespace mk
