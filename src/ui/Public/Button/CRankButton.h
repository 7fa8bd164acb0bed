#ifndef KELO_UI_PUBLIC_BUTTON_CRANKBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CRANKBUTTON_H

#include "Public/GuiVariant.h"

#include <QFrame>

KELO_WIDGET_NS_BEGIN

class CPushButton;

// A three-level selector (low, middle, high) shown as a bar of lit buttons.
class CRankButton : public QFrame {
    Q_OBJECT

public:
    explicit CRankButton(QWidget* parent = nullptr);

    // Refuses 0 and values above 3 (false, nothing changes).
    bool SetRank(unsigned int rank);
    unsigned int GetRank() const { return m_rank; }
    void SetRankText(const QString& low, const QString& middle, const QString& high);

signals:
    // A button was clicked (after the rank was set).
    void ClickRank(uint rank);
    void RankChanged(uint rank);

public slots:
    void ClickRank1Btn();
    void ClickRank2Btn();
    void ClickRank3Btn();

private:
    void ClickRankBtn(unsigned int rank);

    unsigned int m_rank = 1;
    CPushButton* m_buttons[3];
};

KELO_WIDGET_NS_END

#endif
