// vorlantxcf-plot: draws the response of one conversion into a PNG or SVG
// picture. vorlantxcf-cli starts it for --plot, with its own options:
//   vorlantxcf-plot [conversion options] --plot PICTURE [--] FILE.xcf
// Exit status: 0 the picture was written, 1 it was not (the reason on
// standard error), 2 usage error.
#include <cstdio>
#include <exception>
#include <string>

#include <QApplication>

#include "app/plot_picture.h"
#include "app/response_plot.h"
#include "cmdline/args.h"
#include "convert/converter.h"
#include "xcf/error.h"
#include "xcf/text_lines.h"

namespace {

// Qt's notes about the session (no runtime folder and the like) are not
// the user's business; only its critical messages are.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vorlantxcf-plot: %s\n", qPrintable(message));
}

int fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vxcf;
    const cli::ParseResult parsed = cli::parseArgs(argc, argv);
    const cli::Options& options = parsed.options;
    if (!parsed.ok() || options.mode != cli::Mode::Convert || !options.plot ||
        options.inputs.size() != 1 || options.output || options.outputDir) {
        std::fprintf(stderr, "usage: vorlantxcf-plot [conversion options] --plot FILE.png|FILE.svg "
                             "FILE.xcf\n");
        return 2;
    }
    const std::string& input = options.inputs.front();

    // A picture writer never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(criticalOnly);
    int qtArgc = 1; // Qt reads no options of ours
    QApplication app(qtArgc, argv);

    Conversion conversion;
    try {
        convert(TextLines::fromFile(input), options.conversion, conversion, RecordRows::Yes);
    } catch (const Error& e) {
        return fail(e.line() ? input + ":" + std::to_string(e.line()) : input, e.what());
    } catch (const std::exception& e) {
        return fail(input, e.what());
    }
    vorlant::ResponsePlot plot;
    plot.setConversion(conversion);
    const QString error =
        vorlant::savePicture(plot, QString::fromLocal8Bit(options.plot->c_str()), {720, 450});
    if (!error.isEmpty()) return fail(*options.plot, error.toStdString());
    return 0;
}
