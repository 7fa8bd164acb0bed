#include "CMovraFecViews.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace movra {

namespace {

constexpr size_t kFecMaxViews = 32;

float FecClamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Width of a PTZ view as a fraction of the picture: zoom 0 sees most of it.
float FecPtzFraction(float zoom) { return 0.6f - 0.5f * FecClamp01(zoom); }

}  // namespace

SMovraView CMovraFecViews::ViewOf(const SFecView& view) {
    SMovraView v;
    switch (view.correct) {
        case MOVRA4_FEC_PTZ: {
            const float f = FecPtzFraction(view.zoom);
            const float left = std::min(std::max(view.x - f / 2.0f, 0.0f), 1.0f - f);
            const float top = std::min(std::max(view.y - f / 2.0f, 0.0f), 1.0f - f);
            v.whole = false;
            v.source = QRectF(left, top, f, f);
            break;
        }
        case MOVRA4_FEC_PANORAMA_OFFSET: {
            const float turn = static_cast<float>(view.offset / (2.0 * 3.14159265358979323846));
            v.whole = false;
            v.source = QRectF(turn - std::floor(turn), 0.2, 1.0, 0.6);
            v.wrapX = true;
            break;
        }
        case MOVRA4_FEC_PANORAMA:
            v.whole = false;
            v.source = QRectF(0.0, 0.2, 1.0, 0.6);
            break;
        default:
            break;
    }
    return v;
}

void CMovraFecViews::UpdateSurfaces(const std::shared_ptr<CMovraSurface>& portSurface) {
    std::vector<QRectF> outlines;
    int current = -1;
    for (const auto& entry : m_views) {
        const SMovraView view = ViewOf(entry.second);
        if (entry.second.surface) {
            entry.second.surface->SetView(view);
        }
        if (m_outlineMode != 0 && entry.second.correct == MOVRA4_FEC_PTZ) {
            if (entry.first == m_currentPtz) {
                current = static_cast<int>(outlines.size());
            }
            outlines.push_back(view.source);
        }
    }
    if (portSurface) {
        portSurface->SetOutlines(outlines, current);
    }
}

void CMovraFecViews::AppendAttached(std::vector<std::shared_ptr<CMovraSurface>>* surfaces) const {
    for (const auto& entry : m_views) {
        if (entry.second.surface && entry.second.surface->Attached()) {
            surfaces->push_back(entry.second.surface);
        }
    }
}

std::vector<std::shared_ptr<CMovraSurface>> CMovraFecViews::Clear() {
    std::vector<std::shared_ptr<CMovraSurface>> gone;
    for (auto& entry : m_views) {
        gone.push_back(entry.second.surface);
    }
    m_views.clear();
    m_enabled = false;
    m_outlineMode = 0;
    m_currentPtz = 0;
    return gone;
}

unsigned CMovraFecViews::Add(int place, int correct, unsigned* subPort) {
    if (m_views.size() >= kFecMaxViews) {
        return MOVRA4_ERR_NO_PORT;
    }
    const unsigned id = m_nextSubPort++;
    if (m_nextSubPort >= 0xFFFF) {
        m_nextSubPort = 1;
    }
    SFecView view;
    view.place = place;
    view.correct = correct;
    m_views[id] = view;
    *subPort = id;
    return 0;
}

unsigned CMovraFecViews::Remove(unsigned subPort, std::shared_ptr<CMovraSurface>* gone) {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    *gone = it->second.surface;
    m_views.erase(it);
    if (m_currentPtz == subPort) {
        m_currentPtz = 0;
    }
    return 0;
}

unsigned CMovraFecViews::SetParam(unsigned subPort, const tagFECParam& param) {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    SFecView& view = it->second;
    if (param.nUpDateType & MOVRA4_FEC_UPDATE_ZOOM) {
        view.zoom = FecClamp01(param.fZoom);
    }
    if (param.nUpDateType & MOVRA4_FEC_UPDATE_WIDESCAN) {
        view.offset = param.fWideScanOffset;
    }
    if (param.nUpDateType & MOVRA4_FEC_UPDATE_PTZ) {
        view.x = FecClamp01(param.fPTZPositionX);
        view.y = FecClamp01(param.fPTZPositionY);
    }
    return 0;
}

unsigned CMovraFecViews::GetParam(unsigned subPort, tagFECParam* param) const {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    std::memset(param, 0, sizeof(*param));
    param->nPlaceAndCorrect =
        (static_cast<uint32_t>(it->second.place) << 16) | (static_cast<uint32_t>(it->second.correct) & 0xFFFFu);
    param->fPTZPositionX = it->second.x;
    param->fPTZPositionY = it->second.y;
    param->fZoom = it->second.zoom;
    param->fWideScanOffset = it->second.offset;
    return 0;
}

unsigned CMovraFecViews::SetWindow(unsigned subPort, MOVRA_HWND window, int port, std::shared_ptr<CMovraSurface>* gone,
                                   std::shared_ptr<CMovraSurface>* made) {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    if (it->second.window == window) {
        return 0;
    }
    *gone = it->second.surface;
    it->second.surface.reset();
    it->second.window = window;
    if (window != 0) {
        *made = std::make_shared<CMovraSurface>(port);
        it->second.surface = *made;
    }
    return 0;
}

unsigned CMovraFecViews::Scan(unsigned subPort, float step, float* x, float* y) const {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    if (it->second.correct != MOVRA4_FEC_PTZ) {
        return MOVRA4_ERR_PARAMETER;
    }
    // The scan runs round the centre of the disc; the step is the part of a
    // full turn taken at once.
    const double dx = it->second.x - 0.5, dy = it->second.y - 0.5;
    const double radius = std::max(0.15, std::sqrt(dx * dx + dy * dy));
    const double angle = std::atan2(dy, dx) + 2.0 * 3.14159265358979 * step;
    *x = FecClamp01(static_cast<float>(0.5 + radius * std::cos(angle)));
    *y = FecClamp01(static_cast<float>(0.5 + radius * std::sin(angle)));
    return 0;
}

unsigned CMovraFecViews::View(unsigned subPort, SMovraView* view) const {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    *view = ViewOf(it->second);
    return 0;
}

unsigned CMovraFecViews::PtzToWindow(unsigned subPortA, const tagPTZParam& origin, const tagPTZParam& start,
                                     const tagPTZParam& current, float* x, float* y) const {
    auto it = m_views.find(subPortA);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    // Dragging the picture one way moves the view's centre the other way,
    // by as much of the fisheye picture as the view shows.
    const float f = it->second.correct == MOVRA4_FEC_PTZ ? FecPtzFraction(it->second.zoom) : 1.0f;
    *x = FecClamp01(origin.fX - (current.fX - start.fX) * f);
    *y = FecClamp01(origin.fY - (current.fY - start.fY) * f);
    return 0;
}

unsigned CMovraFecViews::CurrentPtzAt(float x, float y, unsigned* subPort) const {
    unsigned found = 0;
    for (const auto& entry : m_views) {
        if (entry.second.correct != MOVRA4_FEC_PTZ) {
            continue;
        }
        const QRectF r = ViewOf(entry.second).source;
        if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
            if (found == 0 || entry.first == m_currentPtz) {
                found = entry.first;
            }
        }
    }
    if (found == 0) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    *subPort = found;
    return 0;
}

unsigned CMovraFecViews::SetCurrentPtz(unsigned subPort) {
    auto it = m_views.find(subPort);
    if (it == m_views.end()) {
        return MOVRA4_ERR_NOT_FOUND;
    }
    if (it->second.correct != MOVRA4_FEC_PTZ) {
        return MOVRA4_ERR_PARAMETER;
    }
    m_currentPtz = subPort;
    return 0;
}

}  // namespace movra
