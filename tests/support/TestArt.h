#pragma once
// Small SVG pictures for tests of the art and the renderer.
#include <string>

namespace mk::test {

// A 100 x 100 unit square filled with `fill` ("#f00").
inline std::string squareSvg(const char* fill) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><rect width='100' "
                       "height='100' fill='") +
           fill + "'/></svg>";
}

}  // namespace mk::test
