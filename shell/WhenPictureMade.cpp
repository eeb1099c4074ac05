#include "shell/WhenPictureMade.h"

#include <chrono>

#include "platform/display/Engine.h"

namespace mk {

void whenPictureMade(const std::string& name, SymbolPtr symbol, const Matrix& at, std::function<bool()> stillWanted,
                     std::function<void()> then, double maxWaitMs) {
    if (!Engine::exists() || !Engine::current().stage().expectedPicturesMade()) return then();
    Engine& engine = Engine::current();
    engine.stage().expectSoon(name, symbol, at);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(maxWaitMs);
    engine.addPoller([&engine, name, symbol = std::move(symbol), stillWanted = std::move(stillWanted),
                      then = std::move(then), giveUp] {
        Stage& stage = engine.stage();
        const bool wanted = stillWanted();
        // A later wait under the same name puts its own picture in the place of this one's: this
        // wait then neither reads that one's state nor takes it away.
        auto own = stage.expectedSoon().find(name);
        const bool ours = own != stage.expectedSoon().end() && own->second.symbol == symbol;
        const bool made = ours && own->second.made;
        if (wanted && stage.expectedPicturesMade() && !made && std::chrono::steady_clock::now() < giveUp) return true;
        if (ours) stage.expectSoon(name, nullptr);
        if (wanted) then();
        return false;
    });
}

}  // namespace mk
