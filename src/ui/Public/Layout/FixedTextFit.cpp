#include "Public/Layout/FixedTextFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

// A date or time edit's line stands in the field its style leaves beside
// the step buttons, and draws its text two pixels in from either side with
// a pixel kept for the cursor: a text that leaves the cursor no pixel is
// scrolled by the line when the cursor reaches its end.
int DateTimeNeeds(const QDateTimeEdit& edit) {
    constexpr int kLineEditMargin = 2;
    if (edit.text().trimmed().isEmpty()) {
        return 0;
    }
    QStyleOptionSpinBox option;
    option.initFrom(&edit);
    option.frame = edit.hasFrame();
    option.buttonSymbols = edit.buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (edit.buttonSymbols() != QAbstractSpinBox::NoButtons) {
        option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    }
    const QRect field = edit.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, &edit);
    int around = edit.width() - field.width();
    // The line the edit placed keeps its own frame and text margins inside
    // that field.
    if (const auto* line = edit.findChild<const QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QMargins margins = line->textMargins();
        const int frame =
            line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
        const int contents = line->contentsRect().width() - margins.left() - margins.right() - 2 * frame;
        around = std::max(around, edit.width() - contents);
    }
    constexpr int kCursorPixel = 1;
    return edit.fontMetrics().horizontalAdvance(edit.text()) + 2 * kLineEditMargin + kCursorPixel + around;
}

// A combo box that names its current value in its tooltip as it changes.
const char kNamesItsValue[] = "keloNamesItsValue";

// What a combo box's widest value measured in a font, kept on the box's
// model until its rows or their data change: a page is fitted several times
// as it comes, each pass measuring every box, and a box of many values (one
// per channel or count a device states) shaped each of them at every pass.
const char kWidestFont[] = "keloWidestFont";
const char kWidestColumn[] = "keloWidestColumn";
const char kWidestWidth[] = "keloWidestWidth";
const char kWidestIcons[] = "keloWidestIcons";
const char kWidestWatched[] = "keloWidestWatched";

void WatchWidest(QAbstractItemModel* model) {
    if (model->property(kWidestWatched).toBool()) {
        return;
    }
    model->setProperty(kWidestWatched, true);
    const auto forget = [model] { model->setProperty(kWidestFont, QVariant()); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, model, forget);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, forget);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, model, forget);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, model, forget);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, model, forget);
    QObject::connect(model, &QAbstractItemModel::columnsMoved, model, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, forget);
}

struct SWidest {
    int width = 0;
    bool icons = false;
};

SWidest WidestValue(const QComboBox& combo) {
    QAbstractItemModel* model = combo.model();
    // Below a root of its own the box lists rows no signal of the model
    // ties to the box: measured afresh each time.
    const bool kept = model != nullptr && !combo.rootModelIndex().isValid();
    if (kept) {
        const QVariant font = model->property(kWidestFont);
        if (font.isValid() && font.value<QFont>() == combo.font() &&
            model->property(kWidestColumn).toInt() == combo.modelColumn()) {
            return {model->property(kWidestWidth).toInt(), model->property(kWidestIcons).toBool()};
        }
    }
    SWidest widest;
    const QFontMetrics metrics = combo.fontMetrics();
    for (int i = 0; i < combo.count(); ++i) {
        widest.width = std::max(widest.width, metrics.horizontalAdvance(combo.itemText(i)));
        widest.icons = widest.icons || !combo.itemIcon(i).isNull();
    }
    if (kept) {
        WatchWidest(model);
        model->setProperty(kWidestColumn, combo.modelColumn());
        model->setProperty(kWidestWidth, widest.width);
        model->setProperty(kWidestIcons, widest.icons);
        model->setProperty(kWidestFont, QVariant::fromValue(combo.font()));
    }
    return widest;
}

// A combo box needs its widest value in the field its style leaves beside
// the arrow, as it draws it with a pixel's inset on either side: any value
// may become the current one.
int ComboNeeds(const QComboBox& combo) {
    const SWidest widest = WidestValue(combo);
    if (widest.width == 0) {
        return 0;
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // An editable box's line draws two pixels in, a picked value one.
    const int inset = combo.isEditable() ? 4 : 2;
    const int icon = widest.icons ? combo.iconSize().width() + 4 : 0;
    return widest.width + icon + inset + (combo.width() - field.width());
}

// The width the widget's text needs, 0 for one whose width follows no text
// of its own (rich text, wrapped text, pictures, empty texts).
int NeededWidth(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text())) {
            return 0;
        }
        return label->sizeHint().width();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return ComboNeeds(*combo);
    }
    if (const auto* edit = qobject_cast<const QDateTimeEdit*>(&widget)) {
        return DateTimeNeeds(*edit);
    }
    // A tool button's text stands under its icon in a panel of fixed
    // columns: widening one takes the room of the next.
    if (qobject_cast<const QToolButton*>(&widget) != nullptr) {
        return 0;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().trimmed().isEmpty()) {
            return 0;
        }
        int needed = button->sizeHint().width();
        // A style sheet's button hint may leave less than the style's own
        // margins around the text, which the button still draws within.
        if (qobject_cast<const QPushButton*>(button) != nullptr) {
            QString text = button->text();
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            needed = std::max(needed, button->fontMetrics().horizontalAdvance(text) + icon +
                                          2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
        }
        return needed;
    }
    return 0;
}

bool HoldsWidget(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget || (item->layout() != nullptr && HoldsWidget(*item->layout(), widget))) {
            return true;
        }
    }
    return false;
}

// Whether a layout of its parent sizes the widget.
bool LaidOut(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr && HoldsWidget(*parent->layout(), widget);
}

}  // namespace

int FitTextMinimumsToFont(QWidget* root) {
    if (root == nullptr) {
        return 0;
    }
    int grown = 0;
    root->ensurePolished();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        widget->ensurePolished();
        const int needed = NeededWidth(*widget);
        if (needed == 0 || needed > widget->maximumWidth() || widget->minimumWidth() >= needed) {
            continue;
        }
        // A layout takes a minimum the form gives for the text's own, which
        // may be below the text; a date or time edit's own least width is
        // that of its format in a smaller font's style, below its text too.
        const bool squeezedEdit = qobject_cast<const QDateTimeEdit*>(widget) != nullptr && LaidOut(*widget) &&
                                  widget->minimumSizeHint().width() < needed;
        if (widget->minimumWidth() > 0 || squeezedEdit) {
            widget->setMinimumWidth(needed);
            ++grown;
        }
    }
    // And a push button's hint for its least.
    return grown + FitLaidOutButtonsToTheirTexts(root);
}

int FitFixedTextsToFont(QWidget* root) {
    if (root == nullptr) {
        return 0;
    }
    int grown = 0;
    // Style sheets change what a text needs: measure as the widget is drawn.
    root->ensurePolished();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        widget->ensurePolished();
        const int needed = NeededWidth(*widget);
        if (needed <= widget->maximumWidth()) {
            continue;
        }
        if (widget->minimumWidth() == widget->maximumWidth()) {
            widget->setFixedWidth(needed);
        } else {
            widget->setMaximumWidth(needed);
            // A layout gives a button no more than its hint, which a style
            // sheet may make narrower than its text.
            if (qobject_cast<const QPushButton*>(widget) != nullptr && widget->minimumWidth() < needed) {
                widget->setMinimumWidth(needed);
            }
        }
        ++grown;
    }
    // Then the frames of fixed width around such texts (a row of level
    // buttons), the innermost first, so an outer frame sees its inner ones
    // grown.
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QWidget* frame = *it;
        if (frame->layout() == nullptr || frame->minimumWidth() != frame->maximumWidth()) {
            continue;
        }
        const int needed = frame->layout()->minimumSize().width();
        if (needed > frame->maximumWidth()) {
            frame->setFixedWidth(needed);
            ++grown;
        }
    }
    return grown;
}

int FitLaidOutButtonsToTheirTexts(QWidget* root) {
    if (root == nullptr) {
        return 0;
    }
    int grown = 0;
    root->ensurePolished();
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        button->ensurePolished();
        // A button its form places by coordinates keeps its place: grown,
        // it would run over its neighbours.
        if (!LaidOut(*button)) {
            continue;
        }
        const int needed = NeededWidth(*button);
        if (needed <= button->maximumWidth() && needed > std::max(button->sizeHint().width(), button->minimumWidth())) {
            button->setMinimumWidth(needed);
            ++grown;
        }
    }
    return grown;
}

int ShowCombosWhole(QWidget* root) {
    if (root == nullptr) {
        return 0;
    }
    int given = 0;
    root->ensurePolished();
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        combo->ensurePolished();
        if (combo->view() != nullptr) {
            combo->view()->setMinimumWidth(ComboNeeds(*combo));
        }
        combo->setToolTip(combo->currentText());
        if (!combo->property(kNamesItsValue).toBool()) {
            combo->setProperty(kNamesItsValue, true);
            QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                             [combo](const QString& text) { combo->setToolTip(text); });
        }
        ++given;
    }
    return given;
}

KELO_WIDGET_NS_END
