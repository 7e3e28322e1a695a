/*
 * Turns the builder's fields into the text of a calibration file. The line list is assembled
 * first, with the data rows last; an automatic checksum is then computed from that list and
 * written back into it. The joined text is made from the finished list on each call, so later
 * changes to the fields take effect.
 */
#include "xcf_builder.h"

#include <algorithm>

#include "xcf/checksum.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"

namespace vxcf::test {

std::vector<std::string> XcfBuilder::lines() const {
    auto marker = [&](const char* m) {
        // An omitted marker is replaced, not removed, so later lines keep their index. The entry
        // must equal the whole marker, ";;" included; one that matches nothing has no effect.
        return std::find(omitMarkers.begin(), omitMarkers.end(), m) == omitMarkers.end()
                   ? std::string(m)
                   : std::string("(no marker)");
    };
    std::vector<std::string> out = {
        marker("[HEAD];;"),
        "Version;" + version + ";",
        "Checksum;" + check + ";",
        marker("[AMBIENT];;"),
        "Temperature;23.1;",
        marker("[DEVICE];;"),
        "Name;" + micName + ";",
        "Manufacturer;Vorlant;",
        "Serial;" + micSer + ";",
        "Power;P48;",
        marker("[CAPSULE];;"),
        "Name;" + capName + ";",
        "Manufacturer;Vorlant;",
        "Type;pressure;",
        "Serial;" + capSer + ";",
        "Sensitivity;11.8;",
        "Directivity;omni;",
        "Technology;prepolarized;",
        "Class;1;",
        marker("[CALIBRATION];;"),
        "Facility;Lab 3;",
        "GPS;N47 E8;",
        "Person;A. Tester;",
        "Date;26-12-01;",
        "Temperature;23.0;",
        "Humidity;45;",
        "Pressure;1013;",
        "Frequency;1000;",
        "SPL;94;",
        "Power;P48 6k8 1k;",
        "Sensitivity;" + sensitivity + ";",
        marker("[USR];;"),
        "Note;none;",
        marker("[FRD];;"),
    };
    out.insert(out.end(), rows.begin(), rows.end());
    // This has to follow the insertion of the rows, so that they are part of what is parsed. The
    // checksum line still reads "Checksum;auto;" at this point.
    if (check == "auto") {
        std::string joined;
        for (const auto& l : out)
            joined += l + "\n";
        TextLines parsed = TextLines::fromBytes(joined);
        SectionIndex index = scanSections(parsed);
        // Index 2 is the checksum line, after the head marker and the version; a line added before
        // it in the list would shift it.
        out[2] = "Checksum;" + computeChecksum(parsed, index.FRDpos, micSer, capSer) + ";";
    }
    return out;
}

std::string XcfBuilder::text() const {
    std::string out;
    for (const auto& l : lines())
        out += l + eol;
    return out;
}

} // namespace vxcf::test
