#include "Keyboard/KBMsgCallBack.h"

#include "Keyboard/CKBMsgProcThread.h"
#include "Log/logmodule.h"
#include "Public/CCustomEvent.h"
#include "Public/GuiTextCodec.h"

#include <QCoreApplication>

namespace {

constexpr unsigned kKeyActionMessage = 1324;

}  // namespace

int g_MsgCallBack_TAV(unsigned message, unsigned action, unsigned number, unsigned extra, char* code, char* param,
                      void* user) {
    if (message != kKeyActionMessage) {
        return 0;
    }
    const char* codeText = code != nullptr ? code : "";
    const char* paramText = param != nullptr ? param : "";
    KELO_LOG(DBG, "Action:%u Num:%u nExtra:%u pchCode:%s pchParam:%s", action, number, extra, codeText, paramText);
    auto* receiver = static_cast<QObject*>(user);
    if (receiver == nullptr) {
        return 0;
    }
    auto* event = new qKelo7310::CCustomEvent(CKBMsgProcThread::kCommandEvent);
    event->SetData(action, 33);
    event->SetData(number, 34);
    event->SetData(extra, 35);
    event->SetData(qKelo7310::ConvertToUnicode(codeText, false), 36);
    event->SetData(qKelo7310::ConvertToUnicode(paramText, false), 37);
    QCoreApplication::postEvent(receiver, event);
    return 1;
}
