#ifndef KELO_UI_ELECTRONICMAP_CCAMERANODE_H
#define KELO_UI_ELECTRONICMAP_CCAMERANODE_H

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QString>

#include <memory>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

class CEMapPreviewMgr;
class CWidgetTimer;
class QMenu;
class QAction;

// A camera hot spot on a map: the camera's caption and, while the camera
// holds alarm texts, a blinking alarm mark with the texts in its menu.
class CCameraNode : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kAlarmEntries = 3;
    static constexpr int kBlinkMs = 500;

    CCameraNode(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& caption,
                QGraphicsItem* parent = nullptr);
    // An item of the page's pool: no camera yet, shown in `pView`.
    CCameraNode(QWidget* pView, QGraphicsItem* parent);
    ~CCameraNode() override;

    void SetHStream(const Kelo7310::CHandle<Kelo7310::CStream>& camera) { m_hStream = camera; }
    Kelo7310::CHandle<Kelo7310::CStream> GetHStream() const { return m_hStream; }
    QString GetCameraText() const { return m_strCaption; }
    void SetCameraText(const QString& caption);
    void SetColour(const QColor& colour);
    QColor GetColour() const { return m_colour; }

    // Newest first into the alarm menu; a non-empty list puts the item in
    // alarm and blinks it, an empty one ends that.
    void SetAlarmInfo(QList<QString>& texts);
    bool IsInAlarm() const { return m_bAlarm; }
    bool IsBlinking() const;
    QList<QString> GetAlarmMenuTexts() const;

    // Hands the item's live view to the manager; a null one keeps the
    // manager set before.
    void SetPreviewMgr(CEMapPreviewMgr* manager);
    // The item's top-right corner on the screen; false without a parent
    // item or a view.
    bool GetScreenPos(QPointF& pt) const;

    QRectF boundingRect() const override;

signals:
    void ShowVideoSignal(QGraphicsItem* item, QPoint pos);

public slots:
    // The camera's live pop-up beside the item.
    void ShowVideo();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private slots:
    void OnBlink();

private:
    QWidget* m_pView = nullptr;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    QString m_strCaption;
    QColor m_colour;
    bool m_bAlarm = false;
    bool m_bBlinkPhase = false;
    CWidgetTimer* m_pBlinkTimer = nullptr;
    std::unique_ptr<QMenu> m_pAlarmMenu;
    QList<QAction*> m_alarmActions;
};

#endif
