#ifndef YK_CONFIG_PAGES_PREVIEW_CPTZCTRLWND_H
#define YK_CONFIG_PAGES_PREVIEW_CPTZCTRLWND_H

#include <QDialog>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace YKConfig {

// The PTZ pad of the region-of-interest page: eight direction buttons and
// the zoom, focus and iris pairs. A press starts the move, the release stops
// it, each sent at once to the login and channel the owner set last. It
// keeps no camera state and shows no error.
class CPtzCtrlWnd : public QDialog {
    Q_OBJECT

public:
    explicit CPtzCtrlWnd(QWidget* parent = nullptr);
    ~CPtzCtrlWnd() override;

    void SetDevParam(long userID, long channel);
    // stop 0 starts the action, 1 stops it; always at speed 7. True when the
    // SDK took it.
    bool PTZControlAll(int command, int stop);
    // The command of one of the pad's buttons, 0 for any other.
    int GetBtnPtzCommand(QPushButton* button) const;

public slots:
    void OnSlotPtzBtnPressed();
    void OnSlotPtzBtnReleased();

private:
    void CreateChildWnd();
    void ArrangeLayout();
    void InitCtrlState();
    void InitBtnIcons();
    void InitSlots();
    // The member holding the button of a kind of CPtzPadTable::Button.
    static QPushButton* CPtzCtrlWnd::*Member(int button);
    QPushButton*& ButtonOf(int button);

    QPushButton* m_pBtnLeft = nullptr;
    QPushButton* m_pBtnRight = nullptr;
    QPushButton* m_pBtnUp = nullptr;
    QPushButton* m_pBtnDown = nullptr;
    QPushButton* m_pBtnUpLeft = nullptr;
    QPushButton* m_pBtnUpRight = nullptr;
    QPushButton* m_pBtnDownLeft = nullptr;
    QPushButton* m_pBtnDownRight = nullptr;
    QPushButton* m_pBtnAuto = nullptr;
    QPushButton* m_pBtnZoomIn = nullptr;
    QPushButton* m_pBtnZoomOut = nullptr;
    QPushButton* m_pBtnFocusFar = nullptr;
    QPushButton* m_pBtnFocusNear = nullptr;
    QPushButton* m_pBtnIrisOpen = nullptr;
    QPushButton* m_pBtnIrisClose = nullptr;
    QGridLayout* m_pPadLayout = nullptr;
    QGridLayout* m_pLensLayout = nullptr;
    QHBoxLayout* m_pGridsLayout = nullptr;
    QVBoxLayout* m_pGroupLayout = nullptr;
    QHBoxLayout* m_pMainLayout = nullptr;
    QLabel* m_pLabelZoom = nullptr;
    QLabel* m_pLabelFocus = nullptr;
    QLabel* m_pLabelIris = nullptr;
    QGroupBox* m_pGroupBox = nullptr;
    long m_lUserID = -1;
    long m_lChannel = -1;
};

}  // namespace YKConfig

#endif
