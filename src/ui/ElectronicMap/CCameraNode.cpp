#include "ElectronicMap/CCameraNode.h"

#include <QAction>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>

#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/EMapPalette.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

namespace {
constexpr int kCameraNodeWidth = 90;
constexpr int kCameraNodeHeight = 80;
constexpr int kCameraNodeTextBand = 20;
}  // namespace

CCameraNode::CCameraNode(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& caption,
                         QGraphicsItem* parent)
    : QGraphicsObject(parent),
      m_hStream(camera),
      m_strCaption(caption),
      m_colour(EMapPalette::ColourOf(EMapPalette::kGreen)),
      m_pAlarmMenu(std::make_unique<QMenu>()) {
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
    m_pBlinkTimer = CTimerFactory::Create(this);
    connect(m_pBlinkTimer, &CWidgetTimer::SignalTimeout, this, &CCameraNode::OnBlink);
    for (int i = 0; i < kAlarmEntries; ++i) {
        m_alarmActions.append(m_pAlarmMenu->addAction(QString()));
    }
}

CCameraNode::CCameraNode(QWidget* pView, QGraphicsItem* parent)
    : CCameraNode(Kelo7310::CHandle<Kelo7310::CStream>(), QObject::tr("Camera01"), parent) {
    m_pView = pView;
}

CCameraNode::~CCameraNode() = default;

void CCameraNode::SetPreviewMgr(CEMapPreviewMgr* manager) {
    if (manager == nullptr || manager == m_pPreviewMgr) {
        return;
    }
    if (m_pPreviewMgr != nullptr) {
        disconnect(this, &CCameraNode::ShowVideoSignal, m_pPreviewMgr, &CEMapPreviewMgr::StartToPreview);
    }
    m_pPreviewMgr = manager;
    connect(this, &CCameraNode::ShowVideoSignal, m_pPreviewMgr, &CEMapPreviewMgr::StartToPreview);
}

bool CCameraNode::GetScreenPos(QPointF& pt) const {
    auto* view = qobject_cast<QGraphicsView*>(m_pView);
    if (parentItem() == nullptr || m_pView == nullptr) {
        return false;
    }
    QPointF corner = parentItem()->mapToScene(pos());
    corner.rx() += kCameraNodeWidth;
    const QPoint inView = view != nullptr ? view->mapFromScene(corner) : corner.toPoint();
    // The view's own pixels start inside its frame.
    const QWidget* area = view != nullptr ? view->viewport() : m_pView;
    pt = area->mapToGlobal(inView);
    return true;
}

void CCameraNode::ShowVideo() {
    QPointF corner;
    if (m_pPreviewMgr == nullptr || !GetScreenPos(corner)) {
        return;
    }
    m_pPreviewMgr->StartToPreview(this, corner.toPoint());
}

void CCameraNode::SetCameraText(const QString& caption) {
    m_strCaption = caption;
    update();
}

void CCameraNode::SetColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void CCameraNode::SetAlarmInfo(QList<QString>& texts) {
    for (int i = 0; i < m_alarmActions.size(); ++i) {
        m_alarmActions[i]->setText(i < texts.size() ? texts[texts.size() - 1 - i] : QString());
    }
    m_bAlarm = !texts.isEmpty();
    if (m_bAlarm) {
        if (!m_pBlinkTimer->IsActive()) {
            m_pBlinkTimer->Start(kBlinkMs);
        }
    } else {
        m_pBlinkTimer->Stop();
        m_pAlarmMenu->hide();
    }
    update();
}

bool CCameraNode::IsBlinking() const { return m_pBlinkTimer->IsActive(); }

QList<QString> CCameraNode::GetAlarmMenuTexts() const {
    QList<QString> texts;
    for (const QAction* action : m_alarmActions) {
        texts.append(action->text());
    }
    return texts;
}

void CCameraNode::OnBlink() {
    m_bBlinkPhase = !m_bBlinkPhase;
    update();
}

QRectF CCameraNode::boundingRect() const { return QRectF(0, 0, kCameraNodeWidth, kCameraNodeHeight); }

void CCameraNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_bAlarm) {
        const QPixmap mark(m_bBlinkPhase ? QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png")
                                         : QStringLiteral(":/images/ControlPanel/AlarmEvent.png"));
        if (!mark.isNull()) {
            painter->drawPixmap(3 * kCameraNodeWidth / 4 - 7, 1, 26, 22, mark);
        }
    }
    const QPixmap icon(EMapPalette::Entries()[0].icon);
    if (!icon.isNull()) {
        painter->drawPixmap(kCameraNodeWidth / 2 - icon.width() / 2, kCameraNodeHeight / 4, icon);
    }
    painter->setPen(m_colour);
    painter->drawText(QRect(0, kCameraNodeHeight - kCameraNodeTextBand, kCameraNodeWidth, kCameraNodeTextBand),
                      Qt::AlignCenter,
                      painter->fontMetrics().elidedText(m_strCaption, Qt::ElideRight, kCameraNodeWidth));
}
