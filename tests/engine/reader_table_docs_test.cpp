// The help page and docs/cli.md carry the readers' table of the engine, cell
// for cell, and the help page one row per layout, so that what the program
// says and what the documents say agree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convert/formats.h"
#include "convert/readers.h"

using namespace vxcf;

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string fileText(const std::string& name) {
    std::ifstream in(std::string(VXCF_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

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

// The Markdown table that follows `heading`, without its rule row.
Rows markdownTable(const std::string& text, const std::string& heading) {
    Rows rows;
    std::istringstream in(text.substr(std::min(text.find(heading), text.size())));
    std::string line;
    bool started = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '|') {
            if (started) break;
            continue;
        }
        started = true;
        if (line.find("---") != std::string::npos) continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line.substr(1));
        std::string cell;
        while (std::getline(cellsIn, cell, '|'))
            cells.push_back(trimmed(cell));
        if (!cells.empty() && cells.back().empty()) cells.pop_back();
        rows.push_back(cells);
    }
    return rows;
}

// The cells of the HTML table with id `id`, tags left out.
Rows htmlTable(const std::string& text, const std::string& id) {
    Rows rows;
    const auto start = text.find("<table id=\"" + id + "\">");
    if (start == std::string::npos) return rows;
    const std::string table = text.substr(start, text.find("</table>", start) - start);
    for (std::size_t tr = table.find("<tr>"); tr != std::string::npos;
         tr = table.find("<tr>", tr + 1)) {
        rows.emplace_back();
        const std::size_t end = std::min(table.find("</tr>", tr), table.size());
        for (std::size_t cell = table.find("<t", tr + 1); cell < end;
             cell = table.find("<t", cell + 1)) {
            const std::size_t open = table.find('>', cell) + 1;
            const std::size_t close = table.find("</t", open);
            std::string content, raw = table.substr(open, close - open);
            bool inTag = false;
            for (char ch : raw) {
                if (ch == '<')
                    inTag = true;
                else if (ch == '>')
                    inTag = false;
                else if (!inTag)
                    content += ch;
            }
            rows.back().push_back(trimmed(content));
            cell = close;
        }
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
