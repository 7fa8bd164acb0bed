#ifndef MOVRA_CMOVRAFRAMETICKS_H
#define MOVRA_CMOVRAFRAMETICKS_H

#include <QPointer>

#include <memory>
#include <mutex>
#include <vector>

class QCoreApplication;
class QTimer;

namespace movra {

class CMovraSurface;

// Hands the GUI thread the surfaces with a frame to draw, all of them at
// one tick, instead of each frame of each window waking it on its own (a
// grid of 64 cameras at 25 frames a second would wake it 1,600 times a
// second to post and as often again for each window's own update timer).
// The ticks run while frames come and stop soon after the last one; the
// first frame after a pause is drawn at once.
class CMovraFrameTicks {
public:
    static constexpr int kTickMs = 5;      // as often as a window's own update request would come
    static constexpr int kIdleTicks = 20;  // ticks without a frame before the ticks stop

    static CMovraFrameTicks& Instance();

    // Any thread: `surface` is drawn (through `draw`, on the GUI thread of
    // `app`) at the next tick. A surface gone by then is skipped.
    void Add(const std::weak_ptr<CMovraSurface>& surface, QCoreApplication* app);

private:
    CMovraFrameTicks() = default;
    void StartOnGui();
    void Tick();

    std::mutex m_mutex;
    std::vector<std::weak_ptr<CMovraSurface>> m_due;
    bool m_running = false;            // ticking, or a start is on its way to m_app
    QPointer<QCoreApplication> m_app;  // where the start went
    QPointer<QTimer> m_timer;          // GUI thread
    int m_idle = 0;                    // GUI thread
};

}  // namespace movra

#endif
