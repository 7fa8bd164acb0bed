#ifndef KELO_MODULE_PREVIEWEX_CSOUNDCONTROLER_H
#define KELO_MODULE_PREVIEWEX_CSOUNDCONTROLER_H

#include <mutex>

#include "PreviewEx/CObservableSoundControler.h"
#include "Public/CObserver.h"
#include "Public/CSimpleErrorCode.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The player library sounds one port at a time: this is the one place that
// decides which. At most one holder (a decoder or a local file player) has
// the sound; taking it silences the previous holder, who is told (state 3)
// before it is let go. All holders share one volume.
//
// Each operation holds a recursive mutex for its whole run, notifications
// included, so two threads never interleave a change of holder while a
// holder may still call back in from its Update on the same thread.
class CSoundControler : public CSingleton<CSoundControler>, public CObservableSoundControler {
public:
    ~CSoundControler() override;

    // False with (0, 0) for a negative port or no holder; false with the
    // player's error when the library refuses the port (the former holder has
    // lost the sound all the same).
    bool OpenSound(int port, CObserver* holder);
    // True and nothing done unless the observer holds the sound; otherwise
    // whether the library stopped it.
    bool CloseSound(CObserver* holder);
    bool IsSoundOpened(CObserver* observer) const;

    unsigned short GetVolume() const;
    // The observer, when given, is not told of its own change, and is
    // registered afterwards whether it was before or not.
    void SetVolume(unsigned short volume, CObserver* observer);

    // The source (0 client, 5 player library) and number of the last failure.
    const CSimpleErrorCode& GetLastError() const { return m_error; }

private:
    friend class CSingleton<CSoundControler>;
    CSoundControler() = default;

    // Takes the sound from the holder: the holder is told, then let go.
    void SilenceHolderLocked();

    mutable std::recursive_mutex m_mutex;
    bool m_bOpened = false;
    CObserver* m_pHolder = nullptr;  // not owned
    unsigned short m_wVolume = 0x7FFF;
    int m_iPort = -1;
    CSimpleErrorCode m_error;
};

}  // namespace Kelo7310

#endif
