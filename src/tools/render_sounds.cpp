// Writes every sound effect of the game as a WAV file, to listen to while tuning the designs in
// src/game/feedback/SoundSet.cpp. The game itself renders them in memory at start and reads no files.
#include <filesystem>
#include <iostream>

#include "engine/audio/WavFile.h"
#include "game/feedback/SoundSet.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: render_sounds [DIR]   (default: sounds)\n";
        return 2;
    }
    const std::filesystem::path directory = argc == 2 ? argv[1] : "sounds";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "cannot create " << directory.string() << ": " << error.message() << "\n";
        return 1;
    }
    for (const engine::AudioClip* clip : game::SoundSet::Get().All()) {
        const std::filesystem::path file = directory / (clip->Name() + ".wav");
        if (!engine::WavFile::Write(file, *clip)) return 1;
        std::cout << file.string() << "  " << clip->Length() << " s\n";
    }
    return 0;
}
