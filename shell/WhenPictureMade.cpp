#include "shell/WhenPictureMade.h"

#include <chrono>

#include "platform/display/Engine.h"

namespace mk {

void whenPictureMade(const std::string& name, SymbolPtr symbol, const Matrix& at, std::function<bool()> stillWanted,
                     std::function<void()> then, double maxWaitMs) {
    if (!Engine::exists() || !Engine::current().stage().expectedPicturesMade()) return then();
    Engine& engine = Engine::current();
    engine.stage().expectSoon(name, std::move(symbol), at);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(maxWaitMs);
    engine.addPoller([&engine, name, stillWanted = std::move(stillWanted), then = std::move(then), giveUp] {
        Stage& stage = engine.stage();
        if (!stillWanted()) {
            stage.expectSoon(name, nullptr);
            return false;
        }
        if (stage.expectedPicturesMade() && !stage.expectedMade(name) && std::chrono::steady_clock::now() < giveUp)
            return true;
        stage.expectSoon(name, nullptr);
        then();
        return false;
    });
}

}  // namespace mk
