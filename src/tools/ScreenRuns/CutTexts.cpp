#include "CutTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QListView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QToolButton>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>
#include <set>
#include <utility>

namespace {

const QChar kEllipsis(0x2026);

QString PathOf(const QWidget* widget, const QWidget* root) {
    QStringList names;
    for (const QWidget* step = widget; step != nullptr; step = step->parentWidget()) {
        names.prepend(step->objectName().isEmpty() ? QString::fromLatin1(step->metaObject()->className())
                                                   : step->objectName());
        if (step == root) {
            break;
        }
    }
    return names.join(QLatin1Char('/'));
}

// The widget's width the window lets be seen: its parents clip it, but a
// scroll area's content counts whole, since the operator can scroll to it.
int VisibleWidth(const QWidget* widget, const QWidget* root) {
    QRect visible = widget->rect();
    for (const QWidget* step = widget; step != root && step->parentWidget() != nullptr; step = step->parentWidget()) {
        const QWidget* parent = step->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area != nullptr && area->viewport() == parent && qobject_cast<const QAbstractItemView*>(area) == nullptr) {
            break;
        }
        visible = visible.translated(step->pos()) & parent->rect();
        if (visible.isEmpty()) {
            return 0;
        }
    }
    return visible.width();
}

// The part of the widget the window shows as it stands: every parent
// clips it, a scroll area's viewport included.
QRect ShownWithoutScrolling(const QWidget* widget, const QWidget* root) {
    QRect shown = widget->rect();
    for (const QWidget* step = widget; step != root && step->parentWidget() != nullptr; step = step->parentWidget()) {
        shown = shown.translated(step->pos()) & step->parentWidget()->rect();
        if (shown.isEmpty()) {
            return QRect();
        }
    }
    return shown;
}

// A widget an item view places in its cells (a row's button) lying wholly
// outside the view's viewport: scrolled out of sight like the cells it
// stands in, so it is no more shown than they are.
bool ScrolledOutOfItemView(const QWidget* widget) {
    for (const QWidget* step = widget; step->parentWidget() != nullptr; step = step->parentWidget()) {
        const QWidget* parent = step->parentWidget();
        const auto* view = qobject_cast<const QAbstractItemView*>(parent->parentWidget());
        if (view != nullptr && view->viewport() == parent) {
            return !parent->rect().intersects(QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size()));
        }
    }
    return false;
}

// Mnemonic markers take no room.
QString Shown(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int LongestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// A paint device that draws nothing and keeps each text drawn on it with
// where it was drawn, so that a view's texts can be read as it paints them.
class CDrawnTexts : public QPaintDevice {
public:
    struct SDrawn {
        QPointF at;
        QString text;
    };

    explicit CDrawnTexts(const QWidget& widget) : m_widget(widget) {}

    const std::vector<SDrawn>& Drawn() const { return m_engine.drawn; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return m_widget.width();
            case PdmHeight:
                return m_widget.height();
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmDevicePixelRatio:
                return 1;
            // The widget's own resolution, so that fonts measure as on the
            // screen.
            case PdmDpiX:
                return m_widget.logicalDpiX();
            case PdmDpiY:
                return m_widget.logicalDpiY();
            case PdmPhysicalDpiX:
                return m_widget.physicalDpiX();
            case PdmPhysicalDpiY:
                return m_widget.physicalDpiY();
            case PdmWidthMM:
                return m_widget.widthMM();
            case PdmHeightMM:
                return m_widget.heightMM();
            case PdmNumColors:
                return m_widget.colorCount();
            case PdmDepth:
                return m_widget.depth();
        }
        return 0;
    }

private:
    class CEngine : public QPaintEngine {
    public:
        CEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) {
                transform = state.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            drawn.push_back({transform.map(at), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

        QTransform transform;
        std::vector<SDrawn> drawn;
    };

    const QWidget& m_widget;
    mutable CEngine m_engine;
};

// Whether `shown` is `whole` elided: its one ellipsis stands for a part
// of the whole text between what it keeps of its start and of its end.
bool IsElisionOf(const QString& shown, const QString& whole) {
    const int at = shown.indexOf(kEllipsis);
    if (at < 0 || shown.indexOf(kEllipsis, at + 1) >= 0 || whole.contains(kEllipsis)) {
        return false;
    }
    const QString start = shown.left(at);
    const QString end = shown.mid(at + 1);
    return start.size() + end.size() < whole.size() && whole.startsWith(start) && whole.endsWith(end);
}

class CCutFinder {
public:
    explicit CCutFinder(const QWidget* root) : m_root(root) {}

    void Visit(const QWidget* widget) {
        if (!widget->isVisible() || ScrolledOutOfItemView(widget)) {
            return;
        }
        Squeezed(*widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            Label(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Button(*button);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            Combo(*combo);
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            SpinBox(*spin);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            GroupBox(*box);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            Tabs(*tabs);
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            Header(*header);
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            Cells(*view);
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            LineHeight(*line);
            // The line of a spin box or an editable combo box is measured
            // with its owner, which may name its value otherwise.
            const QWidget* owner = line->parentWidget();
            if (qobject_cast<const QAbstractSpinBox*>(owner) == nullptr &&
                qobject_cast<const QComboBox*>(owner) == nullptr) {
                Edited(*line, *line, line->displayText());
            }
        }
        for (const QObject* child : widget->children()) {
            if (const auto* childWidget = qobject_cast<const QWidget*>(child)) {
                if (!childWidget->isWindow()) {
                    Visit(childWidget);
                }
            }
        }
    }

    std::vector<SCutText> Take() { return std::move(m_cuts); }

private:
    // `namedWhole`: the widget may name a text it shows elided in its
    // tooltip.
    void Note(const QWidget& widget, const QString& text, int needed, int room, bool namedWhole = false) {
        if (needed <= room && !text.contains(kEllipsis)) {
            return;
        }
        if (namedWhole && VisibleWidth(&widget, m_root) >= widget.width() && ShownElidedWithWholeTooltip(widget)) {
            return;
        }
        m_cuts.push_back({PathOf(&widget, m_root), text, needed, room});
    }

    // A line holds its letters from the top of its capitals and digits down
    // to the line they stand on: a line that shows them whole is read,
    // whatever it shows now or comes to show. (A descender's tail touching
    // the widget's edge leaves the word read.)
    static QString FullHeightLetters() { return QStringLiteral("0123456789AEHMX"); }

    // Where the first of `lines` lines of text starts when the widget lays
    // them out in `box` by `alignment`, a line spacing apart.
    static int LinesTop(const QFontMetrics& metrics, int lines, const QRect& box, Qt::Alignment alignment) {
        const int block = metrics.height() + (lines - 1) * metrics.lineSpacing();
        if (alignment & Qt::AlignTop) {
            return box.top();
        }
        if (alignment & Qt::AlignBottom) {
            return box.bottom() + 1 - block;
        }
        return box.top() + (box.height() - block) / 2;
    }

    // The lines of `text` drawn from `top` down: their letters reach from
    // the first line's capitals to the last line's foot. Where they pass
    // `clip`, where the widget's painting ends, by more than a row, the
    // text is cut at top or bottom.
    void NoteLow(const QWidget& widget, const QString& text, int top, const QRect& clip) {
        const QFontMetrics metrics = widget.fontMetrics();
        const QRect letters = metrics.tightBoundingRect(FullHeightLetters());
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        const int inkTop = top + metrics.ascent() + letters.top();
        const int inkBottom = top + (lines - 1) * metrics.lineSpacing() + metrics.ascent() + letters.bottom();
        // A letter's outermost row of pixels is its faintest, and one lost
        // leaves the letter whole to the eye.
        if (inkTop >= clip.top() - 1 && inkBottom <= clip.bottom() + 1) {
            return;
        }
        SCutText cut{PathOf(&widget, m_root), text, inkBottom - inkTop + 1, clip.height()};
        cut.tooLow = true;
        m_cuts.push_back(cut);
    }

    // A form whose layout is given less than its least size passes the
    // shortage on to the widgets it lays out. Where that pushes a label, a
    // check box or a widget without a text of its own below its least
    // size, its rows are drawn in part or over each other. A view or scroll
    // area scrolls what it loses, a field's and a push button's texts are
    // measured as texts of their own (their hints hold more room than their
    // texts need), and a form it holds is a form of its own: squeezed in
    // turn only where its rows are.
    static bool SqueezesARow(const QLayout& layout, bool across, bool down) {
        for (int i = 0; i < layout.count(); ++i) {
            QLayoutItem* item = layout.itemAt(i);
            if (const QLayout* inner = item->layout()) {
                if (SqueezesARow(*inner, across, down)) {
                    return true;
                }
                continue;
            }
            const QWidget* child = item->widget();
            if (child == nullptr || child->isHidden() || child->isWindow() || child->layout() != nullptr ||
                qobject_cast<const QAbstractScrollArea*>(child) != nullptr ||
                qobject_cast<const QPushButton*>(child) != nullptr ||
                qobject_cast<const QToolButton*>(child) != nullptr ||
                qobject_cast<const QLineEdit*>(child) != nullptr ||
                qobject_cast<const QAbstractSpinBox*>(child) != nullptr ||
                qobject_cast<const QComboBox*>(child) != nullptr) {
                continue;
            }
            const QSize least = item->minimumSize();
            if ((across && child->width() < least.width()) || (down && child->height() < least.height())) {
                return true;
            }
        }
        return false;
    }

    // A layout that wraps its texts needs its least height at the width it
    // has.
    void Squeezed(const QWidget& widget) {
        const QLayout* layout = widget.layout();
        if (layout == nullptr || !layout->isEnabled() || layout->isEmpty()) {
            return;
        }
        QSize least = layout->totalMinimumSize();
        if (layout->hasHeightForWidth()) {
            const int frame = widget.height() - widget.contentsRect().height();
            least.setHeight(layout->minimumHeightForWidth(widget.contentsRect().width()) + frame);
        }
        const bool across = widget.width() < least.width();
        const bool down = widget.height() < least.height();
        if ((!across && !down) || !SqueezesARow(*layout, across, down)) {
            return;
        }
        SCutText cut{PathOf(&widget, m_root), widget.windowTitle(), least.height(), widget.height()};
        cut.shrunk = true;
        cut.size = widget.size();
        cut.least = least;
        m_cuts.push_back(cut);
    }

    void Label(const QLabel& label) {
        if (label.text().trimmed().isEmpty()) {
            return;
        }
        const int room = std::min(VisibleWidth(&label, m_root), label.contentsRect().width());
        if (label.wordWrap()) {
            // A wrapped text is cut when its lines need more height.
            const int needed = label.heightForWidth(label.width());
            if (needed > label.height()) {
                m_cuts.push_back({PathOf(&label, m_root), label.text(), needed, label.height()});
            }
            return;
        }
        const int margins = label.width() - label.contentsRect().width();
        Note(label, label.text(), label.sizeHint().width() - margins, room, true);
        // A plain text is laid out inside the label's contents and margin,
        // and painted as far as the label reaches.
        if (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()))) {
            const QRect box =
                label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
            const QString text = Shown(label.text());
            NoteLow(label, text,
                    LinesTop(label.fontMetrics(), static_cast<int>(text.count(QLatin1Char('\n'))) + 1, box,
                             label.alignment()),
                    label.rect());
        }
    }

    // A line edit draws its text in its contents less its text margins,
    // clipped there: a line lower than its font cuts every text typed.
    void LineHeight(const QLineEdit& line) {
        const QRect contents = LineContents(line);
        const QString text = line.text().isEmpty() ? line.placeholderText() : line.text();
        // As the line places its text: a pixel in from its top or bottom,
        // or centred with the odd pixel above.
        const int font = line.fontMetrics().height();
        const Qt::Alignment alignment = line.alignment();
        const int top = (alignment & Qt::AlignTop)      ? contents.top() + 1
                        : (alignment & Qt::AlignBottom) ? contents.bottom() + 1 - font - 1
                                                        : contents.top() + (contents.height() - font + 1) / 2;
        NoteLow(line, text, top, contents);
    }

    // Where a line edit paints its text, clipped: its style's contents (a
    // style sheet's border and padding included) less its text margins.
    static QRect LineContents(const QLineEdit& line) {
        QStyleOptionFrame option;
        option.initFrom(&line);
        option.rect = line.contentsRect();
        option.lineWidth =
            line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (line.isReadOnly()) {
            option.state |= QStyle::State_ReadOnly;
        }
        const QMargins margins = line.textMargins();
        return line.style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, &line)
            .adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    }

    // The text a spin box shows (a date or time edit's too: its prefix,
    // value and suffix) in the line it types into.
    void SpinBox(const QAbstractSpinBox& spin) {
        const auto* line = spin.findChild<const QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (line == nullptr) {
            return;
        }
        Edited(spin, *line, line->displayText());
    }

    // A line edit lays its text out two pixels in from either side of its
    // contents and shows it whole when the text and a pixel for the cursor
    // fit there; a longer text it scrolls to keep the cursor in view,
    // cutting it at one side. `text` is what it draws: password dots and an
    // input mask's blanks take room as letters do.
    void Edited(const QWidget& owner, const QLineEdit& line, const QString& text) {
        constexpr int kLineEditMargin = 2;
        // A cell's edit scrolled all but its frame out of its view shows
        // no line, and so no text, to be cut.
        if (text.trimmed().isEmpty() || ScrolledOutOfItemView(&line)) {
            return;
        }
        const QRect contents = LineContents(line);
        const int room = contents.width() - 2 * kLineEditMargin;
        const int width = line.fontMetrics().horizontalAdvance(text);
        if (width + 1 > room) {
            Note(owner, text, width + 1, room);
            return;
        }
        // A parent that clips the line hides what of the text lies beyond
        // what it shows; the line itself does not scroll for it.
        const Qt::Alignment alignment = QStyle::visualAlignment(line.layoutDirection(), line.alignment());
        const int start = (alignment & Qt::AlignRight)     ? contents.left() + kLineEditMargin + room - width
                          : (alignment & Qt::AlignHCenter) ? contents.left() + kLineEditMargin + (room - width) / 2
                                                           : contents.left() + kLineEditMargin;
        Note(owner, text, start + width, VisibleWidth(&line, m_root));
    }

    void Button(const QAbstractButton& button) {
        const QString text = Shown(button.text());
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QStyle* style = button.style();
        int decoration = 0;
        if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
            decoration = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
        } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
            decoration = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
        } else if (qobject_cast<const QPushButton*>(&button) != nullptr) {
            decoration = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        }
        const auto* tool = qobject_cast<const QToolButton*>(&button);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
            // The button draws its icon alone; its text is never shown.
            return;
        }
        const bool under = tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        if (!button.icon().isNull() && !under) {
            decoration += button.iconSize().width() + 4;
        }
        Note(button, text, LongestLine(button.fontMetrics(), text) + decoration,
             std::min(VisibleWidth(&button, m_root), button.width()), true);
        if (!under) {
            NoteLow(button, text,
                    LinesTop(button.fontMetrics(), static_cast<int>(text.count(QLatin1Char('\n'))) + 1, button.rect(),
                             Qt::AlignVCenter),
                    button.rect());
        }
        if (qobject_cast<const QPushButton*>(&button) != nullptr && !InItemView(button)) {
            const QRect shown = ShownWithoutScrolling(&button, m_root);
            if (shown.size() != button.size()) {
                const int room = shown.height() == button.height() ? shown.width() : 0;
                m_cuts.push_back({PathOf(&button, m_root), text, button.width(), room, true});
            }
        }
    }

    // A row's button scrolls with the rows of its view.
    static bool InItemView(const QWidget& widget) {
        for (const QWidget* step = &widget; step->parentWidget() != nullptr; step = step->parentWidget()) {
            if (qobject_cast<const QAbstractItemView*>(step->parentWidget()) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The current value of a combo box, in the field its style leaves
    // beside the arrow (a style sheet's padding included), as the box draws
    // it with a pixel's inset on either side.
    void Combo(const QComboBox& combo) {
        const QString text = combo.currentText();
        // A box of a dialog of fixed size may name its value in its tooltip.
        if (text.trimmed().isEmpty() || combo.toolTip() == text) {
            return;
        }
        if (combo.isEditable() && combo.lineEdit() != nullptr) {
            // Its line is measured for height as a line of its own.
            Edited(combo, *combo.lineEdit(), text);
            return;
        }
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = false;
        option.frame = combo.hasFrame();
        option.currentText = text;
        option.currentIcon = combo.itemIcon(combo.currentIndex());
        option.iconSize = combo.iconSize();
        option.subControls = QStyle::SC_All;
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
        const int clipped = VisibleWidth(&combo, m_root) - (combo.width() - field.width());
        Note(combo, text, combo.fontMetrics().horizontalAdvance(text) + icon + 2, std::min(field.width(), clipped));
        // The box draws its value in that field and clips it there.
        NoteLow(combo, text, LinesTop(combo.fontMetrics(), 1, field, Qt::AlignVCenter), field);
    }

    void GroupBox(const QGroupBox& box) {
        const QString title = Shown(box.title());
        if (title.trimmed().isEmpty()) {
            return;
        }
        int decoration = 2 * box.fontMetrics().horizontalAdvance(QLatin1Char(' '));
        if (box.isCheckable()) {
            decoration += box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) +
                          box.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &box);
        }
        Note(box, title, box.fontMetrics().horizontalAdvance(title) + decoration,
             std::min(VisibleWidth(&box, m_root), box.width()));
    }

    void Tabs(const QTabBar& tabs) {
        // A tab holds its text and the style's space once, as the bar sizes
        // its tabs.
        const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i)) {
                continue;
            }
            const QString text = Shown(tabs.tabText(i));
            if (text.trimmed().isEmpty()) {
                continue;
            }
            const int icon = tabs.tabIcon(i).isNull() ? 0 : tabs.iconSize().width() + 4;
            Note(tabs, text, tabs.fontMetrics().horizontalAdvance(text) + space + icon, tabs.tabRect(i).width());
        }
    }

    void Header(const QHeaderView& header) {
        if (header.orientation() != Qt::Horizontal || header.model() == nullptr) {
            return;
        }
        const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int mark = header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
        for (int visual = 0; visual < header.count(); ++visual) {
            const int logical = header.logicalIndex(visual);
            if (header.isSectionHidden(logical) || header.sectionSize(logical) <= 0) {
                continue;
            }
            const int left = header.sectionViewportPosition(logical);
            if (left >= header.viewport()->width() || left + header.sectionSize(logical) <= 0) {
                continue;
            }
            const QString text = header.model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) {
                continue;
            }
            const bool isSorted = header.isSortIndicatorShown() && header.sortIndicatorSection() == logical;
            const int sorted = isSorted ? mark : 0;
            // The header elides its text to the label's room its style
            // leaves in the section (a style sheet's padding included).
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.rect = QRect(left, 0, header.sectionSize(logical), header.height());
            option.section = logical;
            option.orientation = Qt::Horizontal;
            option.text = text;
            option.textAlignment = header.defaultAlignment();
            option.sortIndicator = isSorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
            const QRect labelRect = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
            const int label = labelRect.width();
            if ((header.defaultAlignment() & Qt::TextWordWrap) && header.textElideMode() == Qt::ElideNone) {
                // A text wrapped at its words needs its widest word across
                // and its lines' height down.
                const int room = std::max(1, std::min(label, header.sectionSize(logical) - margin - sorted));
                const QRect lines =
                    header.fontMetrics().boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
                Note(header, text, lines.width(), room);
                if (lines.height() > labelRect.height()) {
                    m_cuts.push_back({PathOf(&header, m_root), text, lines.height(), labelRect.height()});
                }
                continue;
            }
            const int width = LongestLine(header.fontMetrics(), text);
            // A header that draws its labels inset from the section's left
            // (the tables' own, by its property) leaves that much less.
            const int inset = header.property("sectionInset").toInt();
            Note(header, text, std::max(width + margin + sorted, width + option.rect.width() - label) + inset,
                 header.sectionSize(logical));
        }
    }

    void Cells(const QAbstractItemView& view) {
        const QAbstractItemModel* model = view.model();
        if (model == nullptr) {
            return;
        }
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.font = view.font();
        option.fontMetrics = view.fontMetrics();
        const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
        option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
        option.features = QStyleOptionViewItem::HasDisplay;
        CellsUnder(view, option, QModelIndex(), 0);
        ElidedCells(view);
    }

    // The cells as the view paints them: one it draws elided is cut, however
    // much room its measure says it has.
    void ElidedCells(const QAbstractItemView& view) {
        QWidget* viewport = view.viewport();
        CDrawnTexts texts(*viewport);
        // The viewport alone: the widgets a view places in its cells are
        // visited as widgets of their own.
        viewport->render(&texts, QPoint(), QRegion(), QWidget::RenderFlags());
        for (const CDrawnTexts::SDrawn& drawn : texts.Drawn()) {
            if (!drawn.text.contains(kEllipsis)) {
                continue;
            }
            // A text is drawn from its baseline: its cell lies just above.
            const QModelIndex index = view.indexAt(drawn.at.toPoint() + QPoint(1, -1));
            const QString whole = index.data(Qt::DisplayRole).toString();
            if (!index.isValid() || whole.contains(kEllipsis) || !m_cutCells.insert(index).second) {
                continue;
            }
            // Its room is what the view showed of it.
            m_cuts.push_back({PathOf(&view, m_root), whole, view.fontMetrics().horizontalAdvance(whole),
                              view.fontMetrics().horizontalAdvance(drawn.text)});
        }
    }

    static bool WrapsUnderIcon(const QAbstractItemView& view) {
        const auto* list = qobject_cast<const QListView*>(&view);
        return list != nullptr && list->viewMode() == QListView::IconMode && list->wordWrap();
    }

    void CellsUnder(const QAbstractItemView& view, const QStyleOptionViewItem& option, const QModelIndex& parent,
                    int depth) {
        const QAbstractItemModel* model = view.model();
        const auto* tree = qobject_cast<const QTreeView*>(&view);
        const QRect shown = view.viewport()->rect();
        const bool sideways = view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const int rows = model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QRect cell = view.visualRect(index);
                if (!cell.isValid() || !cell.intersects(shown)) {
                    continue;
                }
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) {
                    continue;
                }
                const QAbstractItemDelegate* delegate = view.itemDelegate(index);
                if (delegate == nullptr) {
                    continue;
                }
                // Told once, whether by its measure or as it is drawn.
                const size_t before = m_cuts.size();
                const auto noteCell = [&] {
                    if (m_cuts.size() > before) {
                        m_cutCells.insert(index);
                    }
                };
                // A view that scrolls sideways shows its cells whole to
                // the operator who scrolls; one that cannot clips them.
                const int room = sideways ? cell.width() : std::min(cell.right(), shown.right()) - cell.left() + 1;
                if (WrapsUnderIcon(view)) {
                    // An icon's label wraps to the icon's cell: it is cut
                    // when its lines need more height than the cell has
                    // under the icon, or a word is wider than the cell.
                    QStyleOptionViewItem wrapped = option;
                    wrapped.rect = cell;
                    wrapped.decorationPosition = QStyleOptionViewItem::Top;
                    wrapped.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
                    wrapped.features |= QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration;
                    const QSize needed = delegate->sizeHint(wrapped, index);
                    if (needed.height() > cell.height()) {
                        m_cuts.push_back({PathOf(&view, m_root), text, needed.height(), cell.height()});
                    } else {
                        Note(view, text, needed.width(), room);
                    }
                    noteCell();
                    continue;
                }
                const int needed = delegate->sizeHint(option, index).width();
                Note(view, text, needed, room);
                noteCell();
            }
            if (tree != nullptr && depth < 16) {
                const QModelIndex first = model->index(row, 0, parent);
                if (tree->isExpanded(first)) {
                    CellsUnder(view, option, first, depth + 1);
                }
            }
        }
    }

    const QWidget* m_root;
    std::vector<SCutText> m_cuts;
    // The cells already found cut, each told once.
    std::set<QModelIndex> m_cutCells;
};

}  // namespace

namespace {

// What the operator works with: a control's own parts (a combo's line, a
// spin box's arrows, a view's cells and scroll bars, a header) go with it.
bool IsInputControl(const QWidget& widget) {
    if (qobject_cast<const QScrollBar*>(&widget) != nullptr || qobject_cast<const QHeaderView*>(&widget) != nullptr) {
        return false;
    }
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr || qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

QString ControlText(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return Shown(button->text());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return combo->currentText();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
        return spin->text();
    }
    return control.accessibleName();
}

// The places a control can take on one axis, carried up from parent to
// parent: its start anywhere from `lowest` to `highest` (as far as the
// scroll areas passed so far move it), `length` long.
struct SReach {
    int lowest;
    int highest;
    int length;

    // Moved into the parent that holds it at `at`, whose scroll bar (none:
    // it does not scroll) moves it further.
    void EnterParent(int at, const QScrollBar* bar) {
        lowest += at;
        highest += at;
        if (bar != nullptr) {
            lowest += bar->value() - bar->maximum();
            highest += bar->value() - bar->minimum();
        }
    }

    // The parent shows `room` pixels of it: the places that show it whole,
    // or, when it is longer than the room, the room itself, once every part
    // of it can be brought there. False when no place shows it.
    bool ClipTo(int room) {
        if (length <= room) {
            lowest = std::max(lowest, 0);
            highest = std::min(highest, room - length);
            return lowest <= highest;
        }
        if (highest < 0 || lowest + length > room) {
            return false;
        }
        lowest = 0;
        highest = 0;
        length = room;
        return true;
    }
};

class CReachFinder {
public:
    explicit CReachFinder(const QWidget* root) : m_root(root) {}

    void Visit(const QWidget* widget) {
        if (!widget->isVisible()) {
            return;
        }
        if (IsInputControl(*widget)) {
            if (widget->isEnabled()) {
                Check(*widget);
            }
            return;
        }
        for (const QObject* child : widget->children()) {
            if (const auto* childWidget = qobject_cast<const QWidget*>(child)) {
                if (!childWidget->isWindow()) {
                    Visit(childWidget);
                }
            }
        }
    }

    std::vector<SCutText> Take() { return std::move(m_found); }

private:
    static QString Size(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

    void Found(const QWidget& control, const QString& why, const QSize& shown) {
        const QString text = QStringLiteral("%1, %2 px").arg(why, Size(control.size()));
        m_found.push_back({PathOf(&control, m_root), ControlText(control), control.width(), shown.width(), false,
                           shown.isValid() ? text + QStringLiteral(", %1 shown").arg(Size(shown)) : text});
    }

    // The control's places on each axis are carried up from parent to
    // parent: a scroll area's viewport moves it as far as its bars reach,
    // and every parent shows only what lies inside it.
    void Check(const QWidget& control) {
        if (control.width() <= 0 || control.height() <= 0) {
            Found(control, QStringLiteral("no size"), QSize());
            return;
        }
        SReach across{0, 0, control.width()};
        SReach down{0, 0, control.height()};
        for (const QWidget* step = &control; step != m_root && step->parentWidget() != nullptr;
             step = step->parentWidget()) {
            const QWidget* parent = step->parentWidget();
            const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            const bool scrolls = area != nullptr && area->viewport() == parent;
            across.EnterParent(step->x(), scrolls ? area->horizontalScrollBar() : nullptr);
            down.EnterParent(step->y(), scrolls ? area->verticalScrollBar() : nullptr);
            if (!across.ClipTo(parent->width()) || !down.ClipTo(parent->height())) {
                const QRect shown = ShownWithoutScrolling(&control, m_root);
                Found(control,
                      scrolls ? QStringLiteral("beyond what its scroll area reaches")
                              : QStringLiteral("outside what its window shows"),
                      shown.isValid() ? shown.size() : QSize(0, 0));
                return;
            }
        }
    }

    const QWidget* m_root;
    std::vector<SCutText> m_found;
};

}  // namespace

std::vector<SCutText> FindUnreachableControls(const QWidget* root) {
    CReachFinder finder(root);
    if (root != nullptr) {
        finder.Visit(root);
    }
    return finder.Take();
}

bool ShownElidedWithWholeTooltip(const QWidget& widget) {
    const QString whole = widget.toolTip();
    if (whole.trimmed().isEmpty() || widget.width() <= 0 || widget.height() <= 0) {
        return false;
    }
    // The widget alone, as it paints itself: its own text, or its style,
    // may have elided what it shows.
    CDrawnTexts texts(widget);
    const_cast<QWidget&>(widget).render(&texts, QPoint(), QRegion(), QWidget::RenderFlags());
    bool elided = false;
    for (const CDrawnTexts::SDrawn& drawn : texts.Drawn()) {
        if (drawn.text.contains(kEllipsis)) {
            if (!IsElisionOf(drawn.text, whole)) {
                return false;
            }
            elided = true;
        }
    }
    return elided;
}

std::vector<SCutText> FindCutTexts(const QWidget* root) {
    CCutFinder finder(root);
    if (root != nullptr) {
        finder.Visit(root);
    }
    return finder.Take();
}

namespace {

struct SNotedCuts {
    std::vector<SCutText> cuts;
    // Each window is told once a picture, whether named or found over its
    // owner; a window gone since frees its address for another.
    std::vector<QPointer<const QWidget>> windows;
};

SNotedCuts& NotedCuts() {
    static SNotedCuts noted;
    return noted;
}

bool FirstNoteOf(const QWidget* window) {
    std::vector<QPointer<const QWidget>>& windows = NotedCuts().windows;
    if (std::find(windows.begin(), windows.end(), window) != windows.end()) {
        return false;
    }
    windows.emplace_back(window);
    return true;
}

// The shown windows that widgets under `owner` own and that stand, wholly or
// in part, over `area` (global): frameless boxes over a picture, a box the
// window runs over itself. A picture of the owner shows them with it. A
// pop-up (a combo box's list, a menu) is a part of its control, whose value
// is measured with the control.
void ShownWindowsOver(const QWidget* owner, const QRect& area, std::vector<const QWidget*>& found) {
    for (const QObject* child : owner->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        if (widget->isWindow()) {
            if (widget->windowType() == Qt::Popup) {
                continue;
            }
            if (widget->isVisible() && area.intersects(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()))) {
                found.push_back(widget);
                ShownWindowsOver(widget, area, found);
            }
        } else {
            ShownWindowsOver(widget, area, found);
        }
    }
}

void NoteWindow(const QWidget* window, const QString& under) {
    if (!FirstNoteOf(window)) {
        return;
    }
    std::vector<SCutText> found = FindCutTexts(window);
    const std::vector<SCutText> unreachable = FindUnreachableControls(window);
    found.insert(found.end(), unreachable.begin(), unreachable.end());
    for (SCutText& cut : found) {
        if (!under.isEmpty()) {
            cut.widget = under + QLatin1Char('/') + cut.widget;
        }
        NotedCuts().cuts.push_back(std::move(cut));
    }
}

}  // namespace

void NoteCutTexts(const QWidget* window) {
    if (window == nullptr) {
        return;
    }
    NoteWindow(window, QString());
    std::vector<const QWidget*> over;
    ShownWindowsOver(window, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()), over);
    for (const QWidget* shown : over) {
        // Named from the window down, through the widget that owns it.
        NoteWindow(shown, PathOf(shown->parentWidget(), window));
    }
}

std::vector<SCutText> TakeNotedCutTexts() {
    NotedCuts().windows.clear();
    return std::exchange(NotedCuts().cuts, {});
}

QString DescribeCutTexts(const std::vector<SCutText>& cuts) {
    QStringList lines;
    const auto size = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    for (const SCutText& cut : cuts) {
        if (cut.shrunk) {
            lines << QStringLiteral("%1: \"%2\" shrunk, needs %3 px, has %4")
                         .arg(cut.widget, QString(cut.text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                              size(cut.least), size(cut.size));
            continue;
        }
        if (cut.tooLow) {
            lines << QStringLiteral("%1: \"%2\" needs %3 px high, has %4")
                         .arg(cut.widget, QString(cut.text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                         .arg(cut.needed)
                         .arg(cut.room);
            continue;
        }
        if (!cut.unreachable.isEmpty()) {
            lines << QStringLiteral("%1: \"%2\" unreachable, %3")
                         .arg(cut.widget, QString(cut.text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                              cut.unreachable);
            continue;
        }
        if (cut.outOfView) {
            lines << QStringLiteral("%1: \"%2\" out of view, %3 px wide, %4 shown")
                         .arg(cut.widget, QString(cut.text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                         .arg(cut.needed)
                         .arg(cut.room);
            continue;
        }
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                     .arg(cut.widget, QString(cut.text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                     .arg(cut.needed)
                     .arg(cut.room);
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<std::string> DescribeEachCutText(const std::vector<SCutText>& cuts) {
    std::vector<std::string> lines;
    for (const SCutText& cut : cuts) {
        lines.push_back(DescribeCutTexts({cut}).toStdString());
    }
    return lines;
}
