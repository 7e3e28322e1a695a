#include "app/accessibility.h"

#include <unordered_map>

#include <QAccessibleWidget>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/response_plot.h"
#include "behaviour/window_design.h"

namespace vorlant {
namespace {

// One tab of the page control: a page tab, selected when its page is shown,
// unavailable while its page is disabled, pressed to show its page.
class PageTab : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    int index() const { return index_; }

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return QString(bar_->tabText(index_)).remove(QLatin1Char('&'));
        if (t == QAccessible::Description) return bar_->tabToolTip(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = bar_->tabRect(index_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = index_ == bar_->currentIndex();
        s.focused = s.selected && bar_->hasFocus();
        s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return state().disabled ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && !state().disabled) bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The page control's tab bar: its tabs first, then its own child widgets
// (the scroll buttons), as Qt's events about the current tab count them.
class PageTabList : public QAccessibleWidget {
  public:
    explicit PageTabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~PageTabList() override {
        for (const auto& [index, id] : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabs() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= tabs()) return QAccessibleWidget::child(index - tabs());
        if (const auto found = tabs_.find(index); found != tabs_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* tab = new PageTab(bar(), index);
        tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const PageTab*>(child)->index();
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : tabs() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int tab = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return tab >= 0 ? child(tab) : QAccessibleWidget::childAt(x, y);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && bar()->currentIndex() >= 0)
            return QString(bar()->tabText(bar()->currentIndex())).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

  private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
    int tabs() const { return bar()->count(); }

    mutable std::unordered_map<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* windowInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String("TOutputFileFormat"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("QTabBar") &&
        qobject_cast<QTabWidget*>(static_cast<QWidget*>(object)->parentWidget()))
        return new PageTabList(static_cast<QTabBar*>(object));
    return nullptr;
}

void name(QWidget* widget, const QString& name, const QString& description) {
    if (!name.isEmpty()) widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
}

// The scroll area a widget lives in (the warnings' list).
QWidget* enclosingArea(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<QScrollArea*>(up)) return up;
    return widget;
}

} // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterfaces);
        return true;
    }();
    (void)installed;
}

void describeControl(QWidget* widget, const ControlDesign& c,
                     const std::unordered_map<std::string, QWidget*>& byName) {
    const QString spoken = toQString(accessibleName(c));
    const QString description = toQString(c.description);
    if (!c.labelledBy.empty())
        if (auto* label = qobject_cast<QLabel*>(byName.at(c.labelledBy))) label->setBuddy(widget);
    switch (c.kind) {
    case ControlKind::Warnings: // the list's own name is its text
        name(enclosingArea(widget), spoken, description);
        return;
    case ControlKind::FormatList: // Qt on Linux names the list by its text, its field by this
        name(widget, spoken, description);
        name(static_cast<QComboBox*>(widget)->lineEdit(), spoken, description);
        return;
    case ControlKind::Plot: // the chart view is what takes the focus
        name(widget, spoken, description);
        name(static_cast<ResponsePlot*>(widget)->chartView, spoken, description);
        name(static_cast<ResponsePlot*>(widget)->chartView->viewport(), spoken, description);
        return;
    case ControlKind::OptionGroup: {
        name(widget, spoken, description);
        auto* group = static_cast<RadioGroup*>(widget);
        for (int i = 0; i < group->count(); ++i)
            group->item(i)->setAccessibleDescription(
                toQString(itemDescription(c, static_cast<std::size_t>(i))));
        return;
    }
    default:
        name(widget, spoken, description);
    }
}

} // namespace vorlant
