#include "image/CZeroChannelPage.h"

#include <optional>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "FormPageTakeOver.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "decoder/CZeroOrder.h"
#include "image/ZeroChannelPageRules.h"

namespace YKConfig {

namespace {

void ZeroFillBox(QComboBox* box, const std::vector<ZeroChannelPageRules::SItem>& items) {
    box->clear();
    for (const ZeroChannelPageRules::SItem& item : items) {
        box->addItem(ZeroChannelPageRules::ItemText(item), item.code);
    }
}

// The code of the box's item; none when the box has no selection, so the
// stored value stays.
std::optional<int> ZeroBoxCode(const QComboBox* box) {
    if (box->currentIndex() < 0) {
        return std::nullopt;
    }
    return box->currentData().toInt();
}

void ZeroSelectCode(QComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); }

}  // namespace

CZeroChannelPage::CZeroChannelPage(QWidget* window, const SWidgets& widgets, SHost host)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_window(window),
      m_widgets(widgets),
      m_host(std::move(host)),
      m_zero(AddSlot<ZeroChannelConfig>()),
      m_preview(AddSlot<ZeroChannelPreviewPara>(-1, [this] { return m_zero.WasRead(); })) {
    TakeFormPage(*this, m_widgets.page);
    ZeroFillBox(m_widgets.bitRate, ZeroChannelPageRules::BitRates());
    ZeroFillBox(m_widgets.frameRate, ZeroChannelPageRules::FrameRates());
    ZeroFillBox(m_widgets.mode, ZeroChannelPageRules::Modes());
    ZeroFillBox(m_widgets.dwell, ZeroChannelPageRules::DwellTimes());
    connect(m_widgets.order, &QPushButton::clicked, this, &CZeroChannelPage::EditOrder);
    connect(m_widgets.coding, &QCheckBox::clicked, this, &CZeroChannelPage::CodingChanged);
    connect(m_widgets.apply, &QPushButton::clicked, this, &CZeroChannelPage::OnClickApplyZero);
}

QString CZeroChannelPage::ReadFailureTextOf(int configId) const {
    return configId == m_preview.ConfigId() ? tr("Get zero channel preview parameter fail.")
                                            : tr("Get zero channel parameter fail.");
}

bool CZeroChannelPage::ShowWnd() {
    setEnabled(false);
    const bool read = CRecordPage::ShowWnd();
    setEnabled(m_zero.WasRead());
    // Without the split screen its controls stay off and its record is
    // never written.
    for (QWidget* control : {static_cast<QWidget*>(m_widgets.mode), static_cast<QWidget*>(m_widgets.dwell),
                             static_cast<QWidget*>(m_widgets.order)}) {
        control->setEnabled(m_preview.WasRead());
    }
    return read;
}

void CZeroChannelPage::ShowForm() {
    if (m_zero.WasRead()) {
        Show(m_zero.Get(), m_preview.Get());
    }
}

void CZeroChannelPage::Show(const tagNET_DVR_ZEROCHANCFG& zero, const NET_DVR_PREVIEWCFG_V30& preview) {
    const ZeroChannelPageRules::SForm form = ZeroChannelPageRules::FromRecords(zero, preview);
    m_widgets.coding->setChecked(form.coding);
    CodingChanged();
    ZeroSelectCode(m_widgets.bitRate, form.bitRate);
    ZeroSelectCode(m_widgets.frameRate, form.frameRate);
    m_widgets.bitRate->setEnabled(form.ratesEnabled);
    m_widgets.frameRate->setEnabled(form.ratesEnabled);
    ZeroSelectCode(m_widgets.mode, form.mode);
    ZeroSelectCode(m_widgets.dwell, form.dwell);
}

void CZeroChannelPage::CodingChanged() {
    const bool checked = m_widgets.coding->isChecked();
    m_widgets.bitRate->setEnabled(checked);
    m_widgets.frameRate->setEnabled(checked);
}

void CZeroChannelPage::EditOrder() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !m_preview.WasRead()) {
        return;
    }
    CZeroOrder dialog(m_window);
    dialog.SetTitle(tr("Channel sequence Settings"));
    CRecordSlot<IPParamConfig> channels = hub->Record<IPParamConfig>();
    dialog.m_bIPParaCfgValid = channels.Read().ok();
    if (dialog.m_bIPParaCfgValid) {
        dialog.m_struIPParaCfg = channels.Get();
    }
    dialog.m_struPreviewCfg = m_preview.Get();
    CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
    dialog.m_byAnalogChanNum = device.Read().ok() ? device.Get().byChanNum : 0;
    ZeroChannelPageRules::SetDialogMode(dialog.m_struPreviewCfg, ZeroBoxCode(m_widgets.mode));
    dialog.ShowZeroOrderInfo();
    // A confirmed order is the hub's working copy until Apply sends it or a
    // move to another page drops it.
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_preview.Put(dialog.m_struPreviewCfg);
        m_preview.Stage();
    }
}

SPageRefusal CZeroChannelPage::FormFromWidgets() {
    if (m_zero.WasRead()) {
        tagNET_DVR_ZEROCHANCFG zero = m_zero.Get();
        ZeroChannelPageRules::ApplyZero(zero, m_widgets.coding->isChecked(), ZeroBoxCode(m_widgets.bitRate),
                                        ZeroBoxCode(m_widgets.frameRate));
        m_zero.Put(zero);
    }
    if (m_preview.WasRead()) {
        NET_DVR_PREVIEWCFG_V30 preview = m_preview.Get();
        ZeroChannelPageRules::ApplyPreview(preview, ZeroBoxCode(m_widgets.mode), ZeroBoxCode(m_widgets.dwell));
        m_preview.Put(preview);
    }
    return {};
}

// A failed coding write does not keep the split screen from being sent;
// the window reports the outcome, as it does for each page of its form.
CRecordPage::SPageSent CZeroChannelPage::SendSlots() {
    SPageSent outcome;
    if (!m_host.offered || m_host.offered()) {
        const SSlotSendResult zero = m_zero.Send();
        const SSlotSendResult preview = m_preview.Send();
        outcome.failed = zero.state == ESlotSend::Failed || preview.state == ESlotSend::Failed;
        outcome.changed = zero.state == ESlotSend::Sent || preview.state == ESlotSend::Sent;
    }
    if (m_host.saved) {
        m_host.saved(!outcome.failed);
    } else if (outcome.failed) {
        Context().ShowLastError(this);
    }
    return outcome;
}

}  // namespace YKConfig
