/*
 * Finds a WAV file's format and sample size by stepping from chunk to chunk through its first
 * bytes. readWavInfo fetches that prefix and wavInfoOf parses it, checking chunk sizes against the
 * whole file's length; durationMs then turns the result into time.
 */
#include "platform/audio/WavInfo.h"

#include <cstring>

#include "platform/services/RegularFile.h"

namespace mk {
namespace {

// The top byte is widened before the shift, since 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

double WavInfo::durationMs() const {
    const int frameBytes = channels * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    // Whole frames only: 176400 bytes of 16-bit stereo are 44100 frames, which at 44100 Hz last
    // 1000 ms.
    return 1000.0 * (dataBytes / frameBytes) / sampleRate;
}

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string* refused) {
    FileRead head = readRegularFilePrefix(file, kWavHeaderBytes);
    if (!head.ok()) {
        if (refused && head.status != FileReadStatus::Missing) *refused = fileReadProblem(file, head);
        return std::nullopt;
    }
    return wavInfoOf(head.bytes, head.fileBytes);
}

std::optional<WavInfo> wavInfoOf(std::string_view head, uint64_t fileBytes) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(head.data());
    if (head.size() < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    uint64_t at = 12;
    while (at + 8 <= head.size()) {
        const uint8_t* header = bytes + at;
        const uint32_t size = le32(header + 4);
        const uint64_t bodyAt = at + 8;
        // Compared with the file's length, not the prefix's, because the samples usually run on
        // past head. The 64-bit sum cannot wrap.
        if (bodyAt + size > fileBytes) return std::nullopt;  // a truncated file claims more than it has
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16 || bodyAt + 16 > head.size()) return std::nullopt;
            const uint8_t* fmt = bytes + bodyAt;
            if (le16(fmt) != 1) return std::nullopt;  // only plain PCM
            info.channels = le16(fmt + 2);
            info.sampleRate = static_cast<int>(le32(fmt + 4));
            info.bitsPerSample = le16(fmt + 14);
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample % 8 != 0 ||
                info.bitsPerSample == 0)
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            info.dataBytes = size;
            // Only the data chunk's header has to lie within head; the samples are never read.
            return info;
        }
        // Chunks are padded to an even length.
        at = bodyAt + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace mk
