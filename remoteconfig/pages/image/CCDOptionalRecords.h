#ifndef YK_CONFIG_PAGES_IMAGE_CCDOPTIONALRECORDS_H
#define YK_CONFIG_PAGES_IMAGE_CCDOPTIONALRECORDS_H

#include <QCoreApplication>
#include <QString>

#include "image/CCDPageState.h"

namespace YKConfig {

// The camera image page's records that only some cameras announce: the
// dome's low light, focus, infrared and exposure mode, the PTZ park action
// and the motion track. Each is read, when announced, into the page's
// working copy in the state, a failure said once; only a record that was
// read is ever sent. Its texts stay the page's own.
class CCDOptionalRecords {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    // In the order they are read and sent.
    enum ERecord { kLowLight, kFocus, kInfrared, kAeMode, kParkAction, kMotionTrack };

    explicit CCDOptionalRecords(CCDPageState& state) : m_state(state) {}

    // The slots work over the window's hub; another hub forgets what they read.
    void Bind(CDevConfigUnify* hub);
    // Whether the camera's documents in the state announce the record; the
    // motion track, which the event capability announces, is judged by the
    // caller that reads it.
    bool Announced(ERecord record) const;
    bool WasRead(ERecord record);
    // Forgets the record and, when `announced`, reads it; false when an
    // announced record could not be read.
    bool Load(ERecord record, bool announced);
    // Sends the working copy when the record was read and it changed; a
    // refusal is said.
    void Save(ERecord record);
    // The record's name in the read and save failure texts.
    static QString Name(ERecord record);

private:
    // Calls `use` with the record's slot and its working copy.
    template <class Use>
    void With(ERecord record, Use&& use);

    CCDPageState& m_state;
};

}  // namespace YKConfig

#endif
