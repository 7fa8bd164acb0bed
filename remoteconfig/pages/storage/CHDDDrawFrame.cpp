/*
 * Reads the device's three disk shares into spin boxes, rebalances them as the operator edits, and
 * writes them back on Apply. ShowWnd keeps the record it read and connects the boxes only once
 * they are filled; from then on a change runs EditShare, which leaves the arithmetic to the rules
 * class and shows its result. Saving puts the boxes' values into the kept record and sends it,
 * then reads the device record and changes its storage mode only if that differs. A failed step
 * ends the save, but what was sent before it stays sent.
 */
#include "storage/CHDDDrawFrame.h"

#include <cstring>

#include <QKeyEvent>

#include "CDevConfigUnify.h"
#include "Public/Validator/CIntSpinBox.h"
#include "YKConfigPageHelper.h"
#include "storage/StorageRecords.h"
#include "ui_HDDDrawFrame.h"

namespace YKConfig {

namespace {

using FrameRules = CHDDDrawFrameRules;

constexpr uint8_t kDrawFrameMode = 2;

}  // namespace

CHDDDrawFrame::CHDDDrawFrame(QWidget* parent)
    : CContextPage(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_CHDDDrawFrame>()) {
    std::memset(&m_struDrawFrame, 0, sizeof(m_struDrawFrame));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    RouteConfirmToSave(this, &CHDDDrawFrame::OnSlotSettings);
    const struct {
        CIntSpinBox* box;
        FrameRules::EBox share;
    } boxes[] = {{m_ui->m_pOrdinaryspinBox, FrameRules::kOrdinary},
                 {m_ui->m_pDrawFramespinBox, FrameRules::kDrawFrame},
                 {m_ui->m_pPicturespinBox, FrameRules::kPicture}};
    // The boxes take their ranges from the same functions the rules clamp with, so setValue()
    // shows a worked-out share unchanged; a range set elsewhere could make a box cut it.
    for (const auto& b : boxes) {
        b.box->setRange(FrameRules::Minimum(b.share), FrameRules::Maximum(b.share));
        b.box->setToolTip(tr("Range: %1 - %2").arg(FrameRules::Minimum(b.share)).arg(FrameRules::Maximum(b.share)));
    }
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
CHDDDrawFrame::~CHDDDrawFrame() = default;

void CHDDDrawFrame::DisconnectAllWidget() {
    disconnect(m_ui->m_pOrdinaryspinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &CHDDDrawFrame::OnShowOrdinaryValueChange);
    disconnect(m_ui->m_pDrawFramespinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &CHDDDrawFrame::OnShowDrawFrameValueChange);
    disconnect(m_ui->m_pPicturespinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &CHDDDrawFrame::OnShowPictureValueChange);
}

void CHDDDrawFrame::ConnectAllWidget() {
    // Dropping the old connections first keeps a repeated call from connecting a slot twice, which
    // would run it twice per change.
    DisconnectAllWidget();
    connect(m_ui->m_pOrdinaryspinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CHDDDrawFrame::OnShowOrdinaryValueChange);
    connect(m_ui->m_pDrawFramespinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CHDDDrawFrame::OnShowDrawFrameValueChange);
    connect(m_ui->m_pPicturespinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CHDDDrawFrame::OnShowPictureValueChange);
}

int CHDDDrawFrame::ShowWnd(int refresh) {
    // With the slots still connected, each setValue() below would count as an operator's edit and
    // rebalance the other shares halfway through the filling.
    DisconnectAllWidget();
    if (m_pDevConfigUnify == nullptr) {
        setEnabled(false);
        return 0;
    }
    NET_DVR_DRAWFRAME_DISK_QUOTA_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    // Read into a local, so a failed read leaves the kept record as it was; the page is then
    // disabled and its boxes stay unconnected.
    if (!ReadRecord<CDrawframeDiskQuotaConfig>(m_pDevConfigUnify, record, refresh != 0)) {
        Context().ShowLastErrorOf(this, tr("draw frame disk quota"), true);
        setEnabled(false);
        return 0;
    }
    m_struDrawFrame = record;
    const FrameRules::SShares shares = FrameRules::FromRecord(record);
    m_ui->m_pOrdinaryspinBox->setValue(shares.ordinary);
    m_ui->m_pDrawFramespinBox->setValue(shares.drawFrame);
    m_ui->m_pPicturespinBox->setValue(shares.picture);
    setEnabled(true);
    ConnectAllWidget();
    return 1;
}

CHDDDrawFrameRules::SShares CHDDDrawFrame::Shown() const {
    FrameRules::SShares shares;
    shares.ordinary = m_ui->m_pOrdinaryspinBox->value();
    shares.drawFrame = m_ui->m_pDrawFramespinBox->value();
    shares.picture = m_ui->m_pPicturespinBox->value();
    return shares;
}

// The whole chain of adjustments is worked out at once and shown without
// letting the boxes start it again.
void CHDDDrawFrame::EditShare(CHDDDrawFrameRules::EBox box, int value) {
    // valueChanged arrives after the box has moved, so Shown() already holds the new value in the
    // edited box.
    const FrameRules::SShares shares = FrameRules::Edit(Shown(), box, value);
    DisconnectAllWidget();
    m_ui->m_pOrdinaryspinBox->setValue(shares.ordinary);
    m_ui->m_pDrawFramespinBox->setValue(shares.drawFrame);
    m_ui->m_pPicturespinBox->setValue(shares.picture);
    ConnectAllWidget();
}

void CHDDDrawFrame::OnShowOrdinaryValueChange(int iValue) { EditShare(FrameRules::kOrdinary, iValue); }

void CHDDDrawFrame::OnShowDrawFrameValueChange(int iValue) { EditShare(FrameRules::kDrawFrame, iValue); }

void CHDDDrawFrame::OnShowPictureValueChange(int iValue) { EditShare(FrameRules::kPicture, iValue); }

void CHDDDrawFrame::OnSlotSettings() {
    // ShowWnd disables the page when it has read no shares, so the save key cannot send the boxes'
    // leftover values either.
    if (m_pDevConfigUnify == nullptr || !isEnabled()) {
        return;
    }
    FrameRules::ToRecord(Shown(), m_struDrawFrame);
    if (!SendRecord<CDrawframeDiskQuotaConfig>(m_pDevConfigUnify, m_struDrawFrame, false).ok()) {
        Context().ShowLastErrorOf(this, tr("draw frame disk quota"), false);
        return;
    }
    // A device record that could not be read is not written back: its zeroes
    // would wipe the device's name, serial and counts.
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.dwSize = sizeof(device);
    if (!ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device)) {
        Context().ShowLastErrorOf(this, tr("device parameters"), true);
        return;
    }
    // A device already in this mode needed only the shares, so there is no second write and no
    // reboot question.
    if (device.byStorageMode == kDrawFrameMode) {
        return;
    }
    device.byStorageMode = kDrawFrameMode;
    if (!SendRecord<SoftHardwareConfig>(m_pDevConfigUnify, device, false).ok()) {
        Context().ShowLastErrorOf(this, tr("device parameters"), false);
        return;
    }
    Context().AskReboot(this, QString());
}

void CHDDDrawFrame::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnSlotSettings();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
