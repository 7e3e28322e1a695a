// Starting the picture writer on POSIX systems: posix_spawn beside this
// program's own executable.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cli/helper_process.h"
#include "cli/picture.h"
#include "xcf/error.h"

extern char** environ;

namespace vxcf::cli {
namespace {

std::string g_argv0; // as the program was started; see rememberProgramPath()

// argv[0] as a path: with a folder in it, against the working folder;
// a bare name, looked up in PATH as the shell did.
std::filesystem::path resolveArgv0(const std::string& argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (argv0.find('/') != std::string::npos) return fs::absolute(argv0, ec);
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (true) {
            const std::size_t end = std::min(rest.find(':'), rest.size());
            const fs::path dir = end ? fs::path(rest.substr(0, end)) : fs::path(".");
            if (fs::is_regular_file(dir / argv0, ec)) return fs::absolute(dir / argv0, ec);
            if (end == rest.size()) break;
            rest.remove_prefix(end + 1);
        }
    }
    return {};
}

} // namespace

void rememberProgramPath(const char* argv0) {
    if (argv0) g_argv0 = argv0;
}

// Finds the helper through /proc/self/exe where there is one, else through
// argv[0].
int detail::runHelper(std::vector<std::string> args, const std::string& picture) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = resolveArgv0(g_argv0);
    if (self.empty()) throw Error("cannot find the folder of this program: " + ec.message());
    const std::string helper = (self.parent_path() / kPlotProgram).string();
    args.insert(args.begin(), helper);
    std::vector<char*> argv;
    for (std::string& word : args)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Standard output carries converted files: the helper gets none of it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw Error("cannot start " + helper + ": " + std::strerror(rc));

    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw Error(std::string("lost ") + kPlotProgram + ": " + std::strerror(errno));
    if (WIFSIGNALED(status))
        throw Error(std::string(kPlotProgram) + " ended by signal " +
                    std::to_string(WTERMSIG(status)) + "; the picture " + picture +
                    " was not written");
    return WEXITSTATUS(status);
}

} // namespace vxcf::cli
