// Writes every sound effect of the game as a WAV file, to listen to while tuning the designs in
// src/game/feedback/SoundSet.cpp. The game itself renders them in memory after its first frame and reads no
// files.
#include <filesystem>
#include <iostream>
#include <vector>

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
    game::SoundSet& sounds = game::SoundSet::Get();
    sounds.MakeNow(true);
    std::vector<const engine::ClipSlot*> slots = sounds.Slots(false);
    for (const engine::ClipSlot* loop : sounds.Slots(true)) slots.push_back(loop);
    for (const engine::ClipSlot* slot : slots) {
        const engine::AudioClip* clip = slot->Get();
        const std::filesystem::path file = directory / (clip->Name() + ".wav");
        if (!engine::WavFile::Write(file, *clip)) return 1;
        std::cout << file.string() << "  " << clip->Length() << " s\n";
    }
    return 0;
}
