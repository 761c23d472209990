/*
 * Encodes a clip by filling a buffer of exact size in file order: the RIFF header, the fmt chunk,
 * then the data chunk with the samples. Write puts those same bytes in a file. ByteWriter does not
 * check bounds, so the size it is given must cover what Encode writes.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t Channels = 1;
constexpr std::uint16_t BitsPerSample = 16;
// 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header.
constexpr std::uint32_t HeaderBytes = 44;

// Little-endian fields written into a buffer sized up front (growing it byte by byte trips GCC's overflow
// analysis at -O3).
class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : bytes(size) {}
    void U16(std::uint16_t value) {
        bytes[at++] = static_cast<std::uint8_t>(value & 0xff);
        bytes[at++] = static_cast<std::uint8_t>(value >> 8);
    }
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes[at++] = static_cast<std::uint8_t>((value >> shift) & 0xff);
    }
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(tag[i]);
    }
    std::vector<std::uint8_t> bytes;

private:
    std::size_t at = 0;
};

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    // At least 1, so a negative rate does not wrap to a huge unsigned value.
    const auto sampleRate = static_cast<std::uint32_t>(std::max(clip.SampleRate(), 1));
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * sizeof(std::int16_t));
    ByteWriter out(HeaderBytes + dataBytes);
    out.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 100 samples make 200 data bytes, and 36
    // + 200 = 236.
    out.U32(HeaderBytes - 8 + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(PcmFormat);
    out.U16(Channels);
    out.U32(sampleRate);
    out.U32(sampleRate * Channels * BitsPerSample / 8);
    out.U16(Channels * BitsPerSample / 8);
    out.U16(BitsPerSample);
    out.Tag("data");
    out.U32(dataBytes);
    for (float sample : clip.Samples()) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within 16 bits: -1 gives -32767, and 0.5 rounds to
        // 16384.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        out.U16(static_cast<std::uint16_t>(value));
    }
    return std::move(out.bytes);
}

bool WavFile::Write(const std::filesystem::path& file, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = Encode(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream's buffer, so the check below also catches a failure in that last
    // write.
    out.close();
    if (!out) {
        Log::Error("Cannot write the sound file {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
