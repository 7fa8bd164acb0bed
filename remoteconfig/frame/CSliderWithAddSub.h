#ifndef YK_CONFIG_FRAME_CSLIDERWITHADDSUB_H
#define YK_CONFIG_FRAME_CSLIDERWITHADDSUB_H

#include <QFrame>

class QGridLayout;
class QPushButton;
class QSlider;

// A slider between a minus and a plus button. The buttons step the slider
// by one; the frame reports each change of the slider once.
class CSliderWithAddSub : public QFrame {
    Q_OBJECT

public:
    explicit CSliderWithAddSub(QWidget* parent = nullptr);

signals:
    void valueChanged(int uiValue);

public slots:
    void OnSliderValueChanged(int iValue);

private:
    QPushButton* m_pAddButton;
    QPushButton* m_pSubButton;
    QSlider* m_pSlider;
    QGridLayout* m_pLayout;
};

#endif
