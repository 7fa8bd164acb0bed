#include "AlarmEvent/CEventSearch.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CEventSearch::CEventSearch(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CEventSearch::GetType() { return qKelo7310::struFrameTypeData::EventSearch; }
