/*
 * Prints one line on standard error for each kind of save trouble, a failed write or an unusable
 * record, and leaves all recovery to the caller.
 */
#include "shell/SaveReport.h"

#include <cstdio>

namespace mk::savereport {

void saveFailed(const std::string& where, const Storage::WriteResult& failure) {
    std::fprintf(stderr,
                 "murkhold: %s: not saved: %s; the game plays on and writes the whole record at the next save\n",
                 where.c_str(), failure.reason().c_str());
}

void setAside(const std::string& where, const std::string& whatIsWrong, const std::optional<std::string>& movedTo) {
    // An empty movedTo changes only this phrase; the line still ends with the empty record.
    const std::string kept = movedTo ? "set aside as " + *movedTo : "it could not be set aside";
    std::fprintf(stderr, "murkhold: %s: %s; %s, the game starts from an empty record\n", where.c_str(),
                 whatIsWrong.c_str(), kept.c_str());
}

}  // namespace mk::savereport
