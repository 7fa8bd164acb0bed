#include <QPushButton>

#include "DeviceManage/CGuideDialog.h"
#include "DeviceManage/CImportGroupWidget.h"
#include "DeviceManage/CImportStream.h"
#include "ResourceModel/CModelManager.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CPictureGroup.h"
#include "CScreenSite.h"
#include "DeviceManage/CImportDevTree.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ScreenWindows.h"

namespace {

// The demo devices listed and one group per device with its cameras, as
// the models show them after a start-up.
bool ScreenImportSite(CScreenSite& site) {
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    auto* devices = qobject_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel));
    if (devices == nullptr) {
        return false;
    }
    if (devices->rowCount() == 0) {
        for (const auto& device : site.Devices()) {
            devices->AddDevice(device, true);
        }
    }
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return false;
    }
    // The group tree shows the group model the start-up makes.
    EnsureGroupModel();
    for (int number :
         {static_cast<int>(CModelManager::kGroupModel), static_cast<int>(CModelManager::kMainviewGroupModel),
          static_cast<int>(CModelManager::kPlaybackGroupModel)}) {
        if (auto* groups = qobject_cast<CGroupModel*>(models->GetModel(number))) {
            for (const auto& group : site.Groups()) {
                if (!groups->GetGroupIndex(group).isValid()) {
                    groups->addGroup(group);
                }
            }
        }
    }
    return true;
}

void ScreenWaitForThumbnails(CImportDevTree* tree) {
    SettleScreenUntil([tree] { return tree == nullptr || !tree->IsRefreshing(); }, 200);
}

}  // namespace

// The camera import page over the demo installation: the thumbnails of
// every device with two of the recorder's selected, and the group tree with
// the first group open.
QPixmap PictureImportPage(CScreenSite& site) {
    if (!ScreenImportSite(site)) {
        return QPixmap();
    }
    CImportStream page(nullptr);
    page.resize(1180, 760);
    page.move(20, 20);
    page.show();
    auto* tree = page.findChild<CImportDevTree*>(QStringLiteral("m_pDeviceTree"));
    ScreenWaitForThumbnails(tree);
    tree->UpdateStatus();
    CPicLabelList* list = nullptr;
    if (!tree->GetGroupNumbers().isEmpty() &&
        tree->GetPictureGroup()->GetPicListbyLsh(tree->GetGroupNumbers().first(), &list)) {
        list->SetPicSelected(1);
        list->SetPicSelected(2);
    }
    auto* groups = page.findChild<CImportGroupWidget*>(QStringLiteral("m_pImportGroupWidget"));
    auto* model = qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    if (groups != nullptr && model != nullptr && model->rowCount() > 0) {
        groups->SetExpanded(model->index(0, 0), true);
        groups->SetCurrentGroupViewIndex(model->index(1, 0, model->index(0, 0)));
    }
    SettleScreen(1200);
    const QPixmap picture = GrabScreen(&page);
    page.OnClose();
    return picture;
}

// One step of the add-device wizard on the demo installation, reached
// through its own confirm button.
QPixmap PictureGuideStep(CScreenSite& site, int step) {
    if (!ScreenImportSite(site)) {
        return QPixmap();
    }
    CGuideDialog guide(nullptr);
    auto* confirm = guide.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    for (int i = 0; i < step && confirm != nullptr; ++i) {
        confirm->click();
    }
    if (step == CGuideDialog::Import) {
        guide.show();
        ScreenWaitForThumbnails(guide.findChild<CImportDevTree*>(QStringLiteral("m_pDeviceTree")));
    }
    const QPixmap picture = ScreenDialogShot(guide);
    if (auto* page = guide.findChild<CImportStream*>()) {
        page->OnClose();
    }
    return picture;
}
