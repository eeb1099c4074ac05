#pragma once
// The kept fields of the shell: every value the game remembers between runs, and the one table
// that names them. `visitKeptFields` is the table: each row gives a key, and the C++ type of the
// field gives the key's type; the defaults are the member initialisers of `KeptFields`. Copy-in,
// reset and every writer go through it, so a new kept value is one row here and nothing else.
#include <array>
#include <cstdint>
#include <string>

namespace mk {

constexpr int kLevelCount = 100;

// The shell's saved state, owned by the shell root. Level arrays are indexed by the level number
// (1 to 100); entry 0 is unused so that `Levelunlock[n]` reads like the key "Level" n "unlock".
struct KeptFields {
    bool soundmute = false;
    int32_t tcoin = 100;
    double lastdatetimestamp = 0;  // ms since 1970 of the last gift opening; 0 = never
    int32_t earndatetimestamp = 0;
    std::array<bool, kLevelCount + 1> Levelwalkunlock{};
    std::array<bool, kLevelCount + 1> Levelunlock = levelOneOpen();

    bool& walkunlock(int level) { return Levelwalkunlock.at(static_cast<size_t>(level)); }
    bool& unlock(int level) { return Levelunlock.at(static_cast<size_t>(level)); }

private:
    static constexpr std::array<bool, kLevelCount + 1> levelOneOpen() {
        std::array<bool, kLevelCount + 1> a{};
        a[1] = true;
        return a;
    }
};

inline std::string walkunlockKey(int level) { return "Level" + std::to_string(level) + "walkunlock"; }
inline std::string unlockKey(int level) { return "Level" + std::to_string(level) + "unlock"; }

// Copy-in and reset visit the same rows in two orders; they differ only in where the two time
// stamps stand.
enum class FieldOrder { CopyIn, Reset };

// Calls `visit(key, field)` for every kept field, `field` being a bool&, int32_t& or double&
// (const when `Fields` is const).
template <class Fields, class Visit>
void visitKeptFields(Fields& f, FieldOrder order, Visit&& visit) {
    visit(std::string("soundmute"), f.soundmute);
    visit(std::string("tcoin"), f.tcoin);
    auto stamps = [&] {
        visit(std::string("lastdatetimestamp"), f.lastdatetimestamp);
        visit(std::string("earndatetimestamp"), f.earndatetimestamp);
    };
    if (order == FieldOrder::CopyIn) stamps();
    for (int n = 1; n <= kLevelCount; ++n) visit(walkunlockKey(n), f.Levelwalkunlock[static_cast<size_t>(n)]);
    if (order == FieldOrder::Reset) stamps();
    for (int n = 1; n <= kLevelCount; ++n) visit(unlockKey(n), f.Levelunlock[static_cast<size_t>(n)]);
}

}  // namespace mk
