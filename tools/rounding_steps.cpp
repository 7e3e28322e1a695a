// Finds frequencies whose corrected magnitude (of a row written 0.00) lies
// within a few units in the last place of a two-decimal step x.xx5, for
// every correction, and writes them as a calibration file with a valid
// checksum plus its frd-file conversions, the golden files every build must
// reproduce. A cent there turns on the last bit of the correction, so any
// build that rounds differently (a fused a*b + c, another power) shows. The
// conversions are the cases of tests/engine/golden/rounding-steps.cases.
//
//   rounding_steps DIR    writes DIR/rounding-steps.xcf and DIR/rounding-steps-*.txt
//
// Run it with the reference build (x86-64, g++, no contraction).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "convert/converter.h"
#include "convert/option_rules.h"
#include "convert/vocabulary.h"
#include "corrections/corrections.h"
#include "corrections/model_table.h"
#include "tests/engine/rounding_step_cases.h"
#include "tests/engine/xcf_builder.h"
#include "xcf/text_lines.h"

using namespace vxcf;

namespace {

constexpr int kRowsPerCorrection = 4;
constexpr double kMaxUlps = 4.0; // how close to the step a row must come

struct Correction {
    std::string name;
    CorrectionChoice choice;
    double low, high; // the frequency range it applies to, Hz
};

// Every item with a model, alone, and every field type with every windscreen
// the rules allow beside it, from the correction tables.
std::vector<Correction> corrections() {
    std::vector<Correction> all;
    const auto word = [](const OptionGroup& group, auto item) {
        return std::string(itemOf(group, item).word);
    };
    for (const FieldModel& field : kFieldPolynomials)
        if (!field.polynomial.empty())
            all.push_back({word(kFieldGroup, field.item), {field.item}, 500.0, 20000.0});
    for (const ProtectorModel& protector : kProtectorPolynomials)
        if (!protector.polynomial.empty())
            all.push_back({word(kProtectorGroup, protector.item),
                           {FieldType::Free, protector.item},
                           500.0,
                           20000.0});
    for (const FieldModel& field : kFieldPolynomials)
        for (const ProtectorModel& protector : kProtectorPolynomials) {
            if (field.polynomial.empty() || protector.polynomial.empty()) continue;
            ConversionOptions o;
            o.corrections = {field.item, protector.item};
            if (!optionRules(o).of(kProtectorGroup).itemOpen(std::size_t(protector.item))) continue;
            all.push_back(
                {word(kFieldGroup, field.item) + "+" + word(kProtectorGroup, protector.item),
                 o.corrections, 500.0, 20000.0});
        }
    for (const PhantomModel& phantom : kMmfCurves)
        if (phantom.curve)
            all.push_back({"phantom " + word(kPhantomGroup, phantom.item),
                           {FieldType::Free, Protector::None, phantom.item},
                           0.5,
                           500.0});
    return all;
}

// Rows found by cross-building, where aarch64 wrote another cent.
const std::vector<double> kReportedRows = {1.0006746491891654, 502.24680264294028,
                                           578.53932584269694, 585.76163189979366,
                                           907.06149543440586};

double corrected(const CorrectionChoice& c, double f) {
    return correctMagnitude(c, f, 0.0).value;
}

// Distance of v from the nearest step x.xx5 in units in the last place of v.
double ulpsFromStep(double v, double& step) {
    const double k = std::floor(v * 100.0 - 0.5);
    double best = INFINITY;
    for (double j = k - 1; j <= k + 1; ++j) {
        const double s = (2.0 * j + 1.0) / 200.0;
        const double d = std::fabs(v - s) / (std::nextafter(std::fabs(v), INFINITY) - std::fabs(v));
        if (d < best) {
            best = d;
            step = s;
        }
    }
    return best;
}

// The frequency near which corrected() crosses `step` in (lo, hi), then the
// double nearby whose value comes closest to it.
double closestTo(const CorrectionChoice& c, double step, double lo, double hi) {
    const bool rising = corrected(c, hi) > corrected(c, lo);
    for (int i = 0; i < 200 && std::nextafter(lo, hi) < hi; ++i) {
        const double mid = lo + (hi - lo) / 2.0;
        ((corrected(c, mid) < step) == rising ? lo : hi) = mid;
    }
    double best = lo, bestUlps = INFINITY, s = 0.0;
    double f = lo;
    for (int i = 0; i < 64; ++i)
        f = std::nextafter(f, 0.0);
    for (int i = 0; i < 128; ++i, f = std::nextafter(f, INFINITY)) {
        const double u = ulpsFromStep(corrected(c, f), s);
        if (u < bestUlps) {
            bestUlps = u;
            best = f;
        }
    }
    return best;
}

// Up to kRowsPerCorrection frequencies spread over the range.
std::vector<double> rowsFor(const Correction& c) {
    constexpr int kGrid = 4000;
    std::vector<double> found;
    double prevF = c.low * (1.0 + 1e-9), prevV = corrected(c.choice, prevF);
    std::vector<std::pair<double, double>> crossings; // interval ends
    std::vector<double> steps;
    for (int i = 1; i <= kGrid; ++i) {
        const double f = c.low * std::pow(c.high / c.low, double(i) / kGrid);
        const double v = corrected(c.choice, f);
        const double a = std::min(prevV, v) * 100.0, b = std::max(prevV, v) * 100.0;
        const double k = std::ceil(a - 0.5);
        if (k + 0.5 < b) {
            crossings.emplace_back(prevF, f);
            steps.push_back((2.0 * k + 1.0) / 200.0);
        }
        prevF = f;
        prevV = v;
    }
    const std::size_t n = crossings.size();
    for (std::size_t j = 0; j < n && found.size() < std::size_t{kRowsPerCorrection}; ++j) {
        // Spread: walk the crossings in a stride that covers the range.
        const std::size_t i = (j * 7919) % n;
        const double f = closestTo(c.choice, steps[i], crossings[i].first, crossings[i].second);
        double s = 0.0;
        if (ulpsFromStep(corrected(c.choice, f), s) <= kMaxUlps) found.push_back(f);
    }
    return found;
}

std::string frequencyText(double f) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", f);
    return buf;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rounding_steps DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string casesFile = std::string(VXCF_GOLDEN_DIR) + "/rounding-steps.cases";
    const std::vector<test::RoundingStepCase> cases = test::roundingStepCases(casesFile);
    if (cases.empty()) {
        std::fprintf(stderr, "no cases in %s\n", casesFile.c_str());
        return 1;
    }
    for (const test::RoundingStepCase& c : cases)
        if (!c.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", casesFile.c_str(), c.error.c_str());
            return 1;
        }
    std::vector<double> rows = kReportedRows;
    for (const Correction& c : corrections()) {
        for (double f : rowsFor(c)) {
            double s = 0.0;
            const double v = corrected(c.choice, f);
            const double ulps = ulpsFromStep(v, s);
            std::printf("%-13s %-20s %a  %.0f ulps from %.3f\n", c.name.c_str(),
                        frequencyText(f).c_str(), v, ulps, s);
            rows.push_back(f);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    test::XcfBuilder xcf;
    for (double f : rows)
        xcf.rows.push_back(frequencyText(f) + ";0.00;0.00;");
    const std::string source = xcf.text();
    writeFile(dir + "/rounding-steps.xcf", source);

    const TextLines lines = TextLines::fromBytes(source);
    for (const test::RoundingStepCase& c : cases) {
        Conversion result;
        convert(lines, c.options, result);
        writeFile(dir + "/rounding-steps-" + c.suffix + ".txt", result.output);
    }
    std::printf("%zu rows, %zu conversions written to %s\n", rows.size(), cases.size(),
                dir.c_str());
    return 0;
}
