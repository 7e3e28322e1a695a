#include "convert/readers.h"

namespace vxcf {

std::vector<std::string_view> readersOf(std::string_view layout) {
    std::vector<std::string_view> names;
    for (const ReaderRow& row : kReaderTable) {
        if (row.subject != layout || layout == kDecimalCommaRow) continue;
        for (std::size_t i = 0; i < kReaderCount; ++i)
            if (row.verdicts[i].substr(0, kReads.size()) == kReads)
                names.push_back(kReaders[i].name);
    }
    return names;
}

} // namespace vxcf
