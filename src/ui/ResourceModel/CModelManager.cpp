#include "ResourceModel/CModelManager.h"

#include "ResourceModel/CEventModel.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/NVRModel.h"
#include "ResourceModel/SMSModel.h"
#include "ResourceModel/UserModel.h"
#include "ResourceModel/CPlaybackGroupModel.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

// Event rows told before the registry exists. The registry's models read the
// core managers as they are made, so a row told while those still start (the
// key guard's notice, read with the first stored password) must not make
// them: they would show no device and no group for the rest of the run.
struct EarlyEventRows {
    std::mutex mutex;
    bool registryMade = false;
    std::vector<std::pair<QString, QDateTime>> rows;
};

EarlyEventRows& HeldEventRows() {
    static EarlyEventRows held;
    return held;
}

}  // namespace

CModelManager::CModelManager() {
    Init();
    std::vector<std::pair<QString, QDateTime>> early;
    {
        EarlyEventRows& held = HeldEventRows();
        std::lock_guard<std::mutex> lock(held.mutex);
        held.registryMade = true;
        early.swap(held.rows);
    }
    if (auto* events = dynamic_cast<CEventModel*>(GetModel(kEventModel))) {
        for (const auto& row : early) {
            events->OnAddEvent(row.first, row.second);
        }
    }
}

CModelManager::~CModelManager() { Clear(); }

void CModelManager::Init() {
    AddModel(kDeviceModel, new DeviceModel(nullptr));
    AddModel(kGroupModel, new CGroupModel(nullptr));
    AddModel(kEmapModel, new EmapModel(nullptr));
    AddModel(kMainviewGroupModel, new CMainviewGroupModel(nullptr));
    AddModel(kUserModel, new UserModel(nullptr));
    AddModel(kNVRModel, new NVRModel(nullptr));
    AddModel(kSMSModel, new SMSModel(nullptr));
    AddModel(kEventModel, new CEventModel(nullptr));
    AddModel(kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
}

void CModelManager::AddEventRow(const QString& text, const QDateTime& time) {
    {
        EarlyEventRows& held = HeldEventRows();
        std::lock_guard<std::mutex> lock(held.mutex);
        if (!held.registryMade) {
            held.rows.emplace_back(text, time);
            return;
        }
    }
    auto* events = dynamic_cast<CEventModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(kEventModel));
    if (events != nullptr) {
        events->OnAddEvent(text, time);
    }
}

QAbstractItemModel* CModelManager::GetModel(int number) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto it = m_models.find(number);
    return it == m_models.end() ? nullptr : it->second;
}

void CModelManager::AddModel(int number, QAbstractItemModel* model) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_models.emplace(number, model);
}

void CModelManager::Clear() {
    std::map<int, QAbstractItemModel*> models;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        models.swap(m_models);
    }
    // Deleted outside the lock: a model's destructor may look the registry up.
    for (auto& entry : models) {
        delete entry.second;
    }
}
