#include "image/CZeroChannelPage.h"

#include <cstring>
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

constexpr int kZeroDeviceParametersId = RecordRow<SoftHardwareConfig>::kConfigId;
constexpr int kZeroIPParaId = RecordRow<IPParamConfig>::kConfigId;
constexpr int kZeroChannelId = RecordRow<ZeroChannelConfig>::kConfigId;
constexpr int kZeroPreviewId = RecordRow<ZeroChannelPreviewPara>::kConfigId;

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

template <class Record>
Record ZeroZeroed() {
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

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
    m_zeroRead = false;
    m_previewRead = false;
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return FALSE;
    }
    NET_DVR_ZEROCHANCFG zero = ZeroZeroed<NET_DVR_ZEROCHANCFG>();
    if (hub->GetConfig(kZeroChannelId, &zero, 0) == 0) {
        m_context.ShowLastError(m_window, tr("Get zero channel parameter fail."));
        return FALSE;
    }
    m_zeroRead = true;
    NET_DVR_PREVIEWCFG_V30 preview = ZeroZeroed<NET_DVR_PREVIEWCFG_V30>();
    m_previewRead = hub->GetConfig(kZeroPreviewId, &preview, 0) != 0;
    if (!m_previewRead) {
        m_context.ShowLastError(m_window, tr("Get zero channel preview parameter fail."));
    }
    // The coding settings stay usable when only the split screen could not
    // be read; its controls stay disabled and its record is never written.
    m_widgets.page->setEnabled(true);
    Show(zero, preview);
    for (QWidget* control : {static_cast<QWidget*>(m_widgets.mode), static_cast<QWidget*>(m_widgets.dwell),
                             static_cast<QWidget*>(m_widgets.order)}) {
        control->setEnabled(m_previewRead);
    }
    return m_previewRead ? TRUE : FALSE;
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
    if (hub == nullptr || !m_previewRead) {
        return;
    }
    CZeroOrder dialog(m_window);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.m_bIPParaCfgValid = hub->GetConfig(kZeroIPParaId, &dialog.m_struIPParaCfg, 0) == 1;
    hub->GetConfig(kZeroPreviewId, &dialog.m_struPreviewCfg, 0);
    NET_DVR_DEVICECFG_V40 device = ZeroZeroed<NET_DVR_DEVICECFG_V40>();
    hub->GetConfig(kZeroDeviceParametersId, &device, 0);
    dialog.m_byAnalogChanNum = device.byChanNum;
    ZeroChannelPageRules::SetDialogMode(dialog.m_struPreviewCfg, ZeroBoxCode(m_widgets.mode));
    dialog.ShowZeroOrderInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        hub->SetConfig(kZeroPreviewId, &dialog.m_struPreviewCfg);
    }
}

void CZeroChannelPage::Store() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return;
    }
    if (m_zeroRead) {
        NET_DVR_ZEROCHANCFG zero = ZeroZeroed<NET_DVR_ZEROCHANCFG>();
        hub->GetConfig(kZeroChannelId, &zero, 0);
        ZeroChannelPageRules::ApplyZero(zero, m_widgets.coding->isChecked(), ZeroBoxCode(m_widgets.bitRate),
                                        ZeroBoxCode(m_widgets.frameRate));
        hub->SetConfig(kZeroChannelId, &zero);
    }
    if (m_previewRead) {
        NET_DVR_PREVIEWCFG_V30 preview = ZeroZeroed<NET_DVR_PREVIEWCFG_V30>();
        hub->GetConfig(kZeroPreviewId, &preview, 0);
        ZeroChannelPageRules::ApplyPreview(preview, ZeroBoxCode(m_widgets.mode), ZeroBoxCode(m_widgets.dwell));
        hub->SetConfig(kZeroPreviewId, &preview);
    }
}

int CZeroChannelPage::Send() {
    CDevConfigUnify* hub = m_context.Hub();
    const auto save = [hub](int configId, bool read) {
        return read && hub->Changed(configId) != 0 ? hub->UpdateToDevice(configId) : 1;
    };
    // A failed coding write does not keep the split screen from being sent.
    const int coding = save(kZeroChannelId, m_zeroRead);
    const int preview = save(kZeroPreviewId, m_previewRead);
    return coding != 0 && preview != 0 ? 1 : 0;
}

}  // namespace YKConfig
