#ifndef KELO_TESTS_UI_WIDGETS_WIDGETSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_WIDGETSHAREDTESTS_H

// The widget tests both builds run. Included by exactly one source of each
// test executable, which instantiates them for its build.

#include "CalendarSharedTests.h"
#include "DialogSharedTests.h"
#include "LayoutFitSharedTests.h"
#include "NoticeSharedTests.h"
#include "OverlaySharedTests.h"
#include "RecordSettingsSharedTests.h"
#include "ScheduleRowSharedTests.h"
#include "ScheduleEditorSharedTests.h"
#include "SliderSharedTests.h"
#include "TableSharedTests.h"
#include "TimeLineRowsSharedTests.h"
#include "TimeLineSharedTests.h"
#include "WidgetCases.h"
#include "WidgetTestSupport.h"

#include "Public/Button/CDelayButton.h"
#include "Public/Button/CRadioEditComb.h"
#include "Public/Button/CRankButton.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/Validator/CIntSpinBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "Public/Validator/RefusedKeyTip.h"
#include "Public/ToolTip/CToolTip.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace kelotest {

TEST_P(WidgetTest, RegExpValidatorTable) {
    for (const RegExpValidatorCase& row : kRegExpValidatorCases) {
        SCOPED_TRACE(row.what);
        QLineEdit edit;
        const QString pattern = QString::fromUtf8(ForThisBuild(row.programPattern, row.libraryPattern));
        CRegExpValidator validator(row.limit, QRegExp(pattern), nullptr);
        edit.setValidator(&validator);
        edit.setText(QString::fromUtf8(row.before));
        edit.setCursorPosition(row.cursor);
        edit.insert(QString::fromUtf8(row.input));
        EXPECT_EQ(edit.text().toStdString(), std::string(ForThisBuild(row.program, row.library)));
    }
}

TEST_P(WidgetTest, RegExpValidatorKeepsTheCursorOnTheTypedPlace) {
    QLineEdit edit;
    CRegExpValidator validator(64, nullptr);
    edit.setValidator(&validator);
    edit.setText(QStringLiteral(KELO_TEST_FULL64));
    edit.setCursorPosition(10);
    edit.insert(QStringLiteral("y"));
    EXPECT_EQ(edit.cursorPosition(), 10);
}

TEST_P(WidgetTest, IntValidatorTable) {
    for (const IntValidatorCase& row : kIntValidatorCases) {
        CIntValidator validator(row.bottom, row.top, nullptr);
        QString text = QString::fromUtf8(row.text);
        int pos = text.length();
        EXPECT_EQ(validator.validate(text, pos), ForThisBuild(row.program, row.library))
            << "[" << row.bottom << ", " << row.top << "] \"" << row.text << "\"";
    }
}

TEST_P(WidgetTest, IntValidatorFixupDropsGroupSeparatorsInTheLibrary) {
    CIntValidator validator(0, 99999, nullptr);
    validator.setLocale(QLocale::c());
    QString text = QStringLiteral("12,345");
    validator.fixup(text);
    QIntValidator toolkit(0, 99999);
    toolkit.setLocale(QLocale::c());
    QString toolkitText = QStringLiteral("12,345");
    toolkit.fixup(toolkitText);
    EXPECT_EQ(text.toStdString(), ForThisBuild(toolkitText.toStdString(), std::string("12345")));
}

// A key the field refuses names its range there, in either build, and the
// name stays while the operator stays in the field.
TEST_P(WidgetTest, ARefusedKeyNamesTheRangeWhileTheFieldHasTheFocus) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->setValidator(new CIntValidator(0, 255, edit));
    ExplainRefusedKeysBelow(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus(Qt::OtherFocusReason);
    CToolTip::HideTipImmediately();
    QTest::keyClicks(edit, QStringLiteral("2560"));
    // The 6 that passes the top is refused; the 0 after it is taken.
    EXPECT_EQ(edit->text().toStdString(), "250");
    ASSERT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text().toStdString(), "0-255");
    EXPECT_EQ(RefusedKeyText(edit, QString()).toStdString(), "0-255");
    Step(60000);
    EXPECT_TRUE(CToolTip::isVisible());
    other->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(CToolTip::isVisible());
}

// Qt's line edit emits inputRejected alike for a key it refuses and for a
// text the program sets that its validator calls invalid. Only the key is
// the operator's to be told: a fill refused shows no tip, whether the field
// holds the focus or not, and also when it comes right after a key, before
// the event loop turns; a key refused shows the field's text at the field.
// Spin boxes and date and time edits tell their tool tip, else their range.
struct RefusedKeyTipCase {
    const char* what;
    std::function<QWidget*(QWidget* parent)> make;
    const char* fill;                            // refused, set by the program into the field's line edit
    std::function<void(QWidget* field)> before;  // readies the field for the keys
    const char* keys;                            // typed; one of them is refused
    const char* tip;
};

inline QLineEdit* TextOf(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        return edit;
    }
    return field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_P(WidgetTest, OnlyAKeyOfTheOperatorsThatTheFieldRefusesShowsATip) {
    const auto lineEdit = [](QValidator* (*rule)(QObject*), const char* toolTip) {
        return [rule, toolTip](QWidget* parent) -> QWidget* {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(rule(edit));
            edit->setToolTip(QString::fromLatin1(toolTip));
            return edit;
        };
    };
    const auto mtu = [](QObject* parent) -> QValidator* { return new CIntValidator(500, 9676, parent); };
    const auto ratio = [](QObject* parent) -> QValidator* {
        auto* rule = new QDoubleValidator(0.5, 20.0, 1, parent);
        rule->setNotation(QDoubleValidator::StandardNotation);
        return rule;
    };
    const auto selectAll = [](QWidget* field) {
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
            box->selectAll();
        } else {
            TextOf(field)->selectAll();
        }
    };
    const auto section = [](QDateTimeEdit::Section which) {
        return [which](QWidget* field) { static_cast<QDateTimeEdit*>(field)->setSelectedSection(which); };
    };
    // clang-format off
    const RefusedKeyTipCase cases[] = {
        {"integer line edit, its range", lineEdit(mtu, ""), "0", selectAll, "99999", "500-9676"},
        {"integer line edit, its tool tip", lineEdit(mtu, "MTU ranges from 500 to 9676."), "70000", selectAll,
         "99999", "MTU ranges from 500 to 9676."},
        {"decimal line edit, its range", lineEdit(ratio, ""), "abc", selectAll, "20.05", "0.5-20.0"},
        {"spin box, its range",
         [](QWidget* parent) -> QWidget* {
             auto* box = new QSpinBox(parent);
             box->setRange(1, 400);
             return box;
         },
         "9999", selectAll, "9999", "1-400"},
        {"spin box, its tool tip",
         [](QWidget* parent) -> QWidget* {
             auto* box = new QSpinBox(parent);
             box->setRange(1, 400);
             box->setToolTip(QStringLiteral("I frame interval ranges from 1 to 400."));
             return box;
         },
         "abc", selectAll, "9999", "I frame interval ranges from 1 to 400."},
        {"double spin box, its range",
         [](QWidget* parent) -> QWidget* {
             auto* box = new QDoubleSpinBox(parent);
             box->setRange(0.5, 20.0);
             box->setDecimals(1);
             return box;
         },
         "99", selectAll, "99", "0.5-20.0"},
        {"date edit, its range",
         [](QWidget* parent) -> QWidget* {
             auto* edit = new QDateEdit(QDate(2020, 6, 15), parent);
             edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
             edit->setDateRange(QDate(2000, 1, 1), QDate(2037, 12, 31));
             return edit;
         },
         "2099-01-01", section(QDateTimeEdit::YearSection), "2099", "2000-01-01 - 2037-12-31"},
        {"month and day edit over many years, every day of a year",
         [](QWidget* parent) -> QWidget* {
             auto* edit = new QDateEdit(QDate(2020, 6, 15), parent);
             edit->setDisplayFormat(QStringLiteral("MM-dd"));
             return edit;
         },
         "13-40", section(QDateTimeEdit::MonthSection), "13", "01-01 - 12-31"},
        {"time edit, its range",
         [](QWidget* parent) -> QWidget* {
             auto* edit = new QTimeEdit(QTime(6, 0), parent);
             edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
             edit->setTimeRange(QTime(1, 0), QTime(12, 0));
             return edit;
         },
         "13:00:00", section(QDateTimeEdit::HourSection), "13", "01:00:00 - 12:00:00"},
        {"date and time edit, its tool tip",
         [](QWidget* parent) -> QWidget* {
             auto* edit = new QDateTimeEdit(QDateTime(QDate(2020, 6, 15), QTime(6, 0)), parent);
             edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm"));
             edit->setDateTimeRange(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                                    QDateTime(QDate(2020, 12, 31), QTime(23, 59)));
             edit->setToolTip(QStringLiteral("Within the year 2020."));
             return edit;
         },
         "2021-01-01 00:00", section(QDateTimeEdit::YearSection), "2021", "Within the year 2020."},
    };
    // clang-format on
    for (const RefusedKeyTipCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* field = c.make(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        ExplainRefusedKeysBelow(&window);
        window.move(100, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        QLineEdit* text = TextOf(field);
        ASSERT_NE(nullptr, text);
        QSignalSpy refusals(text, &QLineEdit::inputRejected);
        const QString fill = QString::fromLatin1(c.fill);
        for (QWidget* focus : {static_cast<QWidget*>(other), field}) {
            focus->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            text->clear();
            CToolTip::HideTipImmediately();
            refusals.clear();
            text->setText(fill);
            EXPECT_FALSE(refusals.isEmpty()) << "the fill is one the field refuses";
            EXPECT_FALSE(CToolTip::isVisible())
                << (focus == field ? "focus: " : "no focus: ") << CToolTip::text().toStdString();
        }
        text->undo();
        ASSERT_TRUE(field->hasFocus());
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
            // A value the box holds is shown whole again.
            box->stepUp();
            box->stepDown();
        } else {
            text->clear();
        }
        c.before(field);
        CToolTip::HideTipImmediately();
        refusals.clear();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_FALSE(refusals.isEmpty()) << "a key is refused";
        EXPECT_TRUE(CToolTip::isVisible()) << "typed: " << text->text().toStdString();
        EXPECT_EQ(std::string(c.tip), CToolTip::text().toStdString());
        // At the field the operator sees, a box rather than its line edit.
        const QWidget* tip = nullptr;
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && shown->objectName() == QLatin1String("ctooltip_label")) {
                tip = shown;
            }
        }
        ASSERT_NE(nullptr, tip);
        EXPECT_EQ(field->mapToGlobal(QPoint(2, 16)), tip->pos());
        // A fill while the key is still being handled is the program's too.
        CToolTip::HideTipImmediately();
        refusals.clear();
        text->setText(fill);
        EXPECT_FALSE(refusals.isEmpty());
        EXPECT_FALSE(CToolTip::isVisible()) << "a fill right after the key: " << CToolTip::text().toStdString();
        CToolTip::HideTipImmediately();
        QCoreApplication::processEvents();
    }
}

// The spin box's validation made reachable.
class SpinBoxProbe : public CIntSpinBox {
public:
    using CIntSpinBox::validate;
    QValidator::State OwnValidation(QString& text, int& pos) const { return QSpinBox::validate(text, pos); }
};

TEST_P(WidgetTest, IntSpinBoxRefusesALonePlusAndDoubleZero) {
    SpinBoxProbe spin;
    spin.setRange(0, 99);
    for (const char* refused : {"+", "00"}) {
        QString text = QString::fromLatin1(refused);
        int pos = text.length();
        EXPECT_EQ(spin.validate(text, pos), QValidator::Invalid) << refused;
    }
    for (const char* passed : {"0", "05"}) {
        QString text = QString::fromLatin1(passed);
        int pos = text.length();
        EXPECT_EQ(spin.validate(text, pos), spin.OwnValidation(text, pos)) << passed;
    }
    spin.SetInputReadOnly(true);
    spin.stepUp();
    EXPECT_EQ(spin.value(), 1);
}

// Expiry follows the length of the text.
TEST_P(WidgetTest, ToolTipExpiresAfterItsTime) {
    struct {
        int length;
        int expiry;
    } rows[] = {{100, 8000}, {101, 8040}, {150, 10000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        CToolTip::showText(QPoint(100, 100), QString(row.length, QLatin1Char('t')));
        ASSERT_TRUE(CToolTip::isVisible());
        Step(static_cast<uint64_t>(row.expiry) - 1);
        EXPECT_TRUE(CToolTip::isVisible());
        Step(1);
        EXPECT_FALSE(CToolTip::isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(CToolLabel::instance, nullptr);
    }
}

TEST_P(WidgetTest, ToolTipShownAgainForTheSameTextAndWidgetStaysPut) {
    QWidget widget;
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Port in use"), &widget);
    const QPoint placed = CToolLabel::instance->pos();
    Step(5000);
    CToolTip::showText(QPoint(300, 200), QStringLiteral("Port in use"), &widget);
    EXPECT_EQ(CToolLabel::instance->pos(), placed);
    Step(2999);
    EXPECT_TRUE(CToolTip::isVisible());
    Step(1);
    EXPECT_FALSE(CToolTip::isVisible());
}

TEST_P(WidgetTest, ToolTipEmptyTextHidesAfter300MsWithoutRestarting) {
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Saved"));
    CToolTip::showText(QPoint(100, 100), QString());
    Step(200);
    CToolTip::showText(QPoint(100, 100), QString());
    Step(99);
    EXPECT_TRUE(CToolTip::isVisible());
    Step(1);
    EXPECT_FALSE(CToolTip::isVisible());
    // With nothing shown an empty text makes no tip.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CToolTip::showText(QPoint(100, 100), QString());
    EXPECT_EQ(CToolLabel::instance, nullptr);
}

TEST_P(WidgetTest, ToolTipAtTheAreasBottomRightGoesAboveLeftInside) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.bottomRight() - QPoint(3, 3);
    CToolTip::showText(corner, QStringLiteral("Near the corner"));
    const QRect tip = CToolLabel::instance->geometry();
    EXPECT_TRUE(area.contains(tip)) << tip.x() << "," << tip.y();
    EXPECT_LT(tip.right(), corner.x());
    EXPECT_LT(tip.bottom(), corner.y());
}

TEST_P(WidgetTest, ToolTipHidesOnWindowDeactivationNotOnAClick) {
    QWidget window;
    CToolTip::showText(QPoint(100, 100), QStringLiteral("Hint"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_TRUE(CToolTip::isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_FALSE(CToolTip::isVisible());
}

TEST_P(WidgetTest, RankButtonRefusesOutOfRangeAndSignalsOnlyChanges) {
    CRankButton rank;
    QSignalSpy changed(&rank, &CRankButton::RankChanged);
    const QList<QPushButton*> buttons = rank.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    QStringList before;
    for (QPushButton* button : buttons) {
        before << button->styleSheet();
    }
    EXPECT_FALSE(rank.SetRank(0));
    EXPECT_FALSE(rank.SetRank(4));
    QStringList after;
    for (QPushButton* button : buttons) {
        after << button->styleSheet();
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(rank.GetRank(), 1u);
    EXPECT_TRUE(rank.SetRank(2));
    EXPECT_TRUE(rank.SetRank(2));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toUInt(), 2u);
    EXPECT_TRUE(buttons[1]->styleSheet().contains(QLatin1String("button_hover.png")));
    EXPECT_FALSE(buttons[2]->styleSheet().contains(QLatin1String("button_hover.png")));
}

// The lit bar is the same for every button at the top rank; the chosen one
// alone is marked, whichever way the rank was reached.
TEST_P(WidgetTest, RankButtonMarksTheChosenButtonAloneAtEveryRank) {
    CRankButton rank;
    const QList<QPushButton*> buttons = rank.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const auto marked = [&buttons] {
        std::vector<bool> underlined;
        for (QPushButton* button : buttons) {
            underlined.push_back(button->font().underline());
        }
        return underlined;
    };
    EXPECT_EQ((std::vector<bool>{true, false, false}), marked()) << "at construction";
    const struct {
        unsigned rank;
        bool byClick;
        std::vector<bool> marked;
    } steps[] = {{3, false, {false, false, true}},
                 {2, true, {false, true, false}},
                 {1, true, {true, false, false}},
                 {3, true, {false, false, true}},
                 {0, false, {false, false, true}}};
    for (const auto& step : steps) {
        if (step.byClick) {
            buttons[static_cast<int>(step.rank) - 1]->click();
        } else {
            rank.SetRank(step.rank);
        }
        EXPECT_EQ(step.marked, marked()) << "rank " << step.rank << (step.byClick ? " clicked" : " set");
    }
}

TEST_P(WidgetTest, DelayButtonSignalsTwoSecondsAfterTheLastClickAndNotWhileChecked) {
    CDelayButton button(QStringLiteral("Zoom"));
    button.show();
    QSignalSpy released(&button, &CDelayButton::SignalDelayRelease);
    for (int click = 0; click < 3; ++click) {
        if (click > 0) {
            Step(1000);
        }
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    Step(1999);
    EXPECT_EQ(released.count(), 0);
    Step(1);
    EXPECT_EQ(released.count(), 1);
    Step(5000);
    EXPECT_EQ(released.count(), 1);

    button.setCheckable(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    Step(6000);
    EXPECT_EQ(released.count(), 1);
    button.setChecked(false);
    Step(2000);
    EXPECT_EQ(released.count(), 2);
}

TEST_P(WidgetTest, RadioEditCombElidesALongTextOnTheButtonAndKeepsItWholeElsewhere) {
    CRadioEditComb comb;
    comb.SetShowOption(CRadioEditComb::ShowRadio);
    comb.show();
    const QString text = QStringLiteral("Recording schedule of the north entrance camera");
    comb.SetText(text);
    QRadioButton* radio = comb.findChild<QRadioButton*>();
    ASSERT_NE(radio, nullptr);
    EXPECT_NE(radio->text(), text);
    EXPECT_TRUE(radio->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(radio->toolTip(), text);
    EXPECT_EQ(comb.findChild<QLineEdit*>()->text(), text);
    EXPECT_EQ(comb.findChild<QLabel*>()->text(), text);
}

// A text given before the frame is first laid out (as the schedule editor
// gives its templates' names, the button maybe narrower than the text
// then) is measured against the room the fixed frame leaves it: one whose
// button fits the frame beside its spaces stays whole, a longer one is
// elided, and either is drawn as the button measures it, never squeezed.
TEST_P(WidgetTest, RadioEditCombShowsATextThatFitsItsFrameWhole) {
    QString text = QStringLiteral("Day");
    for (int grown = 0; grown < 40; ++grown, text += QLatin1Char('x')) {
        CRadioEditComb comb;
        comb.SetShowOption(CRadioEditComb::ShowRadio);
        QRadioButton* radio = comb.findChild<QRadioButton*>();
        ASSERT_NE(radio, nullptr);
        radio->resize(40, radio->height());
        comb.SetText(text);
        comb.show();
        QCoreApplication::processEvents();
        QRadioButton whole(text);
        whole.setStyle(radio->style());
        whole.setFont(radio->font());
        const bool fits = whole.sizeHint().width() <= comb.contentsRect().width() - 10;
        if (fits) {
            EXPECT_EQ(radio->text(), text);
        } else {
            EXPECT_TRUE(radio->text().endsWith(QChar(0x2026))) << radio->text().toStdString();
        }
        EXPECT_GE(radio->width(), radio->sizeHint().width()) << text.toStdString();
        EXPECT_EQ(radio->toolTip(), text);
    }
}

TEST_P(WidgetTest, RadioEditCombEscapeRestoresTheStoredTextAndKeepsTheEditAlive) {
    CRadioEditComb comb;
    comb.SetShowOption(CRadioEditComb::ShowEdit);
    comb.SetText(QStringLiteral("Day"));
    comb.show();
    auto* edit = comb.findChild<CValidateLineEdit*>();
    QSignalSpy selected(&comb, &CRadioEditComb::SignalSelected);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Night"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text().toStdString(), ForThisBuild<std::string>("Night", "Day"));
    EXPECT_FALSE(edit->signalsBlocked());
    // Still reporting: Return applies a new text.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Week"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(comb.GetText().toStdString(), "Week");
    // A refused character now brings back the text the edit last accepted.
    QTest::keyClicks(edit, QStringLiteral("/"));
    EXPECT_EQ(edit->text().toStdString(), "Week");
}

enum class EditInput { Typed, Pasted, SetByProgram };

TEST_P(WidgetTest, ValidateLineEditRefusesForbiddenCharactersHowEverTheyCome) {
    const QString standardHint =
        QStringLiteral("Input cannot contain any of the following characters:\n / \\ : * ? \" < > |");
    for (EditInput how : {EditInput::Typed, EditInput::Pasted, EditInput::SetByProgram}) {
        SCOPED_TRACE(static_cast<int>(how));
        QWidget window;
        window.move(40, 60);
        CValidateLineEdit edit(&window);
        edit.move(10, 20);
        window.show();
        QTest::keyClicks(&edit, QStringLiteral("a"));
        QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
        switch (how) {
            case EditInput::Typed:
                QTest::keyClicks(&edit, QStringLiteral("/"));
                break;
            case EditInput::Pasted:
                QApplication::clipboard()->setText(QStringLiteral("b:c"));
                edit.paste();
                break;
            case EditInput::SetByProgram:
                edit.setText(QStringLiteral("a*b"));
                break;
        }
        EXPECT_EQ(edit.text().toStdString(), "a");
        EXPECT_EQ(changed.count(), 0);
        ASSERT_TRUE(CToolTip::isVisible());
        EXPECT_EQ(CToolTip::text(), standardHint);
        const QPoint corner = edit.mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(CToolLabel::instance->pos(), corner + QPoint(2, 16));
        delete CToolLabel::instance;
    }
}

TEST_P(WidgetTest, ValidateLineEditShowsTheCustomHintAfterSetRegExp) {
    CValidateLineEdit edit;
    edit.SetRegExp(QRegExp(QStringLiteral("#")), QStringLiteral("No hash signs"));
    QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
    edit.setText(QStringLiteral("a/b"));
    EXPECT_EQ(changed.count(), 1);
    edit.setText(QStringLiteral("a/b#"));
    EXPECT_EQ(edit.text().toStdString(), "a/b");
    EXPECT_EQ(CToolTip::text().toStdString(), "No hash signs");
    EXPECT_EQ(changed.count(), 1);
}

TEST_P(WidgetTest, PasswordEditIgnoresPasteCopyAndCutKeys) {
    CPasswordLineEdit edit;
    edit.show();
    edit.setText(QStringLiteral("secret"));
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    QApplication::clipboard()->setText(QStringLiteral("outside"));
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text().toStdString(), "secret");
    QTest::keySequence(&edit, QKeySequence::Copy);
    QTest::keySequence(&edit, QKeySequence::Cut);
    EXPECT_EQ(edit.text().toStdString(), "secret");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "outside");
}

TEST_P(WidgetTest, PicturesAreLinkedAtThePathsTheWidgetsUse) {
    for (const char* path :
         {":/images/button/button.png", ":/images/button/button_hover.png", ":/images/button/button_disable.png",
          ":/images/public/lineEdit/EditClear.png", ":images/public/lineEdit/SearchEdit.png",
          ":images/public/lineEdit/Search.png", ":/images/Dialog/dialog_bg.png", ":/images/title/close.png"}) {
        EXPECT_FALSE(QPixmap(QString::fromLatin1(path)).isNull()) << path;
    }
}

}  // namespace kelotest

#endif
