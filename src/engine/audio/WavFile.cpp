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
constexpr std::uint32_t HeaderBytes = 44;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto sampleRate = static_cast<std::uint32_t>(std::max(clip.SampleRate(), 1));
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> out;
    out.reserve(HeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, HeaderBytes - 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, PcmFormat);
    PutU16(out, Channels);
    PutU32(out, sampleRate);
    PutU32(out, sampleRate * Channels * BitsPerSample / 8);
    PutU16(out, Channels * BitsPerSample / 8);
    PutU16(out, BitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float sample : clip.Samples()) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = Encode(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Log::Error("Cannot write the sound file {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
