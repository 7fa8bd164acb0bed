#include "Public/Layout/FixedTextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

// The width the widget's text needs, 0 for one whose width follows no text
// of its own (rich text, wrapped text, pictures, empty texts).
int NeededWidth(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text())) {
            return 0;
        }
        return label->sizeHint().width();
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
        // may be below the text.
        if (widget->minimumWidth() > 0) {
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

KELO_WIDGET_NS_END
