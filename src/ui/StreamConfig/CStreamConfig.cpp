#include "StreamConfig/CStreamConfig.h"

#include "StreamConfig/PageNameLabel.h"
#include "Public/struFrameTypeData.h"

CStreamConfig::CStreamConfig(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CStreamConfig::GetType() { return qKelo7310::struFrameTypeData::CameraConfiguration; }

bool CStreamConfig::ChangeToStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    m_hRequested = stream;
    return false;
}
