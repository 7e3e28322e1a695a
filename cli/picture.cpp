#include "cli/picture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/args.h"
#include "xcf/error.h"

extern char** environ;

namespace vxcf::cli {
namespace {

std::string helperPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw Error("cannot find the folder of this program: " + ec.message());
    return (self.parent_path() / kPlotProgram).string();
}

} // namespace

void drawPicture(const ConversionOptions& conversion, const std::string& input,
                 const std::string& picture) {
    const std::string helper = helperPath();
    std::vector<std::string> args = {helper};
    for (std::string& word : conversionArgs(conversion))
        args.push_back(std::move(word));
    for (const std::string& word : {std::string("--plot"), picture, std::string("--"), input})
        args.push_back(word);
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
    if (WEXITSTATUS(status) != 0) throw Error("the picture " + picture + " was not written");
}

} // namespace vxcf::cli
