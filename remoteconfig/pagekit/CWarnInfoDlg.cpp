#include "CWarnInfoDlg.h"

#include "CWarnDlg.h"

namespace YKConfig {

QWidget* CWarnInfoDlg::m_pParentWnd = nullptr;

CWarnInfoDlg::CWarnInfoDlg() { m_pParentWnd = nullptr; }

int CWarnInfoDlg::showMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    return CWarnDlg::RunOver(parent, [&](CWarnDlg& box) { return box.showMessageInfo(title, text); });
}

int CWarnInfoDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    if (parent == nullptr) {
        return -1;
    }
    return CWarnDlg::RunOver(parent, [&](CWarnDlg& box) { return box.CheckMessageInfo(title, text); });
}

CWarnInfoDlg* CWarnInfoDlg::Instance() {
    // The object belongs to the thread of the first call; the connection is
    // made once, with it.
    static CWarnInfoDlg* const s_instance = [] {
        static CWarnInfoDlg instance;
        connect(&instance, &CWarnInfoDlg::ShowMsgInfoSig, &instance, &CWarnInfoDlg::ShowMsgInfo);
        return &instance;
    }();
    return s_instance;
}

void CWarnInfoDlg::SetParentWnd(QWidget* parent) {
    Instance();
    m_pParentWnd = parent;
}

void CWarnInfoDlg::SendShowMsgInfo(QString title, QString text) { emit ShowMsgInfoSig(title, text); }

void CWarnInfoDlg::ShowMsgInfo(QString strTitle, QString strContent) {
    CWarnDlg::RunOver(m_pParentWnd, [&](CWarnDlg& box) { return box.showMessageInfo(strTitle, strContent); });
}

}  // namespace YKConfig
