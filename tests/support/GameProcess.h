/*
 * Starts the game binary with posix_spawn, sends its output to two files and collects its exit
 * status with waitpid. Wait() and Running() share the cached exit code and need a successful
 * start, since waitpid takes a pid of -1 to mean any child.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// The built game binary run as a process of its own, its standard output and error kept in files.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFolder,
                const std::string& name)
        : out(outputFolder / (name + ".out")), err(outputFolder / (name + ".err")) {
        // Owns the text that argv points into, so it must stay unchanged until the spawn returns.
        std::vector<std::string> all{SINKHOLE_GAME_BINARY};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_CREAT makes the file but no folders, so outputFolder must exist already.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        // An empty exitCode means the child has not been collected; killing and then waiting
        // leaves no zombie.
        if (pid > 0 && !exitCode) {
            ::kill(pid, SIGKILL);
            Wait();
        }
    }
    // A copy would kill and wait for the same child twice.
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }
    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int Wait() {
        // A child can be collected only once, so later calls answer from the stored code.
        if (exitCode) return *exitCode;
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return *exitCode;
    }
    bool Running() {
        if (exitCode) return false;
        int status = 0;
        // WNOHANG returns at once, with 0 while the child still runs.
        if (::waitpid(pid, &status, WNOHANG) != pid) return true;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    std::string Output() const { return Read(out); }
    std::string Errors() const { return Read(err); }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path out, err;
    pid_t pid = -1;
    std::optional<int> exitCode;
};

}  // namespace testing_support
