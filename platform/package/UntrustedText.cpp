#include "platform/package/UntrustedText.h"

namespace mk {

namespace {

constexpr std::size_t kShownBytes = 48;

// Cuts at a character boundary, so the shortened text is still UTF-8 when the original was.
std::string_view cut(std::string_view text, bool& wasCut) {
    wasCut = text.size() > kShownBytes;
    if (!wasCut) return text;
    std::size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string quotedName(std::string_view name) {
    bool wasCut = false;
    std::string_view shown = cut(name, wasCut);
    return "\"" + std::string(shown) + (wasCut ? "...\"" : "\"");
}

std::string describeJson(const nlohmann::json& value) {
    using json = nlohmann::json;
    switch (value.type()) {
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::binary: return "binary data";
        case json::value_t::discarded: return "nothing";
        case json::value_t::string: {
            bool wasCut = false;
            std::string_view shown = cut(value.get_ref<const std::string&>(), wasCut);
            std::string text = json(std::string(shown)).dump(-1, ' ', false, json::error_handler_t::replace);
            if (wasCut) text.insert(text.size() - 1, "...");
            return text;
        }
        default: return value.dump();  // a scalar: its text is short and dump() does not recurse
    }
}

}  // namespace mk
