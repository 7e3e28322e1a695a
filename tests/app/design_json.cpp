// Writes the window's design table as JSON, one object per control, for the
// tests that look at a window from outside (accessibility_check.py): what
// each control is, its name for assistive technology, its description and
// the caption of the label that names it.
#include <cstdio>
#include <string>
#include <string_view>

#include "behaviour/window_design.h"

namespace {

using vorlant::ControlKind;

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Window:
        return "Window";
    case ControlKind::Picture:
        return "Picture";
    case ControlKind::Label:
        return "Label";
    case ControlKind::PathLine:
        return "PathLine";
    case ControlKind::PageControl:
        return "PageControl";
    case ControlKind::Page:
        return "Page";
    case ControlKind::GroupBox:
        return "GroupBox";
    case ControlKind::Panel:
        return "Panel";
    case ControlKind::PushButton:
        return "PushButton";
    case ControlKind::ToggleButton:
        return "ToggleButton";
    case ControlKind::FormatList:
        return "FormatList";
    case ControlKind::OptionGroup:
        return "OptionGroup";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::TextView:
        return "TextView";
    case ControlKind::Plot:
        return "Plot";
    case ControlKind::Warnings:
        return "Warnings";
    }
    return "?";
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + '"';
}

} // namespace

int main() {
    const auto& design = vorlant::windowDesign();
    std::printf("[\n");
    for (std::size_t i = 0; i < design.size(); ++i) {
        const vorlant::ControlDesign& c = design[i];
        const std::string label = c.labelledBy.empty()
                                      ? std::string()
                                      : design[vorlant::controlIndex(c.labelledBy)].caption;
        std::string items = "[", itemDescriptions = "[";
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            items += (k ? ", " : "") + quoted(c.items[k]);
            if (c.kind == ControlKind::OptionGroup)
                itemDescriptions += (k ? ", " : "") + quoted(vorlant::itemDescription(c, k));
        }
        std::printf("{\"name\": %s, \"kind\": \"%s\", \"parent\": %s, \"caption\": %s, "
                    "\"accessibleName\": %s, \"description\": %s, \"label\": %s, "
                    "\"items\": %s], \"itemDescriptions\": %s], \"selected\": %d, "
                    "\"readOnly\": %s}%s\n",
                    quoted(c.name).c_str(), kindName(c.kind), quoted(c.parent).c_str(),
                    quoted(c.caption).c_str(), quoted(vorlant::accessibleName(c)).c_str(),
                    quoted(c.description).c_str(), quoted(label).c_str(), items.c_str(),
                    itemDescriptions.c_str(), c.selected, c.readOnly ? "true" : "false",
                    i + 1 < design.size() ? "," : "");
    }
    std::printf("]\n");
}
