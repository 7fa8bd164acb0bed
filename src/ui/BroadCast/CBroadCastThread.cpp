#include "BroadCast/CBroadCastThread.h"

#include <QDateTime>

#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "Public/CSingleton.h"
#include "Zul.h"

CBroadCastThread::CBroadCastThread(DeviceBroadCastModel* model)
    : m_model(model), m_map(model->BroadcastMap()), m_rows(model->TakePendingRows()) {
    connect(this, &CBroadCastThread::SignalRowChecked, model, &DeviceBroadCastModel::OnRowChecked);
}

CBroadCastThread::~CBroadCastThread() {
    stop();
    wait();
}

int CBroadCastThread::AddBroadCast(const Kelo7310::CHandle<Kelo7310::CDevice>& device) {
    return m_model->AddBroadCast(device);
}

void CBroadCastThread::DelBroadCast(unsigned int deviceKey) { DeviceBroadCastModel::LeaveBroadcast(m_map, deviceKey); }

void CBroadCastThread::run() {
    const CountedRun counted(*this);
    if (m_stop.load(std::memory_order_acquire)) {
        return;
    }
    m_failures.clear();
    bool started = false;
    for (const BroadcastRowState& row : m_rows) {
        if (m_stop.load(std::memory_order_acquire)) {
            break;
        }
        if (row.checked) {
            DelBroadCast(row.key);
            emit SignalRowChecked(row.key, false);
            continue;
        }
        if (row.device.Empty()) {
            continue;
        }
        switch (DeviceBroadCastModel::JoinBroadcast(row.device, row.key, m_map)) {
            case DeviceBroadCastModel::Joined:
                emit SignalRowChecked(row.key, true);
                break;
            case DeviceBroadCastModel::NoRight:
                m_failures << row.name + ' ' + QObject::tr("No broadcast privilege.");
                break;
            case DeviceBroadCastModel::JoinFailed: {
                const QString text =
                    row.name + QObject::tr("Start broadcast failed!") + DeviceBroadCastModel::LastErrorText();
                m_failures << text;
                if (auto* events = dynamic_cast<CEventModel*>(
                        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel))) {
                    events->OnAddEvent(text, QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()));
                }
                break;
            }
        }
        started = true;
    }
    stop();
    emit SignalBroadcastEnd(m_map, m_failures, started);
    emit SignalOver();
}
