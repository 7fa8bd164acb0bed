#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QListWidget>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CutTexts.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "cuttexts";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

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
    CPaintedShortDelegate(int shortBy, QObject* parent) : QStyledItemDelegate(parent), m_shortBy(shortBy) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shorter(option);
        shorter.rect.setWidth(option.rect.width() - m_shortBy);
        QStyledItemDelegate::paint(painter, shorter, index);
    }

private:
    int m_shortBy;
};

using Texts = std::vector<std::string>;
constexpr char kLong[] = "DNS Server Address1(IPv6):";

struct SCase {
    const char* name;
    std::function<void(QWidget& window)> build;
    Texts cut;
};

TEST(CutTexts, EachKindOfTextIsMeasuredAgainstTheRoomItIsShownIn) {
    App();
    const std::vector<SCase> cases = {
        {"label with room", [](QWidget& w) { (new QLabel(kLong, &w))->setGeometry(0, 0, 400, 30); }, {}},
        {"label too narrow", [](QWidget& w) { (new QLabel(kLong, &w))->setGeometry(0, 0, 60, 30); }, {kLong}},
        {"label hidden",
         [](QWidget& w) {
             auto* label = new QLabel(kLong, &w);
             label->setGeometry(0, 0, 60, 30);
             label->hide();
         },
         {}},
        {"label cut by its parent",
         [](QWidget& w) {
             auto* holder = new QWidget(&w);
             holder->setGeometry(0, 0, 60, 30);
             (new QLabel(kLong, holder))->setGeometry(0, 0, 400, 30);
         },
         {kLong}},
        {"label in a scroll area reached by scrolling",
         [](QWidget& w) {
             auto* area = new QScrollArea(&w);
             area->setGeometry(0, 0, 80, 60);
             auto* content = new QWidget;
             content->resize(500, 40);
             (new QLabel(kLong, content))->setGeometry(0, 0, 400, 30);
             area->setWidget(content);
         },
         {}},
        {"wrapped label too low",
         [](QWidget& w) {
             auto* label = new QLabel(QStringLiteral("A sentence long enough to need three lines or more here."), &w);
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
             tree->expandItem(group);
         },
         {"A tree item far too wide", "Another tree item far too wide"}},
        {"tree cell its delegate draws elided in a column as wide as its measure",
         [](QWidget& w) {
             const auto tree = [&w](int y, int shortBy, const QString& text) {
                 auto* view = new QTreeWidget(&w);
                 view->setGeometry(0, y, 450, 60);
                 view->setHeaderHidden(true);
                 view->setItemDelegate(new CPaintedShortDelegate(shortBy, view));
                 new QTreeWidgetItem(view, {text});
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
                 view->horizontalHeader()->resizeSection(0, before);
                 view->horizontalHeader()->resizeSection(1, 30);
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
                 header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(QFlag(Qt::TextWordWrap)));
                 header->resizeSection(0, 110);
                 header->setFixedHeight(headerHeight);
             };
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
             w.findChildren<QComboBox*>().last()->setToolTip(QStringLiteral("September"));
             combo(200, 60, false, QStringLiteral("November"));
             w.findChildren<QComboBox*>().last()->setToolTip(QStringLiteral("Month"));
         },
         {"Sub Stream", "Third Stream(Event)", "November"}},
        {"date and time edits: their shown text in the line beside the buttons",
         [](QWidget& w) {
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
    };
    for (const SCase& c : cases) {
        QWidget window;
        window.resize(500, 300);
        c.build(window);
        EXPECT_EQ(c.cut, CutTextsOf(window)) << c.name;
    }
}

// A header that draws its labels inset from the section's left says so by
// its property: a section that holds its text with the style's margins
// alone cuts it by the inset.
TEST(CutTexts, AHeaderDrawnInsetNeedsItsInsetToo) {
    App();
    const QString text = QStringLiteral("Remote Host Address");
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
    const std::vector<SCutText> narrow = cutsWith(0, 20);
    ASSERT_EQ(1u, narrow.size());
    const int needed = narrow[0].needed;
    EXPECT_TRUE(cutsWith(0, needed).empty()) << "the style's margins alone";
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
    for (int row = 0; row < 30; ++row) {
        table->setCellWidget(row, 0, new QPushButton(QStringLiteral("Set")));
    }
    window.show();
    QApplication::processEvents();

    std::vector<std::string> out;
    std::vector<SCutText> outOfView;
    for (const SCutText& cut : FindCutTexts(&window)) {
        if (cut.outOfView) {
            out.push_back(cut.widget.toStdString());
            outOfView.push_back(cut);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"page/pastTheEdge", "page/area/qt_scrollarea_viewport/content/sideways",
                                        "page/area/qt_scrollarea_viewport/content/below"}),
              out);
    ASSERT_EQ(3u, outOfView.size());
    EXPECT_EQ(50, outOfView[0].room);
    EXPECT_EQ(0, outOfView[1].room);
    EXPECT_EQ(0, outOfView[2].room) << "cut below";
    EXPECT_EQ(QStringLiteral("page/pastTheEdge: \"Apply\" out of view, 90 px wide, 50 shown"),
              DescribeCutTexts({outOfView[0]}));
}

// Draws every item text elided to its room, as the library's style does.
class CElidingStyle : public QProxyStyle {
public:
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
    CElidingStyle eliding;
    const QString path = QStringLiteral(".../20261230/ch33_20261230_080100_C.jpg");
    const QString elided = QStringLiteral("DNS Ser\u2026");
    const auto label = [](QWidget* parent, const QString& text, const QString& tip, int width) {
        auto* made = new QLabel(text, parent);
        made->setToolTip(tip);
        made->setGeometry(0, 0, width, 30);
        return made;
    };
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
             holder->setGeometry(0, 0, 60, 30);
             label(holder, path, path, 120)->setStyle(&eliding);
         },
         {path.toStdString()}},
        {"radio button elided by its owner, named whole",
         [&](QWidget& w) {
             auto* radio = new QRadioButton(QStringLiteral("Day Tem\u2026"), &w);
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
