// The window's two file steps on a calibration file of 65,536 lines, beside
// what filling its two text views alone costs:
//   BM_FillViewsOnly   the source text and the result text put into the views
//   BM_ConvertAndSave  the whole CONVERT + SAVE handler (reread, convert, show, write)
//   BM_Load            the whole load handler (read, show, sections, checksum)
// The handlers should take at most 1.5 times BM_FillViewsOnly.
//   QT_QPA_PLATFORM=offscreen build/release/bench/app_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "../behaviour/scripted_port.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "controls.h"
#include "convert/converter.h"
#include "xcf/checksum.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"

namespace {

constexpr std::size_t kLines = 65536;

// The sample file with its rows repeated up to kLines lines, and the
// checksum that makes it valid.
std::string makeFile() {
    const vxcf::TextLines sample = vxcf::TextLines::fromFile(VXCF_SAMPLES "/example.xcf");
    const vxcf::SectionIndex index = vxcf::scanSections(sample);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < index.FRDpos; ++i)
        lines.emplace_back(sample.line(i));
    const std::size_t rows = sample.size() - index.FRDpos;
    for (std::size_t k = 0; lines.size() < kLines; ++k)
        lines.emplace_back(sample.line(index.FRDpos + k % rows));
    const auto join = [&lines] {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    };
    const vxcf::TextLines big = vxcf::TextLines::fromBytes(join());
    const vxcf::HeadValues head = vxcf::readHeadValues(big, index);
    lines[index.HEADpos + 1] =
        "Checksum;" + vxcf::computeChecksum(big, index.FRDpos, head.MICser, head.CAPser) + ";";
    return join();
}

struct Fixture {
    QTemporaryDir dir;
    QString source = dir.filePath("big.xcf");
    QString destination = dir.filePath("big.txt");
    Fixture() {
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(makeFile()));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A window loaded with the big file, its destination chosen, the Arta preset applied.
struct ReadyWindow {
    vorlant::test::ScriptedPlatform script;
    TOutputFileFormat window{script};
    vorlant::Controls ui{window};
    ReadyWindow() {
        window.show();
        script.openAnswers.push_back(fixture().source.toStdString());
        ui.buSpecSource->click();
        script.saveAnswers.push_back(fixture().destination.toStdString());
        ui.buDest->click();
        ui.DataFormat->setCurrentIndex(1);
        emit ui.DataFormat->activated(1);
    }
    bool failed() const { return !script.errors.empty() || !script.messages.empty(); }
};

// Lets the views finish what they deferred, outside the timed part.
void settle(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void BM_FillViewsOnly(benchmark::State& state) {
    ReadyWindow w;
    w.ui.buDoLoadCopySave->click();
    const QString source = w.ui.meSource->toPlainText();
    const QString result = w.ui.meDest->toPlainText();
    for (auto _ : state) {
        w.ui.meSource->setPlainText(source);
        w.ui.meDest->setPlainText(result);
        settle(state);
    }
    state.counters["lines"] = double(kLines);
}

void BM_ConvertAndSave(benchmark::State& state) {
    ReadyWindow w;
    for (auto _ : state) {
        w.ui.buDoLoadCopySave->click();
        settle(state);
    }
    if (w.failed()) state.SkipWithError("the conversion failed");
}

void BM_Load(benchmark::State& state) {
    ReadyWindow w;
    for (auto _ : state) {
        w.script.openAnswers.push_back(fixture().source.toStdString());
        w.ui.buSpecSource->click();
        settle(state);
    }
    if (w.failed() || w.ui.buDest->isEnabled() == false) state.SkipWithError("the load failed");
}

} // namespace

BENCHMARK(BM_FillViewsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ConvertAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
