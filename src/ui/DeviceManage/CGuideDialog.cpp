#include "DeviceManage/CGuideDialog.h"

#include <algorithm>

#include <QApplication>
#include <QFont>

#include "ResourceModel/CModelManager.h"
#include "Public/CSingleton.h"
#include "Public/GuiUtility.h"
#include "Public/Layout/FixedTextFit.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"

// What the form's generated header includes.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "DeviceManage/CDeviceManage.h"
#include "DeviceManage/CImportGroupWidget.h"
#include "DeviceManage/CImportStream.h"
#include "ui_CGuideDialogClass.h"

namespace {

// Top-level rows: the devices of the device model, the groups of the group
// model. A group holds a camera when its row has a first child.
bool GuideAnyGroupHoldsCamera(const QAbstractItemModel* groups) {
    for (int row = 0; row < groups->rowCount(); ++row) {
        if (groups->index(0, 0, groups->index(row, 0)).isValid()) {
            return true;
        }
    }
    return false;
}

}  // namespace

CGuideDialog::CGuideDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CGuideDialogClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Guide"));
    setWindowTitle(GetTitle());
    SetShowCloseBtn(true);
    setFixedSize(920, 690);

    // Confirm steps through the wizard instead of accepting it.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGuideDialog::OnNextGuide);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CGuideDialog::OnPreGuide);
    SetConfirmBtnText(tr("Entering Guide"));

    const QString product = qKelo7310::GetWindowTitle();
    m_ui->label->setText(tr("Welcome to the ") + product + tr(" monitoring camera add Wizard"));
    m_ui->m_pWelCLabel->setText(
        tr("This wizard helps you configure ") + product +
        tr(" needed to run the monitoring camera are added,to ensure the normal operation of."));

    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    for (QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(qobject_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel))),
          static_cast<QAbstractItemModel*>(qobject_cast<CGroupModel*>(models->GetModel(CModelManager::kGroupModel)))}) {
        if (model != nullptr) {
            connect(model, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
        }
    }
    m_ui->GuideStackedWidget->setCurrentIndex(Welcome);

    QFont body = QApplication::font();
    body.setPointSize(body.pointSize() + 2);
    body.setWeight(QFont::Bold);
    m_ui->m_pWelCLabel->setFont(body);
    QFont title = body;
    title.setPointSize(body.pointSize() + 1);
    m_ui->label->setFont(title);
    // The steps' labels and buttons are sized for a small font.
    FitFixedTextsToFont(this);
    // The welcome title runs past its form's line at that font: it takes
    // the page's width, and the height of the lines it still wraps to.
    QLabel* welcome = m_ui->label;
    const int line = welcome->fontMetrics().horizontalAdvance(welcome->text()) + 2 * welcome->margin() +
                     2 * welcome->frameWidth() + 1;
    const int titleWidth = std::max(welcome->width(), std::min(line, width() - 2 * welcome->x()));
    welcome->resize(titleWidth, std::max(welcome->height(), welcome->heightForWidth(titleWidth)));
}

CGuideDialog::~CGuideDialog() = default;

int CGuideDialog::CurrentIndex() const { return m_ui->GuideStackedWidget->currentIndex(); }

CGuideDialog::ButtonState CGuideDialog::StateFor(int index, const QAbstractItemModel* devices,
                                                 const QAbstractItemModel* groups) {
    // Without its model a step cannot tell; the button stays as it was.
    const auto when = [](const QAbstractItemModel* model, bool done) {
        return model == nullptr ? Keep : (done ? On : Off);
    };
    switch (index) {
        case AddDevice:
            return {Off, Keep, tr("Next"), when(devices, devices != nullptr && devices->rowCount() > 0)};
        case AddGroup:
            return {On, Keep, QString(), when(groups, groups != nullptr && groups->rowCount() > 0)};
        case Import:
            return {Keep, Keep, QString(), when(groups, groups != nullptr && GuideAnyGroupHoldsCamera(groups))};
        case Success:
            return {Off, Off, tr("Finished"), Keep};
        default:
            return {Keep, Keep, QString(), Keep};
    }
}

void CGuideDialog::OnUpdateSate() {
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    const ButtonState state =
        StateFor(CurrentIndex(), qobject_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel)),
                 qobject_cast<CGroupModel*>(models->GetModel(CModelManager::kGroupModel)));
    if (state.left != Keep) {
        SetShowLeftBtn(state.left == On);
        if (state.left == On) {
            SetLeftBtnText(tr("Previous"));
        }
    }
    if (state.cancel != Keep) {
        SetShowCancelBtn(state.cancel == On);
    }
    if (!state.confirmText.isEmpty()) {
        SetConfirmBtnText(state.confirmText);
    }
    if (state.next != Keep) {
        SetOkBtnEnable(state.next == On);
    }
}

void CGuideDialog::OnNextGuide() {
    const int index = CurrentIndex();
    if (index >= Success) {
        accept();
        return;
    }
    m_ui->GuideStackedWidget->setCurrentIndex(index + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide() {
    const int index = CurrentIndex();
    if (index > Welcome) {
        m_ui->GuideStackedWidget->setCurrentIndex(index - 1);
    }
    OnUpdateSate();
}
