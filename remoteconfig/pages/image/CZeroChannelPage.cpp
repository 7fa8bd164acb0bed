#include "image/CZeroChannelPage.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "RecordSlot.h"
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

CZeroChannelPage::CZeroChannelPage(QWidget* window, const SWidgets& widgets) : m_window(window), m_widgets(widgets) {
    ZeroFillBox(m_widgets.bitRate, ZeroChannelPageRules::BitRates());
    ZeroFillBox(m_widgets.frameRate, ZeroChannelPageRules::FrameRates());
    ZeroFillBox(m_widgets.mode, ZeroChannelPageRules::Modes());
    ZeroFillBox(m_widgets.dwell, ZeroChannelPageRules::DwellTimes());
    QObject::connect(m_widgets.order, &QPushButton::clicked, m_window, [this] { EditOrder(); });
    QObject::connect(m_widgets.coding, &QCheckBox::clicked, m_window, [this] { CodingChanged(); });
}

ZUL_BOOL CZeroChannelPage::Read() {
    m_widgets.page->setEnabled(false);
    CDevConfigUnify* hub = m_context.Hub();
    m_zero = CRecordSlot<ZeroChannelConfig>(hub, -1);
    m_preview = CRecordSlot<ZeroChannelPreviewPara>(hub, -1);
    if (hub == nullptr) {
        return FALSE;
    }
    if (!m_zero.Read().ok()) {
        m_context.ShowLastError(m_window, tr("Get zero channel parameter fail."));
        return FALSE;
    }
    const bool previewRead = m_preview.Read().ok();
    if (!previewRead) {
        m_context.ShowLastError(m_window, tr("Get zero channel preview parameter fail."));
    }
    // The coding settings stay usable when only the split screen could not
    // be read; its controls stay disabled and its record is never written.
    m_widgets.page->setEnabled(true);
    NET_DVR_ZEROCHANCFG zero = m_zero.Get();
    NET_DVR_PREVIEWCFG_V30 preview = m_preview.Get();
    Show(zero, preview);
    for (QWidget* control : {static_cast<QWidget*>(m_widgets.mode), static_cast<QWidget*>(m_widgets.dwell),
                             static_cast<QWidget*>(m_widgets.order)}) {
        control->setEnabled(previewRead);
    }
    return previewRead ? TRUE : FALSE;
}

void CZeroChannelPage::Show(tagNET_DVR_ZEROCHANCFG& zero, NET_DVR_PREVIEWCFG_V30& preview) {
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
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr || !m_preview.WasRead()) {
        return;
    }
    CZeroOrder dialog(m_window);
    dialog.SetTitle(tr("Channel sequence Settings"));
    // Tens of kilobytes: on the heap.
    const auto ipChannels = std::make_unique<CRecordSlot<IPParamConfig>>(hub, -1);
    dialog.m_bIPParaCfgValid = ipChannels->Read().ok();
    if (dialog.m_bIPParaCfgValid) {
        dialog.m_struIPParaCfg = ipChannels->Get();
    }
    if (m_preview.Read().ok()) {
        dialog.m_struPreviewCfg = m_preview.Get();
    }
    CRecordSlot<SoftHardwareConfig> parameters(hub, -1);
    parameters.Read();
    dialog.m_byAnalogChanNum = parameters.Get().byChanNum;
    ZeroChannelPageRules::SetDialogMode(dialog.m_struPreviewCfg, ZeroBoxCode(m_widgets.mode));
    dialog.ShowZeroOrderInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_preview.Put(dialog.m_struPreviewCfg);
        m_preview.Stage();
    }
}

void CZeroChannelPage::Store() {
    if (m_context.Hub() == nullptr) {
        return;
    }
    // Over the hub's working copies, so the edits of the order dialog stay.
    if (m_zero.WasRead()) {
        m_zero.Read();
        NET_DVR_ZEROCHANCFG zero = m_zero.Get();
        ZeroChannelPageRules::ApplyZero(zero, m_widgets.coding->isChecked(), ZeroBoxCode(m_widgets.bitRate),
                                        ZeroBoxCode(m_widgets.frameRate));
        m_zero.Put(zero);
        m_zero.Stage();
    }
    if (m_preview.WasRead()) {
        m_preview.Read();
        NET_DVR_PREVIEWCFG_V30 preview = m_preview.Get();
        ZeroChannelPageRules::ApplyPreview(preview, ZeroBoxCode(m_widgets.mode), ZeroBoxCode(m_widgets.dwell));
        m_preview.Put(preview);
        m_preview.Stage();
    }
}

int CZeroChannelPage::Send() {
    const auto save = [](auto& slot) {
        if (!slot.WasRead() || !slot.Changed()) {
            return 1;
        }
        return slot.SendHubCopy().state == ESlotSend::Sent ? 1 : 0;
    };
    // A failed coding write does not keep the split screen from being sent.
    const int coding = save(m_zero);
    const int preview = save(m_preview);
    return coding != 0 && preview != 0 ? 1 : 0;
}

}  // namespace YKConfig
