#include "convert/converter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "convert/vocabulary.h"
#include "corrections/corrections.h"
#include "corrections/two_decimal.h"
#include "xcf/error.h"
#include "xcf/number.h"
#include "xcf/quick_number.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

void writeSummary(const ConversionOptions& o, Summary& s) {
    s.formatName = o.dataform;
    s.fieldType = itemOf(kFieldGroup, o.corrections.field).summary;
    s.protector = itemOf(kProtectorGroup, o.corrections.protector).summary;
    s.phase = itemOf(kPhaseGroup, o.phase).summary;
    s.decimalSeparator = itemOf(kDecimalGroup, o.decimal).summary;
    s.delimiter = itemOf(kDelimiterGroup, o.delimiter).summary;
    s.phantomPower = itemOf(kPhantomGroup, o.corrections.phantom).summary;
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
    c.summary.headerLines = std::string(preset->headerLines);
    const std::string_view name = preset->name;
    if (name == "default/custom") {
        if (o.micInfo) {
            const Summary& s = c.summary;
            w.line(itemOf(kPrefixGroup, o.prefix).summary, " Vorlant ", id.MICname, " w/ ",
                   id.CAPname, "|", " sensitivity [mV]", mv, "|", s.fieldType, "|", s.protector,
                   "|", s.phantomPower);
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

// Splits and reads a plain row in one pass; false sends the row to the
// general path, which also raises the errors. `line` comes from TextLines,
// so a line break or NUL follows it in memory.
bool quickRow(std::string_view line, RowFields& f, double& freq, double& magn) {
    const std::size_t a = quickField<double, true>(line, freq);
    if (a == 0 || a == line.size()) return false;
    const std::string_view rest = line.substr(a + 1);
    const std::size_t b = quickField<double, true>(rest, magn);
    if (b == 0) return false;
    f.freq = line.substr(0, a);
    f.magn = rest.substr(0, b);
    if (b < rest.size()) {
        const std::string_view tail = rest.substr(b + 1);
        f.phase = tail.substr(0, tail.find(';'));
    }
    return true;
}

// Rows are written through a pointer into `out`, which grows ahead in steps
// and is cut back to what was written when the sink goes, also when a
// bad row ends the run: the view keeps whole lines only. With `pieces`,
// what was written is passed on, once it is 64 KiB or more, where the
// buffer would grow, and the buffer starts again.
constexpr std::size_t kPiece = 65536;

class RowSink {
  public:
    RowSink(std::string& out, const OutputPieces& pieces)
        : out_(out), pieces_(pieces), used_(out.size()) {}
    ~RowSink() { out_.resize(used_); }
    RowSink(const RowSink&) = delete;
    RowSink& operator=(const RowSink&) = delete;

    char* room(std::size_t n) {
        if (out_.size() - used_ < n && pieces_ && used_ >= kPiece) {
            pieces_(std::string_view(out_.data(), used_));
            used_ = 0;
        }
        if (out_.size() - used_ < n) {
            // Grow in small steps within the capacity, so that only what
            // is written gets touched; double the capacity when it runs out.
            const std::size_t size = used_ + n + kPiece;
            if (size > out_.capacity()) out_.reserve(std::max(out_.capacity() * 2, size));
            out_.resize(size);
        }
        return out_.data() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }

  private:
    std::string& out_;
    const OutputPieces& pieces_;
    std::size_t used_;
};

char* put(char* p, std::string_view text) {
    // An empty field may have no data pointer at all, and memcpy takes no null.
    if (text.empty()) return p;
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

void writeRows(const TextLines& source, const ConversionOptions& o, Conversion& c,
               RecordRows record, const OutputPieces& pieces) {
    RowSink sink(c.output, pieces);
    const std::string_view delim = delimiterText(o.delimiter);
    const bool comma = o.decimal == DecimalSeparator::Comma;
    for (std::size_t i = c.index.FRDpos; i < source.size(); ++i) {
        const std::string_view line = source.line(i);
        // Room for the row's own text, two delimiters, "0.00", any magnitude and CR LF.
        char* const start = sink.room(line.size() + 2 * delim.size() + kMaxTwoDecimalLength + 8);
        char* p = start;
        try {
            RowFields fields;
            double freq, magn;
            if (!quickRow(line, fields, freq, magn)) {
                fields = splitRow(line);
                freq = parseFloat(fields.freq);
                magn = parseFloat(fields.magn);
            }
            if (c.rows == 0)
                c.summary.phantomPower =
                    kPhantomRowTexts[static_cast<std::size_t>(o.corrections.phantom)];
            p = put(p, fields.freq);
            p = put(p, delim);
            const CorrectedMagnitude m = correctMagnitude(o.corrections, freq, magn);
            char* const magnStart = p;
            p = m.corrected ? writeTwoDecimal(p, m.value) : put(p, fields.magn);
            if (record == RecordRows::Yes) {
                // The value of the two-decimal text, not the unrounded one.
                double written = magn;
                if (m.corrected)
                    written = parseFloat({magnStart, static_cast<std::size_t>(p - magnStart)});
                c.rowValues.push_back({freq, magn, written});
            }
            if (o.phase != PhaseHandling::Remove) {
                p = put(p, delim);
                p = put(p, o.phase == PhaseHandling::Add ? fields.phase : std::string_view("0.00"));
            }
        } catch (const Error& e) {
            throw Error(e.what(), i + 1);
        }
        if (comma) std::replace(start, p, '.', ',');
        p = put(p, "\r\n");
        sink.commit(p);
        ++c.lines;
        ++c.rows;
    }
}

} // namespace

std::size_t outputReserve(std::size_t lines) {
    return lines * 24 + 256;
}

void convert(const TextLines& source, const ConversionOptions& options, Conversion& out,
             RecordRows record, const OutputPieces& pieces) {
    // Keep the output buffer's memory: a caller converting again, or one
    // that prepared the buffer, writes into pages already there.
    std::string buffer = std::move(out.output);
    buffer.clear();
    out = Conversion{};
    out.output = std::move(buffer);
    out.index = scanSections(source);
    out.ident = readIdentification(source, out.index);
    out.identified = true;
    writeSummary(options, out.summary);
    out.summarised = true;
    const std::size_t rows =
        source.size() > out.index.FRDpos ? source.size() - out.index.FRDpos : 0;
    out.output.reserve(pieces ? 2 * kPiece + 4096 : outputReserve(rows));
    if (record == RecordRows::Yes) out.rowValues.reserve(rows);
    writeHeader(options, out);
    writeRows(source, options, out, record, pieces);
    if (pieces && !out.output.empty()) {
        pieces(out.output);
        out.output.clear();
    }
}

} // namespace vxcf
