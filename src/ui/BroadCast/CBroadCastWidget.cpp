#include "BroadCast/CBroadCastWidget.h"

#include <QLayout>
#include <QStyle>

#include "BroadCast/CBroadCastThread.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "BroadCast/DeviceBroadCastModel.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

CBroadCastWidget::CBroadCastWidget(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {
    SetTitle(tr("Broadcast"));
    SetShowCloseBtn(true);
    m_view = new CTableView(this);
    style()->polish(m_view);

    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    m_model = dynamic_cast<DeviceBroadCastModel*>(models->GetModel(CModelManager::kBroadcastModel));
    if (m_model == nullptr) {
        m_model = new DeviceBroadCastModel(nullptr);
        models->AddModel(CModelManager::kBroadcastModel, m_model);
    }
    // Every window listens; the one whose header was clicked takes the rows
    // first, the others then find none.
    connect(m_model, &DeviceBroadCastModel::SignalBeginThread, this, &CBroadCastWidget::OnBeginBroadCastThread);

    m_view->setModel(m_model);
    if (auto* header = qobject_cast<CHeaderView*>(m_view->header())) {
        header->SetAutoChangeCheckbox(false);
        connect(header, &CHeaderView::SignalHeadClicked, m_model, &DeviceBroadCastModel::OnHeadClicked);
    }
    SetContentWnd(m_view);
    GetSetUpUiWidget()->layout()->setContentsMargins(6, 6, 6, 6);
}

CBroadCastWidget::~CBroadCastWidget() = default;

void CBroadCastWidget::OnBeginBroadCastThread() {
    CBroadCastThread thread(m_model);
    if (!thread.HasRows()) {
        return;
    }
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    connect(&thread, &CBroadCastThread::SignalBroadcastEnd, this, &CBroadCastWidget::OnBroadcastEnd);
    ChaseDialog busy(parentWidget(), QStringLiteral(":/images/Loading.gif"), tr("Processing..."), true);
    connect(&thread, &CBroadCastThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, &thread, &CBroadCastThread::OnStopThread, Qt::DirectConnection);
    thread.start(QThread::currentThread()->priority());
    CModalSeam::ExecDialog(busy);
}

void CBroadCastWidget::OnBroadcastEnd(const QMap<unsigned int, int>& map, const QStringList& failures, bool started) {
    m_model->SetBroadcastMap(map);
    m_model->ReconnectDataChanged();
    QString text;
    if (failures.isEmpty()) {
        text = started ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    } else {
        text = failures.join(QString());
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, nullptr, false);
    }
}
