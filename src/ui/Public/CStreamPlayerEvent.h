#ifndef KELO_UI_PUBLIC_CSTREAMPLAYEREVENT_H
#define KELO_UI_PUBLIC_CSTREAMPLAYEREVENT_H

#include <QEvent>
#include <QMetaType>

#include "Playback/StreamPlayer/CStreamPlayer.h"

namespace qKelo7310 {

// A stream player's state as it reports, for the GUI thread, with a value
// the creator passes along (the key of the camera played).
class CStreamPlayerEvent : public QEvent {
public:
    CStreamPlayerEvent();
    CStreamPlayerEvent(const Kelo7310::CStreamPlayer* player, unsigned value);

    int m_nState = 0;
    unsigned m_nValue = static_cast<unsigned>(-1);
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CStreamPlayerEvent)

#endif
