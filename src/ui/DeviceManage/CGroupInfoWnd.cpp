#include "DeviceManage/CGroupInfoWnd.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

namespace {

// Group and camera names are stored in fields of this many bytes.
const int kGroupInfoNameBytes = 64;

}  // namespace

CGroupInfoWnd::CGroupInfoWnd(QWidget* parent, ItemType type) : CInputInfoDlg(parent), m_eItemType(type) {
    NameEdit()->setValidator(new CRegExpValidator(kGroupInfoNameBytes, NameEdit()));
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGroupInfoWnd::OnSaveData);
}

void CGroupInfoWnd::SetName(QString name) {
    CInputInfoDlg::SetName(name);
    m_strOldName = name;
}

void CGroupInfoWnd::Refuse(const QString& text) {
    QLineEdit* edit = NameEdit();
    edit->setFocus();
    CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), text, edit);
}

void CGroupInfoWnd::OnSaveData() {
    const QString name = GetName();
    if (name.isEmpty()) {
        Refuse(tr("Name cannot be empty."));
        return;
    }
    if (name == m_strOldName) {
        reject();
        return;
    }
    if (m_eItemType == StreamItem) {
        accept();
        return;
    }
    const Kelo7310::CHandle<Kelo7310::CGroup> taken = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(
        qKelo7310::ConvertFromUnicodeQString(name, false));
    if (!taken.Empty()) {
        Refuse(tr("This group name already exist."));
        return;
    }
    accept();
}

void CGroupInfoWnd::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnSaveData();
            return;
        default:
            CInputInfoDlg::keyPressEvent(event);
    }
}
