// The help page and docs/cli.md carry the readers' table of the engine, cell
// for cell, and the help page one row per layout, so that what the program
// says and what the documents say agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "convert/formats.h"
#include "convert/readers.h"
#include "doc_tables.h"

using namespace vxcf;

namespace {

using namespace vxcf::doctest;

Rows expectedRows() {
    Rows rows{{"layout"}};
    for (const Reader& r : kReaders)
        rows[0].emplace_back(r.heading);
    for (const ReaderRow& row : kReaderTable) {
        rows.push_back({std::string(row.subject)});
        for (std::string_view v : row.verdicts)
            rows.back().emplace_back(v);
    }
    return rows;
}

} // namespace

TEST(ReaderTableDocs, ManualAndHelpPageMatchTheEngine) {
    const Rows expected = expectedRows();
    EXPECT_EQ(markdownTable(fileText("docs/cli.md"), "## Which layout for which program"),
              expected);
    EXPECT_EQ(htmlTable(fileText("html/index.html"), "readers"), expected);
}

// The help page's table of target formats: one row per layout, in order.
TEST(ReaderTableDocs, HelpPageListsEveryLayout) {
    const Rows rows = htmlTable(fileText("html/index.html"), "formats");
    ASSERT_FALSE(rows.empty()) << "html/index.html has no <table id=\"formats\">";
    std::vector<std::string> names;
    for (std::size_t i = 1; i < rows.size(); ++i)
        names.push_back(rows[i].empty() ? std::string() : rows[i][0]);
    const std::vector<std::string> expected(kFormatNames.begin(), kFormatNames.end());
    EXPECT_EQ(names, expected) << "html/index.html, table \"formats\": one row per layout of "
                                  "kFormats (convert/formats.h): name, header lines, columns";
}

namespace {

// The layouts `reader` (its index in kReaders) takes, in the order of kFormats.
std::vector<std::string> layoutsReadBy(std::size_t reader) {
    std::vector<std::string> names;
    for (const ReaderRow& row : kReaderTable)
        if (row.subject != kDecimalCommaRow && row.verdicts[reader].starts_with(kReads))
            names.emplace_back(row.subject);
    return names;
}

std::vector<std::string> commaList(const std::string& cell) {
    std::vector<std::string> items;
    std::stringstream in(cell);
    std::string item;
    while (std::getline(in, item, ','))
        if (!trimmed(item).empty()) items.push_back(trimmed(item));
    return items;
}

} // namespace

// The guide's first answer, "which layout for my program": one row per
// reader of kReaders, in order; the layout it recommends is one the reader
// takes, and "Also read" names every other one it takes.
TEST(ReaderTableDocs, GuideRecommendsALayoutEachProgramReads) {
    const Rows rows = htmlTable(fileText("html/index.html"), "choose");
    ASSERT_EQ(rows.size(), kReaders.size() + 1)
        << "html/index.html, table \"choose\": one row per reader of kReaders (convert/readers.h)";
    for (std::size_t i = 0; i < kReaders.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        ASSERT_EQ(row.size(), 3u) << "table \"choose\", row " << i + 1;
        EXPECT_EQ(row[0], kReaders[i].name) << "table \"choose\", row " << i + 1;
        std::vector<std::string> others = layoutsReadBy(i);
        const auto pick = std::find(others.begin(), others.end(), row[1]);
        ASSERT_NE(pick, others.end()) << kReaders[i].name << " does not read the layout \""
                                      << row[1] << "\" it is told to pick";
        others.erase(pick);
        EXPECT_EQ(commaList(row[2]), others) << kReaders[i].name << ": the layouts it also reads";
    }
}

// Every verdict of the readers' table is explained in words in the guide's
// table "verdicts", and nothing else is.
TEST(ReaderTableDocs, GuideExplainsEveryVerdict) {
    std::vector<std::string> verdicts;
    for (const ReaderRow& row : kReaderTable)
        for (std::string_view v : row.verdicts)
            if (std::find(verdicts.begin(), verdicts.end(), v) == verdicts.end())
                verdicts.emplace_back(v);
    const Rows rows = htmlTable(fileText("html/index.html"), "verdicts");
    std::vector<std::string> explained;
    for (std::size_t i = 1; i < rows.size(); ++i)
        explained.push_back(rows[i].empty() ? std::string() : rows[i][0]);
    std::sort(verdicts.begin(), verdicts.end());
    std::sort(explained.begin(), explained.end());
    EXPECT_EQ(explained, verdicts) << "html/index.html, table \"verdicts\": one row per distinct "
                                      "cell of kReaderTable (convert/readers.h), saying what it "
                                      "means for the user";
}
