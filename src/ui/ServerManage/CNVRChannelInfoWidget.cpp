/*
 * Builds a titled, closable dialog around a single label, which starts empty and becomes the
 * content widget, with margins at the left and top only.
 */
#include "ServerManage/CNVRChannelInfoWidget.h"

#include <QLabel>
#include <QLayout>

CNVRChannelInfoWidget::CNVRChannelInfoWidget(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    SetTitle(tr("Channel Information"));
    SetShowCloseBtn(true);
    m_label = new QLabel(this);
    m_label->setMinimumWidth(40);
    SetContentWnd(m_label);
    if (QLayout* content = GetSetUpUiWidget()->layout()) {
        content->setContentsMargins(20, 20, 0, 0);
    }
}
