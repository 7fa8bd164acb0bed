#include "system/CResourceUsagePage.h"

#include <cstring>

#include <QCoreApplication>
#include <QLabel>

#include "CDevConfigUnify.h"
#include "FormPageTakeOver.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "ResourceUsage.h"
#include "system/InfoPageRules.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kUsageIntervalMs = 1000;

}  // namespace

CResourceUsagePage::SWidgets CResourceUsagePage::WidgetsOf(const Ui_DeviceWndConfig& ui) {
    return SWidgets{ui.m_pPageResource,        ui.m_plabel_Preview, ui.m_plabel_Playback,
                    ui.m_pLabelIPCModuleValue, ui.m_plabel_Dist_RW, ui.m_plabel_NetDiskRW};
}

CResourceUsagePage::CResourceUsagePage(const SWidgets& widgets)
    : CContextPage(nullptr, false, false, false, false, true),
      m_widgets(widgets),
      m_timer(CTimerFactory::Create(this)) {
    TakeFormPage(*this, m_widgets.page);
    m_widgets.netDiskCaption->hide();
    m_widgets.netDiskValue->hide();
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, [this] { Update(); });
}

void CResourceUsagePage::Visit() {
    if (!m_started) {
        Update();
        m_timer->Start(kUsageIntervalMs);
        m_started = true;
    }
}

// A failed read shows zeros; the next tick asks again. The failure is told
// once, not every second, and again only after a read succeeded between.
void CResourceUsagePage::Update() {
    NET_DEVICE_NET_USING_INFO usage;
    std::memset(&usage, 0, sizeof(usage));
    const CPageContext& context = Context();
    if (CDevConfigUnify* hub = context.Hub()) {
        if (ResourceUsage* operation = hub->GetResourceUsagePtr()) {
            if (!operation->GetResourceUsage(usage)) {
                std::memset(&usage, 0, sizeof(usage));
                if (!m_told && !context.LastErrorIsNotSupported()) {
                    m_told = true;
                    // The message service's own title, as every read
                    // failure box of the library.
                    context.InformAll(this, {context.LastErrorTextOf(this, tr("resource usage"), true)},
                                      QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Error"));
                }
            } else {
                m_told = false;
            }
        }
    }
    m_widgets.preview->setText(InfoPageRules::UsageText(usage.dwPreview));
    m_widgets.playback->setText(InfoPageRules::UsageText(usage.dwPlayback));
    m_widgets.ipcModule->setText(InfoPageRules::UsageText(usage.dwIPCModule));
}

void CResourceUsagePage::Reset() {
    m_started = false;
    Stop();
}

void CResourceUsagePage::Stop() {
    if (m_timer->IsActive()) {
        m_timer->Stop();
    }
}

}  // namespace YKConfig
