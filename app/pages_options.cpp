// The pages CalFileFormat (target layout and output options) and
// CalCorrection (corrections of the magnitudes).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "app/fonts.h"
#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/vorlantcfc.h"
#include "app/widgets.h"
#include "app/window_layout.h"
#include "convert/formats.h"
#include "convert/vocabulary.h"

namespace vorlant {
namespace {

// The item captions of an option group of the conversion.
QStringList captions(const vxcf::OptionGroup& group) {
    QStringList items;
    for (const vxcf::OptionItem& item : group.items)
        items << toQString(item.caption);
    return items;
}

RadioGroup* addGroup(QWidget* page, const QRect& bounds, const QString& name,
                     const QString& caption, const vxcf::OptionGroup& options, int columns,
                     int selected) {
    auto* group =
        placed(new RadioGroup(caption, captions(options), columns, selected, page), bounds, name);
    group->setFont(groupFont());
    return group;
}

void buildCalFileFormat(WindowControls& w) {
    QWidget* page = w.CalFileFormat = addPage(w, "CalFileFormat");

    // Wider than its designed 209 px: the heading sizes itself to its text.
    QLabel* heading =
        addLabel(page, {19, 8, 260, 20}, QStringLiteral("Select Destination CALFileFormat"),
                 QStringLiteral("Label33"));
    heading->setFont(windowFont(QStringLiteral("Arial Narrow"), 16, true));

    w.DataFormat = placed(new QComboBox(page), {19, 32, 209, 23}, QStringLiteral("DataFormat"));
    w.DataFormat->setEditable(true);
    w.DataFormat->setInsertPolicy(QComboBox::NoInsert); // typed texts never join the list
    w.DataFormat->setCompleter(nullptr); // the text stays exactly as typed, case included
    for (std::string_view name : vxcf::kFormatNames)
        w.DataFormat->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    w.DataFormat->setCurrentIndex(0);

    w.FieldDelimiter = addGroup(page, {96, 80, 248, 73}, QStringLiteral("FieldDelimiter"),
                                QStringLiteral("FieldDelimiter"), vxcf::kDelimiterGroup, 2, 1);
    w.DecimalSep = addGroup(page, {352, 82, 128, 71}, QStringLiteral("DecimalSep"),
                            QStringLiteral("DecimalSeparator"), vxcf::kDecimalGroup, 1, 1);
    w.PhaseResponse = addGroup(page, {96, 176, 144, 88}, QStringLiteral("PhaseResponse"),
                               QStringLiteral("PhaseResponse"), vxcf::kPhaseGroup, 1, 1);

    w.MICinfo = placed(new QCheckBox(QStringLiteral("MICinfo"), page), {264, 176, 66, 19},
                       QStringLiteral("MICinfo"));
    QLabel* hint =
        addLabel(page, {336, 176, 180, 19}, QStringLiteral("first line device & cal info"),
                 QStringLiteral("Label28"));
    hint->setFont(windowFont({}, 11));
    setTextColor(hint, Qt::black);

    w.PREFIX =
        placed(new RadioGroup(QStringLiteral("PREFIX"), captions(vxcf::kPrefixGroup), 2, 1, page),
               {264, 200, 217, 57}, QStringLiteral("PREFIX"));
}

void buildCalCorrection(WindowControls& w) {
    QWidget* page = w.CalCorrection = addPage(w, "CalCorrection");
    w.FrequencyResponse = addGroup(page, {40, 24, 184, 113}, QStringLiteral("FrequencyResponse"),
                                   QStringLiteral("FrequencyResponse"), vxcf::kFieldGroup, 1, 0);
    w.Protector =
        addGroup(page, {40, 152, 184, 96}, QStringLiteral("Protector"),
                 QStringLiteral("Protector / Windscreen correction"), vxcf::kProtectorGroup, 1, 0);
    w.PhantomPowerCorr = addGroup(page, {248, 16, 200, 232}, QStringLiteral("PhantomPowerCorr"),
                                  QStringLiteral("PhantomPowerCorr"), vxcf::kPhantomGroup, 1, 2);
}

} // namespace

void buildOptionPages(WindowControls& w) {
    buildCalFileFormat(w);
    buildCalCorrection(w);
}

} // namespace vorlant
