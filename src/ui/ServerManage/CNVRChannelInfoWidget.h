#ifndef KELO_UI_CNVRCHANNELINFOWIDGET_H
#define KELO_UI_CNVRCHANNELINFOWIDGET_H

#include "Public/Dialog/CBaseDialog.h"

class QLabel;

// A small window that shows one text about a storage server's channel; its
// creator sets the text and shows it without waiting.
class CNVRChannelInfoWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNVRChannelInfoWidget(QWidget* parent);

    QLabel* m_label = nullptr;
};

#endif
