#include "CLocalLogWidget.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CLocalLogWidget::CLocalLogWidget(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CLocalLogWidget::GetType() { return qKelo7310::struFrameTypeData::LocalLog; }
