#include "convert/converter.h"

#include <algorithm>
#include <array>

#include "corrections/corrections.h"
#include "xcf/error.h"
#include "xcf/number.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

template <class Enum, std::size_t N>
std::string_view textOf(Enum item, const std::array<std::string_view, N>& texts) {
    return texts[static_cast<std::size_t>(item)];
}

void writeSummary(const ConversionOptions& o, Summary& s) {
    s.Label7 = o.dataform;
    s.Label44 = textOf(o.corrections.field, std::array<std::string_view, 3>{"freefield", "diffusefield", "TRV60"});
    s.Label19 = textOf(o.corrections.protector, std::array<std::string_view, 2>{"no Windscreen", "GX-30"});
    s.Label46 = textOf(o.phase, std::array<std::string_view, 3>{"add phase", "remove phase", "zero phase"});
    s.Label47 = textOf(o.decimal, std::array<std::string_view, 2>{"COMMA", "DOT"});
    s.Label45 = delimiterName(o.delimiter);
    s.Label26 = phantomShortText(o.corrections.phantom);
}

class Writer {
public:
    explicit Writer(Conversion& c) : c_(c) {}
    template <class... Parts> void line(const Parts&... parts) {
        (c_.output.append(parts), ...);
        c_.output += "\r\n";
        ++c_.lines;
    }

private:
    Conversion& c_;
};

void writeHeader(const ConversionOptions& o, Conversion& c) {
    const Identification& id = c.ident;
    const std::string& mv = id.MICmV;
    Writer w(c);
    const FormatPreset* preset = presetFor(o.dataform);
    if (!preset) return; // any other text: no header lines, the count stays as it was
    c.summary.Label18 = std::string(preset->headerLines);
    const std::string_view name = preset->name;
    if (name == "default/custom") {
        if (o.micInfo) {
            static constexpr std::array<std::string_view, 3> prefixes = {"", ";", "*"};
            const Summary& s = c.summary;
            w.line(prefixes[static_cast<std::size_t>(o.prefix)], " Vorlant ", id.MICname, " w/ ",
                   id.CAPname, "|", " sensitivity [mV]", mv, "|", s.Label44, "|", s.Label19, "|",
                   s.Label26);
        }
    } else if (name == "Smaart") {
        w.line(";Smaart calibration file");
        w.line(";Microphone sensitivity ", mv, " mV");
    } else if (name == "Arta") {
        w.line("* Arta calibration file");
        w.line("* Microphone sensitivity ", mv, " mV");
        w.line("* Freq  dB   (Phase)");
    } else if (name == "RplusD") {
        w.line("ETF/RplusD microphone calibration file");
        w.line("");
    } else if (name == "RT-capture") {
        w.line(";Microphone sensitivity ", mv, " mV");
    }
}

void writeRows(const TextLines& source, const ConversionOptions& o, Conversion& c) {
    std::string& out = c.output;
    const std::string_view delim = delimiterText(o.delimiter);
    const bool comma = o.decimal == DecimalSeparator::Comma;
    for (std::size_t i = c.index.FRDpos; i < source.size(); ++i) {
        const std::size_t rowStart = out.size();
        const std::string_view line = source.line(i);
        try {
            const RowFields fields = splitRow(line);
            const double freq = parseFloat(fields.freq);
            const double magn = parseFloat(fields.magn);
            if (c.rows == 0) c.summary.Label26 = phantomRowText(o.corrections.phantom);
            out.append(fields.freq);
            out.append(delim);
            appendCorrectedMagnitude(out, o.corrections, freq, magn, fields.magn);
            if (o.phase != PhaseHandling::Remove) {
                out.append(delim);
                out.append(o.phase == PhaseHandling::Add ? fields.phase : std::string_view("0.00"));
            }
        } catch (const Error& e) {
            out.resize(rowStart); // the view keeps whole lines only
            throw Error(e.what(), i + 1);
        }
        if (comma) std::replace(out.begin() + static_cast<std::ptrdiff_t>(rowStart), out.end(), '.', ',');
        out += "\r\n";
        ++c.lines;
        ++c.rows;
    }
}

} // namespace

void convert(const TextLines& source, const ConversionOptions& options, Conversion& out) {
    out = Conversion{};
    out.index = scanSections(source);
    out.ident = readIdentification(source, out.index);
    out.identified = true;
    writeSummary(options, out.summary);
    out.summarised = true;
    const std::size_t rows = source.size() > out.index.FRDpos ? source.size() - out.index.FRDpos : 0;
    out.output.reserve(rows * 24 + 256);
    writeHeader(options, out);
    writeRows(source, options, out);
}

} // namespace vxcf
