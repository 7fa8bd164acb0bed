#ifndef KELO_UI_CSTREAMCONFIG_H
#define KELO_UI_CSTREAMCONFIG_H

#include "CBaseFrame.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

// The camera settings view.
// So far only its place among the pages: it shows its tab name.
class CStreamConfig : public CBaseFrame {
    Q_OBJECT

public:
    explicit CStreamConfig(QWidget* parent = nullptr);

    int GetType() override;

    // Selects the camera in the view; false when the view does not list it
    // (it lists none yet).
    bool ChangeToStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    // The camera the view was last asked to show.
    Kelo7310::CHandle<Kelo7310::CStream> GetRequestedStream() const { return m_hRequested; }

private:
    Kelo7310::CHandle<Kelo7310::CStream> m_hRequested;
};

#endif
