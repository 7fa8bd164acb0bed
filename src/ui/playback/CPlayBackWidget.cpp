#include "playback/CPlayBackWidget.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CPlayBackWidget::CPlayBackWidget(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CPlayBackWidget::GetType() { return qKelo7310::struFrameTypeData::Playback; }
