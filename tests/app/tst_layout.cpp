// The identification pages as laid out: each value on one row with its
// caption and its unit.
#include <QLabel>
#include <QtTest>

#include "session.h"
#include "xcf/identification.h"

using namespace vorlant;

// Finds the value label of each identification field by object name in the session's window, then
// its caption and unit labels by their text, and compares their vertical extents in window
// coordinates.
class Layout : public QObject {
    Q_OBJECT
    Session s;

    // The label beside `value` in its group box that shows `text`.
    QLabel* sibling(QLabel* value, const char* text) {
        // Only direct children of the same parent count, so an equal caption in another group box
        // cannot match.
        for (QLabel* label :
             value->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label != value && label->text() == QLatin1String(text)) return label;
        return nullptr;
    }
    QRect inWindow(const QWidget* widget) {
        return {widget->mapTo(&s.window, QPoint(0, 0)), widget->size()};
    }

  private slots:
    void identificationRowsLineUp() {
        for (const vxcf::IdentificationField& field : vxcf::identificationFields()) {
            auto* value = s.window.findChild<QLabel*>(QLatin1String(field.name));
            QVERIFY2(value, field.name);
            const QRect row = inWindow(value);
            std::vector<const char*> beside{field.caption};
            // An empty unit means there is no unit label to look for.
            if (*field.unit != '\0') beside.push_back(field.unit);
            for (const char* text : beside) {
                QLabel* label = sibling(value, text);
                QVERIFY2(label, text);
                const QRect at = inWindow(label);
                // QRect's bottom is top + height - 1, so a label at 100 with height 20 ends at
                // 119; matching both edges also demands equal heights.
                QVERIFY2(at.top() == row.top() && at.bottom() == row.bottom(),
                         qPrintable(QStringLiteral("%1 beside %2").arg(text, field.name)));
            }
        }
    }
};

QTEST_MAIN(Layout)
#include "tst_layout.moc"
