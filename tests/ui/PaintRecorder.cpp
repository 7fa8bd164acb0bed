/*
 * Provides a paint device that draws nothing and instead remembers which pixmaps and lines a
 * painter sent it, and where. The painter reaches the engine through paintEngine(), the engine
 * stores each call in device coordinates, and tests read the lists back from the recorder.
 */
#include "PaintRecorder.h"

#include "Public/GuiUtility.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

namespace kelotest {

class PaintRecorder::Engine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating any itself, so transforms arrive as
    // state and the engine must apply them.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Nothing is cleared here, so several painters on one recorder add to the same lists.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        // The transform is valid in the state just when its flag is set, hence the copy kept for
        // later draws.
        if (state.state() & QPaintEngine::DirtyTransform) {
            m_transform = state.transform();
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override {
        // After translate(5, 3) a target of (0, 0, 16, 16) is stored as (5, 3, 16, 16).
        pictures.push_back({pixmap.cacheKey(), m_transform.mapRect(target).toRect()});
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            // The parameter hides the member of the same name, so this-> is needed.
            this->lines.push_back(m_transform.map(lines[i]));
        }
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            this->lines.push_back(m_transform.map(lines[i]).toLine());
        }
    }
    // Polygons, paths and text are dropped, and with them rectangles, which QPaintEngine turns
    // into polygons by default.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintRecorder::Picture> pictures;
    std::vector<QLine> lines;

private:
    QTransform m_transform;
};

PaintRecorder::PaintRecorder(const QSize& size) : m_size(size), m_engine(new Engine) {}

// Defined here, where Engine is complete and can be deleted.
PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const { return m_engine.get(); }

const std::vector<PaintRecorder::Picture>& PaintRecorder::Pictures() const { return m_engine->pictures; }

const std::vector<QLine>& PaintRecorder::Lines() const { return m_engine->lines; }

std::vector<QRect> PaintRecorder::PicturesOf(const QString& path) const {
    // Matches by cache key, so a scaled or otherwise altered copy of the picture is not found.
    const qint64 key = qKelo7310::QStringCovertPixmap(path).cacheKey();
    std::vector<QRect> found;
    for (const Picture& picture : Pictures()) {
        if (picture.key == key) {
            found.push_back(picture.target);
        }
    }
    return found;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt's fixed-point form of the ratio 1 above; the two must change together.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
    }
}

}  // namespace kelotest
