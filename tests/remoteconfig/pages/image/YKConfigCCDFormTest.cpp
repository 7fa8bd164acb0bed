// The camera image page's form on its own, built on a plain widget as the
// page builds it, before the page touches any control.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QStackedWidget>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui_CCDParam.h"

namespace {

// GoogleTest builds a new fixture for each test, so no test sees a selection, size or translation
// that another left behind. SetUp must run before m_form is used, because setupUi is what fills
// its pointers. A QWidget also needs a QApplication that already exists, and the fixture creates
// none.
class CcdFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_top = std::make_unique<QWidget>();
        // The widgets become descendants of m_top, which is why the searches below start there.
        m_form.setupUi(m_top.get());
    }

    // W narrows the search: findChild also gives null when the name exists on a widget of another
    // class.
    template <class W = QWidget>
    W* Find(const char* name) const {
        W* widget = m_top->findChild<W*>(QString::fromLatin1(name));
        // EXPECT records the failure and goes on, so a null pointer can still reach the caller,
        // which must check it before use.
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // Every text a widget of the form carries, by object name.
    std::map<std::string, std::string> Texts() const {
        // The object name is the key, so widgets that share a name, or have none, fall into one
        // entry and the last one found stays.
        std::map<std::string, std::string> texts;
        for (QWidget* widget : m_top->findChildren<QWidget*>()) {
            const std::string name = widget->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                texts[name] = label->text().toStdString();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                texts[name] = button->text().toStdString();
            }
        }
        // List items are not widgets, so findChildren misses them. They go in under keys such as
        // "row 2", counted from 0.
        for (int row = 0; row < m_form.m_pListWidget->count(); ++row) {
            texts["row " + std::to_string(row)] = m_form.m_pListWidget->item(row)->text().toStdString();
        }
        texts["title"] = m_top->windowTitle().toStdString();
        return texts;
    }

    // Owns the form's widgets through Qt's parent links. m_form holds plain pointers to them,
    // which are good for as long as this widget lives.
    std::unique_ptr<QWidget> m_top;
    Ui_CCDParamClass m_form;
};

TEST_F(CcdFormTest, TheListNamesEverySubPageOfTheStackInOrder) {
    // clang-format off
    const char* rows[] = {"Video Parameters", "White Balance", "Exposure", "WDR", "Day Night Filter",
                          "Gamma Correction", "Digital Noise Reduction", "Back Light", "Low Light", "Focus Mode",
                          "Infrared", "Dome Aemode", "Dehaze", "Park Action", "Electronic Image Stabilization",
                          "Other", "Switch Day and Night Settings"};
    // A page stands at the index of the row that names it: row 12, Dehaze, goes with
    // m_pBtnApplyDehaze_2, which is a page in spite of its name. The eighteenth page, page_7,
    // holds the loading picture and has no row.
    const char* pages[] = {"m_pPageVideoParam", "m_pPageWhiteBalance", "m_pPageExposure", "m_pPageWDR",
                           "m_pPageDayNight", "m_pPageGamma", "m_pPageNoiseRemove", "m_pPageBackLight",
                           "page", "page_2", "page_3", "page_4", "m_pBtnApplyDehaze_2", "m_pPageParkTime",
                           "page_6", "m_pPageOther", "page_5", "page_7"};
    // clang-format on
    QListWidget* list = m_form.m_pListWidget;
    // An ASSERT, because item() gives null for a row that is not there and the loop would
    // dereference it.
    ASSERT_EQ(17, list->count());
    for (int row = 0; row < 17; ++row) {
        EXPECT_EQ(rows[row], list->item(row)->text().toStdString()) << row;
        // This checks both ways: rows 0 to 15 must have an icon, and row 16 must have none.
        EXPECT_EQ(row < 16, !list->item(row)->icon().isNull()) << "icons on rows 0-15: " << row;
        if (row < 16) {
            // An icon can be non-null and still draw nothing when its picture is not found, so the
            // test asks for a rendered pixmap.
            EXPECT_FALSE(list->item(row)->icon().pixmap(16, 16).isNull()) << "the icon's picture is there: " << row;
        }
    }
    // An equal minimum and maximum pin the width, whatever the layout offers.
    EXPECT_EQ(200, list->minimumWidth());
    EXPECT_EQ(200, list->maximumWidth());
    EXPECT_EQ(QSizePolicy::Fixed, list->sizePolicy().horizontalPolicy());
    EXPECT_EQ(QSizePolicy::Expanding, list->sizePolicy().verticalPolicy());
    EXPECT_EQ(Qt::ScrollBarAlwaysOff, list->horizontalScrollBarPolicy());

    QStackedWidget* stack = m_form.m_pStackedWidget;
    // Stops the test on a wrong count, since widget() gives null past the last page.
    ASSERT_EQ(18, stack->count());
    for (int page = 0; page < 18; ++page) {
        EXPECT_EQ(pages[page], stack->widget(page)->objectName().toStdString()) << page;
    }
    EXPECT_EQ(m_form.m_pBtnApplyDehaze, Find<QAbstractButton>("m_pBtnApplyDehaze"));
    // The names differ by a suffix alone: the plain one is the button and the one with _2 is the
    // page around it.
    EXPECT_TRUE(m_form.m_pBtnApplyDehaze_2->isAncestorOf(m_form.m_pBtnApplyDehaze));
    QLabel* loading = m_form.m_pLabel_Loading;
    EXPECT_TRUE(m_form.page_7->isAncestorOf(loading));
    EXPECT_EQ(QSize(200, 200), loading->minimumSize());
    EXPECT_EQ(QSize(200, 200), loading->maximumSize());
    // A QLabel holds one kind of content at a time, and a movie would leave this pixmap null. A
    // picture here means that starting an animation is left to the code that uses the form.
    EXPECT_FALSE(loading->pixmap(Qt::ReturnByValue).isNull()) << "the loading picture is read as a still";
    EXPECT_TRUE(loading->text().isEmpty());
}

TEST_F(CcdFormTest, AFreshFormShowsTheFirstPageAndSetsNoValue) {
    EXPECT_EQ("CCDParamClass", m_top->objectName().toStdString());
    // No row is selected although the stack already shows page 0, so the two are not in step until
    // something selects a row.
    EXPECT_EQ(-1, m_form.m_pListWidget->currentRow());
    EXPECT_EQ(0, m_form.m_pStackedWidget->currentIndex());
    for (QComboBox* combo : m_top->findChildren<QComboBox*>()) {
        // The form brings no combo items, so indexes and item data have no meaning until the
        // combos are filled.
        EXPECT_EQ(0, combo->count()) << combo->objectName().toStdString();
    }
    // An untouched slider supplies Qt's own defaults, so the test does not repeat them as numbers.
    QSlider plain;
    for (QSlider* slider : m_top->findChildren<QSlider*>()) {
        // The aperture slider is the one exception: it ends at 7 with a page step of 1, so a page
        // key or a click in the groove moves it by one level. Its minimum stays at the default.
        const bool aperture = slider == m_form.m_pSliderAutoApertureLevel;
        EXPECT_EQ(Qt::Horizontal, slider->orientation()) << slider->objectName().toStdString();
        EXPECT_EQ(plain.minimum(), slider->minimum()) << slider->objectName().toStdString();
        EXPECT_EQ(aperture ? 7 : plain.maximum(), slider->maximum()) << slider->objectName().toStdString();
        EXPECT_EQ(aperture ? 1 : plain.pageStep(), slider->pageStep()) << slider->objectName().toStdString();
    }
    // The form's own widgets (Qt's inner parts aside); the stack shows one
    // page at a time by itself.
    for (QWidget* widget : m_top->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively)) {
        const QString name = widget->objectName();
        // Views and combos contain helper widgets that Qt creates and may hide. They are unnamed
        // or start with "qt_", and their state says nothing about the form.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        // isHidden() is used because the window has not been shown: isVisible() would be false for
        // each widget here. Pages of the stack are let through, since QStackedWidget hides those
        // that are not current.
        EXPECT_TRUE(widget->parentWidget() == m_form.m_pStackedWidget || !widget->isHidden()) << name.toStdString();
        EXPECT_TRUE(widget->isEnabled()) << name.toStdString();
    }
    for (QCheckBox* box : m_top->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    // The format is fixed with seconds and a 24-hour clock, where an untouched time edit would
    // follow the locale.
    EXPECT_EQ("HH:mm:ss", m_form.m_pEditBeginTime->displayFormat().toStdString());
    EXPECT_EQ("HH:mm:ss", m_form.m_pEditEndTime->displayFormat().toStdString());

    m_form.m_pListWidget->setCurrentRow(5);
    // Selecting a row does not turn the page by itself. The user of the form has to connect the
    // list to the stack.
    EXPECT_EQ(0, m_form.m_pStackedWidget->currentIndex()) << "the form connects nothing";
}

TEST_F(CcdFormTest, TheTabChainRunsThroughTheControlsOfEveryPage) {
    // clang-format off
    const char* chain[] = {
        "m_pSliderBrightness", "m_pSliderContrast", "m_pSliderSaturation", "m_pSliderHue", "m_pSliderSharpness",
        "m_pcomboBoxSharpness", "m_pSliderGain", "m_pcomboBoxGray", "m_pCheckBoxSmartIR", "m_pcomboBoxSmartIR",
        "m_pSliderSmartIR", "m_pCheckBoxIllumination", "m_pCheckBoxLightInhibit", "m_pSliderLightInhibit",
        "m_pBtnDefault", "m_pBtnApplyVideo", "m_pComboBoxWhiteBalanceMode", "m_pComboBoxWhiteBalanceMode_B",
        "m_pSliderWhiteBalanceRGain", "m_pSliderWhiteBalanceBGain", "m_pBtnApplyWhiteBalance",
        "m_pComboBoxExposureMode", "m_pComboBoxExposureTime", "m_pLineEditExposureTime", "m_pComboBoxIrisMode",
        "m_pComboBoxPIrisMode", "m_pSliderPIrisAperture", "m_pSliderAutoApertureLevel", "m_pBtnApplyExposure",
        "m_pComboBoxWDRMode", "m_pSliderWDRLevel1", "m_pSliderWDRLevel2", "m_pSliderWDRContrast", "m_pBtnApplyWDR",
        "m_pComboBoxDayNightFilterMode", "m_pSliderDayToNight", "m_pSliderNightToDay", "m_pSliderDayNightFilterTime",
        "m_pComboBoxDayNightFilterTime", "m_pEditBeginTime", "m_pEditEndTime", "m_pComBoxAlarmTrigger",
        "m_pBtnApplyDayNight", "m_pComboBoxGammaCorrection", "m_pSliderGammaCorrectionLevel", "m_pBtnApplyGamma",
        "m_pComboBoxDNRMode", "m_pComboBoxDNRLevel", "m_pSliderDNRLevel", "m_pSliderDNRSpeciralLevel",
        "m_pSliderDNRTemporalLevel", "m_pBtnApplyNoise", "m_pComboBoxBackLightMode", "m_pSliderBackLightLevel",
        "m_pBtnApplyBackLight", "btnWhole", "btnDelete", "combLowLightMode", "combLowLightLevel",
        "m_pBtnApplyLowLight", "combFocusMode", "combAutoFocusMode", "combMinFocusDistance", "lineEditZoomSpeedLevel",
        "lineEditFocusSpeedLevel", "combOpticalZoom", "combDigitalZoom", "m_pBtnApplyFocus", "combIrControlMode",
        "lineEditIrBrightness", "lineEditIrSensitivity", "m_pBtnApplyInfrared", "combExposureMode", "combIrisSet",
        "lineEditGainSet", "combGainSet", "combShutter", "lineEditGainLimit", "combGainLimit",
        "lineEditExposureCompenste", "combExposureCompensate", "lineEditImageStabilizeLevel", "combIrCorrect",
        "combHighSensitivity", "combInitLens", "lineEditChromaSuppress", "m_pBtnApplyDome", "combDehazeMode",
        "sliderDehazeLevel", "m_pBtnApplyDehaze", "m_pCheckBoxEnable", "m_pLineEditParkTime", "m_pComboBoxActionType",
        "m_pLineEditID", "m_pBtnApplyPAction", "m_pCBoxElecStabMode", "m_psliderElecStabLevel", "m_pBtnApplyElec",
        "m_pComboBoxPowerLineFrequency", "m_pComboBoxMirror", "m_pComboBoxSceneMode", "m_pComboBoxDigitalZoom",
        "m_pComboBoxDeadPixelDetect", "m_pComboBoxEPTZ", "m_pComboBoxLocalOutput", "m_pComboBoxModeLineEncode",
        "m_pComboBoxModeTrans", "m_pComboBoxMotionTrack", "combCorridorMode", "m_pBtnApplyOther",
        "btnResoreFrontPara", "m_pBtnCancel", "m_pBtnSave", "m_pBtnApply", "m_pListWidget"};
    // clang-format on
    ASSERT_EQ(115u, sizeof(chain) / sizeof(chain[0]));
    // The loop stops one short of the end, because each step compares a control with its
    // successor. The link from the list back to the start is looked at separately below.
    for (size_t i = 0; i + 1 < sizeof(chain) / sizeof(chain[0]); ++i) {
        QWidget* from = Find(chain[i]);
        QWidget* to = Find(chain[i + 1]);
        // Find only records a missing name, so this keeps a null pointer out of the walk.
        ASSERT_TRUE(from != nullptr && to != nullptr);
        // The next widget Tab can reach; captions and the like take no focus.
        QWidget* next = from->nextInFocusChain();
        // Skips the inner parts of the control itself and widgets that Tab cannot reach. Testing
        // for the target first accepts it even if its own focus policy leaves out Tab. Testing for
        // the start ends the walk after one full lap, where it could otherwise go round forever. A
        // focusable stranger in between stops the walk and is named in the failure below.
        while (next != to && next != from && (from->isAncestorOf(next) || (next->focusPolicy() & Qt::TabFocus) == 0)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(to->objectName().toStdString(), next->objectName().toStdString()) << chain[i];
    }
    // Each link is direct, so none of the controls the chain leaves out
    // (the switch combos, the trigger mode, the brightness limit, the
    // capture mode, the ISP page) stands between two of its members; nor
    // does the chain go on into one of them at either end.
    // clang-format off
    const std::set<QString> unlinked = {
        "m_pcomboBox_Switch_Video",     "m_pcomboBox_Switch_WhiteBalance", "m_pcomboBox_Switch_Exposure",
        "m_pcomboBox_Switch_WDR",       "m_pcomboBox_Switch_DNR",          "m_pcomboBox_Switch_BackLight",
        "m_pcomboBox_Switch_Dehaze",    "m_pcomboBox_Switch_Stabilization", "m_pComboBoxIrTrigMode",
        "m_pSliderBrightnessLimit",     "m_pcomboBox_CaptureMode",         "m_pcomboBox_SwitchDayAndNight",
        "m_ptimeEdit_Start",            "m_ptimeEdit_End",                 "m_pBtnSwitchDayAndNight_Apply"};
    // clang-format on
    EXPECT_EQ(0u, unlinked.count(m_form.m_pListWidget->nextInFocusChain()->objectName()));
    // Here the direct neighbour is checked without skipping, so a caption next to the first slider
    // also passes.
    EXPECT_EQ(0u, unlinked.count(m_form.m_pSliderBrightness->previousInFocusChain()->objectName()));
}

TEST_F(CcdFormTest, EveryCaptionReadsAsTheFormWritesIt) {
    // No translator is installed by this test, so these are the source texts, which are also the
    // keys a translation is looked up by.
    const std::map<std::string, std::string> texts = Texts();
    const std::pair<const char*, const char*> expected[] = {
        {"title", "CCDParam"},
        {"m_pBtnSave", "Confirm"},
        {"m_pBtnCancel", "Cancel"},
        {"m_pBtnApply", "Apply"},
        {"m_plabel_Switch_Video", "Scheduled- Switch:"},
        {"m_plabel_Switch_WhiteBalance", "Scheduled- Switch;"},
        {"m_plabel_Switch_Exposure", "Scheduled- Switch;"},
        {"m_plabel_Switch_WDR", "Scheduled- Switch;"},
        {"m_plabe_Switch_DNR", "Scheduled- Switch:"},
        {"m_plabel_Switch_BackLight", "Scheduled- Switch:"},
        {"m_plabel_Switch_Dehaze", "Scheduled- Switch:"},
        {"m_plabel_Switch_Stabilization", "Scheduled- Switch:"},
        {"m_pLabelBrightness", "Brightness:"},
        {"m_pLabelSharpness", "Sharpness:"},
        {"m_pLabelSharpness_2", "Sharpness:"},
        {"m_pLabelGray", "Hue Range:"},
        {"m_pCheckBoxSmartIR", "Enable Smart IR"},
        {"m_pCheckBoxIllumination", "Enable Illumination"},
        {"m_pCheckBoxLightInhibit", "Enable HLC"},
        {"m_pLaberLightInhibit", "LightInhibit:"},
        {"m_pBtnDefault", "Default"},
        {"m_pLabelWhiteBalanceMode", "White Balance Mode:"},
        {"m_pLabelWhiteBalanceMode_B", "White Balance Mode:"},
        {"m_pLabelExposureTimeUs", "us"},
        {"m_pLabelAutoApertureLevel", "Auto Aperture Level:"},
        {"m_pLabelDayToNight", "Day -> Night:"},
        {"m_pLabelNightToDay", "Night -> Day:"},
        {"m_pLabelDayNightFilterTime", "Filter Time:"},
        {"m_pLabelDayNightFilterTime_1", "Filter Time:"},
        {"label_3", "s"},
        {"m_pLabelAlarmTrigger", "Alarm Trigger Mode:"},
        {"m_pLabelGammaCorrectionLevel", "Correction level:"},
        {"m_pLabelDNRLevel", "DNR Level:"},
        {"m_pLabelDNRLevel_1", "DNR Level:"},
        {"m_pLabelDNRSpeciralLevel", "DNR Spectral Level:"},
        {"m_pLabelBackLightLevel", "Back Light Level:"},
        {"btnWhole", ""},
        {"btnDelete", ""},
        {"labelLowLightMode", "Slow Shutter:"},
        {"labelDigitalZoom", "Zoom Limit:"},
        {"m_pLabelIrTrigMode", "Trigger Mode:"},
        {"labelIrisSet", "Iris:"},
        {"labelGainSet", "Gain:"},
        {"labelGainSet_2", "Gain:"},
        {"labelExposureCompensate_2", "Exposure Compensate:"},
        {"labelImageStabilizeLevel", "Image Stabilize Level"},
        {"labelDehazeLevel", "Dehaze Level:"},
        {"m_pCheckBoxEnable", "Enable"},
        {"label_2", "s"},
        {"m_plabelElecStabLevel", "Stabilization Level:"},
        {"m_pLblOtherParameter", "Parameter"},
        {"m_pLabelPowerLineFrequency", "Power Line Frequency:"},
        {"m_plabel_CaptureMode", "Capture Mode:"},
        {"labelCorrdorMode", "Corridor Mode:"},
        {"label", "Operation"},
        {"btnResoreFrontPara", "Restore CCD Parameter"},
        {"m_plabel_SwitchDayAndNight", "Switch Day and Night Settings:"},
        {"m_plabel_StartTime", "Start Time:"},
        {"m_plabel_EndTime", "End Time:"},
        {"m_pBtnSwitchDayAndNight_Apply", "Apply"},
        {"m_pBtnApplyDehaze", "Apply"},
        {"m_pLabel_Loading", ""},
    };
    for (const auto& e : expected) {
        const auto it = texts.find(e.first);
        // Tells a missing widget from one whose text is empty, as btnWhole expects, and stops
        // before the end iterator is read.
        ASSERT_NE(texts.end(), it) << e.first;
        EXPECT_EQ(e.second, it->second) << e.first;
    }
}

// The sizes are first read as the form sets them, with no layout run. The order and widths that
// depend on a layout come after show().
TEST_F(CcdFormTest, SizesThatTheLayoutKeeps) {
    for (const char* name : {"m_pBtnSave", "m_pBtnCancel", "m_pBtnApply"}) {
        QWidget* button = Find(name);
        EXPECT_EQ(90, button->minimumWidth()) << name;
        EXPECT_EQ(90, button->maximumWidth()) << name;
    }
    QWidget* frame = m_form.frameVideo;
    // The width is pinned at 352. The height has a floor of 288, and its upper limit is not
    // checked.
    EXPECT_EQ(QSize(352, 288), frame->minimumSize());
    EXPECT_EQ(352, frame->maximumWidth());
    // Each of the two buttons is checked at one end only: the minimum of the first and the maximum
    // of the second.
    EXPECT_EQ(QSize(25, 25), m_form.btnWhole->minimumSize());
    EXPECT_EQ(QSize(25, 25), m_form.btnDelete->maximumSize());
    EXPECT_EQ(20, m_form.m_pLabelBackLightLevel->maximumHeight());
    // Compare the brightness caption, which is capped at 150. This one is limited in height alone,
    // so a longer text can widen it.
    EXPECT_GT(m_form.m_pLabelBackLightLevel->maximumWidth(), 150) << "its maximum width is lifted";
    EXPECT_EQ(150, m_form.m_pLabelBrightness->maximumWidth());
    EXPECT_EQ(180, m_form.m_pLabelWDR->minimumWidth());

    // Laid out at its own size, the bottom bar's buttons read from left to
    // right as "Confirm", "Cancel", "Apply" and the list stays 200 wide.
    m_top->show();
    QApplication::processEvents();
    // x() counts from the parent's edge, so these comparisons need the three buttons to share one
    // parent.
    EXPECT_LT(m_form.m_pBtnSave->x(), m_form.m_pBtnCancel->x());
    EXPECT_LT(m_form.m_pBtnCancel->x(), m_form.m_pBtnApply->x());
    EXPECT_EQ(200, m_form.m_pListWidget->width());
    // With far more room on offer, the extra width has to go to other widgets and not to the list.
    m_top->resize(1200, 800);
    QApplication::processEvents();
    EXPECT_EQ(200, m_form.m_pListWidget->width());
}

// Replaces two texts of the form's context and nothing else.
class CcdFormTranslator : public QTranslator {
public:
    // A null QString tells Qt that this translator has no answer, so the source text is used.
    // Checking the context first keeps an "Exposure" that belongs to another class untouched.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("CCDParamClass")) {
            return QString();
        }
        if (QLatin1String(source) == QLatin1String("Brightness:")) {
            return QStringLiteral("Helligkeit:");
        }
        if (QLatin1String(source) == QLatin1String("Exposure")) {
            return QStringLiteral("Belichtung");
        }
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() reports failure
    // for an empty one. The override makes this purely coded translator count as filled.
    bool isEmpty() const override { return false; }
};

TEST_F(CcdFormTest, TranslationUsesTheFormsContextAndChangesOnlyTexts) {
    // Not const, because the two expected changes are written into it later and it then serves as
    // the expected result.
    std::map<std::string, std::string> before = Texts();
    // With sorting on, a changed item text can move its row. retranslateUi writes the texts by row
    // number, so without suspending the sorting it could put a text on the wrong item.
    m_form.m_pListWidget->setSortingEnabled(true);
    CcdFormTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_form.retranslateUi(m_top.get());
    // The second call must change nothing more: texts are replaced, not added to, and the sorting
    // setting survives a repeat.
    m_form.retranslateUi(m_top.get());
    // Taken out before the texts are read again: the widgets hold the translated strings
    // themselves, so they keep them. It also keeps later tests free of this translator, which
    // lives on the stack.
    QCoreApplication::removeTranslator(&translator);
    const std::map<std::string, std::string> after = Texts();
    before["m_pLabelBrightness"] = "Helligkeit:";
    before["row 2"] = "Belichtung";
    // Comparing the whole maps catches a change to any other text gathered by Texts(), as well as
    // a row that has moved.
    EXPECT_EQ(before, after);
    EXPECT_TRUE(m_form.m_pListWidget->isSortingEnabled()) << "the list's sorting setting comes back";
    EXPECT_EQ("Belichtung", m_form.m_pListWidget->item(2)->text().toStdString()) << "the rows kept their order";
    // A language change while the page is open must not turn the page or reset the time format.
    EXPECT_EQ(0, m_form.m_pStackedWidget->currentIndex());
    EXPECT_EQ("HH:mm:ss", m_form.m_pEditBeginTime->displayFormat().toStdString());
}

}  // namespace
