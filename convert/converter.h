#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/formats.h"
#include "corrections/choices.h"
#include "xcf/identification.h"
#include "xcf/sections.h"

namespace vxcf {

class TextLines;

// Every choice a conversion reads, by item index as on the window.
struct ConversionOptions {
    std::string dataform = "default/custom"; // any text; only the six names add headers
    FieldDelimiter delimiter = FieldDelimiter::Tab;
    DecimalSeparator decimal = DecimalSeparator::Dot;
    PhaseHandling phase = PhaseHandling::Remove;
    CorrectionChoice corrections;
    bool micInfo = false;
    Prefix prefix = Prefix::Semicolon;
};

// The eight value texts of the format summary after a conversion; the
// window shows them in its summary labels (see app/conversion_view.cpp).
struct Summary {
    std::string formatName;                 // the format name as chosen
    std::optional<std::string> headerLines; // header-line count; unset for an unknown format
    std::string fieldType;                  // frequency response: field type or adapter
    std::string protector;                  // windscreen
    std::string delimiter;                  // field delimiter
    std::string phase;                      // phase handling
    std::string decimalSeparator;           // decimal separator
    std::string phantomPower;               // phantom-power load (long text once a row ran)
};

// One data row as the conversion wrote it.
struct RowValues {
    double frequency = 0.0; // the row's first field
    double magnitude = 0.0; // the row's second field, as in the file
    double converted = 0.0; // the magnitude column as written: the value of its text
};

struct Conversion {
    bool identified = false; // `index` and `ident` were read (the first stage ran)
    bool summarised = false; // `summary` was written from the options
    SectionIndex index;
    Identification ident;
    Summary summary;
    std::string output;    // the destination file's bytes: CR LF after every line
    std::size_t lines = 0; // lines in `output`
    std::size_t rows = 0;  // data lines among them
    // One entry per data line, in order, when convert() is asked to record
    // them (a plot of the response reads them); empty otherwise.
    std::vector<RowValues> rowValues;
};

enum class RecordRows { No, Yes };

// The bytes convert() reserves for the output of a file of this many lines:
// enough for the usual rows. A caller that reserves as much beforehand
// keeps its buffer, since convert() reuses the capacity of `out.output`.
std::size_t outputReserve(std::size_t lines);

// Takes the output in pieces of about 64 KiB, in order, as convert() writes
// it, in place of `out.output` keeping it all: a writer that streams to a
// file then needs no buffer the size of the output.
using OutputPieces = std::function<void(std::string_view)>;

// Converts the source file's lines. Raises Error (with the 1-based line of
// a bad row) and then leaves `out` as far as it got: the header lines and
// the rows before the bad one (and their values, when recorded). With
// `pieces`, `out.output` holds only what was not yet passed on, and is empty
// once the conversion ran through; an exception from `pieces` ends the run.
void convert(const TextLines& source, const ConversionOptions& options, Conversion& out,
             RecordRows record = RecordRows::No, const OutputPieces& pieces = {});

} // namespace vxcf
