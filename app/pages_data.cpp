// The pages FILEview (the two text views), micIDENT (identification and
// calibration) and micCAPSULE (capsule): caption/value/unit rows whose
// captions, units and group boxes come from the engine's identification tables.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "app/fonts.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "app/widgets.h"
#include "app/window_layout.h"
#include "xcf/identification.h"

namespace vorlant {
namespace {

const vxcf::IdentificationField& identificationField(std::string_view name) {
    for (const vxcf::IdentificationField& field : vxcf::identificationFields())
        if (name == field.name) return field;
    throw std::logic_error("no identification value " + std::string(name));
}

// Where the parts of a row stand inside its group box.
struct Columns {
    int caption, value, valueWidth, unit, rowHeight;
};

// Where a group box of the engine's identification groups stands on its page.
struct Group {
    std::string_view name;
    QRect bounds;
    Columns columns;
};

const vxcf::IdentificationGroup& identificationGroup(std::string_view name) {
    for (const vxcf::IdentificationGroup& group : vxcf::identificationGroups())
        if (group.name == name) return group;
    throw std::logic_error("no identification group " + std::string(name));
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QGroupBox* addGroupBox(QWidget* page, const vxcf::IdentificationGroup& group, const QRect& bounds) {
    auto* box = placed(new QGroupBox(latin1(group.caption), page), bounds, latin1(group.name));
    box->setFont(groupFont());
    return box;
}

// A caption, its value label and, when the value has one, its unit.
struct RowPlace {
    int y, caption, value, valueWidth, unit, unitWidth, height;
};

void addValueRow(WindowControls& w, QWidget* box, std::string_view name, const RowPlace& at,
                 const QString& start) {
    const vxcf::IdentificationField& field = identificationField(name);
    addLabel(box, {at.caption, at.y, at.value - at.caption - 4, at.height},
             QString::fromUtf8(field.caption));
    QLabel* value = addLabel(box, {at.value, at.y, at.valueWidth, at.height}, start, latin1(name));
    w.valueLabels.insert(value->objectName(), value);
    if (*field.unit != '\0')
        addLabel(box, {at.unit, at.y, at.unitWidth, at.height}, QString::fromUtf8(field.unit));
}

// One row per value, top to bottom; `initial` gives a value label's start text.
void addRows(WindowControls& w, QGroupBox* box, const Group& place,
             QString (*initial)(std::string_view)) {
    const Columns& c = place.columns;
    const int right = place.bounds.width() - 6;
    int y = 18;
    for (std::string_view name : identificationGroup(place.name).values) {
        const bool hasUnit = *identificationField(name).unit != '\0';
        const int valueWidth = hasUnit ? c.valueWidth : right - c.value;
        addValueRow(w, box, name,
                    {y, c.caption, c.value, valueWidth, c.unit, right - c.unit, c.rowHeight},
                    initial(name));
        y += c.rowHeight;
    }
}

QString underscore(std::string_view) {
    return QStringLiteral("_");
}

// The capsule labels start with their own names, the class with a dash.
QString capsuleStart(std::string_view name) {
    if (name == "MICCAPclass") return QStringLiteral("-");
    if (name == "CAPmV") return QStringLiteral("CAPmv");
    return latin1(name);
}

TextView* addTextView(QWidget* page, const QRect& bounds, const QString& name) {
    auto* view = placed(new TextView(page), bounds, name);
    view->setPlainText(name);
    return view;
}

void buildFileView(WindowControls& w) {
    QWidget* page = w.FILEview = addPage(w, "FILEview");
    const vxcf::IdentificationGroup& file = identificationGroup("GroupBox1");
    QGroupBox* box = addGroupBox(page, file, {8, 12, 512, 43});
    QFont bold = groupFont();
    bold.setBold(true);
    box->setFont(bold); // the caption only: the rows below keep the plain group font
    // Its two values side by side on one row.
    const std::array<RowPlace, 2> places = {
        {{18, 8, 80, 160, 0, 0, 18}, {18, 258, 330, 170, 0, 0, 18}}};
    if (file.values.size() != places.size())
        throw std::logic_error("the FILE group's row has two places");
    for (std::size_t i = 0; i < places.size(); ++i)
        addValueRow(w, box, file.values[i], places[i], QStringLiteral("_"));
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setFont(groupFont());

    addLabel(page, {16, 64, 100, 16}, QStringLiteral("INFILE"), QStringLiteral("Label50"));
    addLabel(page, {280, 64, 100, 16}, QStringLiteral("OUTFILE"), QStringLiteral("Label51"));
    w.meSource = addTextView(page, {8, 80, 256, 184}, QStringLiteral("meSource"));
    w.meDest = addTextView(page, {272, 80, 248, 184}, QStringLiteral("meDest"));
}

// The pages of caption/value rows: their group boxes, the start texts of
// the values, and the one value shown in a font of its own.
struct ValuePage {
    const char* name;
    QWidget* WindowControls::*page;
    std::initializer_list<Group> groups;
    QString (*initial)(std::string_view);
    const char* ownFontValue;
    QFont ownFont;
};

void buildValuePages(WindowControls& w) {
    const ValuePage pages[] = {
        {"micIDENT",
         &WindowControls::micIDENT,
         {{"IDENTIFICATION", {8, 0, 248, 138}, {8, 112, 130, 0, 22}},
          {"CALIBRATION", {264, 0, 264, 272}, {8, 100, 96, 200, 22}}},
         underscore,
         "CALgps",
         windowFont(QStringLiteral("Arial Narrow"), 11)},
        {"micCAPSULE",
         &WindowControls::micCAPSULE,
         {{"GroupBox2", {8, 16, 248, 120}, {8, 124, 90, 218, 22}},
          {"PERFORMANCE", {272, 24, 231, 96}, {8, 90, 130, 0, 22}},
          {"GroupBox3", {9, 152, 495, 49}, {8, 120, 40, 164, 22}}},
         capsuleStart,
         "MICCAPclass",
         windowFont(QStringLiteral("Arial"), 13, true)},
    };
    for (const ValuePage& p : pages) {
        QWidget* page = w.*p.page = addPage(w, p.name);
        for (const Group& place : p.groups) {
            const vxcf::IdentificationGroup& group = identificationGroup(place.name);
            if (group.page != p.name)
                throw std::logic_error("identification group " + std::string(place.name) +
                                       " belongs on " + std::string(group.page));
            addRows(w, addGroupBox(page, group, place.bounds), place, p.initial);
        }
        w.valueLabels.value(QLatin1String(p.ownFontValue))->setFont(p.ownFont);
    }
}

} // namespace

void buildDataPages(WindowControls& w) {
    buildFileView(w);
    buildValuePages(w);
}

} // namespace vorlant
