#include "platform/audio/WavInfo.h"

#include <array>
#include <cstring>
#include <fstream>

namespace mk {
namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

double WavInfo::durationMs() const {
    const int frameBytes = channels * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    return 1000.0 * (dataBytes / frameBytes) / sampleRate;
}

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<uint8_t, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    std::array<uint8_t, 8> header{};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const uint32_t size = le32(header.data() + 4);
        const auto bodyAt = static_cast<uint64_t>(in.tellg());
        if (bodyAt + size > fileSize) return std::nullopt;  // a truncated file claims more than it has
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            std::array<uint8_t, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            if (le16(fmt.data()) != 1) return std::nullopt;  // only plain PCM
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            info.bitsPerSample = le16(fmt.data() + 14);
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample % 8 != 0 ||
                info.bitsPerSample == 0)
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            info.dataBytes = size;
            return info;
        }
        // Chunks are padded to an even length.
        in.seekg(static_cast<std::streamoff>(bodyAt + size + (size & 1)));
    }
    return std::nullopt;
}

}  // namespace mk
