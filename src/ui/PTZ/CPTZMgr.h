#ifndef KELO_UI_PTZ_CPTZMGR_H
#define KELO_UI_PTZ_CPTZMGR_H

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "PTZ/CChannelPTZState.h"
#include "Public/CHandle.h"
#include "Public/CSingleton.h"

#include <QMap>
#include <QObject>

class CPTZControlWnd;

// Every bound PTZ panel with the channel it steers, so that a mode switched
// in one panel shows in all panels of that camera (the sender included):
// live view, e-map pop-ups and camera settings each have their own panel.
// Panels are not owned; a panel leaves before it is destroyed. GUI thread
// only.
class CPTZMgr : public QObject, public Kelo7310::CSingleton<CPTZMgr> {
public:
    // Registers under the panel's channel now, replacing an earlier entry;
    // false for null or a panel without a channel.
    bool AddList(CPTZControlWnd* panel);
    bool RemoveList(CPTZControlWnd* panel);
    bool ContainWnd(CPTZControlWnd* panel) const;
    // Tells every panel registered under the sender's channel.
    void UpdateState(CPTZControlWnd* panel, CChannelPTZState state, int value);

private:
    friend class Kelo7310::CSingleton<CPTZMgr>;
    CPTZMgr() = default;

    QMap<CPTZControlWnd*, Kelo7310::CHandle<Kelo7310::CChannel>> m_mapPTZWnd;
};

#endif
