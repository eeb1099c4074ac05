#include "shell/SaveReport.h"

#include <cstdio>

namespace mk::savereport {

void saveFailed(const std::string& where, const Storage::WriteResult& failure) {
    std::fprintf(stderr,
                 "murkhold: %s: not saved: %s; the game plays on and writes the whole record at the next save\n",
                 where.c_str(), failure.reason().c_str());
}

}  // namespace mk::savereport
