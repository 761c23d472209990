/*
 * Ties a directory's lifetime to an object: construction creates it and points the engine's
 * storage at it, the file helpers resolve names inside it, and destruction deletes the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Storage.h"

namespace testing_support {

// A fresh, empty data directory for one test, removed afterwards. Storage::DataDirectory points at it.
class TempDataDirectory {
public:
    TempDataDirectory() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a mutable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        engine::Storage::SetDataDirectory(path);
    }
    ~TempDataDirectory() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    // A copy would delete the directory while the other object still used it.
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    std::filesystem::path File(const std::string& name) const { return path / name; }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

    // The file's whole text, or "<missing>".
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name));
        if (!in) return "<missing>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path path;
};

}  // namespace testing_support
