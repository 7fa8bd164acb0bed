#ifndef KELO_UI_ELECTRONICMAP_CCAMERANODE_H
#define KELO_UI_ELECTRONICMAP_CCAMERANODE_H

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QString>

#include <memory>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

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
    ~CCameraNode() override;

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

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private slots:
    void OnBlink();

private:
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
