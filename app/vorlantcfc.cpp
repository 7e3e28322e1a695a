// The window's construction, its creation step and the binding of events to handlers.
#include "app/vorlantcfc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include "app/fonts.h"
#include "app/placement.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "app/window_layout.h"

namespace {
const QString kVersion = QStringLiteral("0.98");
} // namespace

TOutputFileFormat::TOutputFileFormat(vorlant::Interaction& interaction, QWidget* parent)
    : QWidget(parent), interaction_(interaction), guard_(interaction, this) {
    vorlant::installFontSubstitutes();
    vorlant::buildWindow(*this);
    connectHandlers();
    acceptFileDrops();
    FormCreate();
}

void TOutputFileFormat::FormCreate() {
    for (QWidget* option :
         std::initializer_list<QWidget*>{FrequencyResponse, PhaseResponse, Protector, MICinfo,
                                         PREFIX, DecimalSep, FieldDelimiter})
        option->setEnabled(false);
    setPageEnabled(micCAPSULE, true);
    setPageEnabled(CalCorrection, false);

    if (const QScreen* s = screen()) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        move(vorlant::windowPosition(s->geometry().size(), s->availableGeometry(),
                                     {vorlant::kClientWidth, vorlant::kClientHeight + titleBar}));
    }

    // The application name only: a display name would be appended to the caption.
    QCoreApplication::setApplicationName(QStringLiteral("Vorlant"));
    setWindowTitle(QStringLiteral("VorlantXCF, V ") + kVersion);

    laSource->setText(QStringLiteral("(source file not yet specified)"));
    laDest->setText(QStringLiteral("(destination file not yet specified)"));
    laExplainLock->setText(
        QStringLiteral("You must specify source and destination files prior to conversion."));

    buDoLoadCopySave->setEnabled(false);
    buDest->setEnabled(false);
    DataFormat->setEnabled(false);

    boSpecdSource = false;
    boSpecdDest = false;

    for (vorlant::TextView* view : {meSource, meDest}) {
        view->setWantReturns(false);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setFocusPolicy(Qt::ClickFocus); // out of Tab navigation
        view->setTabChangesFocus(true);
    }
    meSource->setReadOnly(true);
}

void TOutputFileFormat::connectHandlers() {
    const auto bind = [this](auto* sender, auto signal, void (TOutputFileFormat::*handler)()) {
        connect(sender, signal, this, guard_([this, handler] { (this->*handler)(); }));
    };
    using T = TOutputFileFormat;
    bind(buSpecSource, &QPushButton::clicked, &T::buSpecSourceClick);
    bind(buDest, &QPushButton::clicked, &T::buDestClick);
    bind(buDoLoadCopySave, &QPushButton::clicked, &T::buDoLoadCopySaveClick);
    bind(buQuit, &QPushButton::clicked, &T::buQuitClick);
    bind(HELPBox, &QPushButton::toggled, &T::HELPBoxChange);
    bind(FrequencyResponse, &vorlant::RadioGroup::selectionChanged, &T::FrequencyResponseClick);
    bind(Protector, &vorlant::RadioGroup::selectionChanged, &T::ProtectorClick);
    bind(PhantomPowerCorr, &vorlant::RadioGroup::selectionChanged, &T::ProtectorClick);
    bind(MICinfo, &QCheckBox::toggled, &T::MICinfoChange);
    // Choosing an item (even the one shown) and typing both change the format.
    bind(DataFormat, &QComboBox::activated, &T::DataFormatChange);
    bind(DataFormat->lineEdit(), &QLineEdit::textEdited, &T::DataFormatChange);
}

void TOutputFileFormat::setPageEnabled(QWidget* page, bool enabled) {
    PageControl2->setTabEnabled(PageControl2->indexOf(page), enabled);
}

void TOutputFileFormat::enableConvertWhenReady() {
    if (boSpecdSource && boSpecdDest) buDoLoadCopySave->setEnabled(true);
}
