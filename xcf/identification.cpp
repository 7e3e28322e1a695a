/*
 * Reads the identification values of an XCF file and describes how they are grouped for display.
 * One constant table ties a line position to the member that receives its text, and
 * readIdentification walks that table, so no value has reading code of its own. The groups refer
 * to values by name, so a name changed in one table must change in the other.
 */
#include "xcf/identification.h"

#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

using I = Identification;
using S = SectionIndex;

// A row's line is the section start plus the offset, so CAPser comes from line CAPSULEpos + 3.
// readHeadValues spells out the positions of VERSION, CHECK, MICser and CAPser itself and must
// move along with these rows. A row too few would still compile and leave null member pointers at
// the end.
constexpr std::array<IdentificationField, kIdentificationCount> kFields = {{
    {"VERSION", "File Version:", "", &S::HEADpos, 0, &I::VERSION},
    {"CHECK", "CalFile valid:", "", &S::HEADpos, 1, &I::CHECK},
    {"MICname", "Microphone name:", "", &S::DEVICEpos, 0, &I::MICname},
    {"MICman", "Manufacturer:", "", &S::DEVICEpos, 1, &I::MICman},
    {"MICser", "Mic Serial No.:", "", &S::DEVICEpos, 2, &I::MICser},
    {"MICpow", "Mic Pow, nominal:", "", &S::DEVICEpos, 3, &I::MICpow},
    {"CAPname", "Capsule name:", "", &S::CAPSULEpos, 0, &I::CAPname},
    {"CAPman", "Cap manufacturer:", "", &S::CAPSULEpos, 1, &I::CAPman},
    {"CAPtype", "Capsule type:", "", &S::CAPSULEpos, 2, &I::CAPtype},
    {"CAPser", "Capsule Serial No.:", "", &S::CAPSULEpos, 3, &I::CAPser},
    {"CAPmV", "Capsule sensitivity:", "mV", &S::CAPSULEpos, 4, &I::CAPmV},
    {"CAPdir", "Directivity:", "", &S::CAPSULEpos, 5, &I::CAPdir},
    {"CAPpol", "Technology:", "", &S::CAPSULEpos, 6, &I::CAPpol},
    {"MICCAPclass", "Microphone class:", "as per IEC 61672", &S::CAPSULEpos, 7, &I::MICCAPclass},
    {"CALfac", "Facility:", "", &S::CALpos, 0, &I::CALfac},
    {"CALgps", "Facility (GPS):", "", &S::CALpos, 1, &I::CALgps},
    {"CALper", "Person:", "", &S::CALpos, 2, &I::CALper},
    {"CALdate", "Date:", "yy-mm-dd", &S::CALpos, 3, &I::CALdate},
    {"CALtemp", "Temperature:", "deg C", &S::CALpos, 4, &I::CALtemp},
    {"CALhum", "Humidity:", "% r.H.", &S::CALpos, 5, &I::CALhum},
    {"CALmbar", "Pressure:", "mbar", &S::CALpos, 6, &I::CALmbar},
    {"CALfreq", "Ref.Freq.:", "Hz", &S::CALpos, 7, &I::CALfreq},
    {"CALspl", "Ref. SPL", "dBlin", &S::CALpos, 8, &I::CALspl},
    {"CALpow", "Power::", "", &S::CALpos, 9, &I::CALpow},
    {"MICmV", "Mic Sensitivity:", "mV", &S::CALpos, 10, &I::MICmV},
}};

// These arrays need static storage because the spans in kGroups point into them.
constexpr std::array<std::string_view, 2> kFile = {"VERSION", "CHECK"};
constexpr std::array<std::string_view, 4> kDevice = {"MICname", "MICman", "MICser", "MICpow"};
constexpr std::array<std::string_view, 11> kCalibration = {
    "CALfac",  "CALgps",  "CALper", "CALdate", "CALtemp", "CALhum",
    "CALmbar", "CALfreq", "CALspl", "CALpow",  "MICmV"};
constexpr std::array<std::string_view, 4> kCapsule = {"CAPname", "CAPman", "CAPser", "CAPmV"};
// Display order is independent of file order: CAPtype is shown last here but read before the other
// two.
constexpr std::array<std::string_view, 3> kType = {"CAPdir", "CAPpol", "CAPtype"};
constexpr std::array<std::string_view, 1> kClass = {"MICCAPclass"};

// Groups on the same page stand next to each other, which keeps the list in page order.
constexpr std::array<IdentificationGroup, kIdentificationGroupCount> kGroups = {{
    {"FILEview", "GroupBox1", "FILE", kFile},
    {"micIDENT", "IDENTIFICATION", "IDENTIFICATION", kDevice},
    {"micIDENT", "CALIBRATION", "CALIBRATION", kCalibration},
    {"micCAPSULE", "GroupBox2", "CAPSULE", kCapsule},
    {"micCAPSULE", "PERFORMANCE", "TYPE", kType},
    {"micCAPSULE", "GroupBox3", "CLASSIFICATION", kClass},
}};

// The sizes add up as 2 + 4 + 11 + 4 + 3 + 1 = 25, so a new value needs a raised count, a row in
// kFields and a place in a group.
static_assert(kFile.size() + kDevice.size() + kCalibration.size() + kCapsule.size() + kType.size() +
                      kClass.size() ==
                  kIdentificationCount,
              "every identification value stands in one group");

} // namespace

const std::array<IdentificationField, kIdentificationCount>& identificationFields() {
    return kFields;
}

const std::array<IdentificationGroup, kIdentificationGroupCount>& identificationGroups() {
    return kGroups;
}

Identification readIdentification(const TextLines& lines, const SectionIndex& index) {
    Identification ident;
    // The member pointers pick the section start from index and the target string in ident; the
    // strings own their text, so the result does not depend on lines staying alive.
    for (const IdentificationField& f : kFields)
        ident.*f.value = split(lines.line(index.*f.section + f.offset), ';', 3);
    return ident;
}

} // namespace vxcf
