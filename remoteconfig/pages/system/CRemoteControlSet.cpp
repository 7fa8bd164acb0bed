#include "system/CRemoteControlSet.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "CPageContext.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "system/RemoteControlRules.h"

namespace YKConfig {

// The form of the wireless remote control dialog.
class Ui_CRemoteControlSet {
public:
    void setupUi(QWidget* form) {
        form->setObjectName(QStringLiteral("CRemoteControlSet"));
        auto* outer = new QHBoxLayout(form);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* grid = new QGridLayout();
        // Every row fits the dialog's fixed 200 pixels, the optional ones
        // (the typed delay, the detector's number) shown too.
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        outer->addLayout(grid);
        QFont bold;
        bold.setBold(true);
        label = Caption(form, QStringLiteral("label"), 150);
        label->setFont(bold);
        label->setFixedHeight(18);
        grid->addWidget(label, 0, 0, 1, 3);
        grid->addWidget(Line(form, QStringLiteral("line_2")), 1, 0, 1, 3);
        label_5 = Caption(form, QStringLiteral("label_5"), 120);
        grid->addWidget(label_5, 2, 0);
        m_pcomboBoxArmType = List(form, QStringLiteral("m_pcomboBoxArmType"));
        m_pcomboBoxArmType->setFixedWidth(160);
        grid->addWidget(m_pcomboBoxArmType, 2, 1);
        label_4 = Caption(form, QStringLiteral("label_4"), 120);
        grid->addWidget(label_4, 3, 0);
        m_pcomboBoxDelayTime = List(form, QStringLiteral("m_pcomboBoxDelayTime"));
        m_pcomboBoxDelayTime->setMaximumWidth(160);
        grid->addWidget(m_pcomboBoxDelayTime, 3, 1);
        m_plabelSecond = Caption(form, QStringLiteral("m_plabelSecond"), 15);
        grid->addWidget(m_plabelSecond, 4, 2);
        m_plineEditDelayTime = new QLineEdit(form);
        m_plineEditDelayTime->setObjectName(QStringLiteral("m_plineEditDelayTime"));
        m_plineEditDelayTime->setFixedSize(160, 20);
        grid->addWidget(m_plineEditDelayTime, 4, 1);
        m_pBtnArmSet = Button(form, QStringLiteral("m_pBtnArmSet"));
        grid->addWidget(m_pBtnArmSet, 5, 1);
        label_2 = Caption(form, QStringLiteral("label_2"), 150);
        label_2->setFont(bold);
        label_2->setFixedHeight(18);
        grid->addWidget(label_2, 6, 0, 1, 3);
        grid->addWidget(Line(form, QStringLiteral("line")), 7, 0, 1, 3);
        m_plabelStudy = Caption(form, QStringLiteral("m_plabelStudy"), 120);
        grid->addWidget(m_plabelStudy, 8, 0);
        m_pcomboBoxStudyType = List(form, QStringLiteral("m_pcomboBoxStudyType"));
        m_pcomboBoxStudyType->setFixedWidth(160);
        grid->addWidget(m_pcomboBoxStudyType, 8, 1);
        m_pLabelWireLessNO = Caption(form, QStringLiteral("m_pLabelWireLessNO"), 120);
        grid->addWidget(m_pLabelWireLessNO, 9, 0);
        m_pcomboBoxStudy = List(form, QStringLiteral("m_pcomboBoxStudy"));
        m_pcomboBoxStudy->setMaximumWidth(160);
        grid->addWidget(m_pcomboBoxStudy, 9, 1);
        m_pBtnStudySet = Button(form, QStringLiteral("m_pBtnStudySet"));
        grid->addWidget(m_pBtnStudySet, 10, 1);
        grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 0);
        QWidget::setTabOrder(m_pcomboBoxArmType, m_pcomboBoxDelayTime);
        QWidget::setTabOrder(m_pcomboBoxDelayTime, m_plineEditDelayTime);
        QWidget::setTabOrder(m_plineEditDelayTime, m_pBtnArmSet);
        QWidget::setTabOrder(m_pBtnArmSet, m_pcomboBoxStudyType);
        QWidget::setTabOrder(m_pcomboBoxStudyType, m_pcomboBoxStudy);
        QWidget::setTabOrder(m_pcomboBoxStudy, m_pBtnStudySet);
        retranslateUi(form);
    }

    void retranslateUi(QWidget*) {
        label->setText(QObject::tr("Arm/Disarm"));
        label_5->setText(QObject::tr("Type:"));
        label_4->setText(QObject::tr("Delay Time:"));
        m_plabelSecond->setText(QStringLiteral("s"));
        m_pBtnArmSet->setText(QObject::tr("Apply"));
        label_2->setText(QObject::tr("Study"));
        m_plabelStudy->setText(QObject::tr("Mode:"));
        m_pLabelWireLessNO->setText(QObject::tr("Wireless Alarm NO."));
        m_pBtnStudySet->setText(QObject::tr("Apply"));
    }

    CLabelLeft* label = nullptr;
    CLabelLeft* label_5 = nullptr;
    CComboBox* m_pcomboBoxArmType = nullptr;
    CLabelLeft* label_4 = nullptr;
    CComboBox* m_pcomboBoxDelayTime = nullptr;
    CLabelLeft* m_plabelSecond = nullptr;
    QLineEdit* m_plineEditDelayTime = nullptr;
    QPushButton* m_pBtnArmSet = nullptr;
    CLabelLeft* label_2 = nullptr;
    CLabelLeft* m_plabelStudy = nullptr;
    CComboBox* m_pcomboBoxStudyType = nullptr;
    CLabelLeft* m_pLabelWireLessNO = nullptr;
    CComboBox* m_pcomboBoxStudy = nullptr;
    QPushButton* m_pBtnStudySet = nullptr;

private:
    static CLabelLeft* Caption(QWidget* form, const QString& name, int minimumWidth) {
        auto* caption = new CLabelLeft(form);
        caption->setObjectName(name);
        caption->setMinimumWidth(minimumWidth);
        // The fixed dialog has room beside its 160 px lists for its longest
        // caption; the library label's 150 px cap, which lines up the
        // captions of a page, would cut "Wireless Alarm NO." here.
        caption->setMaximumWidth(QWIDGETSIZE_MAX);
        return caption;
    }
    static CComboBox* List(QWidget* form, const QString& name) {
        auto* list = new CComboBox(form);
        list->setObjectName(name);
        list->setFixedHeight(20);
        return list;
    }
    static QPushButton* Button(QWidget* form, const QString& name) {
        auto* button = new QPushButton(form);
        button->setObjectName(name);
        button->setMaximumWidth(90);
        button->setFixedHeight(20);
        button->setAutoDefault(false);
        return button;
    }
    static QFrame* Line(QWidget* form, const QString& name) {
        auto* line = new QFrame(form);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedHeight(3);
        return line;
    }
};

CRemoteControlSet::CRemoteControlSet(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, false, false, false, true), m_ui(std::make_unique<Ui_CRemoteControlSet>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(390, 200);
    SetShowCloseBtn(true);
    SetBottomFixLocation(true);
    SetBottomVisible(false);
    // Connected before the lists are filled, so the first rows already set
    // the controls they govern.
    connect(m_ui->m_pBtnArmSet, &QPushButton::clicked, this, &CRemoteControlSet::OnOneKeyArm);
    connect(m_ui->m_pBtnStudySet, &QPushButton::clicked, this, &CRemoteControlSet::OnOneKeyStudy);
    connect(m_ui->m_pcomboBoxDelayTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnDelayTimeChanged);
    connect(m_ui->m_pcomboBoxStudyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeStudyMode);
    connect(m_ui->m_pcomboBoxArmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeArmType);
    InitControls();
}

CRemoteControlSet::~CRemoteControlSet() = default;

void CRemoteControlSet::InitControls() {
    m_ui->m_plineEditDelayTime->setValidator(new CIntValidator(0, RemoteControlRules::kMaxDelay, this));
    m_ui->m_plineEditDelayTime->setToolTip(tr("Delay time ranges from 0 to 300."));
    LetNumbersStand(this);
    m_ui->m_plineEditDelayTime->hide();
    m_ui->m_plabelSecond->hide();

    m_ui->m_pcomboBoxArmType->addItem(tr("Remote Control Arm"), RemoteControlRules::kArm);
    m_ui->m_pcomboBoxArmType->addItem(tr("Remote Control Disarm"), RemoteControlRules::kDisarm);
    m_ui->m_pcomboBoxArmType->setCurrentIndex(0);
    const struct {
        const char* text;
        int seconds;
    } delays[] = {{QT_TR_NOOP("0s"), 0},   {QT_TR_NOOP("10s"), 10},   {QT_TR_NOOP("30s"), 30},
                  {QT_TR_NOOP("60s"), 60}, {QT_TR_NOOP("180s"), 180}, {QT_TR_NOOP("300s"), 300}};
    for (const auto& delay : delays) {
        m_ui->m_pcomboBoxDelayTime->addItem(tr(delay.text), delay.seconds);
    }
    m_ui->m_pcomboBoxDelayTime->addItem(tr("self-define"), RemoteControlRules::kSelfDefinedDelay);
    m_ui->m_pcomboBoxDelayTime->setCurrentIndex(0);
    m_ui->m_pcomboBoxStudyType->addItem(tr("Remote Control Study"), RemoteControlRules::kStudy);
    m_ui->m_pcomboBoxStudyType->addItem(tr("Wireless Magnetic Door Detector Study"),
                                        RemoteControlRules::kWirelessStudy);
    m_ui->m_pcomboBoxStudyType->setCurrentIndex(0);

    for (int detector = 1; detector <= RemoteControlRules::kDetectors; ++detector) {
        m_ui->m_pcomboBoxStudy->addItem(QString::number(detector), detector);
    }
    m_ui->m_pcomboBoxStudy->setCurrentIndex(0);
    // The dialog and its 160 px lists keep their designed widths, narrower
    // at the program's font than the longer commands.
    ShowCombosWhole(GetSetUpUiWidget());
    m_ui->m_pcomboBoxStudy->hide();
    m_ui->m_pLabelWireLessNO->hide();
}

void CRemoteControlSet::SetInfo(void* hub) { m_pConfigUnify = static_cast<CDevConfigUnify*>(hub); }

void CRemoteControlSet::OnDelayTimeChanged(int index) {
    if (index < 0) {
        return;
    }
    const bool typed = m_ui->m_pcomboBoxDelayTime->currentData().toInt() == RemoteControlRules::kSelfDefinedDelay;
    m_ui->m_plineEditDelayTime->setVisible(typed);
    m_ui->m_plabelSecond->setVisible(typed);
}

void CRemoteControlSet::OnChangeStudyMode(int) {
    const bool detector = m_ui->m_pcomboBoxStudyType->currentData().toInt() != RemoteControlRules::kStudy;
    m_ui->m_pcomboBoxStudy->setVisible(detector);
    m_ui->m_pLabelWireLessNO->setVisible(detector);
}

void CRemoteControlSet::OnChangeArmType(int) {
    const bool arm = m_ui->m_pcomboBoxArmType->currentData().toInt() == RemoteControlRules::kArm;
    m_ui->m_pcomboBoxDelayTime->setEnabled(arm);
    m_ui->m_plineEditDelayTime->setEnabled(arm);
}

void CRemoteControlSet::ShowError(const QString& failed) { CPageContext(m_pConfigUnify).ShowLastError(this, failed); }

void CRemoteControlSet::OnOneKeyArm() {
    if (m_pConfigUnify == nullptr) {
        return;
    }
    const int command = m_ui->m_pcomboBoxArmType->currentData().toInt();
    int delay = m_ui->m_pcomboBoxDelayTime->currentData().toInt();
    if (command == RemoteControlRules::kArm && delay == RemoteControlRules::kSelfDefinedDelay) {
        QLineEdit* edit = m_ui->m_plineEditDelayTime;
        if (edit->text().isEmpty()) {
            CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), tr("Delay time is empty."));
            return;
        }
        // A number past the range stands as it was typed and is refused
        // here, rather than cut into the 16-bit field.
        const std::optional<int> typed = RemoteControlRules::TypedDelay(edit->text());
        if (!typed) {
            CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), tr("Delay time ranges from 0 to 300."));
            return;
        }
        delay = *typed;
    }
    NET_DVR_REMOTECONTROL_ALARM_PARAM block = RemoteControlRules::ArmBlock(command, delay);
    if (m_pConfigUnify->RemoteControlArm(command, &block) == 0) {
        ShowError(command == RemoteControlRules::kArm ? tr("Arm failed.") : tr("Disarm failed."));
    }
}

void CRemoteControlSet::OnOneKeyStudy() {
    if (m_pConfigUnify == nullptr) {
        return;
    }
    const int mode = m_ui->m_pcomboBoxStudyType->currentData().toInt();
    if (mode == RemoteControlRules::kStudy) {
        NET_DVR_REMOTECONTROL_STUDY_PARAM block = RemoteControlRules::StudyBlock();
        if (m_pConfigUnify->RemoteControlStudy(mode, &block) == 0) {
            CPageContext(m_pConfigUnify).Inform(parentWidget(), tr("Remote control study failed!"));
        }
        return;
    }
    NET_DVR_WIRELESS_ALARM_STUDY_PARAM block =
        RemoteControlRules::WirelessStudyBlock(m_ui->m_pcomboBoxStudy->currentData().toInt());
    if (m_pConfigUnify->WirelessStudy(mode, &block) == 0) {
        ShowError(tr("Detector study failed."));
    }
}

}  // namespace YKConfig
