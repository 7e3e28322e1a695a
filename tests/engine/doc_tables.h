#pragma once
// Reading the documents' tables and texts for the tests that keep them
// equal to the program's own lists: a file of the source tree, the rows of a
// Markdown table after a heading and the cells of an HTML table by its id.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vxcf::doctest {

using Rows = std::vector<std::vector<std::string>>;

// The file `name` of the source tree; empty when it cannot be read.
inline std::string fileText(const std::string& name) {
    std::ifstream in(std::string(VXCF_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    const auto last = s.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The Markdown table that follows `heading`, without its rule row.
inline Rows markdownTable(const std::string& text, const std::string& heading) {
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

// `raw` without its tags.
inline std::string withoutTags(const std::string& raw) {
    std::string content;
    bool inTag = false;
    for (char ch : raw) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        else if (!inTag)
            content += ch;
    }
    return content;
}

// `text` with each run of white space one space, as a browser shows it: a
// long cell may go on on the next line of the file.
inline std::string collapsedSpace(const std::string& text) {
    std::string out;
    for (char ch : text) {
        const bool space = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r';
        if (!space)
            out += ch;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
    return out;
}

// The cells of the HTML table with id `id`, tags left out, white space as
// a browser shows it.
inline Rows htmlTable(const std::string& text, const std::string& id) {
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
            rows.back().push_back(
                trimmed(collapsedSpace(withoutTags(table.substr(open, close - open)))));
            cell = close;
        }
    }
    return rows;
}

} // namespace vxcf::doctest
