// The man page vorlantxcf-cli(1), from the same options table as --help.
#include <string>

#include "cmdline/args.h"
#include "cmdline/option_table.h"
#include "convert/vocabulary.h"

namespace vxcf::cli {

namespace {

// Text as roff prints it: backslashes and minus signs escaped, and no line
// that starts with a control character.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return (!out.empty() && (out[0] == '.' || out[0] == '\'')) ? "\\&" + out : out;
}

} // namespace

std::string manPage() {
    const std::string program = roff(kProgram);
    std::string page = ".TH " + roff("VORLANTXCF-CLI") + " 1 \"\" \"VorlantXCF " +
                       std::string(kVersion) + "\" \"User Commands\"\n";
    page += ".SH NAME\n" + program +
            " \\- convert microphone calibration files (XCF) into the layouts of measurement "
            "programs\n";
    page += ".SH SYNOPSIS\n.B " + program + "\n[\\fIoptions\\fR] \\fIFILE.xcf\\fR ...\n";
    page += ".SH DESCRIPTION\n" + program +
            " verifies the checksum of each XCF file, corrects its magnitudes for the chosen "
            "sound field, windscreen and phantom-power load, and writes it in the layout named "
            "with \\fB\\-f\\fR, "
            "byte for byte as the window vorlantxcf(1) does. Without \\fB\\-o\\fR or "
            "\\fB\\-O\\fR the result goes to standard output (UTF\\-8, CR LF line ends).\n";
    page += ".SH OPTIONS\n";
    for (const detail::OptionDef& def : detail::optionTable()) {
        page += ".TP\n.B " + roff(detail::usageOf(def)) + "\n" + roff(detail::helpOf(def)) + "\n";
    }
    page += ".SH PHANTOM-POWER ITEMS\n";
    for (const OptionItem& item : kPhantomItems)
        page += ".TP\n.B " + roff(item.word) + "\n" + roff(item.caption) + "\n";
    page += ".SH EXIT STATUS\n"
            ".TP\n.B 0\nevery file converted (or shown)\n"
            ".TP\n.B 1\na file could not be read, converted or written, or its picture "
            "(\\fB\\-\\-plot\\fR) could not be drawn (or it was warned about, with "
            "\\fB\\-\\-strict\\fR)\n"
            ".TP\n.B 2\nusage error\n"
            ".TP\n.B 3\nchecksum mismatch\n"
            ".PP\nWith several inputs the highest status. Warnings about the result go to "
            "standard error as \\(lqFILE: warning: ...\\(rq and leave the status as it is.\n";
    page += ".SH SEE ALSO\n.BR vorlantxcf (1),\n.BR vorlantxcf\\-plot (1)\n";
    return page;
}

} // namespace vxcf::cli
