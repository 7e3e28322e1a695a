// The program's own arguments: parseArgs, and where its files go. The
// only part of the command line that forms paths, so the only one that
// needs the file system library.
#include <set>
#include <string>

#include "cmdline/args.h"
#include "cmdline/option_table.h"
#include "convert/programs.h"
#include "convert/utf8_path.h"

namespace vxcf::cli {
namespace {

// DIR/<input file name without a final ".xcf"><extension>; names in UTF-8.
std::string pathInDir(std::string_view dir, std::string_view input, std::string_view extension) {
    std::string name = utf8Text(pathFromUtf8(input).filename());
    if (detail::endsWithIgnoreCase(name, ".xcf")) name.resize(name.size() - 4);
    return utf8Text(pathFromUtf8(dir) / pathFromUtf8(name + std::string(extension)));
}

// Two inputs that -O would write to the same file; empty when none do.
std::string sameDestination(const Options& o) {
    if (!o.outputDir) return {};
    std::set<std::string> seen;
    for (const auto& input : o.inputs) {
        std::string dest = outputPathInDir(*o.outputDir, input, outputExtension(o));
        if (!seen.insert(dest).second) return "two inputs would both be written to " + dest;
    }
    return {};
}

} // namespace

std::string outputPathInDir(std::string_view dir, std::string_view input,
                            std::string_view extension) {
    return pathInDir(dir, input, extension);
}

std::string_view outputExtension(const Options& options) {
    const ProgramProfile* program = programProfile(options.conversion.program);
    return program ? program->extension : ".txt";
}

std::string plotPathFor(const Options& options, std::string_view input) {
    if (!options.plot) return {};
    if (!options.outputDir) return *options.plot;
    const std::string_view plot = *options.plot;
    return pathInDir(*options.outputDir, input, plot.substr(plot.size() - 4));
}

ParseResult parseArgs(const std::vector<std::string_view>& args, ExpandInput expand) {
    ParseResult result = detail::parseWords(args, expand);
    if (result.ok() && result.options.mode != Mode::Help && result.options.mode != Mode::Version)
        result.error = sameDestination(result.options);
    return result;
}

ParseResult parseArgs(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parseArgs(args);
}

} // namespace vxcf::cli
