// The help page and docs/cli.md carry the programs' verdicts of the engine
// (convert/programs.h), cell for cell, and the guide one answer per
// program, so that what the program says and what the documents say agree.
// A table that differs is printed as it should read, to be pasted in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "convert/formats.h"
#include "convert/programs.h"
#include "convert/vocabulary.h"
#include "doc_tables.h"

using namespace vxcf;

namespace {

using namespace vxcf::doctest;

// The verdicts: a row per program, a column per layout, then the decimal comma.
Rows verdictRows() {
    Rows rows{{"program", "judged by"}};
    for (std::string_view name : kFormatNames)
        rows[0].emplace_back(name);
    rows[0].emplace_back(kDecimalCommaRow);
    for (const ProgramProfile& p : kPrograms) {
        rows.push_back({std::string(p.name), std::string(evidenceText(p.evidence))});
        for (std::string_view v : p.verdicts)
            rows.back().emplace_back(v);
        rows.back().emplace_back(p.decimalComma);
    }
    return rows;
}

std::string asHtml(const Rows& rows, const std::string& id) {
    std::string out = "<table id=\"" + id + "\">\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "  <tr>";
        for (const std::string& cell : rows[r])
            out += (r == 0 ? "<th>" : "<td>") + cell + (r == 0 ? "</th>" : "</td>");
        out += "</tr>\n";
    }
    return out + "</table>";
}

std::string asMarkdown(const Rows& rows) {
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "|";
        for (const std::string& cell : rows[r])
            out += " " + cell + " |";
        out += "\n";
        if (r == 0) {
            out += "|";
            for (std::size_t c = 0; c < rows[0].size(); ++c)
                out += "---|";
            out += "\n";
        }
    }
    return out;
}

// The layouts `p` takes as their presets write them, in the order of kFormats.
std::vector<std::string> layoutsReadBy(const ProgramProfile& p) {
    std::vector<std::string> names;
    for (std::size_t f = 0; f < kFormats.size(); ++f)
        if (p.verdicts[f].starts_with(kReads)) names.emplace_back(kFormats[f].name);
    return names;
}

} // namespace

TEST(ReaderTableDocs, ManualAndHelpPageMatchTheEngine) {
    const Rows expected = verdictRows();
    EXPECT_EQ(markdownTable(fileText("docs/cli.md"), "## Which layout for which program"), expected)
        << "docs/cli.md, after \"## Which layout for which program\":\n"
        << asMarkdown(expected);
    EXPECT_EQ(htmlTable(fileText("html/index.html"), "readers"), expected)
        << "html/index.html:\n"
        << asHtml(expected, "readers");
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

// A table both as the documents' cell texts and as HTML cells (links kept).
struct Table {
    Rows text;
    Rows html;
    void row(const std::vector<std::pair<std::string, std::string>>& cells) {
        text.emplace_back();
        html.emplace_back();
        for (const auto& [plain, marked] : cells) {
            text.back().push_back(plain);
            html.back().push_back(marked);
        }
    }
};

std::pair<std::string, std::string> cell(std::string_view plain) {
    return {std::string(plain), std::string(plain)};
}

// What to write for the program, in the window's words.
std::string pickOf(const ProgramProfile& p) {
    std::string pick(p.layout);
    if (p.phase)
        pick += " with " + std::string(kPhaseItems[static_cast<std::size_t>(*p.phase)].caption);
    return pick;
}

std::pair<std::string, std::string> sourcesOf(const ProgramProfile& p) {
    std::string plain, marked;
    for (const Source& s : p.sources) {
        plain += (plain.empty() ? "" : "; ") + std::string(s.title);
        marked += (marked.empty() ? "" : "; ") +
                  (s.url.empty()
                       ? std::string(s.title)
                       : "<a href=\"" + std::string(s.url) + "\">" + std::string(s.title) + "</a>");
    }
    return {plain, marked};
}

std::string alsoReads(const ProgramProfile& p) {
    std::vector<std::string> others = layoutsReadBy(p);
    std::erase(others, std::string(p.layout));
    std::string also;
    for (const std::string& name : others)
        also += (also.empty() ? "" : ", ") + name;
    return also.empty() ? "none" : also;
}

// The guide's first answer, "Which layout for my program?": a row per
// program of kPrograms, in order, with what to write, how to name and load
// the file, where the sensitivity goes and what happens to the phase.
Table chooseTable() {
    Table t;
    t.row({cell("Your program"), cell("Pick"), cell("Name the file"), cell("Load it"),
           cell("Sensitivity"), cell("Phase column"), cell("Still to do")});
    for (const ProgramProfile& p : kPrograms)
        t.row({cell(p.name), cell(pickOf(p)), cell("*" + std::string(p.extension)), cell(p.load),
               cell(p.sensitivity), cell(p.phaseColumn),
               cell(p.advice.empty() ? "nothing" : p.advice)});
    return t;
}

// Its second table: the rest of each profile, and where it comes from.
Table profileTable() {
    Table t;
    t.row({cell("Program"), cell("Header lines"), cell("Frequency range"),
           cell("Takes the curve as"), cell("Also reads"), cell("Sources")});
    for (const ProgramProfile& p : kPrograms)
        t.row({cell(p.name), cell(p.headerLines), cell(p.range), cell(p.appliesAs),
               cell(alsoReads(p)), sourcesOf(p)});
    return t;
}

} // namespace

TEST(ReaderTableDocs, GuideAnswersForEachProgram) {
    const std::string guide = fileText("html/index.html");
    for (const auto& [id, table] :
         {std::pair{"choose", chooseTable()}, {"profiles", profileTable()}})
        EXPECT_EQ(htmlTable(guide, id), table.text) << "html/index.html, table \"" << id << "\":\n"
                                                    << asHtml(table.html, id);
}

// Every link of the sources is one of the profiles' addresses, whole.
TEST(ReaderTableDocs, GuideLinksEverySource) {
    const std::string guide = fileText("html/index.html");
    for (const ProgramProfile& p : kPrograms) {
        for (const Source& s : p.sources) {
            if (s.url.empty()) continue;
            EXPECT_NE(guide.find("<a href=\"" + std::string(s.url) + "\">" + std::string(s.title) +
                                 "</a>"),
                      std::string::npos)
                << p.name << ": " << s.url;
        }
    }
}

// Every verdict of the profiles is explained in words in the guide's table
// "verdicts", and nothing else is.
TEST(ReaderTableDocs, GuideExplainsEveryVerdict) {
    std::vector<std::string> verdicts;
    const auto note = [&](std::string_view v) {
        if (std::find(verdicts.begin(), verdicts.end(), v) == verdicts.end())
            verdicts.emplace_back(v);
    };
    for (const ProgramProfile& p : kPrograms) {
        for (std::string_view v : p.verdicts)
            note(v);
        note(p.decimalComma);
    }
    const Rows rows = htmlTable(fileText("html/index.html"), "verdicts");
    std::vector<std::string> explained;
    for (std::size_t i = 1; i < rows.size(); ++i)
        explained.push_back(rows[i].empty() ? std::string() : rows[i][0]);
    std::sort(verdicts.begin(), verdicts.end());
    std::sort(explained.begin(), explained.end());
    EXPECT_EQ(explained, verdicts) << "html/index.html, table \"verdicts\": one row per distinct "
                                      "verdict of kPrograms (convert/programs.h), saying what it "
                                      "means for the user";
}
