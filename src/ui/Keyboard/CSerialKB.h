#ifndef KELO_UI_CSERIALKB_H
#define KELO_UI_CSERIALKB_H

#include "Keyboard/CKBMsgProcThread.h"

class QString;
class QWidget;

// The control keyboard. No port is opened here: commands arrive as events
// posted to the message object (see g_MsgCallBack_TAV), whichever driver
// delivers them. One instance through Kelo7310::CSingleton<CSerialKB>,
// made on the GUI thread.
class CSerialKB {
public:
    CSerialKB() = default;
    ~CSerialKB();
    CSerialKB(const CSerialKB&) = delete;
    CSerialKB& operator=(const CSerialKB&) = delete;

    // Only compares with the port the keyboard is on (-1, none).
    bool OpenSerialKB(int port) const { return port == m_iPort; }
    void CloseSerialKB() {}
    void SetParentWnd(QWidget* parent) { m_pParentWnd = parent; }
    QWidget* ParentWnd() const { return m_pParentWnd; }
    // A toast over the parent window; an empty text shows nothing.
    void ShowKBMsg(const QString& text);
    // Where keyboard command events go.
    CKBMsgProcThread* MsgThread() { return &m_msgThread; }

private:
    [[maybe_unused]] bool m_bReserved = false;
    int m_iPort = -1;
    CKBMsgProcThread m_msgThread;
    QWidget* m_pParentWnd = nullptr;
};

#endif
