#include "image/CTransactionSet.h"

#include <initializer_list>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "image/AtmFrameRules.h"
#include "preview/CPreviewWndMgr.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_CTransactionSet.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kTransactionTextBytes = 10;

struct STransactionSubType {
    const char* text;
    int code;
};
// The trade action entries an operator edits; 3, 4, 10 and 11 have none
// but take the picture position with the others.
constexpr STransactionSubType kTransactionSubTypes[] = {
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "InCard"), 0},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "OutCard"), 1},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "Trigger Channel"), 2},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "Query"), 5},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "WithDraw"), 6},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "Deposit"), 7},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "Change Password"), 8},
    {QT_TRANSLATE_NOOP("YKConfig::CTransactionSet", "Transfer"), 9},
};

void TransactionEnable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

AtmFrameRules::SEntryState TransactionEntry(const QLineEdit* edit, const QWidget* dialog) {
    return {edit->isEnabledTo(dialog), edit->text()};
}

}  // namespace

CTransactionSet::CTransactionSet(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CTransactionSetClass>()) {
    Ui_CTransactionSetClass& ui = *m_ui;
    ui.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(sizeHint());
    SetConfirmBtnText(QObject::tr("Save"));

    m_pLocationGroup = new QButtonGroup(this);
    m_pLocationGroup->setExclusive(true);
    m_pLocationGroup->addButton(ui.m_pradioTokenOffset, AtmFrameRules::kTokenOffset);
    m_pLocationGroup->addButton(ui.m_pradioFixedOffset, AtmFrameRules::kFixedOffset);
    m_pLengthGroup = new QButtonGroup(this);
    m_pLengthGroup->setExclusive(true);
    m_pLengthGroup->addButton(ui.m_pradioVariable, AtmFrameRules::kVariable);
    m_pLengthGroup->addButton(ui.m_pradioFixed, AtmFrameRules::kFixed);
    m_pLengthGroup->addButton(ui.m_pradioAuto, AtmFrameRules::kAuto);
    ui.m_pTabWidget->setCurrentIndex(AtmFrameRules::kLocationTab);

    const auto number = [](QLineEdit* edit, int top, const QString& tip) {
        edit->setValidator(new CIntValidator(0, top, edit));
        if (!tip.isEmpty()) {
            edit->setToolTip(tip);
        }
    };
    number(ui.m_plineEditFixedOffset, 99999, QString());
    number(ui.m_plineEditMultiplier, 255, tr("Multiplier range is 0 to 255."));
    number(ui.m_plineEditExtraLen, 255, tr("Extra length range is 0 to 255."));
    number(ui.m_plineEditFixed, 32, tr("Fixed length range is 0 to 32."));
    number(ui.m_plineEditMin, 32, tr("Min value range is 0 to 32."));
    number(ui.m_plineEditMax, 32, tr("Max value range is 0 to 32."));
    number(ui.m_plineEditLengthValue, 99999, QString());
    number(ui.m_plineEditPosition, 99999, QString());
    for (QLineEdit* edit : {ui.m_plineEditTokenValue, ui.m_plineEditTermination, ui.m_plineEditActionCode}) {
        edit->setValidator(new CRegExpValidator(kTransactionTextBytes, edit));
    }
    // The length limit goes with the validator, not the edit, so that a
    // stored 12-byte prefix is still shown whole.
    ui.m_plineEditDisplay->setValidator(
        new CRegExpValidator(AtmFrameRules::kPrefixMaxLength, AtmFrameRules::PrefixPattern(), ui.m_plineEditDisplay));

    RouteConfirmToSave(this, &CTransactionSet::OnSlotSettings);
    LetNumbersStand(this);

    ui.m_pcomboBoxSubType->clear();
    for (const STransactionSubType& sub : kTransactionSubTypes) {
        ui.m_pcomboBoxSubType->addItem(tr(sub.text), sub.code);
    }

    connect(ui.m_pcomboBoxMainType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnMainTypeChanged);
    connect(ui.m_pcomboBoxSubType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnSubTypeChanged);
    connect(m_pLocationGroup, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLocation);
    connect(m_pLengthGroup, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLength);
    connect(ui.m_pBtnAdd, &QToolButton::clicked, this, &CTransactionSet::OnClickDrawBtn);
    connect(ui.m_pBtnDelete, &QToolButton::clicked, this, &CTransactionSet::OnClickDelBtn);
    // The form is laid out for a smaller font than the program's: at it
    // "Extra Character Len:" needs more than its column's 130 px.
    CPageStackFitter::FitPage(this);
}

CTransactionSet::~CTransactionSet() {
    if (m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->PlayStop(PreviewHandle());
        m_pPreviewWndMgr = nullptr;
    }
}

int CTransactionSet::CheckHex(QString text) { return AtmFrameRules::CheckHex(text); }

int CTransactionSet::PreviewHandle() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetHandle() : -1;
}

void CTransactionSet::SetInitInfo() {
    m_ui->m_pcomboBoxMainType->setCurrentIndex(AtmFrameRules::kCardNo);
    m_iMainType = AtmFrameRules::kCardNo;
    SetPackageOtherInfo(&m_struCardNo);

    const int channel = AtmFrameRules::PreviewChannel(m_struTriggerChan);
    if (m_pPreviewWndMgr != nullptr) {
        return;
    }
    const CPageContext context(m_pDevConfigUnify);
    m_pPreviewWndMgr = context.Services().Previews();
    if (m_pPreviewWndMgr == nullptr) {
        context.SetLastError(0, 1);
        return;
    }
    const int handle = PreviewHandle();
    if (m_pDevConfigUnify == nullptr || m_pPreviewWndMgr->GetPreWndByHandle(handle) == nullptr) {
        return;
    }
    m_pPreviewWndMgr->SetChannelNo(handle, channel);
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, channel, m_ui->frame);
    m_pPreviewWndMgr->PlayStart(handle, m_ui->frame);
    if (const CStreamPreviewWnd* preview = m_pPreviewWndMgr->GetPreWndByHandle(handle); preview->IsPlaying()) {
        // The still picture gives way to the video; its border image would
        // otherwise reach the preview lent to the frame.
        m_ui->frame->setStyleSheet(QString());
    }
    m_pPreviewWndMgr->InitDrawFunctionAndControl(handle, true, CStreamPreviewWnd::DRAW_MODE_ATM);
    m_pPreviewWndMgr->DrawATMRect(handle, AtmFrameRules::InitialRect(m_struCardNo));
}

void CTransactionSet::SetPackageOtherInfo(NET_DVR_ATM_PACKAGE_OTHERS* package) {
    Ui_CTransactionSetClass& ui = *m_ui;
    const AtmFrameRules::SFieldForm form = AtmFrameRules::PackageForm(*package);
    ui.m_plineEditFixedOffset->setText(form.fixedOffset);
    ui.m_plineEditTokenValue->setText(form.token);
    (form.tokenHex ? ui.m_pradioHEXToken : ui.m_pradioASCIIToken)->setChecked(true);
    ui.m_plineEditMultiplier->setText(form.multiplier);
    ui.m_plineEditExtraLen->setText(form.extraLength);
    ui.m_plineEditFixed->setText(form.fixedLength);
    ui.m_plineEditMin->setText(form.minLength);
    ui.m_plineEditMax->setText(form.maxLength);
    ui.m_plineEditTermination->setText(form.termination);
    (form.terminationHex ? ui.m_pradioHEXTermination : ui.m_pradioASCIITermination)->setChecked(true);
    ui.m_plineEditLengthValue->setText(form.lengthValue);
    ui.m_plineEditPosition->setText(form.lengthPosition);
    ui.m_plineEditDisplay->setText(form.prefix);
    OnClickLocation(form.location);
    OnClickLength(form.length);
    ui.m_pcomboBoxSubType->setEnabled(false);
    SetActionControlsEnabled(false);
    ui.m_plineEditDisplay->setEnabled(true);
}

void CTransactionSet::ShowAction(int code) {
    Ui_CTransactionSetClass& ui = *m_ui;
    const AtmFrameRules::SFieldForm form = AtmFrameRules::ActionForm(m_struTradeAction[code]);
    ui.m_plineEditFixedOffset->setText(form.fixedOffset);
    ui.m_plineEditTokenValue->setText(form.token);
    (form.tokenHex ? ui.m_pradioHEXToken : ui.m_pradioASCIIToken)->setChecked(true);
    ui.m_plineEditMultiplier->setText(form.multiplier);
    ui.m_plineEditExtraLen->setText(form.extraLength);
    ui.m_plineEditDisplay->setText(form.prefix);
    ui.m_plineEditActionCode->setText(form.actionCode);
    (form.actionHex ? ui.m_pradioHEXAction : ui.m_pradioASCIIAction)->setChecked(true);
    OnClickLocation(form.location);
}

void CTransactionSet::SetLengthControlsEnabled(bool enabled) {
    Ui_CTransactionSetClass& ui = *m_ui;
    TransactionEnable({ui.m_pradioFixed, ui.m_pradioVariable, ui.m_pradioAuto, ui.m_plineEditFixed, ui.m_plabelMin,
                       ui.m_plineEditMin, ui.m_plabelMax, ui.m_plineEditMax, ui.m_plabelTermination,
                       ui.m_plineEditTermination, ui.m_pradioASCIITermination, ui.m_pradioHEXTermination,
                       ui.m_plabelLength, ui.m_plineEditLengthValue, ui.m_plabelPosition, ui.m_plineEditPosition},
                      enabled);
}

void CTransactionSet::SetActionControlsEnabled(bool enabled) {
    Ui_CTransactionSetClass& ui = *m_ui;
    TransactionEnable({ui.m_plabelActionCode, ui.m_plineEditActionCode, ui.m_pradioHEXAction, ui.m_pradioASCIIAction},
                      enabled);
}

void CTransactionSet::OnClickLocation(int iID) {
    Ui_CTransactionSetClass& ui = *m_ui;
    TransactionEnable({ui.m_pradioTokenOffset, ui.m_pradioFixedOffset}, true);
    QAbstractButton* button = m_pLocationGroup->button(iID);
    if (button == nullptr) {
        return;
    }
    button->setChecked(true);
    const bool token = iID == AtmFrameRules::kTokenOffset;
    TransactionEnable({ui.m_plabelTokenValue, ui.m_plineEditTokenValue, ui.m_pradioASCIIToken, ui.m_pradioHEXToken,
                       ui.m_plabelMultiplier, ui.m_plineEditMultiplier, ui.m_plabelExtraLen, ui.m_plineEditExtraLen},
                      token);
    ui.m_plineEditFixedOffset->setEnabled(!token);
}

void CTransactionSet::OnClickLength(int iID) {
    Ui_CTransactionSetClass& ui = *m_ui;
    TransactionEnable({ui.m_pradioFixed, ui.m_pradioVariable, ui.m_pradioAuto}, true);
    QAbstractButton* button = m_pLengthGroup->button(iID);
    if (button == nullptr) {
        return;
    }
    button->setChecked(true);
    const bool variable = iID == AtmFrameRules::kVariable;
    const bool automatic = iID == AtmFrameRules::kAuto;
    TransactionEnable({ui.m_plabelMin, ui.m_plineEditMin, ui.m_plabelMax, ui.m_plineEditMax, ui.m_plabelTermination,
                       ui.m_plineEditTermination, ui.m_pradioASCIITermination, ui.m_pradioHEXTermination},
                      variable);
    ui.m_plineEditFixed->setEnabled(iID == AtmFrameRules::kFixed);
    TransactionEnable({ui.m_plabelLength, ui.m_plineEditLengthValue, ui.m_plabelPosition, ui.m_plineEditPosition},
                      automatic);
}

void CTransactionSet::DisableAll() {
    Ui_CTransactionSetClass& ui = *m_ui;
    TransactionEnable({ui.m_pcomboBoxSubType, ui.m_pradioFixedOffset, ui.m_pradioTokenOffset, ui.m_plineEditFixedOffset,
                       ui.m_plabelTokenValue, ui.m_plineEditTokenValue, ui.m_pradioASCIIToken, ui.m_pradioHEXToken,
                       ui.m_plabelMultiplier, ui.m_plineEditMultiplier, ui.m_plabelExtraLen, ui.m_plineEditExtraLen,
                       ui.m_plineEditDisplay},
                      false);
    SetLengthControlsEnabled(false);
    SetActionControlsEnabled(false);
}

void CTransactionSet::SetWindowInfoByMainType(int type) {
    Ui_CTransactionSetClass& ui = *m_ui;
    switch (type) {
        case AtmFrameRules::kCardNo:
            m_iMainType = type;
            SetPackageOtherInfo(&m_struCardNo);
            return;
        case AtmFrameRules::kAmount:
            m_iMainType = type;
            SetPackageOtherInfo(&m_struAmount);
            return;
        case AtmFrameRules::kSerialNo:
            m_iMainType = type;
            SetPackageOtherInfo(&m_struSerialNo);
            return;
        case AtmFrameRules::kTradeAction:
            m_iMainType = type;
            // Set before the box moves, so its change finds nothing to do.
            m_iSubType = 0;
            ui.m_pcomboBoxSubType->setCurrentIndex(0);
            ShowAction(0);
            SetLengthControlsEnabled(false);
            ui.m_pcomboBoxSubType->setEnabled(true);
            ui.m_plineEditDisplay->setEnabled(true);
            SetActionControlsEnabled(true);
            return;
        default:
            return;
    }
}

void CTransactionSet::OnMainTypeChanged(int iIndex) {
    if (iIndex == m_iMainType) {
        return;
    }
    if (!CheckWindowInfo()) {
        m_ui->m_pcomboBoxMainType->setCurrentIndex(m_iMainType);
        return;
    }
    GetWindowInfoByType();
    DisableAll();
    SetWindowInfoByMainType(iIndex);
}

void CTransactionSet::OnSubTypeChanged(int iIndex) {
    QComboBox* box = m_ui->m_pcomboBoxSubType;
    const int shown = box->findData(m_iSubType, Qt::UserRole);
    if (iIndex == shown) {
        return;
    }
    if (!CheckWindowInfo()) {
        box->setCurrentIndex(shown);
        return;
    }
    GetWindowInfoByType();
    const int code = box->itemData(iIndex, Qt::UserRole).toInt();
    if (code < 0 || code >= NET_DVR_ATM_TRADE_ACTIONS) {
        return;
    }
    ShowAction(code);
    m_iSubType = code;
}

bool CTransactionSet::CheckWindowInfo() {
    Ui_CTransactionSetClass& ui = *m_ui;
    AtmFrameRules::SCheckSnapshot form;
    form.fixedOffset = TransactionEntry(ui.m_plineEditFixedOffset, this);
    form.multiplier = TransactionEntry(ui.m_plineEditMultiplier, this);
    form.extraLength = TransactionEntry(ui.m_plineEditExtraLen, this);
    form.fixedLength = TransactionEntry(ui.m_plineEditFixed, this);
    form.minLength = TransactionEntry(ui.m_plineEditMin, this);
    form.maxLength = TransactionEntry(ui.m_plineEditMax, this);
    form.lengthValue = TransactionEntry(ui.m_plineEditLengthValue, this);
    form.lengthPosition = TransactionEntry(ui.m_plineEditPosition, this);
    form.locationId = m_pLocationGroup->checkedId();
    form.tokenHex = ui.m_pradioHEXToken->isChecked();
    form.token = ui.m_plineEditTokenValue->text();
    form.lengthId = m_pLengthGroup->checkedId();
    form.terminationHex = ui.m_pradioHEXTermination->isChecked();
    form.termination = ui.m_plineEditTermination->text();
    form.mainType = ui.m_pcomboBoxMainType->currentIndex();
    form.actionHex = ui.m_pradioHEXAction->isChecked();
    form.actionCode = ui.m_plineEditActionCode->text();
    const AtmFrameRules::SCheckResult result = AtmFrameRules::CheckWindowInfo(form);
    QLineEdit* entry = nullptr;
    switch (result.entry) {
        case AtmFrameRules::EEntry::None:
            return true;
        case AtmFrameRules::EEntry::FixedOffset:
            entry = ui.m_plineEditFixedOffset;
            break;
        case AtmFrameRules::EEntry::Multiplier:
            entry = ui.m_plineEditMultiplier;
            break;
        case AtmFrameRules::EEntry::ExtraLength:
            entry = ui.m_plineEditExtraLen;
            break;
        case AtmFrameRules::EEntry::FixedLength:
            entry = ui.m_plineEditFixed;
            break;
        case AtmFrameRules::EEntry::MinLength:
            entry = ui.m_plineEditMin;
            break;
        case AtmFrameRules::EEntry::MaxLength:
            entry = ui.m_plineEditMax;
            break;
        case AtmFrameRules::EEntry::LengthValue:
            entry = ui.m_plineEditLengthValue;
            break;
        case AtmFrameRules::EEntry::LengthPosition:
            entry = ui.m_plineEditPosition;
            break;
        case AtmFrameRules::EEntry::Token:
            entry = ui.m_plineEditTokenValue;
            break;
        case AtmFrameRules::EEntry::Termination:
            entry = ui.m_plineEditTermination;
            break;
        case AtmFrameRules::EEntry::ActionCode:
            entry = ui.m_plineEditActionCode;
            break;
    }
    if (result.tab != AtmFrameRules::kNoTab) {
        ui.m_pTabWidget->setCurrentIndex(result.tab);
    }
    entry->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(entry->mapToGlobal(QPoint(0, 0)), result.message, entry);
    return false;
}

namespace {

AtmFrameRules::SFieldForm TransactionForm(const Ui_CTransactionSetClass& ui, const QButtonGroup* location,
                                          const QButtonGroup* length) {
    AtmFrameRules::SFieldForm form;
    form.location = location->checkedId() == AtmFrameRules::kFixedOffset ? AtmFrameRules::kFixedOffset
                                                                         : AtmFrameRules::kTokenOffset;
    form.fixedOffset = ui.m_plineEditFixedOffset->text();
    form.token = ui.m_plineEditTokenValue->text();
    form.tokenHex = !ui.m_pradioASCIIToken->isChecked();
    form.multiplier = ui.m_plineEditMultiplier->text();
    form.extraLength = ui.m_plineEditExtraLen->text();
    const int lengthId = length->checkedId();
    form.length = lengthId == AtmFrameRules::kFixed      ? AtmFrameRules::kFixed
                  : lengthId == AtmFrameRules::kVariable ? AtmFrameRules::kVariable
                                                         : AtmFrameRules::kAuto;
    form.fixedLength = ui.m_plineEditFixed->text();
    form.minLength = ui.m_plineEditMin->text();
    form.maxLength = ui.m_plineEditMax->text();
    form.termination = ui.m_plineEditTermination->text();
    form.terminationHex = !ui.m_pradioASCIITermination->isChecked();
    form.lengthValue = ui.m_plineEditLengthValue->text();
    form.lengthPosition = ui.m_plineEditPosition->text();
    form.prefix = ui.m_plineEditDisplay->text();
    form.actionCode = ui.m_plineEditActionCode->text();
    form.actionHex = !ui.m_pradioASCIIAction->isChecked();
    return form;
}

}  // namespace

void CTransactionSet::GetPackageOtherInfo(NET_DVR_ATM_PACKAGE_OTHERS* package) {
    AtmFrameRules::StorePackage(TransactionForm(*m_ui, m_pLocationGroup, m_pLengthGroup), *package);
}

void CTransactionSet::GetWindowInfoByType() {
    switch (m_iMainType) {
        case AtmFrameRules::kCardNo:
            GetPackageOtherInfo(&m_struCardNo);
            break;
        case AtmFrameRules::kAmount:
            GetPackageOtherInfo(&m_struAmount);
            break;
        case AtmFrameRules::kSerialNo:
            GetPackageOtherInfo(&m_struSerialNo);
            break;
        case AtmFrameRules::kTradeAction:
            if (m_iSubType >= 0 && m_iSubType < NET_DVR_ATM_TRADE_ACTIONS) {
                AtmFrameRules::StoreAction(TransactionForm(*m_ui, m_pLocationGroup, m_pLengthGroup),
                                           m_struTradeAction[m_iSubType]);
            }
            break;
        default:
            break;
    }
    if (m_pPreviewWndMgr == nullptr) {
        return;
    }
    // Without a preview window the rectangle stays null: every position
    // goes off, as none can be read.
    QRect rect = AtmFrameRules::NullRect();
    m_pPreviewWndMgr->GetATMRect(PreviewHandle(), rect);
    AtmFrameRules::StorePositions(rect, m_struCardNo, m_struTradeAction, m_struAmount, m_struSerialNo);
}

void CTransactionSet::OnClickDrawBtn() {
    if (m_pPreviewWndMgr == nullptr) {
        return;
    }
    NET_DVR_ATM_OSD_POSITION& position = m_struCardNo.struOsdPosition;
    if (position.byPositionMode != 0) {
        m_pPreviewWndMgr->DrawATMRect(PreviewHandle(), AtmFrameRules::CardRect(m_struCardNo));
        return;
    }
    position.byPositionMode = 1;
    m_pPreviewWndMgr->DrawATMRect(PreviewHandle(), QRect(0, 0, AtmFrameRules::kRectWidth, AtmFrameRules::kRectHeight));
}

void CTransactionSet::OnClickDelBtn() {
    if (m_pPreviewWndMgr == nullptr) {
        return;
    }
    m_struCardNo.struOsdPosition.byPositionMode = 0;
    m_pPreviewWndMgr->DrawATMRect(PreviewHandle(), AtmFrameRules::NullRect());
}

void CTransactionSet::OnSlotSettings() {
    if (!CheckWindowInfo()) {
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    GetWindowInfoByType();
    accept();
}

void CTransactionSet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Consumed also when a check refuses.
            OnSlotSettings();
            event->accept();
            return;
        default:
            CBaseDlgWithBusiness::keyPressEvent(event);
    }
}

}  // namespace YKConfig
