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

CModelManager::CModelManager() { Init(); }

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
