#ifndef MOVRA_CMOVRAFECVIEWS_H
#define MOVRA_CMOVRAFECVIEWS_H

#include <map>
#include <memory>

#include "CMovraSurface.h"
#include "Movra.h"

namespace movra {

// The fisheye views of one port: each a part of the picture (a PTZ window or
// a panorama) with its own surface, and the outlines of the PTZ views drawn
// on the port's own surface. Not locked: the port's mutex guards it. Every
// operation returns 0 or a MOVRA4_ERR_* number; a surface that goes or comes
// is handed back, so the port detaches or attaches it outside its lock.
class CMovraFecViews {
public:
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    unsigned Add(int place, int correct, unsigned* subPort);
    unsigned Remove(unsigned subPort, std::shared_ptr<CMovraSurface>* gone);
    unsigned SetParam(unsigned subPort, const tagFECParam& param);
    unsigned GetParam(unsigned subPort, tagFECParam* param) const;
    unsigned SetWindow(unsigned subPort, MOVRA_HWND window, int port, std::shared_ptr<CMovraSurface>* gone,
                       std::shared_ptr<CMovraSurface>* made);
    unsigned Scan(unsigned subPort, float step, float* x, float* y) const;
    unsigned View(unsigned subPort, SMovraView* view) const;
    void SetOutlineMode(int mode) { m_outlineMode = mode; }
    unsigned PtzToWindow(unsigned subPortA, const tagPTZParam& origin, const tagPTZParam& start,
                         const tagPTZParam& current, float* x, float* y) const;
    unsigned CurrentPtzAt(float x, float y, unsigned* subPort) const;
    unsigned SetCurrentPtz(unsigned subPort);

    // The surfaces the views draw into that have a window now.
    void AppendAttached(std::vector<std::shared_ptr<CMovraSurface>>* surfaces) const;
    // Gives every view's surface its part of the picture and `portSurface`
    // (may be null) the outlines.
    void UpdateSurfaces(const std::shared_ptr<CMovraSurface>& portSurface);
    // Empties the views, handing back their surfaces.
    std::vector<std::shared_ptr<CMovraSurface>> Clear();

private:
    struct SFecView {
        int place = 1;
        int correct = 0;
        float x = 0.5f;
        float y = 0.5f;
        float zoom = 0.3f;
        float offset = 0.0f;
        MOVRA_HWND window = 0;
        std::shared_ptr<CMovraSurface> surface;
    };

    static SMovraView ViewOf(const SFecView& view);

    bool m_enabled = false;
    std::map<unsigned, SFecView> m_views;
    unsigned m_nextSubPort = 1;
    unsigned m_currentPtz = 0;
    int m_outlineMode = 0;
};

}  // namespace movra

#endif
