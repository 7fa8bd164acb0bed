/*
 * Builds small windows of real Qt widgets and checks what the functions of CutTexts.h say about
 * them: which texts are cut, which buttons are out of view, which forms are squeezed and which
 * controls no scrolling can reach. Each test first calls App(), fills a window, shows it and lets
 * events run, because sizes and visibility are settled only then. The tables of cases pair a
 * builder with the findings expected from it, compared as whole lists, so a finding too many, one
 * too few or a changed order fails. Texts that get noted are gathered by NoteCutTexts and handed
 * over by TakeNotedCutTexts, state that outlives a single window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>
#include <QListWidget>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CutTexts.h"

namespace {

// Gives the one application object of the process, made on the first call and not deleted. No
// widget can be constructed before it exists, so every test calls this first. The argument count
// and array are static because QApplication keeps referring to them for as long as it lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "cuttexts";
    static char* argv[] = {name, nullptr};
    // The platform plugin is picked while the application is constructed, so the variable has to
    // be set before that. A value already present in the environment wins; without one the tests
    // run with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Shows the window and handles the pending events before it measures, since a widget in a window
// not yet shown is not visible and may lack its final geometry. The texts come back in the order
// FindCutTexts reports them, and callers compare that order too.
std::vector<std::string> CutTextsOf(QWidget& window) {
    window.show();
    QApplication::processEvents();
    std::vector<std::string> texts;
    for (const SCutText& cut : FindCutTexts(&window)) {
        texts.push_back(cut.text.toStdString());
    }
    return texts;
}

// Draws each cell in less room than its size hint asks for, as a style that
// paints a row's decoration wider than it measures it does.
class CPaintedShortDelegate : public QStyledItemDelegate {
public:
    // The object passed as parent owns the delegate, which matters because a view does not take
    // ownership of a delegate set on it.
    CPaintedShortDelegate(int shortBy, QObject* parent) : QStyledItemDelegate(parent), m_shortBy(shortBy) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the painting is narrowed, on a copy of the option. The inherited sizeHint still
        // reports the full width, so with m_shortBy 40 a column fitted to a 200 px hint has its
        // text drawn in 160 px.
        QStyleOptionViewItem shorter(option);
        shorter.rect.setWidth(option.rect.width() - m_shortBy);
        QStyledItemDelegate::paint(painter, shorter, index);
    }

private:
    int m_shortBy;
};

using Texts = std::vector<std::string>;
// A plain character array converts both to the QString a label takes and to the std::string of the
// expected list. Being a constant of the namespace, it can be used in the builders without a
// capture.
constexpr char kLong[] = "DNS Server Address1(IPv6):";

// One row of a table test. The builder fills an empty window that has not been shown yet; the
// expected list is in the order of the findings. AFormShrunkBelowItsLeastSizeIsFound reuses the
// type with object names of forms in place of texts.
struct SCase {
    const char* name;
    std::function<void(QWidget& window)> build;
    Texts cut;
};

// Widgets are mostly placed by hand and not by layouts, so the room a text gets is known to the
// pixel. Rows that differ in one respect stand side by side: the same label passes at 400 px and
// is cut at 60 px.
TEST(CutTexts, EachKindOfTextIsMeasuredAgainstTheRoomItIsShownIn) {
    App();
    const std::vector<SCase> cases = {
        {"label with room", [](QWidget& w) { (new QLabel(kLong, &w))->setGeometry(0, 0, 400, 30); }, {}},
        {"label too narrow", [](QWidget& w) { (new QLabel(kLong, &w))->setGeometry(0, 0, 60, 30); }, {kLong}},
        {"label hidden",
         [](QWidget& w) {
             auto* label = new QLabel(kLong, &w);
             // The label is as narrow as the one cut in the row before, so being hidden is the
             // only thing that can keep it out of the result. An explicit hide() before the window
             // is shown survives the showing of the window.
             label->setGeometry(0, 0, 60, 30);
             label->hide();
         },
         {}},
        {"label cut by its parent",
         [](QWidget& w) {
             auto* holder = new QWidget(&w);
             // The label itself is 400 px wide and would hold its text. Only 60 px of it can be
             // seen through this parent, so the room has to be worked out from what the ancestors
             // show, not from the label's own width.
             holder->setGeometry(0, 0, 60, 30);
             (new QLabel(kLong, holder))->setGeometry(0, 0, 400, 30);
         },
         {kLong}},
        {"label in a scroll area reached by scrolling",
         [](QWidget& w) {
             auto* area = new QScrollArea(&w);
             area->setGeometry(0, 0, 80, 60);
             // Created without a parent because setWidget hands it to the scroll area, which then
             // owns it. At 500 px wide in an area of 80 px, the label lies partly out of sight at
             // any one moment, yet all of it can be scrolled to.
             auto* content = new QWidget;
             content->resize(500, 40);
             (new QLabel(kLong, content))->setGeometry(0, 0, 400, 30);
             area->setWidget(content);
         },
         {}},
        {"wrapped label too low",
         [](QWidget& w) {
             auto* label = new QLabel(QStringLiteral("A sentence long enough to need three lines or more here."), &w);
             // With wrapping on, a text wider than its label is no fault by itself. Here the
             // height decides: at 90 px wide the sentence breaks into several lines, and 12 px
             // cannot hold them.
             label->setWordWrap(true);
             label->setGeometry(0, 0, 90, 12);
         },
         {"A sentence long enough to need three lines or more here."}},
        {"elided by its page",
         [](QWidget& w) { (new QLabel(QStringLiteral("DNS Ser\u2026"), &w))->setGeometry(0, 0, 400, 30); },
         {"DNS Ser\u2026"}},
        {"buttons",
         [](QWidget& w) {
             (new QPushButton(QStringLiteral("Apply"), &w))->setGeometry(0, 0, 200, 30);
             (new QPushButton(QStringLiteral("Apply &Everything"), &w))->setGeometry(0, 40, 30, 30);
             (new QCheckBox(QStringLiteral("Enable Alarm"), &w))->setGeometry(0, 80, 40, 30);
         },
         {"Apply Everything", "Enable Alarm"}},
        {"tool buttons: text beside or under the icon",
         [](QWidget& w) {
             QPixmap picture(48, 48);
             picture.fill(Qt::blue);
             // The three buttons have the same width, "Settings" plus 12 px, taken from the
             // window's font so that the row holds for any font. Under the icon the text has that
             // whole width; beside it the 48 px icon uses up more than the 12 px to spare. A
             // single "Settings" is therefore expected, from the second button.
             const auto tool = [&](int y, Qt::ToolButtonStyle style, const QString& text) {
                 auto* button = new QToolButton(&w);
                 button->setIcon(QIcon(picture));
                 button->setIconSize(QSize(48, 48));
                 button->setToolButtonStyle(style);
                 button->setText(text);
                 button->setGeometry(0, y, QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("Settings")) + 12,
                                     80);
             };
             tool(0, Qt::ToolButtonTextUnderIcon, QStringLiteral("Picture\nSettings"));
             tool(90, Qt::ToolButtonTextBesideIcon, QStringLiteral("Settings"));
             // Its text is only its name (for a tooltip or a reader): an
             // icon alone is drawn, whatever the room.
             tool(180, Qt::ToolButtonIconOnly, QStringLiteral("Clear Alarm Information"));
         },
         {"Settings"}},
        {"group box title",
         [](QWidget& w) { (new QGroupBox(QStringLiteral("Version Information"), &w))->setGeometry(0, 0, 50, 60); },
         {"Version Information"}},
        {"tree rows: shown ones only",
         [](QWidget& w) {
             auto* tree = new QTreeWidget(&w);
             tree->setGeometry(0, 0, 120, 200);
             tree->setHeaderHidden(true);
             auto* group = new QTreeWidgetItem(tree, {QStringLiteral("Net")});
             new QTreeWidgetItem(group, {QStringLiteral("A tree item far too wide")});
             new QTreeWidgetItem(tree, {QStringLiteral("Another tree item far too wide")});
             auto* closed = new QTreeWidgetItem(tree, {QStringLiteral("Sys")});
             new QTreeWidgetItem(closed, {QStringLiteral("A hidden item far too wide")});
             // Only this group is opened, so the child of the other one stays unseen and must not
             // be reported although it is too wide. The expected texts follow the rows from top to
             // bottom: the child of the open group, then the next top item.
             tree->expandItem(group);
         },
         {"A tree item far too wide", "Another tree item far too wide"}},
        {"tree cell its delegate draws elided in a column as wide as its measure",
         [](QWidget& w) {
             // Makes a tree with one column fitted to its text. The two trees differ only in how
             // much the delegate withholds when it paints, 40 px or nothing, so a check that
             // compared the column with the size hint alone would miss the first.
             const auto tree = [&w](int y, int shortBy, const QString& text) {
                 auto* view = new QTreeWidget(&w);
                 view->setGeometry(0, y, 450, 60);
                 view->setHeaderHidden(true);
                 view->setItemDelegate(new CPaintedShortDelegate(shortBy, view));
                 new QTreeWidgetItem(view, {text});
                 // Were the last section stretched, the only column would fill the 450 px of the
                 // tree and the fitting below would have no effect. The fitting comes after the
                 // item is added, as it measures the rows present.
                 view->header()->setStretchLastSection(false);
                 view->resizeColumnToContents(0);
             };
             tree(0, 40, QStringLiteral("A name drawn shorter than measured"));
             tree(100, 0, QStringLiteral("A name drawn as measured"));
         },
         {"A name drawn shorter than measured"}},
        {"tree column wider than the tree: whole when it scrolls sideways, cut when it cannot",
         [](QWidget& w) {
             const auto tree = [&w](int y, Qt::ScrollBarPolicy sideways, const QString& text) {
                 auto* view = new QTreeWidget(&w);
                 view->setGeometry(0, y, 120, 90);
                 view->setHeaderHidden(true);
                 view->header()->setStretchLastSection(false);
                 view->setHorizontalScrollBarPolicy(sideways);
                 new QTreeWidgetItem(view, {text});
                 // The column reaches far past the tree's 120 px in both trees, and the scroll bar
                 // policy alone tells them apart. Stretching is turned off beforehand so that the
                 // section keeps the 400 px given here.
                 view->header()->resizeSection(0, 400);
             };
             tree(0, Qt::ScrollBarAsNeeded, QStringLiteral("A tree item far too wide to be seen at once"));
             tree(100, Qt::ScrollBarAlwaysOff, QStringLiteral("A tree item far too wide, never scrolled"));
         },
         {"A tree item far too wide, never scrolled"}},
        {"tabs: sized by the bar, or elided where the bar is too narrow for them",
         [](QWidget& w) {
             const auto bar = [&w](int y, int width, const QString& text) {
                 auto* tabs = new QTabBar(&w);
                 // Without scroll buttons a bar that is too narrow has to squeeze its tabs and
                 // elide their texts instead of scrolling them. "Virtual Disk" is in both bars but
                 // expected once, because the bar of 480 px shows it whole.
                 tabs->setUsesScrollButtons(false);
                 tabs->setElideMode(Qt::ElideRight);
                 tabs->addTab(text);
                 tabs->addTab(QStringLiteral("Virtual Disk"));
                 tabs->setGeometry(0, y, width, 30);
             };
             bar(0, 480, QStringLiteral("Physical Disk"));
             bar(40, 120, QStringLiteral("RAID Adapter"));
         },
         {"RAID Adapter", "Virtual Disk"}},
        {"icon labels wrapped under their icons",
         [](QWidget& w) {
             // Two icons whose labels wrap to two lines: the low grid cuts
             // the second line, the tall one holds both; a word wider than
             // the cell is cut whatever the height.
             const auto icons = [&w](int y, int gridHeight, const QString& text) {
                 auto* list = new QListWidget(&w);
                 // The list is 10 px higher than one grid cell, so the cell is what limits the
                 // label. With a line spacing of 15 px the low cell is 40 + 15 = 55 px, one line
                 // below the icon, and the tall one 40 + 45 + 12 = 97 px.
                 list->setGeometry(0, y, 400, gridHeight + 10);
                 list->setViewMode(QListView::IconMode);
                 list->setWordWrap(true);
                 list->setIconSize(QSize(40, 40));
                 list->setGridSize(QSize(160, gridHeight));
                 QPixmap icon(40, 40);
                 icon.fill(Qt::red);
                 auto* item = new QListWidgetItem(QIcon(icon), text, list);
                 item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter));
             };
             const int line = QFontMetrics(w.font()).lineSpacing();
             icons(0, 40 + line, QStringLiteral("Local Log Search Results"));
             icons(100, 40 + 3 * line + 12, QStringLiteral("Device Management"));
             icons(200, 40 + 3 * line + 12, QStringLiteral("Supercalifragilisticexpialidocious Supercalifragilistic"));
         },
         {"Local Log Search Results", "Supercalifragilisticexpialidocious Supercalifragilistic"}},
        {"table header and cells",
         [](QWidget& w) {
             auto* table = new QTableWidget(1, 2, &w);
             table->setGeometry(0, 0, 300, 120);
             table->setHorizontalHeaderLabels({QStringLiteral("Start Time of the Record"), QStringLiteral("No")});
             // The first section is too narrow for its label and for the cell below, so both are
             // expected, the cell before the header. The texts of the 80 px section are short
             // enough to fit and show that its neighbour does not affect it.
             table->horizontalHeader()->resizeSection(0, 60);
             table->horizontalHeader()->resizeSection(1, 80);
             table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("2026-12-30 10:00:00")));
             table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
         },
         {"2026-12-30 10:00:00", "Start Time of the Record"}},
        {"buttons a table places in its cells: those scrolled out of sight do not count",
         [](QWidget& w) {
             const auto table = [&w](int y, int before, const QString& text) {
                 auto* view = new QTableWidget(1, 2, &w);
                 view->setGeometry(0, y, 300, 100);
                 view->horizontalHeader()->setStretchLastSection(false);
                 // The width of the first column decides whether the button in the second can be
                 // seen. After 900 px it starts beyond the table's 300 px and is left out; after
                 // 50 px it is in sight and its 30 px are too few for the text.
                 view->horizontalHeader()->resizeSection(0, before);
                 view->horizontalHeader()->resizeSection(1, 30);
                 // The view takes ownership of a widget set on one of its cells, so the button
                 // needs no parent here.
                 view->setIndexWidget(view->model()->index(0, 1), new QPushButton(text));
             };
             table(0, 900, QStringLiteral("Settings out of sight"));
             table(110, 50, QStringLiteral("Settings"));
         },
         {"Settings"}},
        {"header texts wrapped at their words: by their lines' height and their widest word",
         [](QWidget& w) {
             const auto table = [&w](int y, int headerHeight, const QString& text) {
                 auto* view = new QTableWidget(0, 2, &w);
                 view->setGeometry(0, y, 300, 90);
                 view->setHorizontalHeaderLabels({text, QString()});
                 QHeaderView* header = view->horizontalHeader();
                 header->setTextElideMode(Qt::ElideNone);
                 // TextWordWrap is a text flag and not an alignment flag, hence the conversion
                 // through QFlag. Together with ElideNone above, it makes the header break its
                 // label at the words instead of shortening it.
                 header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(QFlag(Qt::TextWordWrap)));
                 header->resizeSection(0, 110);
                 header->setFixedHeight(headerHeight);
             };
             // Heights follow the font: with a line spacing of 15 px the first header is 57 px
             // high and the second 15 px. The same label is given to both, and the single entry
             // expected for it is the low one's. The third is high enough, but its one word is
             // wider than the 110 px section.
             const int line = QFontMetrics(w.font()).lineSpacing();
             table(0, 3 * line + 12, QStringLiteral("Output Delay(s) Time"));
             table(100, line, QStringLiteral("Output Delay(s) Time"));
             table(200, 3 * line + 12, QStringLiteral("Supercalifragilisticexpialidocious"));
         },
         {"Output Delay(s) Time", "Supercalifragilisticexpialidocious"}},
        {"combo box values: the current one in the field beside the arrow, typed or picked",
         [](QWidget& w) {
             const auto combo = [&w](int y, int width, bool editable, const QString& text) {
                 auto* box = new QComboBox(&w);
                 box->setEditable(editable);
                 box->addItems({QStringLiteral("Off"), text});
                 // The second entry is made current because a combo box shows its first one by
                 // default. That way the measured value is the text passed in and not "Off".
                 box->setCurrentIndex(1);
                 box->setGeometry(0, y, width, 30);
             };
             combo(0, 400, false, QStringLiteral("Main Stream(Normal)"));
             // The text alone would fit: the arrow takes the rest.
             const int text = QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("Sub Stream")) + 6;
             combo(40, text, false, QStringLiteral("Sub Stream"));
             combo(80, 60, true, QStringLiteral("Third Stream(Event)"));
             combo(120, 400, true, QStringLiteral("Transcoded Stream"));
             // A narrow box that names its value in its tooltip shows it.
             combo(160, 60, false, QStringLiteral("September"));
             // Children are listed in the order they were made, so the last combo box is the one
             // added on the line before. A tooltip excuses the narrow field only when it names the
             // value shown: "Month" over "November" does not.
             w.findChildren<QComboBox*>().last()->setToolTip(QStringLiteral("September"));
             combo(200, 60, false, QStringLiteral("November"));
             w.findChildren<QComboBox*>().last()->setToolTip(QStringLiteral("Month"));
         },
         {"Sub Stream", "Third Stream(Event)", "November"}},
        {"date and time edits: their shown text in the line beside the buttons",
         [](QWidget& w) {
             // A fixed moment keeps the displayed text, and with it the expected strings, the same
             // on every run. The expected strings are those the display format yields: "2026-12-30
             // 23:59:58" in 90 px and the date alone in 40 px.
             const QDateTime when(QDate(2026, 12, 30), QTime(23, 59, 58));
             const auto edit = [&](int y, int width, const QString& format) {
                 auto* dateTime = new QDateTimeEdit(when, &w);
                 dateTime->setDisplayFormat(format);
                 dateTime->setGeometry(0, y, width, 30);
             };
             edit(0, 400, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
             edit(40, 90, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
             edit(80, 300, QStringLiteral("HH:mm:ss"));
             auto* date = new QDateEdit(when.date(), &w);
             date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
             date->setGeometry(0, 120, 40, 30);
         },
         {"2026-12-30 23:59:58", "2026-12-30"}},
        {"line edits and spin boxes: the text they draw inside their frame",
         [](QWidget& w) {
             (new QLineEdit(QStringLiteral("192.0.2.221"), &w))->setGeometry(0, 0, 300, 30);
             (new QLineEdit(QStringLiteral("255.255.255.0"), &w))->setGeometry(0, 40, 50, 30);
             const auto spin = [&w](int y, int width, int value) {
                 auto* box = new QSpinBox(&w);
                 // The range has to be widened before the value is set. A spin box stops at 99 by
                 // default, so 3600 set first would be brought down to 99. The suffix is part of
                 // the drawn text, which is why "3600 s" is expected.
                 box->setRange(0, 86400);
                 box->setSuffix(QStringLiteral(" s"));
                 box->setValue(value);
                 box->setGeometry(0, y, width, 30);
             };
             spin(80, 300, 86400);
             spin(120, 45, 3600);
             // Wide enough, but its parent shows only its start.
             auto* holder = new QWidget(&w);
             // The line edit is 300 px wide and holds its text with ease, but this parent shows
             // only the first 60 px of it. The clipping by ancestors has to be applied to a
             // field's inner line just as to a label.
             holder->setGeometry(0, 160, 60, 30);
             (new QLineEdit(QStringLiteral("198.51.100.7"), holder))->setGeometry(0, 0, 300, 30);
             // Its parent hides the frame's end, not the text.
             auto* wider = new QWidget(&w);
             wider->setGeometry(0, 200, QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("10.0.0.1")) + 10, 30);
             (new QLineEdit(QStringLiteral("10.0.0.1"), wider))->setGeometry(0, 0, 300, 30);
         },
         {"255.255.255.0", "3600 s", "198.51.100.7"}},
    };
    // Each row gets a window of its own, so neither widgets nor tooltips carry over to the next.
    // The row's name is added to a failure, as the comparison itself prints only the two lists.
    for (const SCase& c : cases) {
        QWidget window;
        window.resize(500, 300);
        c.build(window);
        EXPECT_EQ(c.cut, CutTextsOf(window)) << c.name;
    }
}

using LineMaker = std::function<QLineEdit*(QWidget&)>;

// The widest a line edit is while it scrolls `text`, typed with the cursor
// at its end: a text too long for it scrolls to keep the cursor in view,
// left of where a wide line shows it.
int WidestScrollingWidth(const LineMaker& make, const QString& text) {
    // Gives the cursor's horizontal place in a line of the given width. A new window is made for
    // each width, so no scroll offset is left over from another size.
    const auto cursorAt = [&](int width) {
        QWidget window;
        window.resize(400, 60);
        QLineEdit* line = make(window);
        line->setText(text);
        line->setGeometry(0, 0, width, 30);
        line->setCursorPosition(static_cast<int>(line->displayText().size()));
        window.show();
        // The line finds how far it scrolls as it paints.
        line->grab();
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    // The reference is a line wide enough not to scroll. A cursor further left than this means
    // that the text was shifted: if it stands at 80 here and at 79 in a line of 84 px, then 84 px
    // still scrolls.
    const int whole = cursorAt(390);
    int widest = 0;
    for (int width = 10; width < 390; ++width) {
        // The widths rise, so the value left at the end is the largest that scrolls. It stays 0 if
        // no width does, which the caller's first assertion catches.
        if (cursorAt(width) < whole) {
            widest = width;
        }
    }
    return widest;
}

// The narrowest the line is while the check finds `text` whole.
int NarrowestWholeWidth(const LineMaker& make, const QString& text) {
    // Goes down from the widest and stops at the first width with a finding, so the answer is one
    // more than that: cut at 85 px gives 86. If nothing is found down to 10 px the result is 10,
    // and a finding at 390 px already gives 391.
    for (int width = 390; width >= 10; --width) {
        QWidget window;
        window.resize(400, 60);
        QLineEdit* line = make(window);
        line->setText(text);
        line->setGeometry(0, 0, width, 30);
        window.show();
        QApplication::processEvents();
        if (!FindCutTexts(&window).empty()) {
            return width + 1;
        }
    }
    return 10;
}

// A line edit is read whole from the width at which it stops scrolling its
// text, whatever takes the room: the text as it draws it (password dots,
// an input mask's blanks) and its frame as a style sheet draws it.
TEST(CutTexts, ALineEditIsCutJustWhereItScrollsTheTextItDraws) {
    App();
    // The maker creates the line with its echo mode, mask or style sheet but without text. Both
    // searches above call it once for each width they try and set the text themselves, so they
    // work on lines that are alike.
    struct SLineCase {
        const char* name;
        LineMaker make;
        QString text;
    };
    const std::vector<SLineCase> cases = {
        {"plain", [](QWidget& w) { return new QLineEdit(&w); }, QStringLiteral("192.0.2.221")},
        {"password dots wider than the letters typed",
         [](QWidget& w) {
             auto* line = new QLineEdit(&w);
             line->setEchoMode(QLineEdit::Password);
             return line;
         },
         QStringLiteral("iiiiiiiiiiii")},
        {"input mask's blanks",
         [](QWidget& w) {
             auto* line = new QLineEdit(&w);
             line->setInputMask(QStringLiteral("000.000.000.000;_"));
             return line;
         },
         QStringLiteral("1.2.3.4")},
        {"style sheet's border and padding",
         [](QWidget& w) {
             auto* line = new QLineEdit(&w);
             // Border and padding take 3 + 14 = 17 px on each side, 34 px in all. A check that
             // allowed only for the frame of the plain style would call the text whole while the
             // line still scrolls it.
             line->setStyleSheet(QStringLiteral("QLineEdit { border: 3px solid gray; padding: 0 14px; }"));
             return line;
         },
         QStringLiteral("00:00:00:00:00:00")},
    };
    for (const SLineCase& c : cases) {
        const int scrolls = WidestScrollingWidth(c.make, c.text);
        const int whole = NarrowestWholeWidth(c.make, c.text);
        // Guards the two comparisons below: a result of 0 would mean that the line was never seen
        // scrolling. After that, a line that scrolls up to 84 px has to be found whole from 85 or
        // 86 px; 84 would miss a cut and 87 would report one too many.
        ASSERT_GT(scrolls, 10) << c.name;
        EXPECT_GT(whole, scrolls) << c.name;
        EXPECT_LE(whole, scrolls + 2) << c.name;
    }
}

// A header that draws its labels inset from the section's left says so by
// its property: a section that holds its text with the style's margins
// alone cuts it by the inset.
TEST(CutTexts, AHeaderDrawnInsetNeedsItsInsetToo) {
    App();
    const QString text = QStringLiteral("Remote Host Address");
    // Shows a tree whose first header section has the given width and returns the findings. The
    // second section stretches over the rest and holds its short label, so any finding concerns
    // the first. An inset of 0 leaves the property unset, as on a header that draws its labels in
    // the usual way.
    const auto cutsWith = [&](int inset, int section) {
        QWidget window;
        window.resize(500, 200);
        auto* tree = new QTreeWidget(&window);
        tree->setGeometry(0, 0, 500, 200);
        tree->setHeaderLabels({text, QStringLiteral("Note")});
        tree->header()->setStretchLastSection(true);
        tree->header()->resizeSection(0, section);
        if (inset > 0) {
            tree->header()->setProperty("sectionInset", inset);
        }
        window.show();
        QApplication::processEvents();
        return FindCutTexts(&window);
    };
    // A section far too narrow is used to learn the width the label needs, whatever the font and
    // style. The later widths are built on that figure instead of on fixed pixels.
    const std::vector<SCutText> narrow = cutsWith(0, 20);
    ASSERT_EQ(1u, narrow.size());
    const int needed = narrow[0].needed;
    EXPECT_TRUE(cutsWith(0, needed).empty()) << "the style's margins alone";
    // The width lies between the two demands on purpose. If the label needs 130 px, a section of
    // 132 is enough without the inset but too little for the 134 needed with an inset of 4, so the
    // finding can only come from the property.
    const std::vector<SCutText> inset = cutsWith(4, needed + 2);
    ASSERT_EQ(1u, inset.size());
    EXPECT_EQ(needed + 4, inset[0].needed);
    EXPECT_TRUE(cutsWith(4, needed + 4).empty());
}

// A button that acts on its window is one the operator sees without
// scrolling: past the window's edge or down a scroll area's content it is
// out of view, while a row's button scrolls with its rows.
TEST(CutTexts, AButtonTheWindowDoesNotShowWholeIsOutOfView) {
    App();
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.resize(300, 200);
    // All buttons carry the same text and the same 90 by 24 px, so their place is the only
    // difference. The object name is what identifies each one in the reported path.
    const auto button = [](QWidget* parent, const char* name, const QRect& place) {
        auto* made = new QPushButton(QStringLiteral("Apply"), parent);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        return made;
    };
    button(&window, "inside", QRect(0, 0, 90, 24));
    button(&window, "pastTheEdge", QRect(250, 0, 90, 24));
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("area"));
    area->setGeometry(0, 40, 200, 100);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->resize(600, 400);
    button(content, "inView", QRect(0, 0, 90, 24));
    button(content, "sideways", QRect(500, 0, 90, 24));
    button(content, "below", QRect(0, 350, 90, 24));
    area->setWidget(content);
    auto* table = new QTableWidget(30, 1, &window);
    table->setGeometry(0, 150, 200, 50);
    // The 30 rows of buttons do not fit the table's 50 px, so some of them lie out of sight. None
    // may appear among the findings below, since they move with their rows.
    for (int row = 0; row < 30; ++row) {
        table->setCellWidget(row, 0, new QPushButton(QStringLiteral("Set")));
    }
    window.show();
    QApplication::processEvents();

    std::vector<std::string> out;
    std::vector<SCutText> outOfView;
    for (const SCutText& cut : FindCutTexts(&window)) {
        // The same call also reports texts that are merely cut. Only the findings marked as out of
        // view are kept, in both forms: the path for the list and the whole entry for the figures.
        if (cut.outOfView) {
            out.push_back(cut.widget.toStdString());
            outOfView.push_back(cut);
        }
    }
    // A path joins the object names from the window downwards. The viewport that Qt puts between a
    // scroll area and its content is a widget with a name of its own, so it appears as a step.
    EXPECT_EQ((std::vector<std::string>{"page/pastTheEdge", "page/area/qt_scrollarea_viewport/content/sideways",
                                        "page/area/qt_scrollarea_viewport/content/below"}),
              out);
    ASSERT_EQ(3u, outOfView.size());
    // The room is the part that shows: the button begins at 250 in a window 300 px wide, which
    // leaves 50 of its 90 px. The other two start at 500 across and 350 down, beyond the area's
    // 200 by 100 px, so nothing of them shows.
    EXPECT_EQ(50, outOfView[0].room);
    EXPECT_EQ(0, outOfView[1].room);
    EXPECT_EQ(0, outOfView[2].room) << "cut below";
    EXPECT_EQ(QStringLiteral("page/pastTheEdge: \"Apply\" out of view, 90 px wide, 50 shown"),
              DescribeCutTexts({outOfView[0]}));
}

// A row's time edit that the table scrolled all but its frame out of shows
// no text: it is not cut, wherever the scroll stops; one shown too narrow
// for its text still is.
TEST(CutTexts, ACellsEditScrolledOutButForItsFrameShowsNothingCut) {
    App();
    QWidget window;
    window.resize(300, 200);
    auto* table = new QTableWidget(12, 2, &window);
    table->setGeometry(0, 0, 300, 150);
    // Scrolling by pixels lets the loop below stop at every offset, including those where only the
    // frame of an edit still peeks in. Scrolling by rows would jump over them.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setColumnWidth(0, 120);
    // The second column is too narrow on purpose: of its 20 px the style sheet's border takes 3 on
    // each side. It gives the check something to find at every step, next to a 120 px column that
    // holds its texts.
    table->setColumnWidth(1, 20);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* edit = new QTimeEdit(QTime(8, 0));
            edit->setDisplayFormat(QStringLiteral("hh:mm"));
            edit->setStyleSheet(QStringLiteral("QDateTimeEdit { border: 3px solid gray; }"));
            table->setCellWidget(row, column, edit);
        }
    }
    window.show();
    QApplication::processEvents();
    for (int step = 0; step <= table->verticalScrollBar()->maximum(); ++step) {
        table->verticalScrollBar()->setValue(step);
        QApplication::processEvents();
        int narrow = 0;
        for (const SCutText& cut : FindCutTexts(&window)) {
            EXPECT_GT(cut.room, 0) << "scrolled " << step << ": " << DescribeCutTexts({cut}).toStdString();
            // Only findings with some room are counted. An entry without room already fails above,
            // and here it must not stand in for the narrow column's edits, which have to be found
            // at every scroll position.
            narrow += cut.room > 0 ? 1 : 0;
        }
        EXPECT_GT(narrow, 0) << "scrolled " << step << ": the narrow column's edits are cut";
    }
}

// A control the operator works with is one that scrolling can bring into
// view: past a fixed window's edge, squeezed to no size, or further than a
// scroll area's range reaches it is out of reach; what a scroll area can
// scroll to, and what is hidden or turned off, is not.
TEST(CutTexts, AControlNoScrollingBringsIntoViewIsOutOfReach) {
    App();
    struct SReachCase {
        const char* name;
        std::function<void(QWidget& window)> build;
        Texts unreachable;  // the paths found, below the window "page"
    };
    // Puts a content widget of the given size into a scroll area of 200 by 100 px at the window's
    // corner and returns the content, not the area. A row that has to move the area gets at it
    // through the content's parents.
    const auto area = [](QWidget& w, const QSize& content) {
        auto* scroll = new QScrollArea(&w);
        scroll->setObjectName(QStringLiteral("area"));
        scroll->setGeometry(0, 0, 200, 100);
        auto* inner = new QWidget;
        inner->setObjectName(QStringLiteral("content"));
        inner->resize(content);
        scroll->setWidget(inner);
        return inner;
    };
    const auto button = [](QWidget* parent, const QRect& place) {
        auto* made = new QPushButton(QStringLiteral("Apply"), parent);
        made->setObjectName(QStringLiteral("button"));
        made->setGeometry(place);
        return made;
    };
    // The figures decide the rows. A button at 500, 350 ends at 590, 374 inside a content of 600
    // by 400 and can be scrolled to. One at 560 ends at 650, so its last 50 px lie beyond the
    // content and no scroll position shows them.
    const std::vector<SReachCase> cases = {
        {"inside the window", [&](QWidget& w) { button(&w, QRect(0, 0, 90, 24)); }, {}},
        {"past the window's edge", [&](QWidget& w) { button(&w, QRect(250, 0, 90, 24)); }, {"page/button"}},
        {"wholly outside the window", [&](QWidget& w) { button(&w, QRect(320, 220, 90, 24)); }, {"page/button"}},
        {"in a parent that clips it",
         [&](QWidget& w) {
             auto* frame = new QWidget(&w);
             frame->setObjectName(QStringLiteral("frame"));
             frame->setGeometry(0, 0, 100, 40);
             button(frame, QRect(0, 20, 90, 24));
         },
         {"page/frame/button"}},
        {"down a scroll area's content",
         [&](QWidget& w) { button(area(w, QSize(600, 400)), QRect(500, 350, 90, 24)); },
         {}},
        {"in a scroll area, past its content's end",
         [&](QWidget& w) { button(area(w, QSize(600, 400)), QRect(560, 0, 90, 24)); },
         {"page/area/qt_scrollarea_viewport/content/button"}},
        {"in a scroll area the window cuts, scrolled into the part shown",
         [&](QWidget& w) {
             QWidget* content = area(w, QSize(600, 400));
             // The content's parent is the viewport and the viewport's parent is the area. Moved
             // to 200, the area shows only its left 100 px in the 300 px window. Scrolled by 150,
             // the button lies at 0 to 90 and is whole within that part.
             content->parentWidget()->parentWidget()->setGeometry(200, 0, 200, 100);
             button(content, QRect(150, 0, 90, 24));
         },
         {}},
        {"in a scroll area the window cuts, with nothing to scroll",
         [&](QWidget& w) {
             // This content is smaller than the area, so there is no range to scroll. The button
             // spans 95 to 185 while the window shows about the first 100 px of the area, and it
             // stays cut.
             QWidget* content = area(w, QSize(190, 90));
             content->parentWidget()->parentWidget()->setGeometry(200, 0, 200, 100);
             button(content, QRect(95, 0, 90, 24));
         },
         {"page/area/qt_scrollarea_viewport/content/button"}},
        {"a list longer than its scroll area",
         [&](QWidget& w) {
             // The list is four times as high as the area and can never be seen whole at once. It
             // still counts as within reach, because each part of it can be scrolled into view.
             auto* list = new QListWidget(area(w, QSize(180, 400)));
             list->setObjectName(QStringLiteral("list"));
             list->setGeometry(0, 0, 150, 400);
         },
         {}},
        {"a line edit of no width",
         [](QWidget& w) { (new QLineEdit(&w))->setGeometry(10, 10, 0, 24); },
         {"page/QLineEdit"}},
        {"a spin box and a slider of no height",
         [](QWidget& w) {
             (new QSpinBox(&w))->setGeometry(10, 10, 80, 0);
             (new QSlider(Qt::Horizontal, &w))->setGeometry(10, 50, 80, 0);
         },
         {"page/QSpinBox", "page/QSlider"}},
        {"hidden or turned off",
         [&](QWidget& w) {
             // Each of the three controls here would be reported if it were shown and enabled: two
             // edits have no width, and the button ends at 340 in a window of 300 px.
             auto* hidden = new QLineEdit(&w);
             hidden->setGeometry(10, 10, 0, 24);
             hidden->hide();
             auto* off = new QLineEdit(&w);
             off->setGeometry(10, 40, 0, 24);
             off->setEnabled(false);
             button(&w, QRect(250, 0, 90, 24))->setEnabled(false);
         },
         {}},
        {"a combo's own line and a view's cells go with it",
         [](QWidget& w) {
             // An editable combo box has a line edit of its own inside, and the table holds 40
             // cell buttons of which few fit its 100 px. The combo box and the table are
             // themselves in view, so their inner controls are not to be listed one by one.
             auto* combo = new QComboBox(&w);
             combo->setEditable(true);
             combo->setGeometry(0, 0, 120, 24);
             auto* table = new QTableWidget(40, 1, &w);
             table->setGeometry(0, 40, 200, 100);
             for (int row = 0; row < 40; ++row) {
                 table->setCellWidget(row, 0, new QPushButton(QStringLiteral("Set")));
             }
         },
         {}},
    };
    for (const SReachCase& c : cases) {
        QWidget window;
        window.setObjectName(QStringLiteral("page"));
        // The size is fixed, so making the window larger is no way to bring a control into view.
        window.setFixedSize(300, 200);
        c.build(window);
        window.show();
        QApplication::processEvents();
        Texts found;
        for (const SCutText& control : FindUnreachableControls(&window)) {
            found.push_back(control.widget.toStdString());
        }
        EXPECT_EQ(c.unreachable, found) << c.name;
    }
}

// Each control out of reach reads as such, says why and what of it shows,
// and is noted beside a picture with the texts cut.
TEST(CutTexts, AControlOutOfReachIsReportedInAFormOfItsOwn) {
    App();
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.setFixedSize(300, 200);
    // The ampersand marks the access key and is not drawn. The report below is expected to give
    // the text as the user sees it, "Apply".
    auto* apply = new QPushButton(QStringLiteral("&Apply"), &window);
    apply->setObjectName(QStringLiteral("apply"));
    apply->setGeometry(250, 0, 90, 24);
    auto* name = new QLineEdit(QStringLiteral("Hall"), &window);
    name->setObjectName(QStringLiteral("name"));
    name->setGeometry(0, 40, 0, 24);
    window.show();
    QApplication::processEvents();
    const std::vector<SCutText> found = FindUnreachableControls(&window);
    ASSERT_EQ(2u, found.size());
    // Several findings are joined by a line break, without one at the end. The button reaches from
    // 250 to 340 in a 300 px window, so 50 by 24 px show. The edit has a width of 0 and is given
    // with its size only, as there is no visible part to state.
    EXPECT_EQ(QStringLiteral("page/apply: \"Apply\" unreachable, outside what its window shows, 90x24 px, 50x24 "
                             "shown\npage/name: \"Hall\" unreachable, no size, 0x24 px"),
              DescribeCutTexts(found));
    EXPECT_EQ(90, found[0].needed);
    EXPECT_EQ(50, found[0].room);

    NoteCutTexts(&window);
    const std::vector<SCutText> noted = TakeNotedCutTexts();
    // The notes of a window also contain its cut texts, so the controls out of reach are picked by
    // their non-empty reason. The button appears in a second note as out of view, which is why the
    // counts are made by kind and not on the whole list.
    const auto reach =
        std::count_if(noted.begin(), noted.end(), [](const SCutText& cut) { return !cut.unreachable.isEmpty(); });
    EXPECT_EQ(2, reach);
    EXPECT_EQ(1, std::count_if(noted.begin(), noted.end(), [](const SCutText& cut) { return cut.outOfView; }))
        << "the button is out of view as well";
}

// A frameless box that a widget of the window owns, standing over it (as
// the text boxes over a camera preview), is in the window's picture: its
// texts are noted with the window's, named through the widget that owns
// it, and once however the picture names it.
TEST(CutTexts, ABoxStandingOverTheWindowIsNotedWithIt) {
    App();
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.setFixedSize(400, 300);
    // The box is placed in screen coordinates, so the window is given a known position first, with
    // room around it.
    window.move(100, 100);
    auto* preview = new QWidget(&window);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setGeometry(20, 20, 352, 240);
    // The preview owns the box, but the window flags make it a top-level window. It is not clipped
    // by the preview, has its own visibility, and is positioned on the screen, which is why it
    // needs to be looked for separately from the window's children.
    auto* box = new QFrame(preview, Qt::ToolTip | Qt::FramelessWindowHint);
    box->setObjectName(QStringLiteral("box"));
    auto* label = new QLabel(QStringLiteral("2027-01-03 00:14:05"), box);
    label->setObjectName(QStringLiteral("text"));
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    window.show();
    QApplication::processEvents();
    // Runs one round of noting and taking and returns each finding as its path and room, such as
    // "page/preview/box/text 114". The events are handled first so that the latest move, size and
    // visibility have taken effect. Taking empties the notes, so each round starts afresh.
    const auto noted = [&](const std::function<void()>& note) {
        QApplication::processEvents();
        note();
        Texts found;
        for (const SCutText& cut : TakeNotedCutTexts()) {
            found.push_back(cut.widget.toStdString() + " " + std::to_string(cut.room));
        }
        return found;
    };
    const std::string narrow = "page/preview/box/text " + std::to_string(advance - 6);
    const struct {
        const char* what;
        QPoint at;  // in the window
        int labelWidth;
        bool shown;
        bool namedToo;
        Texts found;
    } rows[] = {
        {"narrower than its text, over the window", {40, 40}, advance - 6, true, false, {narrow}},
        {"named by the picture too: told once", {40, 40}, advance - 6, true, true, {narrow}},
        {"wide enough", {40, 40}, advance + 4, true, false, {}},
        {"hidden", {40, 40}, advance - 6, false, false, {}},
        {"away from the window", {600, 40}, advance - 6, true, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The label sits 2 px inside a box that is 4 px larger each way, so the box never clips
        // it. Whether the text is cut depends on the label's width alone: 6 px less than the
        // text's advance, or 4 px more.
        label->setGeometry(2, 2, row.labelWidth, label->sizeHint().height());
        box->setFixedSize(row.labelWidth + 4, label->height() + 4);
        // The row's point is given relative to the window and turned into a screen position. At
        // 600 the box starts beyond the window's 400 px, so it no longer stands over it and its
        // text is not noted, though it is shown and too narrow.
        box->move(window.mapToGlobal(row.at));
        box->setVisible(row.shown);
        EXPECT_EQ(row.found, noted([&] {
                      NoteCutTexts(&window);
                      if (row.namedToo) {
                          NoteCutTexts(box);
                      }
                  }));
    }
    // A pop-up (a combo box's list) is its control's part, measured with
    // the control.
    auto* popup = new QFrame(preview, Qt::Popup);
    auto* item = new QLabel(label->text(), popup);
    item->setGeometry(2, 2, advance - 6, label->height());
    popup->setFixedSize(advance, label->height() + 4);
    popup->move(window.mapToGlobal(QPoint(40, 120)));
    popup->show();
    EXPECT_EQ(Texts{}, noted([&] { NoteCutTexts(&window); }));
    popup->hide();

    // A window noted again after the last picture was taken counts again.
    box->setVisible(true);
    label->setGeometry(2, 2, advance - 6, label->height());
    // The last row of the table left the box away from the window, so it is brought back over it.
    // The round is then run twice with the same result expected: telling a text once applies
    // within one round, not across them.
    box->move(window.mapToGlobal(QPoint(40, 40)));
    EXPECT_EQ(Texts{narrow}, noted([&] { NoteCutTexts(&window); }));
    EXPECT_EQ(Texts{narrow}, noted([&] { NoteCutTexts(&window); }));
}

// Draws every item text elided to its room, as the library's style does.
class CElidingStyle : public QProxyStyle {
public:
    // Shortens the text to the width it is given just before it is drawn, so the widget still
    // holds the full text. A text that fits passes unchanged, since elidedText alters only what is
    // too wide.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                                  painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width()), role);
    }
};

// A text a widget shows elided is read whole in its tooltip: only a widget
// that draws it elided and names the whole of it there, lying whole in
// view, is not cut.
TEST(CutTexts, AnElidedTextWhoseWidgetNamesItWholeInItsTooltipIsRead) {
    App();
    // Setting a style on a widget does not hand over ownership, so the style lives here, outside
    // the windows made in the loop, and outlasts every label that uses it.
    CElidingStyle eliding;
    const QString path = QStringLiteral(".../20261230/ch33_20261230_080100_C.jpg");
    const QString elided = QStringLiteral("DNS Ser\u2026");
    const auto label = [](QWidget* parent, const QString& text, const QString& tip, int width) {
        auto* made = new QLabel(text, parent);
        made->setToolTip(tip);
        made->setGeometry(0, 0, width, 30);
        return made;
    };
    // The rows separate the conditions one by one. The wrong tooltip begins with "DNS ser" where
    // the label shows "DNS Ser", so it resembles the text without naming it. A path in 120 px is
    // excused only with the eliding style and the tooltip together.
    const std::vector<SCase> cases = {
        {"elided by its owner, named whole", [&](QWidget& w) { label(&w, elided, kLong, 400); }, {}},
        {"elided by its owner, another tooltip",
         [&](QWidget& w) { label(&w, elided, QStringLiteral("DNS server of the device"), 400); },
         {"DNS Ser\u2026"}},
        {"drawn elided by its style, named whole",
         [&](QWidget& w) { label(&w, path, path, 120)->setStyle(&eliding); },
         {}},
        {"drawn elided by its style, no tooltip",
         [&](QWidget& w) { label(&w, path, QString(), 120)->setStyle(&eliding); },
         {path.toStdString()}},
        {"clipped, not elided, though named whole",
         [&](QWidget& w) { label(&w, path, path, 120); },
         {path.toStdString()}},
        {"drawn elided and named whole, but cut by its parent",
         [&](QWidget& w) {
             auto* holder = new QWidget(&w);
             // The style shortens the path to the label's 120 px, but the parent shows just 60 of
             // them. What the user sees is then clipped in the middle and not ended by an
             // ellipsis, so the tooltip does not excuse it.
             holder->setGeometry(0, 0, 60, 30);
             label(holder, path, path, 120)->setStyle(&eliding);
         },
         {path.toStdString()}},
        {"radio button elided by its owner, named whole",
         [&](QWidget& w) {
             auto* radio = new QRadioButton(QStringLiteral("Day Tem\u2026"), &w);
             // The tooltip continues the part before the ellipsis, "Day Tem", to the full name.
             // The row makes sure that buttons are treated like labels here.
             radio->setToolTip(QStringLiteral("Day Template"));
             radio->setGeometry(0, 0, 200, 30);
         },
         {}},
    };
    for (const SCase& c : cases) {
        QWidget window;
        window.resize(500, 300);
        c.build(window);
        EXPECT_EQ(c.cut, CutTextsOf(window)) << c.name;
    }
}

// A single line drawn in a widget lower than its font loses the tops and
// bottoms of its glyphs, however wide the widget is: a label, a button, a
// combo's value and the line of an edit, a spin box or a date edit.
TEST(CutTexts, ATextOrFieldLowerThanItsFontIsCutAtTopAndBottom) {
    App();
    // Heights are taken from the window's font so the rows hold for any font. With a font 16 px
    // high, a label of 16 px is whole and one of 8 px is cut.
    const auto font = [](QWidget& w) { return QFontMetrics(w.font()).height(); };
    const std::vector<SCase> cases = {
        {"label as high as its font, and lower",
         [&](QWidget& w) {
             (new QLabel(QStringLiteral("Delay time"), &w))->setGeometry(0, 0, 300, font(w));
             (new QLabel(QStringLiteral("Disk quota"), &w))->setGeometry(0, 40, 300, font(w) / 2);
         },
         {"Disk quota"}},
        {"label whose style sheet's padding leaves its text too little",
         [&](QWidget& w) {
             auto* label = new QLabel(QStringLiteral("Capacity"), &w);
             // The padding equals the font's height and the label is 4 px higher than that, so
             // just 4 px remain for the text. The label's outer height would be enough, so the
             // check has to use what the style sheet leaves.
             label->setStyleSheet(QStringLiteral("padding-top: %1px;").arg(font(w)));
             label->setGeometry(0, 0, 300, font(w) + 4);
         },
         {"Capacity"}},
        {"two lines in a label one line high",
         [&](QWidget& w) { (new QLabel(QStringLiteral("Used\nFree"), &w))->setGeometry(0, 0, 300, font(w) + 2); },
         {"Used\nFree"}},
        {"line edits: with room inside their frame, and without",
         [&](QWidget& w) {
             (new QLineEdit(QStringLiteral("100"), &w))->setGeometry(0, 0, 300, font(w) + 10);
             (new QLineEdit(QStringLiteral("10"), &w))->setGeometry(0, 40, 300, font(w) / 2);
             auto* empty = new QLineEdit(&w);
             // An edit without text shows its placeholder, which is lost in a low field just the
             // same. It is therefore expected under its own text, "GB".
             empty->setPlaceholderText(QStringLiteral("GB"));
             empty->setGeometry(0, 80, 300, font(w) / 2);
         },
         {"10", "GB"}},
        {"a spin box's line",
         [&](QWidget& w) {
             auto* spin = new QSpinBox(&w);
             spin->setValue(10);
             spin->setGeometry(0, 0, 300, font(w) / 2);
         },
         {"10"}},
        {"combo box values: picked in the field beside the arrow, or typed in its line",
         [&](QWidget& w) {
             // The width is 300 px throughout, so that only the height can cut the value. The
             // editable one draws its text in an inner line edit and the others in the field
             // beside the arrow, two different places to measure.
             const auto combo = [&w](int y, int height, bool editable, const QString& text) {
                 auto* box = new QComboBox(&w);
                 box->setEditable(editable);
                 box->addItem(text);
                 box->setGeometry(0, y, 300, height);
             };
             combo(0, font(w) + 12, false, QStringLiteral("Main Stream"));
             combo(40, font(w) / 2, false, QStringLiteral("Sub Stream"));
             combo(80, font(w) / 2, true, QStringLiteral("9600"));
         },
         {"Sub Stream", "9600"}},
        {"buttons and check boxes lower than their text",
         [&](QWidget& w) {
             (new QPushButton(QStringLiteral("Save"), &w))->setGeometry(0, 0, 200, font(w) + 8);
             (new QPushButton(QStringLiteral("Apply"), &w))->setGeometry(0, 40, 200, font(w) / 2);
             (new QCheckBox(QStringLiteral("Enable display"), &w))->setGeometry(0, 80, 200, font(w) / 2);
             // Whatever the font holds above its capitals and below the line
             // may go.
             (new QCheckBox(QStringLiteral("Enable"), &w))->setGeometry(0, 120, 200, font(w) - 2);
         },
         {"Apply", "Enable display"}},
    };
    for (const SCase& c : cases) {
        QWidget window;
        window.resize(500, 300);
        c.build(window);
        EXPECT_EQ(c.cut, CutTextsOf(window)) << c.name;
    }

    // Beyond the table's texts, this checks the figures and the wording of a finding about height.
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.resize(400, 100);
    auto* quota = new QLineEdit(QStringLiteral("100"), &window);
    quota->setObjectName(QStringLiteral("quota"));
    quota->setGeometry(0, 0, 300, 8);
    window.show();
    QApplication::processEvents();
    const std::vector<SCutText> cuts = FindCutTexts(&window);
    ASSERT_EQ(1u, cuts.size());
    EXPECT_TRUE(cuts[0].tooLow);
    EXPECT_EQ(QStringLiteral("page/quota: \"100\" needs %1 px high, has %2").arg(cuts[0].needed).arg(cuts[0].room),
              DescribeCutTexts(cuts));
    EXPECT_GT(cuts[0].needed, cuts[0].room);
    // The field is 8 px high and the room is expected to be less, because the frame of the line
    // edit takes its share at the top and bottom.
    EXPECT_LT(cuts[0].room, 8);
}

// A form given less room than its layout's least size squeezes every row
// it holds; one with room, or in a scroll area that gives it its least
// size and scrolls, is whole.
TEST(CutTexts, AFormShrunkBelowItsLeastSizeIsFound) {
    App();
    // Makes a form of label and field rows and returns it without a size, which each case sets for
    // itself. It becomes a child of the window before the window is shown, so it is shown with it;
    // a layout or a scroll area may take it over afterwards.
    const auto form = [](QWidget& window, const char* name, int rows) {
        auto* form = new QWidget;
        form->setObjectName(QLatin1String(name));
        auto* layout = new QGridLayout(form);
        for (int row = 0; row < rows; ++row) {
            layout->addWidget(new QLabel(QStringLiteral("Delay time"), form), row, 0);
            auto* field = new QLineEdit(QStringLiteral("10"), form);
            // The fixed least height keeps the layout's minimum largely independent of the font:
            // six rows need at least 6 x 24 = 144 px, far more than the 60 px that some cases give
            // them.
            field->setMinimumHeight(24);
            layout->addWidget(field, row, 1);
        }
        form->setParent(&window);
        return form;
    };
    // Returns only the findings about squeezed forms, already in words. The labels and fields
    // inside such a form may be reported as cut as well, and those entries would disturb the
    // comparison.
    const auto shrunk = [](QWidget& window) {
        window.show();
        QApplication::processEvents();
        std::vector<std::string> found;
        for (const SCutText& cut : FindCutTexts(&window)) {
            if (cut.shrunk) {
                found.push_back(DescribeCutTexts({cut}).toStdString());
            }
        }
        return found;
    };
    const std::vector<SCase> cases = {
        {"a form with room", [&](QWidget& w) { form(w, "roomy", 4)->setGeometry(0, 0, 400, 200); }, {}},
        {"a form squeezed into a box lower than its rows",
         [&](QWidget& w) { form(w, "squeezed", 6)->setGeometry(0, 0, 400, 60); },
         {"squeezed"}},
        {"a form too narrow for its labels and fields",
         [&](QWidget& w) { form(w, "narrow", 1)->setGeometry(0, 0, 40, 100); },
         {"narrow"}},
        {"a form whose list takes what it lacks",
         [&](QWidget& w) {
             auto* holder = new QWidget(&w);
             holder->setObjectName(QStringLiteral("listed"));
             auto* layout = new QVBoxLayout(holder);
             layout->addWidget(new QLabel(QStringLiteral("Copy to:"), holder));
             layout->addWidget(new QListWidget(holder));
             layout->addWidget(new QPushButton(QStringLiteral("Save"), holder));
             // The holder gets 20 px less than its layout's least height, which is read after all
             // three widgets have been added. A list can give up height and scroll its rows, so
             // the label and the button need not suffer and no finding is expected.
             holder->setGeometry(0, 0, 300, layout->totalMinimumSize().height() - 20);
         },
         {}},
        {"a form in a form: the one whose rows are squeezed",
         [&](QWidget& w) {
             auto* outer = new QWidget(&w);
             outer->setObjectName(QStringLiteral("outer"));
             auto* layout = new QVBoxLayout(outer);
             // Adding the form to this layout moves it from the window into the outer widget. Both
             // are then too low, but only the inner one holds the squeezed rows, so it alone is to
             // be named.
             layout->addWidget(form(w, "inner", 6));
             outer->setGeometry(0, 0, 400, 60);
         },
         {"inner"}},
        {"a form in a scroll area that sizes it",
         [&](QWidget& w) {
             auto* area = new QScrollArea(&w);
             // A resizable area keeps its content at no less than the layout's least size and
             // scrolls the rest, so eight rows in 140 px stay whole.
             area->setWidgetResizable(true);
             area->setGeometry(0, 0, 380, 140);
             QWidget* held = form(w, "held", 8);
             area->setWidget(held);
         },
         {}},
        {"a form in a scroll area at a size of its own below its least",
         [&](QWidget& w) {
             auto* area = new QScrollArea(&w);
             area->setGeometry(0, 0, 380, 140);
             QWidget* held = form(w, "fixed", 8);
             // Without resizing by the area, the content keeps the size set here. Eight rows need
             // at least 8 x 24 = 192 px and get 120, and scrolling cannot help, since the form
             // itself is too low.
             held->resize(360, 120);
             area->setWidget(held);
         },
         {"fixed"}},
    };
    for (const SCase& c : cases) {
        QWidget window;
        window.setObjectName(QStringLiteral("page"));
        window.resize(500, 300);
        c.build(window);
        const std::vector<std::string> found = shrunk(window);
        // This has to stop the test on a mismatch, because the loop below uses the index of a
        // finding to look up the expected name.
        ASSERT_EQ(c.cut.size(), found.size()) << c.name << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Only the name and the start of the wording are compared, as the sizes depend on the
            // font. The quotes are empty because a form has no text of its own. The slash before
            // the name ensures that the whole last step of the path matches.
            EXPECT_NE(std::string::npos, found[i].find(std::string("/") + c.cut[i] + ": \"\" shrunk, needs "))
                << c.name << ": " << found[i];
        }
    }

    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.resize(500, 300);
    QWidget* squeezed = form(window, "squeezed", 6);
    squeezed->setGeometry(0, 0, 400, 60);
    // The expected figures are read from the layout itself, so the full sentence can be compared
    // whatever the font. The needed size is given as width by height, next to the 400x60 the form
    // has.
    const QSize least = squeezed->layout()->totalMinimumSize();
    EXPECT_EQ(shrunk(window), std::vector<std::string>{QStringLiteral("page/squeezed: \"\" shrunk, needs %1x%2 px, "
                                                                      "has 400x60")
                                                           .arg(least.width())
                                                           .arg(least.height())
                                                           .toStdString()});
}

// Checks the wording for the plain case, a text too wide for its label. The needed width depends
// on the font, so it is only required to exceed the 60 px of room and is then put into the
// expected sentence.
TEST(CutTexts, AReportNamesTheWidgetTheTextAndBothWidths) {
    App();
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.resize(300, 100);
    auto* label = new QLabel(kLong, &window);
    label->setObjectName(QStringLiteral("label_1"));
    label->setGeometry(0, 0, 60, 30);
    window.show();
    QApplication::processEvents();
    const std::vector<SCutText> cuts = FindCutTexts(&window);
    ASSERT_EQ(1u, cuts.size());
    EXPECT_EQ(60, cuts[0].room);
    EXPECT_GT(cuts[0].needed, 60);
    EXPECT_EQ(QStringLiteral("page/label_1: \"%1\" needs %2 px, has 60").arg(kLong).arg(cuts[0].needed),
              DescribeCutTexts(cuts));
}

}  // namespace
