#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class AudioClip;

// A clip as a RIFF WAVE file: 16-bit signed PCM, one channel, the clip's sample rate. Samples outside -1..1
// are clamped. The same bytes feed SDL_mixer (which converts them to the device's format) and the files that
// are written out to be listened to.
class WavFile {
public:
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // False after logging an error when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const AudioClip& clip);
};

}  // namespace engine
