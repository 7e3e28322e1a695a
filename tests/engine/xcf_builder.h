#pragma once
// Builds small calibration files for tests: every section present, values
// chosen by the test, checksum computed or given.
#include <string>
#include <vector>

namespace vxcf::test {

struct XcfBuilder {
    std::string version = "1.2";
    std::string check = "auto"; // "auto": the valid checksum
    std::string micSer = "1000";
    std::string capSer = "2000";
    std::string micName = "MIC-A1";
    std::string capName = "CAP-7";
    std::string sensitivity = "12.45";
    std::vector<std::string> rows;
    std::vector<std::string> omitMarkers; // e.g. "[CAPSULE];;"
    std::string eol = "\r\n";

    std::vector<std::string> lines() const;
    std::string text() const;
};

} // namespace vxcf::test
