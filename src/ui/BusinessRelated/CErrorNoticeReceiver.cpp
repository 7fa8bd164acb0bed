#include "BusinessRelated/CErrorNoticeReceiver.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

#include <QObject>

CErrorNoticeReceiver::CErrorNoticeReceiver() {
    Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this);
}

CErrorNoticeReceiver::~CErrorNoticeReceiver() {
    Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this);
}

QString CErrorNoticeReceiver::NoticeText(const Kelo7310::CError& error) {
    if (error.GetFirstLevelCode() != Kelo7310::CSecretKeyGuard::kNoticeCode) {
        return QString();
    }
    // The core names the passwords in the client's 8-bit code page; the
    // lead-in is the client's own, so it is translated.
    return QObject::tr("Some stored passwords must be entered again:") + ' ' +
           qKelo7310::ConvertToUnicode(error.GetMessage().c_str(), false);
}

bool CErrorNoticeReceiver::Receive(const Kelo7310::CError* error) {
    if (error == nullptr) {
        return false;
    }
    const QString text = NoticeText(*error);
    if (text.isEmpty()) {
        return false;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
    }
    return true;
}
